/*
 * Sets up the Nakshatra input window by passing its fixed design to the shared sign-star input
 * form.
 */
#include "signstar/frmMainNakshatra.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmMainNakshatra, frmMainNakshatra)

namespace qra::signstar {
namespace {

// The calculate button keeps the name cmdRashi, which matches the cmdRashi_Click handler declared
// for this class.
constexpr ui::InputWindowDesign kDesign{
    .kind = SignStarKind::Nakshatra,
    .caption = "Quarvel Nakshatra",
    .calculateName = "cmdRashi",
    .calculateCaption = "Find My Nakshatra",
    .linkLabelName = "Label5",
    .resultWindow = "frmResultNakshatra",
};

}  // namespace

frmMainNakshatra::frmMainNakshatra() : SignStarInputForm(kDesign) {}

}  // namespace qra::signstar
