#include "signstar/ui/SignStarInputForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/PositionText.h"
#include "platform/MsgBox.h"
#include "shell/ui/DateLists.h"
#include "shell/ui/KeyFilter.h"
#include "shell/ui/Openers.h"
#include "shell/ui/OptionPair.h"
#include "shell/ui/PlaceSearch.h"

namespace qra::signstar::ui {
namespace {

using platform::MsgBox;
using platform::MsgIcon;

constexpr int kBodyWidth = 640;
constexpr int kBodyHeight = 488;

// Field column of the right-hand side.
constexpr int kCaptionLeft = 218;
constexpr int kFieldLeft = 318;
constexpr int kFieldWidth = 300;

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QComboBox* MakeList(QWidget* parent, const QString& name, const QRect& rect) {
  auto* list = new QComboBox(parent);  // pick-only: not editable
  list->setObjectName(name);
  list->setGeometry(rect);
  list->setMaxVisibleItems(12);
  return list;
}

}  // namespace

SignStarInputForm::SignStarInputForm(const InputWindowDesign& design)
    : SignStarForm(kBodyWidth, kBodyHeight), design_(design) {
  SetCaption(QString::fromUtf8(design.caption));
  QWidget* body = Body();

  // Menus: File, Help, and Donate on the menu bar itself.
  QMenu* mnuFile = AddMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
  AddMenuItem(mnuFile, QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"), [this] { CalculateCommand(); });
  QMenu* mnuHelp = AddMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
  AddMenuItem(mnuHelp, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"), [this] { mnuOnline_Click(); });
  AddMenuItem(mnuHelp, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"), [this] { mnuVisit_Click(); });
  AddSeparator(mnuHelp, QStringLiteral("mnuHelp1"));
  AddMenuItem(mnuHelp, QStringLiteral("mnuUpdate"), QStringLiteral("Check for Software &Update"),
              [this] { mnuUpdate_Click(); });
  AddSeparator(mnuHelp, QStringLiteral("mnuHelp2"));
  AddMenuItem(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"), [this] { mnuAbout_Click(); });
  AddMenuBarItem(QStringLiteral("mnuDonate"), QStringLiteral("&Donate"), [this] { mnuDonate_Click(); });

  setWindowIcon(CalculatorIcon(CalculatorOf(design.kind)));
  // The picture stands in the middle of the left-hand column.
  picMain = MakePictureBox(body, QStringLiteral("picMain"), PxRect(12, 12, 192, 420));
  picMain->setFrameStyle(QFrame::NoFrame);
  SetPicture(picMain, InputWindowPicture(CalculatorOf(design.kind)));

  // Name, date and time of birth.
  MakeLabel(body, QStringLiteral("lblName"), QStringLiteral("Name"), PxRect(kCaptionLeft, 15, 96, 18));
  txtName = MakeTextBox(body, QStringLiteral("txtName"), PxRect(kFieldLeft, 12, kFieldWidth, 24));

  MakeLabel(body, QStringLiteral("lblDateOfBirth"), QStringLiteral("Date of Birth"), PxRect(kCaptionLeft, 47, 96, 18));
  cboMonth = MakeList(body, QStringLiteral("cboMonth"), PxRect(kFieldLeft, 44, 112, 24));
  cboDate = MakeList(body, QStringLiteral("cboDate"), PxRect(kFieldLeft + 118, 44, 56, 24));
  cboYear = MakeList(body, QStringLiteral("cboYear"), PxRect(kFieldLeft + 180, 44, 70, 24));

  MakeLabel(body, QStringLiteral("lblTimeOfBirth"), QStringLiteral("Time of Birth"), PxRect(kCaptionLeft, 79, 96, 18));
  cboHH = MakeList(body, QStringLiteral("cboHH"), PxRect(kFieldLeft, 76, 56, 24));
  cboMM = MakeList(body, QStringLiteral("cboMM"), PxRect(kFieldLeft + 62, 76, 56, 24));
  cboSS = MakeList(body, QStringLiteral("cboSS"), PxRect(kFieldLeft + 124, 76, 56, 24));
  MakeLabel(body, QStringLiteral("lblHHMMSS"), QStringLiteral("HH:MM:SS"), PxRect(kFieldLeft + 188, 79, 90, 18));

  // Time zone: hours and minutes as magnitudes, daylight saving.
  fraZone = new QGroupBox(QStringLiteral("Time Zone"), body);
  fraZone->setObjectName(QStringLiteral("fraZone"));
  fraZone->setGeometry(PxRect(kCaptionLeft, 108, 400, 58));
  MakeLabel(fraZone, QStringLiteral("lblZoneHour"), QStringLiteral("Hour"), PxRect(12, 27, 36, 18));
  txtZoneHour = MakeTextBox(fraZone, QStringLiteral("txtZoneHour"), PxRect(50, 24, 48, 24));
  txtZoneHour->setMaxLength(3);
  MakeLabel(fraZone, QStringLiteral("lblZoneMinute"), QStringLiteral("Min"), PxRect(112, 27, 30, 18));
  txtZoneMinute = MakeTextBox(fraZone, QStringLiteral("txtZoneMinute"), PxRect(144, 24, 40, 24));
  txtZoneMinute->setMaxLength(2);
  chkDST = new QCheckBox(QStringLiteral("DST"), fraZone);
  chkDST->setObjectName(QStringLiteral("chkDST"));
  chkDST->setGeometry(PxRect(204, 26, 60, 20));
  imgTZHelp = MakePictureBox(fraZone, QStringLiteral("imgTZHelp"), PxRect(290, 27, 18, 18));
  imgTZHelp->setFrameStyle(QFrame::NoFrame);
  imgTZHelp->setPixmap(TimeZoneHelpIcon());
  lblTZHelp = MakeLabel(fraZone, QStringLiteral("lblTZHelp"), QStringLiteral("TZ Help"), PxRect(312, 27, 80, 18));

  // Longitude and latitude: whole degrees and minutes, digits only.
  auto coordinateFrame = [body](const QString& name, const QString& caption, int left) {
    auto* frame = new QGroupBox(caption, body);
    frame->setObjectName(name);
    frame->setGeometry(PxRect(left, 174, 196, 86));
    MakeLabel(frame, name + QStringLiteral("_Deg"), QStringLiteral("Deg"), PxRect(12, 27, 30, 18));
    MakeLabel(frame, name + QStringLiteral("_Min"), QStringLiteral("Min"), PxRect(100, 27, 30, 18));
    return frame;
  };
  QGroupBox* fraLongitude = coordinateFrame(QStringLiteral("fraLongitude"), QStringLiteral("Longitude"), kCaptionLeft);
  txtLonD = MakeTextBox(fraLongitude, QStringLiteral("txtLonD"), PxRect(44, 24, 46, 24));
  txtLonM = MakeTextBox(fraLongitude, QStringLiteral("txtLonM"), PxRect(134, 24, 46, 24));
  optLong[0] = new QRadioButton(QStringLiteral("East"), fraLongitude);
  optLong[1] = new QRadioButton(QStringLiteral("West"), fraLongitude);
  QGroupBox* fraLatitude = coordinateFrame(QStringLiteral("fraLatitude"), QStringLiteral("Latitude"), kCaptionLeft + 204);
  txtLatD = MakeTextBox(fraLatitude, QStringLiteral("txtLatD"), PxRect(44, 24, 46, 24));
  txtLatM = MakeTextBox(fraLatitude, QStringLiteral("txtLatM"), PxRect(134, 24, 46, 24));
  optLat[0] = new QRadioButton(QStringLiteral("North"), fraLatitude);
  optLat[1] = new QRadioButton(QStringLiteral("South"), fraLatitude);
  for (int i = 0; i < 2; ++i) {
    optLong[i]->setObjectName(QStringLiteral("optLong_%1").arg(i));
    optLong[i]->setGeometry(PxRect(12 + 88 * i, 56, 80, 20));
    optLat[i]->setObjectName(QStringLiteral("optLat_%1").arg(i));
    optLat[i]->setGeometry(PxRect(12 + 88 * i, 56, 80, 20));
  }
  for (QLineEdit* box : {txtLonD, txtLonM, txtLatD, txtLatM}) shell::InstallKeyFilter(box, shell::kNumbersOnlyBox);

  // Place of birth, for the web search of its coordinates only.
  MakeLabel(body, QStringLiteral("lblCity"), QStringLiteral("City"), PxRect(kCaptionLeft, 273, 96, 18));
  txtMCity = MakeTextBox(body, QStringLiteral("txtMCity"), PxRect(kFieldLeft, 270, kFieldWidth, 24));
  MakeLabel(body, QStringLiteral("lblState"), QStringLiteral("State"), PxRect(kCaptionLeft, 303, 96, 18));
  txtMState = MakeTextBox(body, QStringLiteral("txtMState"), PxRect(kFieldLeft, 300, kFieldWidth, 24));
  MakeLabel(body, QStringLiteral("lblCountry"), QStringLiteral("Country"), PxRect(kCaptionLeft, 333, 96, 18));
  txtMCountry = MakeTextBox(body, QStringLiteral("txtMCountry"), PxRect(kFieldLeft, 330, kFieldWidth, 24));

  cmdBrowser = MakeButton(body, QStringLiteral("cmdBrowser"), QStringLiteral("Click Here To Find Latitude && Longitude"),
                          PxRect(kCaptionLeft, 364, 400, 28));
  calculateButton = MakeButton(body, QString::fromUtf8(design.calculateName), QString::fromUtf8(design.calculateCaption),
                               PxRect(kCaptionLeft, 398, 400, 34));
  QFont bold = calculateButton->font();
  bold.setBold(true);
  calculateButton->setFont(bold);

  // The fully-branded offer, with its small icon, below the input fields.
  imgLink = MakePictureBox(body, QStringLiteral("imgLink"), PxRect(12, 446, 18, 18));
  imgLink->setFrameStyle(QFrame::NoFrame);
  imgLink->setPixmap(LinkIcon());
  linkLabel = MakeLinkLabel(body, QString::fromUtf8(design.linkLabelName), FullBrandAdvert(), PxRect(36, 442, 592, 38));

  setTabOrder(txtName, cboMonth);
  setTabOrder(cboMonth, cboDate);
  setTabOrder(cboDate, cboYear);
  setTabOrder(cboYear, cboHH);
  setTabOrder(cboHH, cboMM);
  setTabOrder(cboMM, cboSS);
  setTabOrder(cboSS, txtZoneHour);
  setTabOrder(txtZoneHour, txtZoneMinute);
  setTabOrder(txtZoneMinute, chkDST);
  setTabOrder(chkDST, txtLonD);
  setTabOrder(txtLonD, txtLonM);
  setTabOrder(txtLonM, optLong[0]);
  setTabOrder(optLong[0], optLong[1]);
  setTabOrder(optLong[1], txtLatD);
  setTabOrder(txtLatD, txtLatM);
  setTabOrder(txtLatM, optLat[0]);
  setTabOrder(optLat[0], optLat[1]);
  setTabOrder(optLat[1], txtMCity);
  setTabOrder(txtMCity, txtMState);
  setTabOrder(txtMState, txtMCountry);
  setTabOrder(txtMCountry, cmdBrowser);
  setTabOrder(cmdBrowser, calculateButton);
  // Tab stops at the chosen option of each pair.
  shell::OneTabStopForOptions(optLong[0], optLong[1]);
  shell::OneTabStopForOptions(optLat[0], optLat[1]);

  connect(calculateButton, &QPushButton::clicked, this, [this] { CalculateCommand(); });
  connect(cmdBrowser, &QPushButton::clicked, this, [this] { cmdBrowser_Click(); });
  connect(linkLabel, &LinkLabel::clicked, this, [this] { LinkLabel_Click(); });
}

void SignStarInputForm::Form_Load() {
  PlaceAtTopCentre();
  shell::FillDateAndTimeLists(cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS);
  optLong[0]->setChecked(true);
  optLat[0]->setChecked(true);
  chkDST->setChecked(false);
}

void SignStarInputForm::Form_Unload(bool& /*cancel*/) { platform::SetPicMainVisible(true); }

BirthInputTexts SignStarInputForm::CurrentTexts() const {
  BirthInputTexts texts;
  texts.name = ToUtf8(txtName->text());
  texts.monthIndex = cboMonth->currentIndex();
  texts.day = ToUtf8(cboDate->currentText());
  texts.year = ToUtf8(cboYear->currentText());
  texts.hour = ToUtf8(cboHH->currentText());
  texts.minute = ToUtf8(cboMM->currentText());
  texts.zoneHour = ToUtf8(txtZoneHour->text());
  texts.zoneMinute = ToUtf8(txtZoneMinute->text());
  texts.lonDeg = ToUtf8(txtLonD->text());
  texts.lonMin = ToUtf8(txtLonM->text());
  texts.latDeg = ToUtf8(txtLatD->text());
  texts.latMin = ToUtf8(txtLatM->text());
  texts.east = optLong[0]->isChecked();
  texts.south = optLat[1]->isChecked();
  texts.daylightSaving = chkDST->isChecked();
  return texts;
}

QWidget* SignStarInputForm::FieldWidget(InputField field) const {
  switch (field) {
    case InputField::Name:
      return txtName;
    case InputField::ZoneHour:
      return txtZoneHour;
    case InputField::ZoneMinute:
      return txtZoneMinute;
    case InputField::LonDeg:
      return txtLonD;
    case InputField::LonMin:
      return txtLonM;
    case InputField::LatDeg:
      return txtLatD;
    case InputField::LatMin:
      return txtLatM;
    case InputField::None:
      break;
  }
  return nullptr;
}

bool SignStarInputForm::ValidateInput() {
  const BirthInputCheck check = CheckBirthInput(CurrentTexts(), ZoneRuleOf(design_.kind));
  if (check.problem) {
    const InputProblem& problem = *check.problem;
    MsgBox(QString::fromStdString(problem.message),
           problem.icon == ProblemIcon::Critical ? MsgIcon::Critical : MsgIcon::Information);
    if (QWidget* box = FieldWidget(problem.focus)) box->setFocus(Qt::OtherFocusReason);
    return false;
  }
  checkedValues_ = check.values;
  return true;
}

void SignStarInputForm::CalculateCommand() {
  if (!ValidateInput()) return;
  RunSignStarCalculation(design_.kind, checkedValues_);
  // The result window fills itself from the record just looked up.
  if (platform::Form* result = platform::Forms::Load(design_.resultWindow)) result->Show();
  platform::Forms::Unload(*this);
  platform::SetPicMainVisible(false);
}

void SignStarInputForm::cmdBrowser_Click() {
  const struct {
    QLineEdit* box;
    const char* message;
  } places[] = {{txtMCity, "Please Enter City"}, {txtMState, "Please Enter State"}, {txtMCountry, "Please Enter Country"}};
  for (const auto& place : places) {
    if (place.box->text().isEmpty()) {
      MsgBox(QString::fromLatin1(place.message), MsgIcon::Information);
      place.box->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  // Only blanks are cut off; a tab or line break pasted into a box stays.
  auto trimmed = [](const QLineEdit* box) {
    return QString::fromStdString(std::string(engine::TrimBlanks(ToUtf8(box->text()))));
  };
  shell::strSearchCity = trimmed(txtMCity);
  shell::strSearchState = trimmed(txtMState);
  shell::strSearchCountry = trimmed(txtMCountry);
  shell::ShowPlaceSearch();
}

void SignStarInputForm::mnuOnline_Click() { shell::GoToOnlineHelp(); }
void SignStarInputForm::mnuVisit_Click() { shell::GoToHomePage(); }
void SignStarInputForm::mnuUpdate_Click() { shell::GoToDownloadPage(); }
void SignStarInputForm::mnuDonate_Click() { shell::GoToDonatePage(); }
void SignStarInputForm::LinkLabel_Click() { shell::GoToFullBrandPage(); }

void SignStarInputForm::mnuAbout_Click() {
  if (platform::Form* about = platform::Forms::Load("frmAbout")) about->ShowModal();
}

}  // namespace qra::signstar::ui
