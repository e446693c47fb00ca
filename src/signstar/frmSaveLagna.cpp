/*
 * Report window of the Lagna calculator, configured wholly through the design record handed to
 * SignStarReportForm.
 */
#include "signstar/frmSaveLagna.h"

#include "signstar/SignStarReport.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmSaveLagna, frmSaveLagna)

namespace qra::signstar {
namespace {

constexpr ui::ReportWindowDesign kDesign{
    .kind = SignStarKind::Lagna,
    .caption = "Quarvel Lagna",
    .dialogTitle = "Save Your Lagna Details",
    .buildReport = [] { return BuildSignReport(CurrentSignInformation()); },
};

}  // namespace

frmSaveLagna::frmSaveLagna() : SignStarReportForm(kDesign) {}

}  // namespace qra::signstar
