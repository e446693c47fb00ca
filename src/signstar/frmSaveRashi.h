#pragma once
// The report window of the Rashi calculator.
#include "signstar/ui/SignStarReportForm.h"

namespace qra::signstar {

class frmSaveRashi : public ui::SignStarReportForm {
  Q_OBJECT

 public:
  frmSaveRashi();
};

}  // namespace qra::signstar
