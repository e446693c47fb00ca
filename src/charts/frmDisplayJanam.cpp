/*
 * Shows a calculated birth chart in a fixed-size window and handles that chart's files, text
 * export and printing. ShowChart keeps the input in chartInput_ and the header texts in header_,
 * then fills the labels and all three chart pictures. Save, Save As and Export work from those
 * copies and the label texts, not from the input form. The two namespace-level names are shared by
 * every dialog here: strChartFileName seeds each dialog's starting path, and strSavedChartFile is
 * where Save writes without asking. Opening a file hands its values to frmMainJanam, whose
 * Calculate produces the chart shown.
 */
#include "charts/frmDisplayJanam.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "charts/ChartTextExport.h"
#include "charts/frmMainJanam.h"
#include "charts/ui/EastIndianChart.h"
#include "charts/ui/NorthIndianChart.h"
#include "charts/ui/SouthIndianChart.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/SaveOutcome.h"
#include "platform/Screen.h"
#include "shell/ui/Openers.h"

namespace qra::charts {

// Last path chosen in Open, Save As or Export. It may end in ".txt", so the chart dialogs derive a
// ".vkd" name from it with WithSuffix.
QString strChartFileName;
// The file Save overwrites without a dialog. It is empty after New, and it is set only after a
// successful Save As or after an opened file has been calculated.
QString strSavedChartFile;

namespace {

using platform::MsgAnswer;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// Body layout in pixels. The chart square sits at (10, 10) and so ends at x 374, leaving a gap
// before the header column at 386. The planet list runs from 616 to 824, inside the body width of
// 830.
constexpr int kBodyWidth = 830;
constexpr int kBodyHeight = 384;
constexpr int kPictureBarHeight = 38;
constexpr int kChartSide = 364;
constexpr int kHeaderX = 386;
constexpr int kHeaderWidth = 226;
constexpr int kListX = 616;
constexpr int kListWidth = 208;

// The chart engine's strings are read as UTF-8.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The sixteen name labels of the planet list; rows 0..6, 10 and 11 are
// the ones in view.
constexpr std::array<const char*, 16> kPlanetNames = {
    "Surya / Sun",    "Chandra / Moon", "Budha / Mercury", "Shukra / Venus", "Mangala / Mars",    "Guru / Jupiter",
    "Shani / Saturn", "Uranus",         "Neptune",         "Pluto",          "Rahu / North Node", "Ketu / South Node",
    "P_of_F",         "Asc",            "MC",              "Chiron"};
// The rows of the list in view: name label, value label.
constexpr std::array<std::array<int, 2>, 9> kPlanetRows = {
    {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {10, 7}, {11, 8}}};

// The "Other Revoz Details" rows.
struct DetailRow {
  // Pointer to the form member that BuildBody stores the value label into and that PrintChart
  // reads back, so one row list drives both the window and the printed page.
  const char* caption;
  QLabel* frmDisplayJanam::*value;
  const char* name;
};
// The print table lists the rows in this order, and the frame stacks them from top to bottom in
// the same order.
constexpr std::array<DetailRow, 6> kDetailRows = {{
    {"Ayanamsa", &frmDisplayJanam::lblAyanamsha, "lblAyanamsha"},
    {"Lagna / Asc", &frmDisplayJanam::lblLagna, "lblLagna"},
    {"Nakshatra", &frmDisplayJanam::lblNakshatra, "lblNakshatra"},
    {"Rashi/Moon Sign", &frmDisplayJanam::lblRashi, "lblRashi"},
    {"Pada", &frmDisplayJanam::lblPada, "lblPada"},
    {"Lord", &frmDisplayJanam::lblLord, "lblLord"},
}};

// The header lines: label, prefix, value.
struct HeaderRow {
  // The label member to fill, its object name, the fixed prefix, and the BirthChartHeader field
  // appended after the prefix.
  QLabel* frmDisplayJanam::*label;
  const char* name;
  const char* prefix;
  std::string BirthChartHeader::*value;
};
// ShowHeader, BuildBody and PrintChart all walk these eight rows in the same order; a new row
// changes the window and the printed page together.
constexpr std::array<HeaderRow, 8> kHeaderRows = {{
    {&frmDisplayJanam::lblName, "lblName", "Name: ", &BirthChartHeader::name},
    {&frmDisplayJanam::lblCity, "lblCity", "City: ", &BirthChartHeader::city},
    {&frmDisplayJanam::lblState, "lblState", "State: ", &BirthChartHeader::state},
    {&frmDisplayJanam::lblCountry, "lblCountry", "Country: ", &BirthChartHeader::country},
    {&frmDisplayJanam::lblDOB, "lblDOB", "Date of Birth: ", &BirthChartHeader::dateOfBirth},
    {&frmDisplayJanam::lblTOB, "lblTOB", "Time of Birth: ", &BirthChartHeader::timeOfBirth},
    {&frmDisplayJanam::lblLatitude, "lblLatitude", "Latitude: ", &BirthChartHeader::latitude},
    {&frmDisplayJanam::lblLongitude, "lblLongitude", "Longitude: ", &BirthChartHeader::longitude},
}};

// Captions of the chart file's lines, for the warning about lost characters.
QString FieldCaption(ChartFileField field) {
  // Several fields share one caption: day, month and year all report as "Date of Birth".
  switch (field) {
    case ChartFileField::Name: return QStringLiteral("Name");
    case ChartFileField::Day:
    case ChartFileField::Month:
    case ChartFileField::Year: return QStringLiteral("Date of Birth");
    case ChartFileField::Hour:
    case ChartFileField::Minute: return QStringLiteral("Time of Birth");
    case ChartFileField::LatDeg:
    case ChartFileField::LatMin:
    case ChartFileField::LatDirection: return QStringLiteral("Latitude");
    case ChartFileField::LonDeg:
    case ChartFileField::LonMin:
    case ChartFileField::LonDirection: return QStringLiteral("Longitude");
    case ChartFileField::City: return QStringLiteral("City");
    case ChartFileField::State: return QStringLiteral("State");
    case ChartFileField::Country: return QStringLiteral("Country");
    case ChartFileField::TimeZone: return QStringLiteral("Time Zone");
    case ChartFileField::DaylightSaving: return QStringLiteral("Daylight Saving Time");
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

// The file beside `path` with the same name and the given extension ("vkd",
// "txt"); empty when there is no path yet.
QString WithSuffix(const QString& path, const QString& suffix) {
  // With no name chosen yet, an empty result leaves the dialog without a starting path.
  if (path.isEmpty()) return {};
  const QFileInfo info(path);
  // The suffix check ignores case, so "chart.VKD" comes back unchanged.
  if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0) return path;
  // completeBaseName keeps everything before the last dot, so "a.b.txt" with "vkd" becomes
  // "a.b.vkd" in the same folder.
  return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

std::filesystem::path LocalPath(const QString& path) {
  // encodeName gives the name in the local 8-bit file name encoding, and the path is built from
  // those bytes with their explicit length.
  const QByteArray encoded = QFile::encodeName(path);
  return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}

// ---- toolbar pictures (16 x 15) ---------------------------------------------

QPixmap ToolbarPicture(const QString& key) {
  // The size matches the toolbar's icon size of 16 x 15. The transparent fill means only painted
  // pixels show.
  QPixmap pixmap(16, 15);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Antialiasing is off so the one-pixel lines stay sharp; only the Help disc turns it back on.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor ink(0, 0, 0);
  if (key == QLatin1String("New")) {
    // A sheet with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(3, 1);
    sheet.lineTo(10, 1);
    sheet.lineTo(13, 4);
    sheet.lineTo(13, 14);
    sheet.lineTo(3, 14);
    sheet.closeSubpath();
    p.fillPath(sheet, Qt::white);
    p.setPen(ink);
    p.drawPath(sheet);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
  } else if (key == QLatin1String("Open")) {
    // An open yellow folder.
    p.setPen(ink);
    p.setBrush(QColor(255, 220, 90));
    p.drawRect(1, 3, 11, 10);
    p.drawLine(1, 3, 3, 1);
    p.drawLine(3, 1, 6, 1);
    p.drawLine(6, 1, 7, 3);
    p.setBrush(QColor(240, 190, 40));
    QPolygon flap({QPoint(3, 6), QPoint(15, 6), QPoint(12, 13), QPoint(1, 13)});
    p.drawPolygon(flap);
  } else if (key == QLatin1String("Save")) {
    // A floppy disk: blue body, white label, grey shutter.
    p.setPen(ink);
    p.setBrush(QColor(40, 80, 180));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(4, 9, 7, 5);
    p.fillRect(8, 10, 2, 3, ink);
  } else if (key == QLatin1String("Print")) {
    // A printer with a sheet coming out.
    p.setPen(ink);
    p.setBrush(Qt::white);
    p.drawRect(4, 0, 7, 6);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(1, 5, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 9, 7, 5);
    p.fillRect(11, 7, 2, 1, QColor(0, 160, 0));
  } else if (key == QLatin1String("Help")) {
    // A question mark in a blue disc.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(40, 90, 220));
    p.drawEllipse(QRectF(1, 0.5, 13.5, 13.5));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 0.5, 13.5, 13.5), Qt::AlignCenter, QStringLiteral("?"));
  }
  // Any other key gives a fully transparent picture.
  return pixmap;
}

}  // namespace

frmDisplayJanam::frmDisplayJanam() {
  SetCaption(QStringLiteral("Quarvel Janam Kundali"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenus();
  layout->setMenuBar(menuBar);
  BuildToolbar();
  layout->addWidget(TB);

  // Bar holding the two style buttons. Both start at the same place, and Form_Resize moves them
  // apart around the window's middle.
  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFixedHeight(kPictureBarHeight);
  Picture2->setAutoFillBackground(true);
  QPalette bar = Picture2->palette();
  bar.setColor(QPalette::Window, QColor(236, 228, 210));
  Picture2->setPalette(bar);
  cmdNorth = new QPushButton(QStringLiteral("North Indian Style"), Picture2);
  cmdNorth->setObjectName(QStringLiteral("cmdNorth"));
  cmdNorth->setGeometry(0, 5, 160, 28);
  cmdSouth = new QPushButton(QStringLiteral("South Indian Style"), Picture2);
  cmdSouth->setObjectName(QStringLiteral("cmdSouth"));
  cmdSouth->setGeometry(0, 5, 160, 28);
  layout->addWidget(Picture2);
  connect(cmdNorth, &QPushButton::clicked, this, [this] { cmdNorth_Click(); });
  connect(cmdSouth, &QPushButton::clicked, this, [this] { cmdSouth_Click(); });

  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("picBody"));
  body->setFixedSize(kBodyWidth, kBodyHeight);
  layout->addWidget(body);
  BuildBody(body);

  // The client height is the sum of the menu bar's and toolbar's preferred heights and the two
  // fixed heights, converted to twips because SetClientSizeTwips takes twips.
  const int height = menuBar->sizeHint().height() + TB->sizeHint().height() + kPictureBarHeight + kBodyHeight;
  SetClientSizeTwips(platform::PixelsToTwipsX(kBodyWidth), platform::PixelsToTwipsY(height));
}

void frmDisplayJanam::BuildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  // Adds an action to a menu, gives it an object name and connects its handler. The handler is a
  // generic parameter so that each lambda type can be passed.
  auto action = [this](QMenu* menu, const QString& name, const QString& text, auto handler) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };

  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  mnuNew = action(file, QStringLiteral("mnuNew"), QStringLiteral("&New"), [this] { mnuNew_Click(); });
  mnuOpen = action(file, QStringLiteral("mnuOpen"), QStringLiteral("&Open"), [this] { mnuOpen_Click(); });
  QMenu* saveMenu = file->addMenu(QStringLiteral("&Save As Text File"));
  saveMenu->setObjectName(QStringLiteral("mnuSaveChart"));
  mnuSave = action(saveMenu, QStringLiteral("mnuSave"), QStringLiteral("&Save"), [this] { mnuSave_Click(); });
  mnuSaveAs = action(saveMenu, QStringLiteral("mnuSaveAs"), QStringLiteral("Save &As"), [this] { mnuSaveAs_Click(); });
  file->addSeparator();
  mnuExportChart = action(file, QStringLiteral("mnuExportChart"), QStringLiteral("&Export Chart As Text"),
                          [this] { mnuExportChart_Click(); });
  file->addSeparator();
  mnuPrint = action(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print"), [this] { mnuPrint_Click(); });
  file->addSeparator();
  mnuBack = action(file, QStringLiteral("mnuBack"), QStringLiteral("&Back"), [this] { mnuBack_Click(); });
  file->addSeparator();
  mnuExit = action(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });

