#pragma once
// The input window of the Rashi calculator: birth data in, the sign of the Moon out.
#include "signstar/ui/SignStarInputForm.h"

namespace qra::signstar {

class frmMainRashi : public ui::SignStarInputForm {
  Q_OBJECT

 public:
  frmMainRashi();

  void cmdRashi_Click() { CalculateCommand(); }
  void Label5_Click() { LinkLabel_Click(); }
};

}  // namespace qra::signstar
