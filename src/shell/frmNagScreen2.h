#pragma once
// The exit screen, shown when the main window closes. It stays above all
// windows, shows one of four appeal texts, offers links to the maker's sites
// and the refer-a-friend request, and ends the process through
// QuitApplication when its Exit button or close box is used.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "platform/Form.h"
#include "shell/ui/LinkLabel.h"

namespace qra::shell {

inline constexpr std::array<const char*, 4> kAppealTexts{
    "Velmora Softwares, such as this can be created and maintained only with your support. The best way to support "
    "Velmora is to visit Velmora regularly and take part in the discussions and other activities on the board.",
    "Visit Velmora regularly. Support Velmora by taking part in the discussions and other activities. These softwares "
    "cannot be supported and maintained, without you regularly visiting Velmora",
    "Velmora is a FREE online discussion forum for all things velmora. To help Velmora develop and maintain this "
    "software visit Velmora regularly.",
    "Velmora needs your help. All you need to do is visit Velmora regularly and take part in the various discussions "
    "and activites to help us maintain and develop more Velmora Softwares.",
};

class frmNagScreen2 : public platform::Form {
  Q_OBJECT

 public:
  frmNagScreen2();

  QLabel* Picture1;
  QLabel* Label1;
  QLabel* Label2;
  QCheckBox* Check1;
  QGroupBox* Frame2;
  QLineEdit* txtName;
  QLineEdit* txtEmail;
  QLineEdit* txtFriendName;
  QLineEdit* txtFriendEmail;
  QPlainTextEdit* txtMessage;
  QPushButton* cmdSubmit;
  QGroupBox* Frame6;
  QLabel* Label3;
  LinkLabel* lblGoToHome;
  QPushButton* cmdClose;

  // The index of the appeal text chosen at load.
  int AppealIndex() const { return appealIndex_; }

  void cmdClose_Click();
  void cmdSubmit_Click();
  void Check1_Click();
  void lblGoToHome_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Box {
    QWidget* widget;
    QString placeholder;
  };
  QString BoxText(QWidget* box) const;
  void SetBoxText(QWidget* box, const QString& text);
  std::array<Box, 5> boxes_{};
  int appealIndex_ = 0;
};

}  // namespace qra::shell
