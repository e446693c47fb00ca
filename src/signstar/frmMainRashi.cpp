/*
 * Sets up the Rashi input window by passing its fixed design to the shared sign-star input form.
 */
#include "signstar/frmMainRashi.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmMainRashi, frmMainRashi)

namespace qra::signstar {
namespace {

// The button and label names match the cmdRashi_Click and Label5_Click handlers declared for this
// class.
constexpr ui::InputWindowDesign kDesign{
    .kind = SignStarKind::Rashi,
    .caption = "Quarvel Rashi",
    .calculateName = "cmdRashi",
    .calculateCaption = "Find My Rashi",
    .linkLabelName = "Label5",
    .resultWindow = "frmResultRashi",
};

}  // namespace

frmMainRashi::frmMainRashi() : SignStarInputForm(kDesign) {}

}  // namespace qra::signstar
