#include "charts/frmMainJanam.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/ReferenceTables.h"
#include "charts/frmDisplayJanam.h"
#include "engine/Instances.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"
#include "platform/TextColour.h"
#include "shell/ui/DateLists.h"
#include "shell/ui/LinkLabel.h"
#include "shell/ui/Openers.h"
#include "shell/ui/OptionPair.h"
#include "shell/ui/PlaceSearch.h"

namespace qra::charts {
namespace {

using platform::MsgBox;
using platform::MsgIcon;

constexpr int kBodyWidth = 560;
constexpr int kBodyHeight = 470;
constexpr int kCaptionX = 20;
constexpr int kFieldX = 140;
constexpr int kRowHeight = 24;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Leading and trailing blanks removed (other white space stays).
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

QLabel* FieldCaption(QWidget* parent, const QString& name, const QString& text, int x, int y, int width = 115) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(x, y, width, kRowHeight);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

QLineEdit* TextBox(QWidget* parent, const QString& name, int x, int y, int width, int maxLength = 0) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(x, y, width, kRowHeight);
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

QComboBox* List(QWidget* parent, const QString& name, int x, int y, int width) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);
  list->setGeometry(x, y, width, kRowHeight);
  list->setMaxVisibleItems(16);
  return list;
}

shell::LinkLabel* LinkLabel(QWidget* parent, const QString& name, const QString& text, int y) {
  auto* label = new shell::LinkLabel(name, text, parent);
  label->setGeometry(10, y, kBodyWidth - 20, 20);
  label->setAlignment(Qt::AlignCenter);
  label->SetUnderline(true);
  platform::SetTextColour(label, QColor(0, 0, 255));
  return label;
}

// The start of a long text, for a message.
QString Excerpt(const QString& text) {
  constexpr qsizetype kShown = 40;
  return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

// Selects the entry equal to `text` (exact, case-sensitive); no such entry
// leaves the list where it was and returns false.
bool SelectEntry(QComboBox* list, const std::string& text) {
  const int index = list->findText(FromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) list->setCurrentIndex(index);
  return index >= 0;
}

}  // namespace

