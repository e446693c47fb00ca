#pragma once
// frmMuhurthaMain, the one window of the Muhurtha calculator. Its pages are
// stacked in one place and the current page is brought to the front: the
// activity page picMainScreen, the chosen-moment page picSearchMode, the birth
// page picBirthDetails, the wait page picMessage and the result container
// picMuhurthaResult with the tab strip TS over the pages "Birth Details",
// "Muhurtha Details" and "Muhurtha Analysis".
//
// The user checks an activity, enters the chosen moment and the native's
// birth, and Next on the birth page runs Display: both moments are computed,
// the wait page stays up for three seconds (painted first, input blocked),
// the activity is judged and the result pages open at "Birth Details".
#include <QString>
#include <array>
#include <functional>

#include "muhurtha/MuhurthaDriver.h"
#include "muhurtha/MuhurthaValidation.h"
#include "platform/Form.h"
#include "platform/RichText.h"
#include "shell/ui/LinkLabel.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTextBrowser;

namespace qra::muhurtha::ui {
class ScrollingParagraph;
}

class frmMuhurthaMain : public qra::platform::Form {
  Q_OBJECT

 public:
  frmMuhurthaMain();
  ~frmMuhurthaMain() override;

  // How long the wait page stays up, and the pause itself: the default waits
  // that long while painting goes on and user input is thrown away. Tests
  // put in a pause that returns at once; the previous pause is returned.
  static constexpr int kWaitMilliseconds = 3000;
  using WaitPause = std::function<void(int milliseconds)>;
  static WaitPause SetWaitPause(WaitPause pause);

  // ---- handlers ----
  void lblMainOptions_Click(int Index);
  // X: the pointer's horizontal position within the label, in pixels.
  void lblMainOptions_MouseMove(int Index, int X);
  void Form_MouseMove();
  void lstOptions_Click();
  void cmdNext_Click(int Index);
  void cmdBack_Click(int Index);
  void cmdSave_Click();
  void cmdSearch_Click(int Index);
  void lblTZHelp_Birth_Click();
  void lblTZHelp_Muhurtha_Click();
  void TS_Click();
  void Label14_Click();
  void Label2_Click();
  void lblFullBrand_Click();
  void lblCobrand_Click();
  void mnuExit_Click();
  void mnuOnline_Click();
  void mnuVisit_Click();
  void mnuUpdate_Click();
  void mnuAbout_Click();
  void mnuDonate_Click();
  // The coordinate boxes take digits, Backspace and 127 only.
  void txtDegreeLat_KeyPress(int& KeyAscii);
  void txtMinuteLat_KeyPress(int& KeyAscii);
  void txtDegreeLong_KeyPress(int& KeyAscii);
  void txtMinuteLong_KeyPress(int& KeyAscii);
  void txtBirthDegreeLat_KeyPress(int& KeyAscii);
  void txtBirthMinuteLat_KeyPress(int& KeyAscii);
  void txtBirthDegreeLong_KeyPress(int& KeyAscii);
  void txtBirthMinuteLong_KeyPress(int& KeyAscii);

  // ---- procedures of the window ----
  void FillActivityList(int Index);
  bool ValidateSubject();
  bool ValidateMuhurthaDetails();
  bool ValidateBirthDetails();
  bool ValidatePlace(int Index);
  // Computes both moments, shows the wait page, judges the activity and
  // opens the result pages. Returns false when the moments could not be
  // computed; the user has then been told and stays on the birth page.
  bool Display();
  void ShowBirthDetails();
  void Muhurtha_Details_Display();
  // Brings a page (one of the pages above or a result page) to the front.
  void BringToFront(QWidget* page);
  // The page in front, and the result page in front within the results.
  QWidget* PageInFront() const;
  QWidget* ResultPageInFront() const;

  // ---- pages ----
  QStackedWidget* picPages;
  QWidget* picMainScreen;
  QWidget* picSearchMode;
  QWidget* picBirthDetails;
  QWidget* picMessage;
  QWidget* picMuhurthaResult;
  QStackedWidget* picResultPages;
  QWidget* picResultBirth;
  QWidget* picMuhurthaDetails;
  QWidget* picResultMuhurtha;

  // ---- activity page ----
  QFrame* picOptions;
  std::array<qra::shell::LinkLabel*, 12> lblMainOptions{};
  QListWidget* lstOptions;
  std::array<QPushButton*, 3> cmdNext{};
  std::array<QPushButton*, 6> cmdBack{};

