/*
 * Report window of the Rashi calculator, configured wholly through the design record handed to
 * SignStarReportForm.
 */
#include "signstar/frmSaveRashi.h"

#include "signstar/SignStarReport.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmSaveRashi, frmSaveRashi)

namespace qra::signstar {
namespace {

constexpr ui::ReportWindowDesign kDesign{
    .kind = SignStarKind::Rashi,
    .caption = "Quarvel Rashi",
    .dialogTitle = "Save Your Rashi Details",
    .buildReport = [] { return BuildSignReport(CurrentSignInformation()); },
};

}  // namespace

frmSaveRashi::frmSaveRashi() : SignStarReportForm(kDesign) {}

}  // namespace qra::signstar
