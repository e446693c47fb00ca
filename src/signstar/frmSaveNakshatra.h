#pragma once
// The report window of the Nakshatra calculator.
#include "signstar/ui/SignStarReportForm.h"

namespace qra::signstar {

class frmSaveNakshatra : public ui::SignStarReportForm {
  Q_OBJECT

 public:
  frmSaveNakshatra();
};

}  // namespace qra::signstar
