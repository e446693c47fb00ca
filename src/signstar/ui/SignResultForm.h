#pragma once
// The one design of the sign result windows frmResultLagna and
// frmResultRashi: the current sign record on eight tabbed pages, with the
// sign's picture, its Sanskrit name and five header values always in view.
#include <array>
#include <map>
#include <string>

#include "signstar/SignInformation.h"
#include "signstar/ui/SignStarResultForm.h"

namespace qra::signstar::ui {

class SignResultForm : public SignStarResultForm {
  Q_OBJECT

 public:
  QLabel* picRashi;
  QLabel* lblRevozName;
  // The 26 text boxes by name ("txtEnglishName" ...).
  QWidget* Box(const QString& name) const;

 protected:
  explicit SignResultForm(const ResultWindowDesign& design);

  void Form_Load() override;

 private:
  // Shows the picture keyed by the English name; without one the box keeps
  // what it shows.
  void ShowSignPicture(const std::string& englishName);

  std::map<QString, QWidget*> boxes_;
  std::map<QString, QLabel*> luckyCaptions_;  // the page-7 caption labels
};

}  // namespace qra::signstar::ui