frmMainJanam::frmMainJanam() {
  SetCaption(QStringLiteral("Quarvel Janam Kundali"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenus();
  layout->setMenuBar(menuBar);
  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("picInput"));
  body->setFixedSize(kBodyWidth, kBodyHeight);
  layout->addWidget(body);
  BuildFields(body);
  const int height = kBodyHeight + menuBar->sizeHint().height();
  SetClientSizeTwips(platform::PixelsToTwipsX(kBodyWidth), platform::PixelsToTwipsY(height));
}

void frmMainJanam::BuildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  mnuCalculate = file->addAction(QStringLiteral("Get My Janam &Kundali"));
  mnuCalculate->setObjectName(QStringLiteral("mnuCalculate"));
  mnuExit = file->addAction(QStringLiteral("&Exit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  mnuOnline = help->addAction(QStringLiteral("&Online Help"));
  mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
  mnuVisit = help->addAction(QStringLiteral("&Visit Us Online"));
  mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
  mnuUpdate = help->addAction(QStringLiteral("Check for Software &Update"));
  mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
  mnuAbout = help->addAction(QStringLiteral("&About Software"));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  mnuDonate = menuBar->addAction(QStringLiteral("Donate"));
  mnuDonate->setObjectName(QStringLiteral("mnuDonate"));

  connect(mnuCalculate, &QAction::triggered, this, [this] { mnuCalculate_Click(); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
  connect(mnuOnline, &QAction::triggered, this, [] { shell::GoToOnlineHelp(); });
  connect(mnuVisit, &QAction::triggered, this, [] { shell::GoToHomePage(); });
  connect(mnuUpdate, &QAction::triggered, this, [] { shell::GoToDownloadPage(); });
  connect(mnuAbout, &QAction::triggered, this, [] {
    if (platform::Form* about = platform::Forms::Load("frmAbout")) about->ShowModal();
  });
  connect(mnuDonate, &QAction::triggered, this, [] { shell::GoToDonatePage(); });
}

void frmMainJanam::BuildFields(QWidget* body) {
  Label1 = LinkLabel(body, QStringLiteral("Label1"), QStringLiteral("The Most Popular Online Velmora Discussion Forum"), 8);
  connect(Label1, &shell::LinkLabel::clicked, this, [] { shell::GoToHomePage(); });

  auto* frame = new QFrame(body);
  frame->setObjectName(QStringLiteral("fraBirthData"));
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFrameShadow(QFrame::Sunken);
  frame->setGeometry(10, 34, kBodyWidth - 20, 376);
  frame->lower();

  int y = 44;
  auto row = [&y] {
    const int at = y;
    y += 31;
    return at;
  };

  int at = row();
  FieldCaption(body, QStringLiteral("lblNameCaption"), QStringLiteral("Name"), kCaptionX, at);
  txtName = TextBox(body, QStringLiteral("txtName"), kFieldX, at, 390);

  at = row();
  FieldCaption(body, QStringLiteral("lblDateCaption"), QStringLiteral("Date of Birth"), kCaptionX, at);
  cboDate = List(body, QStringLiteral("cboDate"), kFieldX, at, 60);
  cboMonth = List(body, QStringLiteral("cboMonth"), kFieldX + 66, at, 120);
  cboYear = List(body, QStringLiteral("cboYear"), kFieldX + 192, at, 76);

  at = row();
  FieldCaption(body, QStringLiteral("lblTimeCaption"), QStringLiteral("Time of Birth"), kCaptionX, at);
  cboHour = List(body, QStringLiteral("cboHour"), kFieldX, at, 60);
  cboMinute = List(body, QStringLiteral("cboMinute"), kFieldX + 66, at, 60);
  FieldCaption(body, QStringLiteral("lblTimeUnits"), QStringLiteral("HH/MM"), kFieldX + 134, at, 60);

  auto directions = [&](const QString& caption, const QString& prefix, QLineEdit*& deg, QLineEdit*& min,
                        const QString& degName, const QString& minName, QRadioButton* (&options)[2],
                        const QString& optionName, const QString& first, const QString& second, QButtonGroup*& group) {
    const int top = row();
    FieldCaption(body, prefix + QStringLiteral("Caption"), caption, kCaptionX, top);
    deg = TextBox(body, degName, kFieldX, top, 48, 3);
    min = TextBox(body, minName, kFieldX + 54, top, 48, 3);
    FieldCaption(body, prefix + QStringLiteral("Units"), QStringLiteral("DEG/MIN"), kFieldX + 110, top, 70);
    group = new QButtonGroup(this);
    const QString texts[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
      options[i] = new QRadioButton(texts[i], body);
      options[i]->setObjectName(QStringLiteral("%1_%2").arg(optionName).arg(i));
      options[i]->setGeometry(kFieldX + 190 + i * 80, top, 76, kRowHeight);
      group->addButton(options[i], i);
    }
    // One tab stop, at the chosen direction.
    shell::OneTabStopForOptions(options[0], options[1]);
  };
  directions(QStringLiteral("Latitude"), QStringLiteral("lblLatitude"), txtLatDeg, txtLatMin, QStringLiteral("txtLatDeg"),
             QStringLiteral("txtLatMin"), optLat, QStringLiteral("optLat"), QStringLiteral("North"),
             QStringLiteral("South"), latGroup_);
  directions(QStringLiteral("Longitude"), QStringLiteral("lblLongitude"), txtLonDeg, txtLonMin,
             QStringLiteral("txtLonDeg"), QStringLiteral("txtLonMin"), optLong, QStringLiteral("optLong"),
             QStringLiteral("East"), QStringLiteral("West"), lonGroup_);

  at = row();
  FieldCaption(body, QStringLiteral("lblCityCaption"), QStringLiteral("City"), kCaptionX, at);
  txtCity = TextBox(body, QStringLiteral("txtCity"), kFieldX, at, 390);
  at = row();
  FieldCaption(body, QStringLiteral("lblStateCaption"), QStringLiteral("State"), kCaptionX, at);
  txtState = TextBox(body, QStringLiteral("txtState"), kFieldX, at, 390);
  at = row();
  FieldCaption(body, QStringLiteral("lblCountryCaption"), QStringLiteral("Country"), kCaptionX, at);
  txtCountry = TextBox(body, QStringLiteral("txtCountry"), kFieldX, at, 390);

  at = row();
  Command1 = new QPushButton(QStringLiteral("Click here to find Latitude && Longitude"), body);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(kFieldX, at - 1, 300, kRowHeight + 4);

  at = row();
  FieldCaption(body, QStringLiteral("lblZoneCaption"), QStringLiteral("Time Zone"), kCaptionX, at);
  cboTimeZone = List(body, QStringLiteral("cboTimeZone"), kFieldX, at, 390);

  at = row();
  chkDST = new QCheckBox(QStringLiteral("Daylight Saving Time"), body);
  chkDST->setObjectName(QStringLiteral("chkDST"));
  chkDST->setGeometry(kFieldX, at, 250, kRowHeight);

  cmdCalculate = new QPushButton(QStringLiteral("Get My Janam Kundali (&South Indian Style)"), body);
  cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
  cmdCalculate->setGeometry(12, 416, 264, 30);
  cmdCalculate2 = new QPushButton(QStringLiteral("Get My Janam Kundali (&North Indian Style)"), body);
  cmdCalculate2->setObjectName(QStringLiteral("cmdCalculate2"));
  cmdCalculate2->setGeometry(kBodyWidth - 12 - 264, 416, 264, 30);

  Label7 = LinkLabel(body, QStringLiteral("Label7"),
                     QStringLiteral("Talk about your chart with other Velmora visitors: visit our forum site"), 448);
  connect(Label7, &shell::LinkLabel::clicked, this, [] { shell::GoToHomePage(); });

  connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
  connect(cmdCalculate2, &QPushButton::clicked, this, [this] { cmdCalculate2_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmMainJanam::Form_Load() {
  PlaceAtTopCentre();
  shell::FillNumbers(cboDate, 1, 31);
  shell::FillMonths(cboMonth);
  shell::FillYears(cboYear);
  shell::FillNumbers(cboHour, 0, 23);
  shell::FillNumbers(cboMinute, 0, 59);
  // The list position of a zone is its table index.
  for (std::string_view zone : InitReferenceTables().strTimeZones) {
    cboTimeZone->addItem(QString::fromLatin1(zone.data(), static_cast<int>(zone.size())));
  }
  for (QComboBox* list : {cboDate, cboMonth, cboYear, cboHour, cboMinute, cboTimeZone}) list->setCurrentIndex(0);
  optLat[0]->setChecked(true);
  optLong[0]->setChecked(true);
  chkDST->setChecked(false);
  // The window opens ready for typing: on the name, not on the forum link
  // that stands above it.
  txtName->setFocus(Qt::OtherFocusReason);
}

void frmMainJanam::Form_Unload(bool& /*cancel*/) { platform::SetPicMainVisible(true); }

BirthChartInput frmMainJanam::FieldsInput() const {
  BirthChartInput in;
  in.name = txtName->text().toStdString();
  in.day = cboDate->currentText().toStdString();
  in.month = cboMonth->currentText().toStdString();
  in.year = cboYear->currentText().toStdString();
  in.hour = cboHour->currentText().toStdString();
  in.minute = cboMinute->currentText().toStdString();
  in.latDeg = txtLatDeg->text().toStdString();
  in.latMin = txtLatMin->text().toStdString();
  in.north = optLat[0]->isChecked();
  in.lonDeg = txtLonDeg->text().toStdString();
  in.lonMin = txtLonMin->text().toStdString();
  in.east = optLong[0]->isChecked();
  in.city = txtCity->text().toStdString();
  in.state = txtState->text().toStdString();
  in.country = txtCountry->text().toStdString();
  in.zoneIndex = cboTimeZone->currentIndex();
  in.daylightSaving = chkDST->isChecked();
  return in;
}

QStringList frmMainJanam::FillFields(const BirthChartInput& in, bool zoneRead) {
  QStringList notes;
  struct TextField {
    QLineEdit* box;
    const std::string& value;
    const char* caption;
    bool number;
  };
  const TextField texts[] = {
      {txtName, in.name, "Name", false},
      {txtLatDeg, in.latDeg, "Latitude degrees", true},
      {txtLatMin, in.latMin, "Latitude minutes", true},
      {txtLonDeg, in.lonDeg, "Longitude degrees", true},
      {txtLonMin, in.lonMin, "Longitude minutes", true},
      {txtCity, in.city, "City", false},
      {txtState, in.state, "State", false},
      {txtCountry, in.country, "Country", false},
  };
  for (const TextField& field : texts) {
    QString text = FromUtf8(field.value);
    if (text.size() > field.box->maxLength()) {
      // A number written with leading zeros is the number it reads as.
      const std::optional<int> number = field.number ? WholeNumberInRange(field.value, 999999999) : std::nullopt;
      if (number && QString::number(*number).size() <= field.box->maxLength()) {
        text = QString::number(*number);
      } else {
        notes << QStringLiteral("%1: \"%2\" is longer than the box takes; only its first %3 characters are shown.")
                     .arg(QString::fromLatin1(field.caption), Excerpt(text), QString::number(field.box->maxLength()));
        text.truncate(field.box->maxLength());
      }
    }
    field.box->setText(text);
  }
  struct ListField {
    QComboBox* list;
    const std::string& value;
    const char* caption;
  };
  const ListField lists[] = {{cboDate, in.day, "Day"},
                             {cboMonth, in.month, "Month"},
                             {cboYear, in.year, "Year"},
                             {cboHour, in.hour, "Hour"},
                             {cboMinute, in.minute, "Minute"}};
  for (const ListField& field : lists) {
    if (SelectEntry(field.list, field.value)) continue;
    const QString caption = QString::fromLatin1(field.caption);
    if (field.value.empty()) {
      notes << QStringLiteral("%1: the file holds none; the list stays on %2.").arg(caption, field.list->currentText());
    } else {
      notes << QStringLiteral("%1: \"%2\" is no entry of the list; the list stays on %3.")
                   .arg(caption, Excerpt(FromUtf8(field.value)), field.list->currentText());
    }
  }
  optLat[in.north ? 0 : 1]->setChecked(true);
  optLong[in.east ? 0 : 1]->setChecked(true);
  // A file that kept no zone opens with the first zone and without daylight
  // saving, as a freshly loaded window shows them.
  const bool zoneKept = zoneRead && in.zoneIndex >= 0 && in.zoneIndex < cboTimeZone->count();
  cboTimeZone->setCurrentIndex(zoneKept ? in.zoneIndex : 0);
  chkDST->setChecked(zoneKept && in.daylightSaving);
  return notes;
}

QWidget* frmMainJanam::FieldOf(BirthChartInputField field) const {
  switch (field) {
    case BirthChartInputField::Name: return txtName;
    case BirthChartInputField::LatDeg: return txtLatDeg;
    case BirthChartInputField::LatMin: return txtLatMin;
    case BirthChartInputField::LonDeg: return txtLonDeg;
    case BirthChartInputField::LonMin: return txtLonMin;
    case BirthChartInputField::City: return txtCity;
    case BirthChartInputField::State: return txtState;
    case BirthChartInputField::Country: return txtCountry;
    default: return nullptr;
  }
}

bool frmMainJanam::ValidateInput() {
  const bool latChosen = optLat[0]->isChecked() || optLat[1]->isChecked();
  const bool lonChosen = optLong[0]->isChecked() || optLong[1]->isChecked();
  const std::optional<BirthChartInputProblem> problem = ValidateBirthChartInput(FieldsInput(), latChosen, lonChosen);
  if (!problem) return true;
  MsgBox(QString::fromLatin1(problem->message.data(), static_cast<int>(problem->message.size())),
         problem->critical ? MsgIcon::Critical : MsgIcon::Information);
  if (problem->focusField) {
    if (QWidget* field = FieldOf(problem->field)) field->setFocus();
  }
  if (problem->field == BirthChartInputField::LatDirection) optLat[0]->setChecked(true);
  if (problem->field == BirthChartInputField::LonDirection) optLong[0]->setChecked(true);
  return false;
}

bool frmMainJanam::Calculate(ChartStyle style) {
  if (!ValidateInput()) return false;
  const BirthChartInput input = FieldsInput();
  const BirthChart chart = CalculateBirthChart(input, engine::modJanamRevozPlanetPosition());
  auto& display = platform::Forms::Get<frmDisplayJanam>();
  display.ShowChart(input, chart, style);
  display.Show();
  platform::Forms::Unload(*this);
  platform::SetPicMainVisible(false);
  return true;
}

void frmMainJanam::cmdCalculate_Click() {
  // A chart calculated here is a new chart: it has no file yet.
  if (Calculate(ChartStyle::South)) strSavedChartFile.clear();
}

void frmMainJanam::cmdCalculate2_Click() {
  if (Calculate(ChartStyle::North)) strSavedChartFile.clear();
}

void frmMainJanam::mnuCalculate_Click() { cmdCalculate_Click(); }

void frmMainJanam::Command1_Click() {
  struct Required {
    QLineEdit* field;
    const char* message;
  };
  const Required required[] = {
      {txtCity, "Please Enter City"}, {txtState, "Please Enter State"}, {txtCountry, "Please Enter Country"}};
  for (const Required& r : required) {
    if (r.field->text().isEmpty()) {
      MsgBox(QString::fromLatin1(r.message), MsgIcon::Information);
      r.field->setFocus();
      return;
    }
  }
  shell::strSearchCity = TrimBlanks(txtCity->text());
  shell::strSearchState = TrimBlanks(txtState->text());
  shell::strSearchCountry = TrimBlanks(txtCountry->text());
  shell::ShowPlaceSearch();
}

void frmMainJanam::mnuExit_Click() { platform::Forms::Unload(*this); }

}  // namespace qra::charts

QRA_REGISTER_FORM_AS(qra::charts::frmMainJanam, frmMainJanam)
