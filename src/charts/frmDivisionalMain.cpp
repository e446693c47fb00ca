#include "charts/frmDivisionalMain.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/ReferenceTables.h"
#include "charts/frmDivisionalDisplay.h"
#include "engine/Instances.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"
#include "platform/TextColour.h"
#include "shell/ui/DateLists.h"
#include "shell/ui/KeyFilter.h"
#include "shell/ui/LinkLabel.h"
#include "shell/ui/Openers.h"
#include "shell/ui/OptionPair.h"
#include "shell/ui/PlaceSearch.h"

QRA_REGISTER_FORM_AS(qra::charts::frmDivisionalMain, frmDivisionalMain)

namespace qra::charts {
namespace {

using platform::MsgBox;
using platform::MsgIcon;

const QString kDescription = QStringLiteral(
    "The zodiac or the Bhachakra is composed of 360 degrees of the celestial space. 30 degrees constitute one "
    "sign of the zodiac. Each of these signs is further subdivided into a number of other divisions. These kinds "
    "of divisions are known as Vargas. Vargas is based on the assumption that planets increase or decrease in "
    "their capacity to produce good or inflict bad, in a horoscope, according to their particular positions "
    "within a sign. They become highly potent by occupying certain kinds of divisions. For predictive purposes, "
    "the Vargas or division charts can be used with great advantages.");

const QString kFullBrand = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    "branded for your website. Click here for more details.");
const QString kCobrand = QStringLiteral(
    "Webmasters: offer this software to your visitors with your own name and logo on it. Click here for the "
    "co-branding offer.");
const QString kForum = QStringLiteral("Discuss your charts with other astrology lovers in our online forum.");

// Geometry in twips (the window is designed at 15 twips to the pixel).
void Place(QWidget* widget, double left, double top, double width, double height) {
  widget->setGeometry(platform::TwipsToPixelsX(left), platform::TwipsToPixelsY(top), platform::TwipsToPixelsX(width),
                      platform::TwipsToPixelsY(height));
}

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* StaticLabel(QWidget* parent, const QString& text, const char* name, double left, double top, double width,
                double height = 300) {
  auto* label = Named(new QLabel(text, parent), name);
  Place(label, left, top, width, height);
  return label;
}

QComboBox* PickList(QWidget* parent, const char* name, double left, double top, double width) {
  auto* list = Named(new QComboBox(parent), name);
  list->setEditable(false);
  Place(list, left, top, width, 330);
  return list;
}

QLineEdit* TextBox(QWidget* parent, const char* name, double left, double top, double width, int maxLength = 0) {
  auto* box = Named(new QLineEdit(parent), name);
  if (maxLength > 0) box->setMaxLength(maxLength);
  Place(box, left, top, width, 330);
  return box;
}

// Blanks removed from both ends (other white space stays).
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
std::string Text(const QComboBox* list) { return list->currentText().toStdString(); }

}  // namespace

