#pragma once
// The result window of the Nakshatra calculator: the current nakshatra
// record on six tabbed pages, with the nakshatra's picture, its name and four
// header values always in view.
#include <map>
#include <string>

#include "signstar/NakshatraInformation.h"
#include "signstar/ui/SignStarResultForm.h"

namespace qra::signstar {

class frmResultNakshatra : public ui::SignStarResultForm {
  Q_OBJECT

 public:
  frmResultNakshatra();

  QLabel* picNakshatra;
  QLabel* lblNakshatra;
  // The 21 text boxes by name ("txtRullingDeva" ...).
  QWidget* Box(const QString& name) const;

  void Label17_Click() { FullBrand_Click(); }
  void Label24_Click() { FullBrand_Click(); }

 protected:
  void Form_Load() override;

 private:
  std::map<QString, QWidget*> boxes_;
};

}  // namespace qra::signstar
