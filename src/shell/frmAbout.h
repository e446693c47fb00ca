#pragma once
// The About window: the program's name, a description and two links. Every
// "&About Software" menu item shows it modal:
//
//   qra::platform::Forms::Get<qra::shell::frmAbout>().ShowModal();
//
// OK (also Enter and Esc) and the close box unload it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "shell/ui/LinkLabel.h"

namespace qra::shell {

class frmAbout : public platform::Form {
  Q_OBJECT

 public:
  frmAbout();

  QLabel* picIcon;
  QLabel* Label2;
  QLabel* Label1;
  LinkLabel* lblHomePage;
  QLabel* Label3;
  LinkLabel* lblCoBrand;
  QPushButton* cmdOK;
  QFrame* Line1;
  QFrame* Line2;

  void cmdOK_Click();
  void lblHomePage_Click();
  void lblCobrand_Click();

 protected:
  void Form_Load() override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qra::shell
