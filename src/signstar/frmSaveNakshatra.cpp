/*
 * Report window of the Nakshatra calculator, configured wholly through the design record handed to
 * SignStarReportForm.
 */
#include "signstar/frmSaveNakshatra.h"

#include "signstar/SignStarReport.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmSaveNakshatra, frmSaveNakshatra)

namespace qra::signstar {
namespace {

constexpr ui::ReportWindowDesign kDesign{
    .kind = SignStarKind::Nakshatra,
    .caption = "Quarvel Nakshatra",
    .dialogTitle = "Save Your Nakshatra Details",
    .buildReport = [] { return BuildNakshatraReport(CurrentNakshatraInformation()); },
};

}  // namespace

frmSaveNakshatra::frmSaveNakshatra() : SignStarReportForm(kDesign) {}

}  // namespace qra::signstar
