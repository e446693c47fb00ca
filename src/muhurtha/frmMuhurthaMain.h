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

  // ---- procedures of the window ----
  void FillActivityList(int Index);
  // The checks and the driver take the pages as a handler read them, once.
  bool ValidateSubject(const qra::muhurtha::MuhurthaPages& pages);
  bool ValidateMuhurthaDetails(const qra::muhurtha::MuhurthaPages& pages);
  bool ValidateBirthDetails(const qra::muhurtha::MuhurthaPages& pages);
  bool ValidatePlace(int Index, const qra::muhurtha::MuhurthaPages& pages);
  // Computes both moments, shows the wait page, judges the activity and
  // opens the result pages. Returns false when the moments could not be
  // computed; the user has then been told and stays on the birth page.
  bool Display(const qra::muhurtha::MuhurthaPages& pages);
  void ShowBirthDetails(const qra::muhurtha::MomentPageTexts& birth);
  void Muhurtha_Details_Display(const qra::muhurtha::MomentPageTexts& chosen);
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

  // ---- input pages ----
  // The controls of the chosen-moment page and of the birth page, built
  // alike. Their object names tell the pages apart: cboMuhurthaMonth and
  // cboMonth, txtDegreeLat and txtBirthDegreeLat, optLat_Muhurtha_0 and
  // optLat_Birth_0, lblZoneHour_Muhurtha and lblZoneHour_Birth, and so on.
  struct PlaceRows {
    QLineEdit* degreeLat = nullptr;
    QLineEdit* minuteLat = nullptr;
    QLineEdit* degreeLong = nullptr;
    QLineEdit* minuteLong = nullptr;
    std::array<QRadioButton*, 2> lat{};  // North, South
    std::array<QRadioButton*, 2> lon{};  // East, West
    QLineEdit* city = nullptr;
    QLineEdit* state = nullptr;
    QLineEdit* country = nullptr;
  };
  // The frame "Time Zone": the zone's hours and minutes, filled only by the
  // time-zone picker, the DST box and the "TZ Help" label.
  struct ZoneFrame {
    QLabel* hour = nullptr;
    QLabel* minute = nullptr;
    QCheckBox* dst = nullptr;
    qra::shell::LinkLabel* help = nullptr;
  };
  struct InputPage {
    QComboBox* month = nullptr;
    QComboBox* day = nullptr;
    QComboBox* year = nullptr;
    QComboBox* weekday = nullptr;
    QComboBox* hour = nullptr;
    QComboBox* minute = nullptr;
    QComboBox* second = nullptr;
    PlaceRows place;
    ZoneFrame zone;
  };
  InputPage chosenPage;  // on picSearchMode
  InputPage birthPage;   // on picBirthDetails, after the name and sex
  QLineEdit* txtBirthName;
  std::array<QRadioButton*, 2> optSex{};
  // Search, Back and Next of the input pages are cmdSearch(0) and (1),
  // cmdBack(1) and (2), cmdNext(1) and (2).
  std::array<QPushButton*, 2> cmdSearch{};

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

  // Both input pages and the native's name and sex as the controls hold them.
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
  // Opens the time-zone picker for an input page; a picked zone goes into
  // that page's zone labels.
  void ShowZonePicker(const InputPage& page);

  qra::platform::RichTextDocument report_;
  bool pausing_ = false;
  bool fillingList_ = false;  // the list's checks are being set by code
};