  QMenu* view = menuBar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  // The item's check follows its handler, not the click.
  mnuToolbar = action(view, QStringLiteral("mnuToolbar"), QStringLiteral("&Toolbar"), [this] {
    mnuToolbar->setChecked(!mnuToolbar->isChecked());
    mnuToolbar_Click();
  });
  mnuToolbar->setCheckable(true);
  view->addSeparator();
  QMenu* style = view->addMenu(QStringLiteral("Chart &Style"));
  style->setObjectName(QStringLiteral("mnuChartStyle"));
  mnuNorth = action(style, QStringLiteral("mnuNorth"), QStringLiteral("&North Indian Style"), [this] { mnuNorth_Click(); });
  mnuNorth->setCheckable(true);
  mnuSouth = action(style, QStringLiteral("mnuSouth"), QStringLiteral("&South Indian Style"), [this] { mnuSouth_Click(); });
  mnuSouth->setCheckable(true);

  QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  mnuOnline = action(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"), [] { shell::GoToOnlineHelp(); });
  mnuVisit = action(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"), [] { shell::GoToHomePage(); });
  help->addSeparator();
  mnuUpdate = action(help, QStringLiteral("mnuUpdate"), QStringLiteral("Check for Software &Update"),
                     [] { shell::GoToDownloadPage(); });
  help->addSeparator();
  mnuAbout = action(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"), [] {
    // The About window is shown modally, and only when Forms::Load returns one.
    if (platform::Form* about = platform::Forms::Load("frmAbout")) about->ShowModal();
  });

  // A plain action on the menu bar itself, with no drop-down.
  mnuDonate = menuBar->addAction(QStringLiteral("&Donate"));
  mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
  connect(mnuDonate, &QAction::triggered, this, [] { shell::GoToDonatePage(); });
}

void frmDisplayJanam::BuildToolbar() {
  TB = new QToolBar(this);
  TB->setObjectName(QStringLiteral("TB"));
  TB->setIconSize(QSize(16, 15));
  TB->setMovable(false);
  // Five buttons. Each lambda captures its own key by value, so TB_ButtonClick learns which button
  // was pressed.
  for (const char* key : {"New", "Open", "Save", "Print", "Help"}) {
    const QString k = QString::fromLatin1(key);
    QAction* button = TB->addAction(QIcon(ToolbarPicture(k)), k);
    button->setObjectName(QStringLiteral("TB_") + k);
    button->setData(k);
    button->setToolTip(k);
    connect(button, &QAction::triggered, this, [this, k] { TB_ButtonClick(k); });
  }
}

void frmDisplayJanam::BuildBody(QWidget* body) {
  // The three charts in one place: South on top, East at the bottom.
  picRashiEast = new ui::EastIndianChart(body);
  picRashiEast->setObjectName(QStringLiteral("picRashiEast"));
  picNorthRasi = new ui::NorthIndianChart(body);
  picNorthRasi->setObjectName(QStringLiteral("picNorthRasi"));
  picSouthRasi = new ui::SouthIndianChart(body);
  picSouthRasi->setObjectName(QStringLiteral("picSouthRasi"));
  // All three pictures share one rectangle, so the East chart can be seen only when neither of the
  // other two is visible. PrintChart picks the chart to print in the same order.
  for (ui::ChartPicture* chart : std::initializer_list<ui::ChartPicture*>{picRashiEast, picNorthRasi, picSouthRasi}) {
    chart->setGeometry(10, 10, kChartSide, kChartSide);
  }
  picSouthRasi->raise();

  QFont bold = font();
  bold.setBold(true);
  lblStyleCaption = new QLabel(QStringLiteral("Indian Style"), body);
  lblStyleCaption->setObjectName(QStringLiteral("lblStyleCaption"));
  QFont captionFont = bold;
  // The style caption is two points larger than the bold form font.
  captionFont.setPointSizeF(captionFont.pointSizeF() + 2);
  lblStyleCaption->setFont(captionFont);
  lblStyleCaption->setGeometry(kHeaderX, 8, kHeaderWidth, 24);

  // Header rows start at y 38 and are 21 apart. The eighth row starts at 185 and ends at 205,
  // above the frame that begins at 216.
  int y = 38;
  for (const HeaderRow& row : kHeaderRows) {
    auto* label = new QLabel(QString::fromLatin1(row.prefix), body);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setTextFormat(Qt::PlainText);  // the user's and the chart file's texts, as they are
    label->setGeometry(kHeaderX, y, kHeaderWidth, 20);
    // The label is stored through the row's member pointer, so ShowHeader and PrintChart can reach
    // it later.
    this->*row.label = label;
    y += 21;
  }

  fraRevoz = new QGroupBox(QStringLiteral("Other Revoz Details"), body);
  fraRevoz->setObjectName(QStringLiteral("fraRevoz"));
  fraRevoz->setGeometry(kHeaderX - 4, 216, kHeaderWidth + 4, 158);
  // Six detail rows, 22 apart from y 22. The last ends at 152, inside the frame's height of 158.
  y = 22;
  for (const DetailRow& row : kDetailRows) {
    auto* caption = new QLabel(QString::fromLatin1(row.caption), fraRevoz);
    caption->setGeometry(8, y, 110, 20);
    auto* value = new QLabel(fraRevoz);
    value->setObjectName(QString::fromLatin1(row.name));
    value->setTextFormat(Qt::PlainText);
    value->setGeometry(120, y, kHeaderWidth - 120, 20);
    value->setFont(bold);
    this->*row.value = value;
    y += 22;
  }
  // The lagna position row lies below the frame's visible area.
  auto* lagnaPosition = new QLabel(QStringLiteral("Lagna Position"), fraRevoz);
  lagnaPosition->setGeometry(8, 200, 110, 20);
  lblLagnaPosition = new QLabel(QStringLiteral(" "), fraRevoz);
  lblLagnaPosition->setObjectName(QStringLiteral("lblLagnaPosition"));
  lblLagnaPosition->setTextFormat(Qt::PlainText);
  lblLagnaPosition->setGeometry(120, 200, 100, 20);

  fraWestern = new QGroupBox(QStringLiteral("Revoz Planetary Position"), body);
  fraWestern->setObjectName(QStringLiteral("fraWestern"));
  fraWestern->setGeometry(kListX, 8, kListWidth, 234);
  // A name label and a value label are made for every slot, and all of them are first placed out
  // of view. The loop below then moves only the nine listed rows into the frame.
  for (std::size_t i = 0; i < PlanetName.size(); ++i) {
    PlanetName[i] = new QLabel(QString::fromLatin1(kPlanetNames[i]), fraWestern);
    PlanetName[i]->setObjectName(QStringLiteral("PlanetName_%1").arg(i));
    Planet[i] = new QLabel(fraWestern);
    Planet[i]->setObjectName(QStringLiteral("Planet_%1").arg(i));
    Planet[i]->setTextFormat(Qt::PlainText);
    Planet[i]->setFont(bold);
    // Rows not in view lie below the frame's visible area.
    PlanetName[i]->setGeometry(8, 300 + static_cast<int>(i) * 22, 114, 20);
    Planet[i]->setGeometry(124, 300 + static_cast<int>(i) * 22, 80, 20);
  }
  // Names and values are paired through kPlanetRows, and the indexes can differ: name 10 "Rahu /
  // North Node" sits beside value label 7, and name 11 beside value label 8. Value labels 0..8
  // therefore follow the order of chart.planetPositions. The nine rows, 23 apart, end at 226,
  // inside the frame's 234.
  y = 22;
  for (const auto& row : kPlanetRows) {
    PlanetName[static_cast<std::size_t>(row[0])]->move(8, y);
    Planet[static_cast<std::size_t>(row[1])]->move(124, y);
    y += 23;
  }

  cmdBack = new QPushButton(QStringLiteral("&Back"), body);
  cmdBack->setObjectName(QStringLiteral("cmdBack"));
  // The Back button is anchored 10 pixels from the bottom-right corner: x 710, y 344.
  cmdBack->setGeometry(kBodyWidth - 10 - 110, kBodyHeight - 10 - 30, 110, 30);
  connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
}

void frmDisplayJanam::Form_Load() {
  PlaceAtTopCentre();
  ShowHeader();
  PlaceAtTopCentre();
}

void frmDisplayJanam::ShowHeader() {
  // Each label gets its prefix followed by the stored header value, so before any ShowChart the
  // labels show only "Name: ", "City: " and so on.
  for (const HeaderRow& row : kHeaderRows) {
    (this->*row.label)->setText(QString::fromLatin1(row.prefix) + FromUtf8(header_.*row.value));
  }
}

void frmDisplayJanam::resizeEvent(QResizeEvent* event) {
  // The base class handles the resize first; the buttons are then repositioned for the new width.
  Form::resizeEvent(event);
  Form_Resize();
}

void frmDisplayJanam::Form_Resize() {
  // The middle is treated as twips. The South button starts 500 twips right of the middle and the
  // North button ends 500 twips left of it, leaving a 1000-twip gap between them.
  const double middle = ClientWidth() / 2.0;
  cmdSouth->move(platform::TwipsToPixelsX(middle + 500), cmdSouth->y());
  cmdNorth->move(platform::TwipsToPixelsX(middle - platform::PixelsToTwipsX(cmdNorth->width()) - 500), cmdNorth->y());
}

void frmDisplayJanam::ShowChart(const BirthChartInput& input, const BirthChart& chart, ChartStyle style) {
  // The input is kept so that Save and Save As write the chart now on view, whatever the input
  // form later shows.
  chartInput_ = input;
  header_ = HeaderOf(input);
  ShowHeader();
  lblAyanamsha->setText(FromUtf8(chart.varAyanamshaDisplay));
  lblLagna->setText(FromUtf8(chart.strLagnaName));
  lblNakshatra->setText(FromUtf8(chart.strLookupNakshatra));
  lblRashi->setText(FromUtf8(chart.strRashiName));
  lblPada->setText(FromUtf8(chart.strSegmentPadaCount));
  lblLord->setText(FromUtf8(chart.strSegmentLord));
  // Value labels 0..8 receive the positions in the engine's order; the label pairing in BuildBody
  // puts Rahu and Ketu on the last two visible rows.
  for (std::size_t i = 0; i < chart.planetPositions.size(); ++i) Planet[i]->setText(FromUtf8(chart.planetPositions[i]));
  ui::ChartBoxTexts boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = FromUtf8(chart.boxes[i]);
  // All three pictures are cleared and refilled, so switching style later shows the same chart
  // without recalculating.
  for (ui::ChartPicture* picture : std::initializer_list<ui::ChartPicture*>{picNorthRasi, picSouthRasi, picRashiEast}) {
    picture->ClearBoxes();
    picture->SetBoxTexts(boxes);
  }
  // Any other style, such as ChartStyle::Unchanged, leaves the visible picture, the menu checks
  // and the caption as they were.
  if (style == ChartStyle::North) cmdNorth_Click();
  if (style == ChartStyle::South) cmdSouth_Click();
}

void frmDisplayJanam::cmdNorth_Click() {
  // The menu checks, the caption and the picture change together. The East picture underneath is
  // not touched, and it stays covered while North or South is visible.
  mnuNorth->setChecked(true);
  lblStyleCaption->setText(QStringLiteral("North Indian Style"));
  mnuSouth->setChecked(false);
  picNorthRasi->setVisible(true);
  picSouthRasi->setVisible(false);
}

void frmDisplayJanam::cmdSouth_Click() {
  mnuNorth->setChecked(false);
  mnuSouth->setChecked(true);
  lblStyleCaption->setText(QStringLiteral("South Indian Style"));
  picSouthRasi->setVisible(true);
  picNorthRasi->setVisible(false);
}

void frmDisplayJanam::TB_ButtonClick(const QString& key) {
  // Help goes straight to online help rather than to a menu handler. A key not listed here does
  // nothing.
  if (key == QLatin1String("New")) {
    mnuNew_Click();
  } else if (key == QLatin1String("Open")) {
    mnuOpen_Click();
  } else if (key == QLatin1String("Save")) {
    mnuSave_Click();
  } else if (key == QLatin1String("Print")) {
    mnuPrint_Click();
  } else if (key == QLatin1String("Help")) {
    shell::GoToOnlineHelp();
  }
}

void frmDisplayJanam::mnuToolbar_Click() {
  // Inverts the current check and shows or hides the toolbar to match it.
  if (mnuToolbar->isChecked()) {
    mnuToolbar->setChecked(false);
    TB->setVisible(false);
  } else {
    mnuToolbar->setChecked(true);
    TB->setVisible(true);
  }
}

void frmDisplayJanam::mnuNew_Click() {
  // Clearing the target makes the next Save ask for a file name, because the new chart has not
  // been saved anywhere yet.
  strSavedChartFile.clear();
  platform::Forms::Get<frmMainJanam>().Show();
  platform::Forms::Unload(*this);
}

// Unlike New, Back keeps strSavedChartFile, so Save still writes to the same file after a
// recalculation.
void frmDisplayJanam::mnuBack_Click() {
  platform::Forms::Get<frmMainJanam>().Show();
  platform::Forms::Unload(*this);
}

void frmDisplayJanam::mnuExit_Click() { platform::Forms::Unload(*this); }

// ---- chart files --------------------------------------------------------------

void frmDisplayJanam::mnuOpen_Click() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Open;
  request.title = QStringLiteral("Select the source file ");
  request.filter = QStringLiteral("Quarvel Free Jyotish (*.vkd)");
  request.defaultSuffix = QStringLiteral("vkd");
  // The chart file of the last name chosen (never an exported text file), or
  // its folder when there is no such chart file.
  const QString chartFile = WithSuffix(strChartFileName, QStringLiteral("vkd"));
  if (QFileInfo(chartFile).isFile()) {
    request.initialPath = chartFile;
  } else if (!strChartFileName.isEmpty()) {
    request.initialPath = QFileInfo(strChartFileName).absolutePath();
  }
  // An existing file is being chosen, so there is nothing to confirm overwriting.
  request.confirmOverwrite = false;
  const QString path = platform::ShowFileDialog(request, this);
  if (path.isEmpty()) return;
  // The path is remembered even when reading fails, so the next dialog starts from it.
  strChartFileName = path;