frmDivisionalMain::frmDivisionalMain() {
  SetCaption(QStringLiteral("Quarvel Revoz Astrology Divisional Charts"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  layout->setMenuBar(menuBar);
  BuildMenus(menuBar);
  auto* content = new QWidget(this);
  content->setObjectName(QStringLiteral("picContent"));
  layout->addWidget(content);
  BuildControls();
  SetClientSizeTwips(10200, 7500 + platform::PixelsToTwipsY(menuBar->sizeHint().height()));
}

void frmDivisionalMain::BuildMenus(QMenuBar* menuBar) {
  QMenu* mnuFile = menuBar->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  QAction* mnuNext = mnuFile->addAction(QStringLiteral("Analyze The Divisional Charts"));
  mnuNext->setObjectName(QStringLiteral("mnuNext"));
  connect(mnuNext, &QAction::triggered, this, [this] { cmdRashi_Click(); });
  QAction* mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  connect(mnuExit, &QAction::triggered, this, [this] { platform::Forms::Unload(*this); });

  QMenu* mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  QAction* mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"));
  mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
  connect(mnuOnline, &QAction::triggered, this, [] { shell::GoToOnlineHelp(); });
  QAction* mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"));
  mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
  connect(mnuVisit, &QAction::triggered, this, [] { shell::GoToHomePage(); });
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelp1"));
  QAction* mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"));
  mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
  connect(mnuUpdate, &QAction::triggered, this, [] { shell::GoToDownloadPage(); });
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelp2"));
  QAction* mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  connect(mnuAbout, &QAction::triggered, this, [] {
    if (auto* about = platform::Forms::Load("frmAbout")) about->ShowModal();
  });

  QAction* mnuDonate = menuBar->addAction(QStringLiteral("&Donate"));
  mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
  connect(mnuDonate, &QAction::triggered, this, [] { shell::GoToDonatePage(); });
}

void frmDivisionalMain::BuildControls() {
  auto* content = findChild<QWidget*>(QStringLiteral("picContent"));

  // Birth data, left column.
  StaticLabel(content, QStringLiteral("Name"), "lblNameCaption", 180, 240, 1500);
  txtName = TextBox(content, "txtName", 1860, 210, 3750);

  StaticLabel(content, QStringLiteral("Date of Birth"), "lblDateCaption", 180, 720, 1500);
  cboMonth = PickList(content, "cboMonth", 1860, 690, 1650);
  cboDate = PickList(content, "cboDate", 3600, 690, 840);
  cboYear = PickList(content, "cboYear", 4530, 690, 1080);

  StaticLabel(content, QStringLiteral("Time of Birth"), "lblTimeCaption", 180, 1200, 1500);
  cboHH = PickList(content, "cboHH", 1860, 1170, 840);
  cboMM = PickList(content, "cboMM", 2790, 1170, 840);
  cboSS = PickList(content, "cboSS", 3720, 1170, 840);
  StaticLabel(content, QStringLiteral("HH:MM:SS"), "lblTimeFormat", 4650, 1200, 1000);

  auto* fraZone = Named(new QGroupBox(QStringLiteral("Zone"), content), "fraZone");
  Place(fraZone, 180, 1620, 5430, 1200);
  cmbTimeZone = PickList(fraZone, "cmbTimeZone", 150, 330, 5130);
  chkDST = Named(new QCheckBox(QStringLiteral("Daylight Saving Time"), fraZone), "chkDST");
  Place(chkDST, 150, 780, 3000, 300);

  auto coordinateFrame = [&](const QString& title, const char* frameName, double left, QLineEdit*& degrees,
                             const char* degName, int degLength, QLineEdit*& minutes, const char* minName,
                             std::array<QRadioButton*, 2>& options, const char* optName, const QString& first,
                             const QString& second) {
    auto* frame = Named(new QGroupBox(title, content), frameName);
    Place(frame, left, 2940, 2640, 1380);
    degrees = TextBox(frame, degName, 150, 360, 600, degLength);
    StaticLabel(frame, QStringLiteral("Deg"), (std::string(degName) + "Caption").c_str(), 810, 390, 450);
    minutes = TextBox(frame, minName, 1320, 360, 510, 2);
    StaticLabel(frame, QStringLiteral("Min"), (std::string(minName) + "Caption").c_str(), 1890, 390, 450);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < 2; ++i) {
      options[static_cast<std::size_t>(i)] = new QRadioButton(i == 0 ? first : second, frame);
      options[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(optName)).arg(i));
      Place(options[static_cast<std::size_t>(i)], 150 + i * 1200, 870, 1100, 300);
      group->addButton(options[static_cast<std::size_t>(i)], i);
    }
    options[0]->setChecked(true);
    // One tab stop, at the chosen direction.
    shell::OneTabStopForOptions(options[0], options[1]);
  };
  coordinateFrame(QStringLiteral("Longitude"), "fraLongitude", 180, txtLonD, "txtLonD", 3, txtLonM, "txtLonM",
                  optLong, "optLong", QStringLiteral("East"), QStringLiteral("West"));
  coordinateFrame(QStringLiteral("Latitude"), "fraLatitude", 2970, txtLatD, "txtLatD", 2, txtLatM, "txtLatM",
                  optLat, "optLat", QStringLiteral("North"), QStringLiteral("South"));

  StaticLabel(content, QStringLiteral("City"), "lblCityCaption", 180, 4560, 1500);
  txtMCity = TextBox(content, "txtMCity", 1860, 4530, 3750);
  StaticLabel(content, QStringLiteral("State"), "lblStateCaption", 180, 5010, 1500);
  txtMState = TextBox(content, "txtMState", 1860, 4980, 3750);
  StaticLabel(content, QStringLiteral("Country"), "lblCountryCaption", 180, 5460, 1500);
  txtMCountry = TextBox(content, "txtMCountry", 1860, 5430, 3750);

  cmdBrowser = Named(new QPushButton(QStringLiteral("Click for Latitude && Longitude"), content), "cmdBrowser");
  Place(cmdBrowser, 1860, 5940, 3750, 420);
  cmdRashi = Named(new QPushButton(QStringLiteral("Analyze The Divisional Charts"), content), "cmdRashi");
  Place(cmdRashi, 1860, 6510, 3750, 510);
  QFont bold = cmdRashi->font();
  bold.setBold(true);
  cmdRashi->setFont(bold);
  connect(cmdBrowser, &QPushButton::clicked, this, [this] { cmdBrowser_Click(); });
  connect(cmdRashi, &QPushButton::clicked, this, [this] { cmdRashi_Click(); });

  // Description and links, right column.
  auto* fraDescription = Named(new QGroupBox(content), "fraDescription");
  Place(fraDescription, 5880, 120, 4140, 4260);
  auto* heading = StaticLabel(fraDescription, QStringLiteral("Divisional Charts"), "lblHeading", 150, 150, 3840, 360);
  QFont headingFont = heading->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
  heading->setFont(headingFont);
  platform::SetTextColour(heading, QColor(128, 0, 0));
  auto* description = StaticLabel(fraDescription, kDescription, "lblDescription", 150, 570, 3840, 3600);
  description->setWordWrap(true);
  description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto link = [&](const QString& text, const char* name, double top, double height, void (*open)()) {
    auto* label = new shell::LinkLabel(QString::fromLatin1(name), text, content);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->SetUnderline(true);
    platform::SetTextColour(label, QColor(0, 0, 0xc0));
    connect(label, &shell::LinkLabel::clicked, this, open);
    Place(label, 5880, top, 4140, height);
  };
  link(kCobrand, "lblCobrand", 4530, 900, &shell::GoToCoBrandPage);
  link(kFullBrand, "lblFullBrand", 5550, 1140, &shell::GoToFullBrandPage);
  link(kForum, "Label61", 6810, 600, &shell::GoToHomePage);

  shell::InstallKeyFilter(txtName, shell::kCapitalLettersBox);
  for (QLineEdit* box : {txtLonD, txtLonM, txtLatD, txtLatM}) shell::InstallKeyFilter(box, shell::kNumbersOnlyBox);
}