  // ---- chosen-moment page ----
  QComboBox* cboMuhurthaMonth;
  QComboBox* cboMuhurthaDate;
  QComboBox* cboMuhurthaYear;
  QComboBox* cboMuhurthaWeekday;
  QComboBox* cboHourFrom;
  QComboBox* cboMinuteFrom;
  QComboBox* cboSecondFrom;
  QLineEdit* txtDegreeLat;
  QLineEdit* txtMinuteLat;
  QLineEdit* txtDegreeLong;
  QLineEdit* txtMinuteLong;
  std::array<QRadioButton*, 2> optLat_Muhurtha{};
  std::array<QRadioButton*, 2> optLong_Muhurtha{};
  QLineEdit* txtCity;
  QLineEdit* txtState;
  QLineEdit* txtCountry;
  std::array<QPushButton*, 2> cmdSearch{};
  QLabel* lblZoneHour_Muhurtha;
  QLabel* lblZoneMinute_Muhurtha;
  QCheckBox* chkDST_Muhurtha;
  qra::shell::LinkLabel* lblTZHelp_Muhurtha;

  // ---- birth page ----
  QLineEdit* txtBirthName;
  std::array<QRadioButton*, 2> optSex{};
  QComboBox* cboMonth;
  QComboBox* cboDate;
  QComboBox* cboYear;
  QComboBox* cboWeekday;
  QComboBox* cboBirthHour;
  QComboBox* cboBirthMinute;
  QComboBox* cboBirthSecond;
  QLineEdit* txtBirthDegreeLat;
  QLineEdit* txtBirthMinuteLat;
  QLineEdit* txtBirthDegreeLong;
  QLineEdit* txtBirthMinuteLong;
  std::array<QRadioButton*, 2> optLat_Birth{};
  std::array<QRadioButton*, 2> optLong_Birth{};
  QLineEdit* txtBirthCity;
  QLineEdit* txtBirthState;
  QLineEdit* txtBirthCountry;
  QLabel* lblZoneHour_Birth;
  QLabel* lblZoneMinute_Birth;
  QCheckBox* chkDST_Birth;
  qra::shell::LinkLabel* lblTZHelp_Birth;

  // ---- wait page ----
  QLabel* Label5;

  // ---- results ----
  QTabBar* TS;
  std::array<QLabel*, 13> lblResultBirth{};
  std::array<QLabel*, 13> lblMuhurthaDetails{};
  QTextBrowser* RTB;
  QPushButton* cmdSave;
  qra::shell::LinkLabel* Label2;
  // The verdict beside the result pages, in a panel that scrolls it.
  qra::muhurtha::ui::ScrollingParagraph* scrResult;
  QLabel* lblResult;

  // ---- outside the pages ----
  qra::shell::LinkLabel* lblFullBrand;
  qra::shell::LinkLabel* lblCobrand;
  qra::shell::LinkLabel* Label14;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus(QMenuBar* menuBar);
  void BuildActivityPage();
  void BuildChosenMomentPage();
  void BuildBirthPage();
  void BuildWaitPage();
  void BuildResultPages();
  void BuildAdverts(QWidget* body);
  QWidget* NewPage(const QString& name, bool withParagraphs);

  // The texts and positions the checks read.
  qra::muhurtha::MuhurthaPages CurrentPages() const;
  // Shows a check's message and moves the focus where it says; false when
  // there was a message.
  bool Passes(const std::optional<qra::muhurtha::ValidationMessage>& message);
  // Empties the boxes and resets the lists of both input pages.
  void ClearInputPages();
  // Each input page's weekday list shows the weekday of the page's date.
  void PreselectWeekdays();
  // Shows the analysis report in RTB.
  void ShowReport(const qra::platform::RichTextDocument& report);
  // Runs the pause with user input thrown away meanwhile.
  void PauseOnWaitPage();
  // What the driver reads of the birth page and of the chosen-moment page.
  qra::muhurtha::MomentPageTexts BirthPageTexts() const;
  qra::muhurtha::MomentPageTexts ChosenPageTexts() const;

  qra::platform::RichTextDocument report_;
  bool pausing_ = false;
  bool fillingList_ = false;  // the list's checks are being set by code
};