  // The file is read and checked before anything changes.
  const ChartFileReadResult read = ReadChartFile(LocalPath(path));
  if (!read.ok()) {
    MsgBox(QStringLiteral("The chart file \"%1\" could not be opened.\n\n%2")
               .arg(QFileInfo(path).fileName(), FromUtf8(ChartFileErrorText(read))),
           MsgIcon::Critical);
    return;
  }
  // FillFields returns a note for each value the input form cannot show as it is.
  auto& input = platform::Forms::Get<frmMainJanam>();
  const QStringList notes = input.FillFields(read.input, read.zoneRead);
  if (!notes.isEmpty()) {
    // A later Save would keep what the window shows, not what the file held.
    MsgBox(QStringLiteral("Some values of the chart file \"%1\" cannot be shown as they are:\n\n%2\n\n"
                          "The chart is calculated with the values shown.")
               .arg(QFileInfo(path).fileName(), notes.join(QLatin1Char('\n'))),
           MsgIcon::Information);
  }
  // The chart opened is the one kept in this file: Save writes it there.
  if (input.Calculate(ChartStyle::Unchanged)) strSavedChartFile = path;
}

void frmDisplayJanam::mnuSaveAs_Click() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = platform::kApplicationTitle;
  request.filter = QStringLiteral("Quarvel Free Janam Kundali (*.vkd)");
  request.defaultSuffix = QStringLiteral("vkd");
  // After exporting "chart.txt", this proposes "chart.vkd" beside it.
  request.initialPath = WithSuffix(strChartFileName, QStringLiteral("vkd"));
  request.confirmOverwrite = true;
  const QString path = platform::ShowFileDialog(request, this);
  if (path.isEmpty()) return;
  strChartFileName = path;
  // A declined or failed write leaves the Save target unchanged.
  if (WriteChartFile(path)) strSavedChartFile = path;
}

