#pragma once
// The report window of the Lagna calculator.
#include "signstar/ui/SignStarReportForm.h"

namespace qra::signstar {

class frmSaveLagna : public ui::SignStarReportForm {
  Q_OBJECT

 public:
  frmSaveLagna();
};

}  // namespace qra::signstar