void frmDivisionalMain::Form_Load() {
  PlaceAtTopCentre();
  cmbTimeZone->clear();
  for (std::string_view zone : InitReferenceTables().strTimeZones) {
    cmbTimeZone->addItem(QString::fromUtf8(zone.data(), static_cast<qsizetype>(zone.size())));
  }
  for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS}) list->clear();
  shell::FillDateAndTimeLists(cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS);
  cmbTimeZone->setCurrentIndex(kGreenwichZoneIndex);
  // The module's lookup tables are constants (Divisional_chart::Tables()).
}

void frmDivisionalMain::Form_Unload(bool& /*cancel*/) { platform::SetPicMainVisible(true); }

QLineEdit* frmDivisionalMain::FieldBox(InputField field) const {
  switch (field) {
    case InputField::txtName: return txtName;
    case InputField::txtLonD: return txtLonD;
    case InputField::txtLonM: return txtLonM;
    case InputField::txtLatD: return txtLatD;
    case InputField::txtLatM: return txtLatM;
  }
  return nullptr;
}

DivisionalInput frmDivisionalMain::ReadInput() const {
  DivisionalInput input;
  input.txtName = Text(txtName);
  input.cboMonthIndex = cboMonth->currentIndex();
  input.cboDateIndex = cboDate->currentIndex();
  input.cboYearText = Text(cboYear);
  input.cboHHText = Text(cboHH);
  input.cboMMText = Text(cboMM);
  input.cmbTimeZoneIndex = cmbTimeZone->currentIndex();
  input.chkDST = chkDST->isChecked();
  input.txtLonD = Text(txtLonD);
  input.txtLonM = Text(txtLonM);
  input.optLongEast = optLong[0]->isChecked();
  input.txtLatD = Text(txtLatD);
  input.txtLatM = Text(txtLatM);
  input.optLatSouth = optLat[1]->isChecked();
  input.txtMCity = Text(txtMCity);
  input.txtMState = Text(txtMState);
  input.txtMCountry = Text(txtMCountry);
  return input;
}

