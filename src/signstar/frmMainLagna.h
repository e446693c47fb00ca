#pragma once
// The input window of the Lagna calculator: birth data in, the sign of the ascendant out.
#include "signstar/ui/SignStarInputForm.h"

namespace qra::signstar {

class frmMainLagna : public ui::SignStarInputForm {
  Q_OBJECT

 public:
  frmMainLagna();

  void cmdCalculate_Click() { CalculateCommand(); }
  void Label12_Click() { LinkLabel_Click(); }
};

}  // namespace qra::signstar
