/*
 * Sets up the Lagna result window, with its captions, about text and control names, by passing one
 * design record to the shared sign result form.
 */
#include "signstar/frmResultLagna.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmResultLagna, frmResultLagna)

namespace qra::signstar {
namespace {

// There are eight tab captions, and the last one holds the about paragraph. The inputWindow and
// reportWindow entries name the Lagna input and save windows, which this window works with.
const ui::ResultWindowDesign kDesign{
    .kind = SignStarKind::Lagna,
    .caption = "Quarvel Lagna",
    .aboutParagraph = "Quarvel Lagna finds your Lagna, the sign of the zodiac that was rising on the eastern horizon at the "
        "moment and place of your birth. The Lagna shapes the body, the bearing and the first impression you make, "
        "and it colours the way you meet the world. Type your date, time and place of birth, and the program "
        "works out the sidereal ascendant with the Lahiri ayanamsha and explains its sign: its lord, element and "
        "nature, your looks and character, career and money, love and health, and what is lucky for you.",
    .inputWindow = "frmMainLagna",
    .reportWindow = "frmSaveLagna",
    .bannerName = "Frame9",
    .advertName = "Label1",
    .aboutTitleName = "Label22",
    .aboutTextName = "Label23",
    .tabCaptions = {"Sign Characteristics", "Physique And Looks", "Human Nature", "Career And Finance",
                    "Love And Compatibility", "Health", "Lucky for....Rashi", "About Software"},
};

}  // namespace

// All layout and filling come from SignResultForm driven by kDesign.
frmResultLagna::frmResultLagna() : SignResultForm(kDesign) {}

}  // namespace qra::signstar