void frmDisplayJanam::mnuSave_Click() {
  // With no target yet, Save behaves exactly like Save As.
  if (strSavedChartFile.isEmpty()) {
    mnuSaveAs_Click();
    return;
  }
  WriteChartFile(strSavedChartFile);
}

bool frmDisplayJanam::WriteChartFile(const QString& path) {
  // The check runs on the input of the chart on view, not on the input form's current fields.
  const std::vector<UnsavableCharacters> lost = CheckChartFileInput(chartInput_);
  if (!lost.empty()) {
    QString list;
    for (const UnsavableCharacters& field : lost) {
      // The characters come as UTF-32 code points and are shown after the field's caption, one
      // field per line.
      list += QStringLiteral("%1: %2\n").arg(FieldCaption(field.field), QString::fromUcs4(field.characters.data(),
                                                                                           static_cast<qsizetype>(field.characters.size())));
    }
    const QString question =
        QStringLiteral("A chart file cannot keep these characters; they would be left out of the file:\n\n%1\n"
                       "Save the chart without them?")
            .arg(list);
    // Any answer other than Yes writes nothing and returns false, so the caller does not adopt the
    // path.
    if (MsgBox(question, MsgIcon::Information, MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  }
  // The old file stays as it was unless the new one is complete.
  return platform::SaveFileTellingUser(path, ChartFileBytes(chartInput_), QStringLiteral("The chart could not be saved to"));
}

// ---- export and print ---------------------------------------------------------

void frmDisplayJanam::mnuExportChart_Click() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = QStringLiteral("Select the destination text file ");
  request.filter = QStringLiteral("Export Chart As Text (*.txt)");
  request.defaultSuffix = QStringLiteral("txt");
  // A text file beside the chart, never the chart file itself.
  request.initialPath = WithSuffix(strChartFileName, QStringLiteral("txt"));
  request.confirmOverwrite = true;
  const QString path = platform::ShowFileDialog(request, this);
  if (path.isEmpty()) return;
  // The .txt path becomes the remembered name; the chart dialogs turn it back into a ".vkd" name
  // through WithSuffix.
  strChartFileName = path;

  // The export copies what the window shows: header texts from header_ and the remaining values
  // from the labels.
  ChartTextExportData data;
  data.name = header_.name;
  data.dateOfBirth = header_.dateOfBirth;
  data.timeOfBirth = header_.timeOfBirth;
  data.latitude = header_.latitude;
  data.longitude = header_.longitude;
  data.city = header_.city;
  data.state = header_.state;
  data.country = header_.country;
  // toStdString gives the label text as UTF-8, the same encoding as the header strings.
  for (std::size_t i = 0; i < data.planet.size(); ++i) data.planet[i] = Planet[i]->text().toStdString();
  data.lblAyanamsha = lblAyanamsha->text().toStdString();
  data.lblLagna = lblLagna->text().toStdString();
  data.lblNakshatra = lblNakshatra->text().toStdString();
  data.lblRashi = lblRashi->text().toStdString();
  data.lblPada = lblPada->text().toStdString();
  data.lblLord = lblLord->text().toStdString();
  std::u32string unmappable;
  // ChartTextExportBytes collects any characters it cannot encode into unmappable, and the user is
  // then asked about them.
  const std::string bytes = ChartTextExportBytes(data, &unmappable);
  if (!unmappable.empty()) {
    const QString question =
        QStringLiteral("The text file cannot keep these characters; they would be written as \"?\":\n\n%1\n\n"
                       "Export the chart anyway?")
            .arg(QString::fromUcs4(unmappable.data(), static_cast<qsizetype>(unmappable.size())));
    // Declining leaves no file written.
    if (MsgBox(question, MsgIcon::Information, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  }
  platform::SaveFileTellingUser(path, bytes, QStringLiteral("The chart could not be exported to"));
}

void frmDisplayJanam::mnuPrint_Click() {
  // The printer dialog offers no choice of pages and no printing into a file.
  platform::PrintJob job;
  job.documentName = QStringLiteral("Quarvel Janam Kundali");
  job.pageRange = false;
  job.printToFile = false;
  const platform::PrintOutcome outcome =
      platform::PrintDocument(this, job, [this](QPrinter& printer) { return PrintChart(printer); });
  // Only a missing printer and a failed print are reported; every other outcome passes silently.
  switch (outcome) {
    case platform::PrintOutcome::NoPrinter:
      MsgBox(platform::PrintOutcomeMessage(outcome), MsgIcon::Information);
      break;
    case platform::PrintOutcome::Failed:
      MsgBox(platform::PrintOutcomeMessage(outcome), MsgIcon::Critical);
      break;
    default:
      break;
  }
}

bool frmDisplayJanam::PrintChart(QPrinter& printer) {
  QPainter p;
  // If the painter cannot start on the printer, nothing is drawn and false is returned.
  if (!p.begin(&printer)) return false;
  const double dpi = printer.resolution();
  // Converts points to printer pixels: at 600 dpi, pt(24) is 200.
  auto pt = [dpi](double points) { return points * dpi / 72.0; };
  auto fontOf = [this](double points, bool bold) {
    QFont f = font();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
  };

  // The page is laid out first at the width of its content area and
  // measured, then drawn centred in that area, smaller where it would not
  // fit: it keeps the margins of the report pages.
  const QRectF area = platform::PageContentArea(printer);
  const double width = area.width();
  // Texts are recorded first and drawn only after the scale is known, because the scale depends on
  // the extent of everything laid out.
  struct Text {
    QRectF rect;
    QFont font;
    int flags;
    QString text;
  };
  std::vector<Text> texts;
  QRectF extent;  // what the drawing covers
  auto text = [&](const QRectF& rect, const QFont& font, int flags, const QString& value) {
    texts.push_back({rect, font, flags, value});
    // Each non-empty text grows the extent by the rectangle it actually covers at the printer's
    // metrics.
    if (!value.isEmpty()) extent |= QFontMetricsF(font, &printer).boundingRect(rect, flags, value);
  };

  double y = 0;
  text(QRectF(0, y, width, pt(24)), fontOf(16, true), Qt::AlignHCenter | Qt::AlignTop, Caption());
  y += pt(26);
  text(QRectF(0, y, width, pt(16)), fontOf(11, true), Qt::AlignHCenter | Qt::AlignTop, lblStyleCaption->text());
  y += pt(24);

  // The chart on view, drawn at four times its screen size.
  ui::ChartPicture* chart = picSouthRasi;
  // The chart printed is South if it is visible, else North if it is visible, else East, matching
  // the stacking order in BuildBody.
  if (!picSouthRasi->isVisible()) chart = picNorthRasi->isVisible() ? static_cast<ui::ChartPicture*>(picNorthRasi)
                                                                     : static_cast<ui::ChartPicture*>(picRashiEast);
  // The chart square takes 56% of the width, and the header column uses the rest.
  const double side = width * 0.56;
  QPixmap picture(chart->size() * 4);
  // The pixmap is four times the chart's size with a pixel ratio of 4, so render paints at the
  // chart's normal layout but with four times the pixels for the printer.
  picture.setDevicePixelRatio(4);
  picture.fill(Qt::white);
  chart->render(&picture);
  const QRectF chartRect(0, y, side, side);
  extent |= chartRect;

  const double lineHeight = pt(16);
  // Header lines start 18 points to the right of the chart, at the chart's top.
  const double x = side + pt(18);
  double headerY = y;
  for (const HeaderRow& row : kHeaderRows) {
    text(QRectF(x, headerY, width - x, lineHeight), fontOf(10, false), Qt::AlignLeft | Qt::AlignVCenter,
         (this->*row.label)->text());
    headerY += lineHeight;
  }

  // Both tables start 24 points below the chart, details in the left half and planets in the right
  // half.
  const double tableY = y + side + pt(24);
  const double column = width / 2;
  auto table = [&](double left, const QString& title, const std::vector<std::pair<QString, QString>>& rows) {
    double rowY = tableY;
    text(QRectF(left, rowY, column, lineHeight), fontOf(11, true), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The title is followed by 1.3 line heights before the first row.
    rowY += lineHeight * 1.3;
    for (const auto& [caption, value] : rows) {
      // Captions get a 130-point column, and the bold values take the rest of the half.
      text(QRectF(left, rowY, pt(130), lineHeight), fontOf(10, false), Qt::AlignLeft | Qt::AlignVCenter, caption);
      text(QRectF(left + pt(130), rowY, column - pt(130), lineHeight), fontOf(10, true),
           Qt::AlignLeft | Qt::AlignVCenter, value);
      rowY += lineHeight;
    }
  };
  std::vector<std::pair<QString, QString>> details;
  for (const DetailRow& row : kDetailRows) details.emplace_back(QString::fromLatin1(row.caption), (this->*row.value)->text());
  table(0, fraRevoz->title(), details);
  std::vector<std::pair<QString, QString>> planets;
  for (const auto& row : kPlanetRows) {
    planets.emplace_back(PlanetName[static_cast<std::size_t>(row[0])]->text(), Planet[static_cast<std::size_t>(row[1])]->text());
  }
  table(column, fraWestern->title(), planets);

  // The layout is never enlarged. Example: an extent 1.2 times the area's height gives a scale of
  // about 0.83. The extent always includes the chart square, so its width is not zero.
  const double scale = std::min({1.0, area.width() / extent.width(), area.height() / extent.height()});
  // These steps map the centre of the extent onto the centre of the content area, scaling around
  // that point.
  p.translate(area.center());
  p.scale(scale, scale);
  p.translate(-extent.center());
  // The source rectangle is the whole pixmap in device pixels, so all four-times detail is kept
  // within the chart square.
  p.drawPixmap(chartRect, picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
  for (const Text& item : texts) {
    p.setFont(item.font);
    p.drawText(item.rect, item.flags, item.text);
  }
  // Returns whether the painter finished cleanly, which PrintDocument receives as the result of
  // the print.
  return p.end();
}

}  // namespace qra::charts

QRA_REGISTER_FORM_AS(qra::charts::frmDisplayJanam, frmDisplayJanam)
