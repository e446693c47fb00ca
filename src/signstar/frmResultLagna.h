#pragma once
// The result window of the Lagna calculator.
#include "signstar/ui/SignResultForm.h"

namespace qra::signstar {

class frmResultLagna : public ui::SignResultForm {
  Q_OBJECT

 public:
  frmResultLagna();
};

}  // namespace qra::signstar
