/*
 * Result window of the Rashi calculator, built entirely by SignResultForm from the design record
 * below. The record supplies the window's kind, caption and About text, the names of the input and
 * report windows it links to, the names of its banner, advert and About controls, and the eight
 * tab captions.
 */
#include "signstar/frmResultRashi.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmResultRashi, frmResultRashi)

namespace qra::signstar {
namespace {

const ui::ResultWindowDesign kDesign{
    .kind = SignStarKind::Rashi,
    .caption = "Quarvel Rashi",
    .aboutParagraph = "Quarvel Rashi finds your Rashi, the sign of the zodiac in which the Moon stood at the moment of your "
        "birth. In Revoz astrology the Moon sign tells of the mind, the feelings and the habits of daily life, and "
        "it is the sign most readings start from. Type your date, time and place of birth, and the program works "
        "out the sidereal Moon with the Lahiri ayanamsha and explains its sign: its lord, element and nature, your "
        "looks and character, career and money, love and health, and what is lucky for you.",
    .inputWindow = "frmMainRashi",
    .reportWindow = "frmSaveRashi",
    .bannerName = "Frame9",
    .advertName = "Label1",
    .aboutTitleName = "Label22",
    .aboutTextName = "Label23",
    .tabCaptions = {"Sign Characteristics", "Physique And Looks", "Human Nature", "Career And Finance",
                    "Love And Compatibility", "Health", "Lucky for....Rashi", "About Software"},
};

}  // namespace

// kDesign is a namespace-scope object, so it outlives every window built from it.
frmResultRashi::frmResultRashi() : SignResultForm(kDesign) {}

}  // namespace qra::signstar
