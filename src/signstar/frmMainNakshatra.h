#pragma once
// The input window of the Nakshatra calculator: birth data in, the nakshatra of the Moon out.
#include "signstar/ui/SignStarInputForm.h"

namespace qra::signstar {

class frmMainNakshatra : public ui::SignStarInputForm {
  Q_OBJECT

 public:
  frmMainNakshatra();

  void cmdRashi_Click() { CalculateCommand(); }
  void Label5_Click() { LinkLabel_Click(); }
};

}  // namespace qra::signstar
