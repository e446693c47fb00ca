#pragma once
// The result window of the Rashi calculator.
#include "signstar/ui/SignResultForm.h"

namespace qra::signstar {

class frmResultRashi : public ui::SignResultForm {
  Q_OBJECT

 public:
  frmResultRashi();
};

}  // namespace qra::signstar