bool frmDivisionalMain::ValidateInput() {
  const std::optional<InputProblem> problem = CheckDivisionalInput(ReadInput());
  if (!problem) return true;
  MsgBox(QString::fromUtf8(problem->message.data(), static_cast<qsizetype>(problem->message.size())),
         problem->critical ? MsgIcon::Critical : MsgIcon::Information);
  if (problem->focus) {
    if (QLineEdit* box = FieldBox(*problem->focus)) box->setFocus();
  }
  return false;
}

void frmDivisionalMain::Zone_Calculation() {
  const std::optional<ZoneValues> zone = ZoneValuesForIndex(cmbTimeZone->currentIndex());
  if (!zone) return;
  engine::Engine& engine = engine::modDivisonalRevozPlanetPosition();
  engine.varZoneHoursWest = zone->varZoneHoursWest;
  engine.varZoneMinutesWest = zone->varZoneMinutesWest;
}

void frmDivisionalMain::cmdRashi_Click() {
  if (!ValidateInput()) return;
  engine::Engine& engine = engine::modDivisonalRevozPlanetPosition();
  const DivisionalInput input = ReadInput();
  engine.strBirthName = input.txtName;
  Zone_Calculation();
  WriteDivisionalEngineInputs(input, engine);
  RunDivisionalEngine(engine);

  // The first touch loads the chart window, whose load already places the
  // divisional charts from these positions.
  frmDivisionalDisplay& display = platform::Forms::Get<frmDivisionalDisplay>();
  display.ShowResult(MakeDivisionalResult(input, engine));

  SetVisible(false);
  platform::MainWindow().EnsureShown();
  if (QWidget* main = platform::MainWindow().MainWidget()) main->raise();
}

void frmDivisionalMain::cmdBrowser_Click() {
  struct Required {
    QLineEdit* box;
    const char* message;
  };
  for (const Required& field : {Required{txtMCity, "Please Enter City"}, Required{txtMState, "Please Enter State"},
                                Required{txtMCountry, "Please Enter Country"}}) {
    if (field.box->text().isEmpty()) {
      MsgBox(QString::fromLatin1(field.message), MsgIcon::Information);
      field.box->setFocus();
      return;
    }
  }
  shell::strSearchCity = TrimBlanks(txtMCity->text());
  shell::strSearchState = TrimBlanks(txtMState->text());
  shell::strSearchCountry = TrimBlanks(txtMCountry->text());
  shell::ShowPlaceSearch();
}

}  // namespace qra::charts
