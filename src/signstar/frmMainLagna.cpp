/*
 * Sets up the Lagna input window by passing its fixed design to the shared sign-star input form.
 */
#include "signstar/frmMainLagna.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmMainLagna, frmMainLagna)

namespace qra::signstar {
namespace {

// The button and label names match the cmdCalculate_Click and Label12_Click handlers declared for
// this class.
constexpr ui::InputWindowDesign kDesign{
    .kind = SignStarKind::Lagna,
    .caption = "Quarvel Lagna",
    .calculateName = "cmdCalculate",
    .calculateCaption = "Find My Lagna",
    .linkLabelName = "Label12",
    .resultWindow = "frmResultLagna",
};

}  // namespace

frmMainLagna::frmMainLagna() : SignStarInputForm(kDesign) {}

}  // namespace qra::signstar
