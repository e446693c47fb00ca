#include "muhurtha/frmMuhurthaMain.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/Instances.h"
#include "engine/PositionText.h"
#include "muhurtha/MuhurthaDriver.h"
#include "muhurtha/MuhurthaReport.h"
#include "muhurtha/MuhurthaTimeZones.h"
#include "muhurtha/frmMuhurthaTimeZone.h"
#include "muhurtha/rules/Catalogue.h"
#include "muhurtha/rules/MuhurthaState.h"
#include "muhurtha/ui/MuhurthaControls.h"
#include "muhurtha/ui/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/RichTextQt.h"
#include "platform/Screen.h"
#include "platform/TextColour.h"
#include "shell/ui/DateLists.h"
#include "shell/ui/KeyFilter.h"
#include "shell/ui/Openers.h"
#include "shell/ui/OptionPair.h"
#include "platform/Focus.h"
#include "shell/ui/PlaceSearch.h"

QRA_REGISTER_FORM(frmMuhurthaMain)

using qra::muhurtha::ui::MakeButton;
using qra::muhurtha::ui::MakeCheckBox;
using qra::muhurtha::ui::MakeClickableLabel;
using qra::muhurtha::ui::MakeFrame;
using qra::muhurtha::ui::MakeLabel;
using qra::muhurtha::ui::MakeLine;
using qra::muhurtha::ui::MakeLinkLabel;
using qra::muhurtha::ui::MakeList;
using qra::muhurtha::ui::MakeOption;
using qra::muhurtha::ui::MakeParagraph;
using qra::muhurtha::ui::MakeTextBox;
using qra::muhurtha::ui::Px;
using qra::muhurtha::ui::PxRect;
using qra::muhurtha::ui::SetForeColor;
using qra::platform::MsgBox;
using qra::platform::MsgIcon;
using qra::shell::LinkLabel;

namespace {

// The window's body and its parts, in pixels of a 96 dpi screen.
constexpr int kBodyWidth = 760;
constexpr int kBodyHeight = 460;
constexpr int kPageHeight = 404;
constexpr int kBannerHeight = 58;

const QString kCaption = QStringLiteral("Quarvel Dadevovu Duvizevod");

qra::muhurtha::MuhurthaContext& Context() { return qra::muhurtha::modMuhurtha().context; }

const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 128, 0);

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A 16 x 16 icon beside a label.
void SmallIcon(QWidget* parent, const QString& name, const QPixmap& icon, int left, int top) {
  QLabel* box = MakeLabel(parent, name, QString(), PxRect(left, top, 16, 16));
  box->setPixmap(icon.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- what the window reads of an input page ----

using InputPage = frmMuhurthaMain::InputPage;
using PlaceRows = frmMuhurthaMain::PlaceRows;
using ZoneFrame = frmMuhurthaMain::ZoneFrame;

// What the page's controls hold, untrimmed: the one reading of the page that
// its checks, the driver and the result pages take.
qra::muhurtha::MomentPageTexts ReadPage(const InputPage& page) {
  auto choice = [](const QComboBox* list) {
    return qra::muhurtha::ListChoice{Utf8(list->currentText()), list->currentIndex()};
  };
  qra::muhurtha::MomentPageTexts texts;
  texts.date = {choice(page.day), choice(page.month), choice(page.year)};
  texts.weekday = Utf8(page.weekday->currentText());
  texts.hour = Utf8(page.hour->currentText());
  texts.minute = Utf8(page.minute->currentText());
  texts.zoneHour = Utf8(page.zone.hour->text());
  texts.zoneMinute = Utf8(page.zone.minute->text());
  texts.coordinates = {Utf8(page.place.degreeLat->text()), Utf8(page.place.minuteLat->text()),
                       Utf8(page.place.degreeLong->text()), Utf8(page.place.minuteLong->text())};
  texts.place = {Utf8(page.place.city->text()), Utf8(page.place.state->text()), Utf8(page.place.country->text())};
  texts.daylightSaving = page.zone.dst->checkState() != Qt::Unchecked;
  texts.east = page.place.lon[0]->isChecked();
  texts.south = page.place.lat[1]->isChecked();
  return texts;
}

// The pieces of a line, each trimmed of blanks, joined by single blanks.
QString JoinPieces(std::initializer_list<std::string_view> pieces) {
  std::string line;
  bool first = true;
  for (std::string_view piece : pieces) {
    if (!first) line += ' ';
    line += qra::engine::TrimBlanks(piece);
    first = false;
  }
  return Q(line);
}

// The lines of the result pages: the date, the time (without its seconds)
// and the place of a page.
QString DateLine(const qra::muhurtha::MomentPageTexts& page) {
  return JoinPieces({page.date.month.text, page.date.day.text, page.date.year.text, "MM:DD:YYYY"});
}

QString TimeLine(const qra::muhurtha::MomentPageTexts& page) {
  return JoinPieces({page.hour, page.minute, "HH:MM"});
}

QString PlaceLine(const qra::muhurtha::MomentPageTexts& page) {
  return JoinPieces({page.place.city, page.place.state, page.place.country});
}

// The date lists of a page as the date test reads them.
qra::muhurtha::ListDate DateOf(const InputPage& page) {
  return {page.month->currentIndex(), page.day->currentIndex(), Utf8(page.year->currentText())};
}

// Shows the weekday of a page's date in its weekday list; a date that cannot
// be leaves the list as it is, and so does a change of the weekday itself.
void PreselectWeekday(const InputPage& page) {
  if (page.weekday->count() < 7) return;  // still filling the lists
  if (const auto index = qra::muhurtha::WeekdayOfDate(DateOf(page))) page.weekday->setCurrentIndex(*index);
}

// The first entry of each list and empty boxes, in the order of the page.
void ClearPage(const InputPage& page) {
  for (QComboBox* list : {page.month, page.day, page.year, page.weekday, page.hour, page.minute, page.second}) {
    list->setCurrentIndex(0);
  }
  for (QLineEdit* box : {page.place.degreeLat, page.place.minuteLat, page.place.degreeLong, page.place.minuteLong,
                         page.place.city, page.place.state, page.place.country}) {
    box->clear();
  }
}

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

frmMuhurthaMain::WaitPause& ThePause() {
  static frmMuhurthaMain::WaitPause pause = [](int milliseconds) {
    // Painting and timers go on; the window's filter throws user input away.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  };
  return pause;
}

}  // namespace

frmMuhurthaMain::WaitPause frmMuhurthaMain::SetWaitPause(WaitPause pause) {
  WaitPause previous = std::move(ThePause());
  ThePause() = std::move(pause);
  return previous;
}

// ---- building the window ------------------------------------------------------

frmMuhurthaMain::frmMuhurthaMain() {
  SetCaption(kCaption);
  setWindowIcon(qra::muhurtha::WindowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("MenuBar"));
  menuBar->setNativeMenuBar(false);
  layout->setMenuBar(menuBar);
  BuildMenus(menuBar);

  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("Body"));
  body->setFixedSize(Px(kBodyWidth), Px(kBodyHeight));
  body->setMouseTracking(true);
  body->installEventFilter(this);
  layout->addWidget(body);

  picPages = new QStackedWidget(body);
  picPages->setObjectName(QStringLiteral("picPages"));
  picPages->setGeometry(PxRect(0, 0, kBodyWidth, kPageHeight));

  BuildActivityPage();
  BuildChosenMomentPage();
  BuildBirthPage();
  BuildWaitPage();
  BuildResultPages();
  BuildAdverts(body);

  SetClientSizeTwips(qra::platform::PixelsToTwipsX(body->width()),
                     qra::platform::PixelsToTwipsY(body->height() + menuBar->sizeHint().height()));
}

frmMuhurthaMain::~frmMuhurthaMain() {
  if (pausing_) qApp->removeEventFilter(this);
}

void frmMuhurthaMain::BuildMenus(QMenuBar* menuBar) {
  auto item = [this](QMenu* menu, const char* name, const char* caption, void (frmMuhurthaMain::*handler)()) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  auto menu = [menuBar](const char* name, const char* caption) {
    QMenu* m = menuBar->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
  };
  QMenu* mnuFile = menu("mnuFile", "&File");
  item(mnuFile, "mnuExit", "E&xit", &frmMuhurthaMain::mnuExit_Click);
  QMenu* mnuHelp = menu("mnuHelp", "&Help");
  item(mnuHelp, "mnuOnline", "&Online Help", &frmMuhurthaMain::mnuOnline_Click);
  item(mnuHelp, "mnuVisit", "&Visit Us Online", &frmMuhurthaMain::mnuVisit_Click);
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpSeparator1"));
  item(mnuHelp, "mnuUpdate", "Check for Software &Update", &frmMuhurthaMain::mnuUpdate_Click);
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpSeparator2"));
  item(mnuHelp, "mnuAbout", "&About Software", &frmMuhurthaMain::mnuAbout_Click);
  QAction* mnuDonate = menuBar->addAction(QStringLiteral("&Donate"));
  mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
  connect(mnuDonate, &QAction::triggered, this, [this] { mnuDonate_Click(); });
}

// A page with its banner: the calculator's name, and on the input pages two
// paragraphs about electional astrology and about the program.
QWidget* frmMuhurthaMain::NewPage(const QString& name, bool withParagraphs) {
  auto* page = new QWidget(picPages);
  page->setObjectName(name);
  page->setAutoFillBackground(true);
  picPages->addWidget(page);

  auto* banner = new QLabel(page);
  banner->setObjectName(name + QStringLiteral("_Banner"));
  banner->setGeometry(PxRect(0, 0, kBodyWidth, kBannerHeight));
  banner->setPixmap(qra::muhurtha::BannerPicture().scaled(banner->size(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
  // The picture is a light ground of its own (at its darkest this colour):
  // the texts on it stay dark on any desktop.
  qra::platform::KeepLightGround(banner, QColor(252, 230, 196));
  QLabel* title = MakeLabel(banner, name + QStringLiteral("_Title"), kCaption, PxRect(12, 4, 300, 26));
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
  titleFont.setBold(true);
  title->setFont(titleFont);
  SetForeColor(title, QColor(0, 0, 128));
  if (withParagraphs) {
    const struct {
      const char* name;
      const char* text;
      int top;
    } paragraphs[] = {
        {"_About1",
         "A muhurtha is the moment chosen to begin a work: its panchanga and your own birth star and Moon show how "
         "well the time favours it.",
         4},
        {"_About2",
         "Quarvel Dadevovu Duvizevod weighs that moment for 34 activities and gives its verdict with a printable "
         "analysis.",
         30},
    };
    for (const auto& paragraph : paragraphs) {
      QLabel* label = MakeParagraph(banner, name + QString::fromLatin1(paragraph.name),
                                    QString::fromLatin1(paragraph.text), PxRect(330, paragraph.top, 422, 26));
      QFont small = label->font();
      small.setPointSizeF(small.pointSizeF() * 0.85);
      label->setFont(small);
    }
  }
  return page;
}

void frmMuhurthaMain::BuildActivityPage() {
  picMainScreen = NewPage(QStringLiteral("picMainScreen"), true);
  picMainScreen->setMouseTracking(true);
  picMainScreen->installEventFilter(this);

  picOptions = new QFrame(picMainScreen);
  picOptions->setObjectName(QStringLiteral("picOptions"));
  picOptions->setFrameShape(QFrame::StyledPanel);
  picOptions->setGeometry(PxRect(8, 64, 226, 334));
  picOptions->setMouseTracking(true);
  picOptions->installEventFilter(this);
  for (int i = 0; i < 12; ++i) {
    if (i > 0) MakeLine(picOptions, QStringLiteral("Line%1").arg(i), PxRect(8, 3 + i * 27, 210, 2));
    LinkLabel* label = MakeClickableLabel(picOptions, QStringLiteral("lblMainOptions_%1").arg(i),
                                          Q(qra::muhurtha::kCategoryCaptions[static_cast<std::size_t>(i)]), PxRect(12, 6 + i * 27, 206, 22));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    SetForeColor(label, kBlack);
    lblMainOptions[static_cast<std::size_t>(i)] = label;
    connect(label, &LinkLabel::clicked, this, [this, i] { lblMainOptions_Click(i); });
    label->installEventFilter(this);
  }

  MakeParagraph(picMainScreen, QStringLiteral("lblInstructions"),
                QStringLiteral("Select one of the options from the list of activities for which the Muhurtha or "
                               "Electional time needs to be found."),
                PxRect(248, 66, 500, 36));
  lstOptions = new QListWidget(picMainScreen);
  lstOptions->setObjectName(QStringLiteral("lstOptions"));
  lstOptions->setGeometry(PxRect(248, 104, 500, 222));
  lstOptions->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(lstOptions, &QListWidget::itemChanged, this, [this] {
    if (!fillingList_) lstOptions_Click();
  });
  MakeLabel(picMainScreen, QStringLiteral("lblProceed"), QStringLiteral("Click on Next to Proceed"),
            PxRect(248, 338, 300, 20));

  cmdBack[0] = MakeButton(picMainScreen, QStringLiteral("cmdBack_0"), QStringLiteral("Back"), PxRect(560, 364, 90, 30));
  cmdNext[0] = MakeButton(picMainScreen, QStringLiteral("cmdNext_0"), QStringLiteral("Next"), PxRect(658, 364, 90, 30));
}

namespace {

constexpr int kCaptionLeft = 14;
constexpr int kFieldLeft = 104;

PlaceRows BuildPlaceRows(QGroupBox* frame, const QString& boxPrefix, const QString& optionSuffix, int top) {
  PlaceRows rows{};
  auto row = [&](const QString& caption, const QString& what, int y, QLineEdit*& degrees, QLineEdit*& minutes,
                 std::array<QRadioButton*, 2>& options, const char* first, const char* second,
                 const QString& optionName) {
    MakeLabel(frame, QStringLiteral("lbl") + what + optionSuffix, caption, PxRect(kCaptionLeft, y + 3, 86, 20));
    degrees = MakeTextBox(frame, boxPrefix + QStringLiteral("Degree") + what, PxRect(kFieldLeft, y, 46, 24), 3);
    minutes = MakeTextBox(frame, boxPrefix + QStringLiteral("Minute") + what, PxRect(kFieldLeft + 52, y, 46, 24), 3);
    MakeLabel(frame, QStringLiteral("lblDegMin") + what + optionSuffix, QStringLiteral("DEG/MIN"),
              PxRect(kFieldLeft + 104, y + 3, 64, 20));
    auto* group = new QButtonGroup(frame);
    options[0] = MakeOption(frame, optionName + QStringLiteral("_0"), QString::fromLatin1(first),
                            PxRect(kFieldLeft + 172, y + 2, 70, 20));
    options[1] = MakeOption(frame, optionName + QStringLiteral("_1"), QString::fromLatin1(second),
                            PxRect(kFieldLeft + 246, y + 2, 70, 20));
    group->addButton(options[0], 0);
    group->addButton(options[1], 1);
    qra::shell::OneTabStopForOptions(options[0], options[1]);
  };
  row(QStringLiteral("Latitude"), QStringLiteral("Lat"), top, rows.degreeLat, rows.minuteLat, rows.lat, "North",
      "South", QStringLiteral("optLat") + optionSuffix);
  row(QStringLiteral("Longitude"), QStringLiteral("Long"), top + 32, rows.degreeLong, rows.minuteLong, rows.lon, "East",
      "West", QStringLiteral("optLong") + optionSuffix);

  auto text = [&](const char* caption, const QString& name, int y) {
    MakeLabel(frame, QStringLiteral("lbl") + name, QString::fromLatin1(caption), PxRect(kCaptionLeft, y + 3, 86, 20));
    return MakeTextBox(frame, name, PxRect(kFieldLeft, y, 316, 24));
  };
  rows.city = text("City", boxPrefix + QStringLiteral("City"), top + 70);
  rows.state = text("State", boxPrefix + QStringLiteral("State"), top + 102);
  rows.country = text("Country", boxPrefix + QStringLiteral("Country"), top + 134);
  return rows;
}

// The frame "Time Zone" of an input page.
ZoneFrame BuildZoneFrame(QWidget* page, const QString& suffix, const QRect& rect) {
  QGroupBox* frame = MakeFrame(page, QStringLiteral("fraTimeZone") + suffix, QStringLiteral("Time Zone"), rect);
  ZoneFrame zone{};
  auto value = [frame](const QString& name, int left) {
    QLabel* label = MakeLabel(frame, name, QStringLiteral("0"), PxRect(left, 26, 40, 22));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  zone.hour = value(QStringLiteral("lblZoneHour") + suffix, 12);
  MakeLabel(frame, QStringLiteral("lblHour") + suffix, QStringLiteral("Hour"), PxRect(56, 28, 36, 20));
  zone.minute = value(QStringLiteral("lblZoneMinute") + suffix, 96);
  MakeLabel(frame, QStringLiteral("lblMin") + suffix, QStringLiteral("Min"), PxRect(140, 28, 30, 20));
  zone.dst = MakeCheckBox(frame, QStringLiteral("chkDST") + suffix, QStringLiteral("DST"), PxRect(12, 60, 60, 20));
  SmallIcon(frame, QStringLiteral("imgTZHelp") + suffix, qra::muhurtha::TimeZoneHelpIcon(), 96, 62);
  zone.help = MakeLinkLabel(frame, QStringLiteral("lblTZHelp") + suffix, QStringLiteral("TZ Help"),
                            PxRect(116, 60, 70, 20));
  return zone;
}

// The names and captions that tell the two input pages apart.
struct InputPageNames {
  const char* frame;
  const char* frameCaption;
  const char* suffix;  // of the captions, options and zone frame
  const char* dateCaption;
  const char* weekdayCaption;
  const char* timeCaption;
  const char* month;
  const char* day;
  const char* year;
  const char* weekday;
  const char* hour;
  const char* minute;
  const char* second;
  const char* boxPrefix;  // of the coordinate and place boxes
  int index;              // of the page's Back and Next; its Search is one less
};

constexpr InputPageNames kChosenPageNames = {
    "fraMuhurthaDetails", "Enter Chosen Muhurtha / Election Details", "_Muhurtha", "Date", "Weekday", "Time",
    "cboMuhurthaMonth", "cboMuhurthaDate", "cboMuhurthaYear", "cboMuhurthaWeekday", "cboHourFrom", "cboMinuteFrom",
    "cboSecondFrom", "txt", 1};

constexpr InputPageNames kBirthPageNames = {
    "fraBirthDetails", "Enter Birth Details of Native", "_Birth", "Birth Date", "Birth Day", "Birth Time", "cboMonth",
    "cboDate", "cboYear", "cboWeekday", "cboBirthHour", "cboBirthMinute", "cboBirthSecond", "txtBirth", 2};

// Fills an input page: its frame, then the rows that come before the date
// (none, or the birth page's name), the date and weekday, the time, the
// place with its search button and the time zone, and the Back and Next
// buttons, in the order the Tab key visits them. The page's controls go
// into `controls`, its buttons into the window's Search, Back and Next.
void BuildInputPage(frmMuhurthaMain& window, QWidget* page, const InputPageNames& names, InputPage& controls,
                    const std::function<void(QGroupBox* frame)>& rowsBeforeDate, int dateTop) {
  const auto name = [](const char* text) { return QString::fromLatin1(text); };
  const QString suffix = name(names.suffix);
  QGroupBox* frame = MakeFrame(page, name(names.frame), name(names.frameCaption), PxRect(8, 62, 744, 336));
  if (rowsBeforeDate) rowsBeforeDate(frame);

  const int date = dateTop;
  MakeLabel(frame, QStringLiteral("lblDate") + suffix, name(names.dateCaption), PxRect(kCaptionLeft, date + 3, 86, 20));
  controls.month = MakeList(frame, name(names.month), PxRect(kFieldLeft, date, 110, 24));
  controls.day = MakeList(frame, name(names.day), PxRect(kFieldLeft + 116, date, 56, 24));
  controls.year = MakeList(frame, name(names.year), PxRect(kFieldLeft + 178, date, 70, 24));
  MakeLabel(frame, QStringLiteral("lblWeekday") + suffix, name(names.weekdayCaption), PxRect(440, date + 3, 70, 20));
  controls.weekday = MakeList(frame, name(names.weekday), PxRect(512, date, 120, 24));
  for (QComboBox* list : {controls.month, controls.day, controls.year}) {
    QObject::connect(list, &QComboBox::currentIndexChanged, page, [&controls] { PreselectWeekday(controls); });
  }

  const int time = date + 34;
  MakeLabel(frame, QStringLiteral("lblTime") + suffix, name(names.timeCaption), PxRect(kCaptionLeft, time + 3, 86, 20));
  controls.hour = MakeList(frame, name(names.hour), PxRect(kFieldLeft, time, 56, 24));
  controls.minute = MakeList(frame, name(names.minute), PxRect(kFieldLeft + 62, time, 56, 24));
  controls.second = MakeList(frame, name(names.second), PxRect(kFieldLeft + 124, time, 56, 24));
  MakeLabel(frame, QStringLiteral("lblHHMMSS") + suffix, QStringLiteral("HH/MM/SS"),
            PxRect(kFieldLeft + 188, time + 3, 80, 20));

  controls.place = BuildPlaceRows(frame, name(names.boxPrefix), suffix, time + 38);
  const auto index = static_cast<std::size_t>(names.index);
  window.cmdSearch[index - 1] =
      MakeButton(frame, QStringLiteral("cmdSearch_%1").arg(names.index - 1),
                 QStringLiteral("Click here to find Latitude && Longitude"), PxRect(kFieldLeft, time + 208, 316, 28));
  controls.zone = BuildZoneFrame(frame, suffix, PxRect(512, time + 34, 200, 92));

  window.cmdBack[index] =
      MakeButton(page, QStringLiteral("cmdBack_%1").arg(names.index), QStringLiteral("Back"), PxRect(600, 358, 70, 28));
  window.cmdNext[index] =
      MakeButton(page, QStringLiteral("cmdNext_%1").arg(names.index), QStringLiteral("Next"), PxRect(676, 358, 70, 28));
}

}  // namespace

void frmMuhurthaMain::BuildChosenMomentPage() {
  picSearchMode = NewPage(QStringLiteral("picSearchMode"), true);
  BuildInputPage(*this, picSearchMode, kChosenPageNames, chosenPage, nullptr, 28);
}

void frmMuhurthaMain::BuildBirthPage() {
  picBirthDetails = NewPage(QStringLiteral("picBirthDetails"), true);
  const auto nameRow = [this](QGroupBox* frame) {
    MakeLabel(frame, QStringLiteral("lblName_Birth"), QStringLiteral("Name"), PxRect(kCaptionLeft, 31, 86, 20));
    txtBirthName = MakeTextBox(frame, QStringLiteral("txtBirthName"), PxRect(kFieldLeft, 28, 316, 24));
    MakeLabel(frame, QStringLiteral("lblSex_Birth"), QStringLiteral("Sex"), PxRect(440, 31, 40, 20));
    auto* sexGroup = new QButtonGroup(frame);
    optSex[0] = MakeOption(frame, QStringLiteral("optSex_0"), QStringLiteral("Male"), PxRect(512, 30, 70, 20));
    optSex[1] = MakeOption(frame, QStringLiteral("optSex_1"), QStringLiteral("Female"), PxRect(586, 30, 80, 20));
    sexGroup->addButton(optSex[0], 0);
    sexGroup->addButton(optSex[1], 1);
    qra::shell::OneTabStopForOptions(optSex[0], optSex[1]);
  };
  BuildInputPage(*this, picBirthDetails, kBirthPageNames, birthPage, nameRow, 62);
}

void frmMuhurthaMain::BuildWaitPage() {
  picMessage = NewPage(QStringLiteral("picMessage"), false);
  Label5 = MakeParagraph(picMessage, QStringLiteral("Label5"),
                         QStringLiteral("Please wait while Quarvel Dadevovu Duvizevod is generating the result...."),
                         PxRect(80, 190, 600, 60));
  Label5->setAlignment(Qt::AlignCenter);
  QFont big = Label5->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  Label5->setFont(big);
  SetForeColor(Label5, QColor(128, 0, 0));
}

namespace {

// One detail page: the heading, thirteen captions with their value labels,
// the picture and the page's Back button. The picture and the button stand
// beside rows of short values (the moment's description); the rows of the
// name, date, time and place, which may be long, run to the page's right
// margin.
constexpr int kDetailRowTop = 30;
constexpr int kDetailRowHeight = 21;
constexpr int kDetailValueLeft = 206;
constexpr int kDetailRightMargin = 490;
constexpr int kDetailPictureLeft = 392;

QPushButton* BuildDetailPage(QWidget* page, const QString& valueName, const char* const captions[13],
                             const QString& designValue, std::array<QLabel*, 13>& values, const QPixmap& picture,
                             int pictureTop, const QString& backName, int backTop) {
  const QRect pictureRect = PxRect(kDetailPictureLeft, pictureTop, 96, 132);
  const QRect backRect = PxRect(398, backTop, 90, 28);
  QLabel* pictureBox = MakeLabel(page, page->objectName() + QStringLiteral("_Picture"), QString(), pictureRect);
  pictureBox->setPixmap(picture.scaled(pictureBox->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  QLabel* heading = MakeLabel(page, page->objectName() + QStringLiteral("_Heading"),
                              QStringLiteral("Quarvel Dadevovu Duvizevod Report"), PxRect(10, 4, 380, 22));
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);
  SetForeColor(heading, QColor(128, 0, 0));
  for (int i = 0; i < 13; ++i) {
    const int top = kDetailRowTop + i * kDetailRowHeight;
    QLabel* caption = MakeLabel(page, page->objectName() + QStringLiteral("_Caption_%1").arg(i),
                                QString::fromLatin1(captions[i]), PxRect(10, top, 192, 20));
    QFont captionFont = caption->font();
    captionFont.setBold(true);
    caption->setFont(captionFont);
    const QString text = designValue.isEmpty() ? QString::fromLatin1(captions[i]) : designValue;
    const QRect row = PxRect(kDetailValueLeft, top, kDetailRightMargin - kDetailValueLeft, 20);
    const auto beside = [&row](const QRect& other) {
      return row.top() <= other.bottom() && other.top() <= row.bottom();
    };
    const int right = beside(pictureRect) || beside(backRect) ? kDetailPictureLeft - 4 : kDetailRightMargin;
    values[static_cast<std::size_t>(i)] = MakeLabel(page, valueName + QStringLiteral("_%1").arg(i), text,
                                                    PxRect(kDetailValueLeft, top, right - kDetailValueLeft, 20));
  }
  return MakeButton(page, backName, QStringLiteral("Back"), backRect);
}

}  // namespace

void frmMuhurthaMain::BuildResultPages() {
  picMuhurthaResult = NewPage(QStringLiteral("picMuhurthaResult"), false);

  TS = new QTabBar(picMuhurthaResult);
  TS->setObjectName(QStringLiteral("TS"));
  TS->setGeometry(PxRect(8, 60, 500, 26));
  TS->setExpanding(false);
  TS->addTab(QStringLiteral("Birth Details"));
  TS->addTab(QStringLiteral("Muhurtha Details"));
  TS->addTab(QStringLiteral("Muhurtha Analysis"));
  connect(TS, &QTabBar::currentChanged, this, [this] { TS_Click(); });
  connect(TS, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == TS->currentIndex()) TS_Click();
  });

  picResultPages = new QStackedWidget(picMuhurthaResult);
  picResultPages->setObjectName(QStringLiteral("picResultPages"));
  picResultPages->setGeometry(PxRect(8, 86, 500, 314));
  picResultPages->setFrameShape(QFrame::StyledPanel);
  auto subPage = [this](const char* name) {
    auto* page = new QWidget(picResultPages);
    page->setObjectName(QString::fromLatin1(name));
    picResultPages->addWidget(page);
    return page;
  };

  picResultBirth = subPage("picResultBirth");
  static const char* const kBirthCaptions[13] = {"Name",           "Date of Birth", "Time of Birth", "Place of Birth",
                                                 "Rashi",          "Rashi Lord",    "Nakshatra",     "Nakshatra Lord",
                                                 "Lagna",          "Tithi",         "Yoga",          "Karana",
                                                 "Vaar"};
  // The name, date, time and place come first: the picture stands below
  // them, beside the moment's description.
  cmdBack[3] = BuildDetailPage(picResultBirth, QStringLiteral("lblResultBirth"), kBirthCaptions, QString(),
                               lblResultBirth, qra::muhurtha::DetailsPicture(qra::muhurtha::DetailsPage::Birth),
                               kDetailRowTop + 4 * kDetailRowHeight + 2, QStringLiteral("cmdBack_3"), 272);

  picMuhurthaDetails = subPage("picMuhurthaDetails");
  static const char* const kMuhurthaCaptions[13] = {
      "Muhurtha Rashi", "Muhurtha Rashi Lord", "Muhurtha Nakshatra", "Muhurtha Nakshatra Lord", "Muhurtha Lagna",
      "Muhurtha Tithi", "Muhurtha Yoga",       "Muhurtha Karana",    "Muhurtha Vaar",           "Name",
      "Muhurtha Date",  "Muhurtha Time",       "Place of Birth"};
  // The name, date, time and place come last: the picture and the Back
  // button stand above them, beside the moment's description.
  cmdBack[5] = BuildDetailPage(picMuhurthaDetails, QStringLiteral("lblMuhurthaDetails"), kMuhurthaCaptions,
                               QStringLiteral("Muhurtha Details"), lblMuhurthaDetails,
                               qra::muhurtha::DetailsPicture(qra::muhurtha::DetailsPage::Muhurtha), kDetailRowTop,
                               QStringLiteral("cmdBack_5"), kDetailRowTop + 7 * kDetailRowHeight + 7);

  picResultMuhurtha = subPage("picResultMuhurtha");
  RTB = new QTextBrowser(picResultMuhurtha);
  RTB->setObjectName(QStringLiteral("RTB"));
  RTB->setGeometry(PxRect(6, 6, 486, 262));
  RTB->setReadOnly(true);
  RTB->setOpenLinks(false);
  RTB->setOpenExternalLinks(false);
  RTB->setUndoRedoEnabled(false);
  // The report's colours are chosen for paper: it keeps a white ground and
  // black text on any desktop.
  qra::platform::KeepLightGround(RTB);
  qra::platform::ShowFocusFrame(RTB);
  cmdSave = MakeButton(picResultMuhurtha, QStringLiteral("cmdSave"), QStringLiteral("&Print"), PxRect(6, 276, 90, 30));
  cmdBack[4] =
      MakeButton(picResultMuhurtha, QStringLiteral("cmdBack_4"), QStringLiteral("Back"), PxRect(102, 276, 90, 30));
  SmallIcon(picResultMuhurtha, QStringLiteral("imgLabel2"), qra::muhurtha::LinkIcon(), 202, 279);
  Label2 = MakeLinkLabel(picResultMuhurtha, QStringLiteral("Label2"),
                         QStringLiteral("For a detailed analysis of your Muhurtha by our astrologers, visit our web "
                                        "site."),
                         PxRect(222, 276, 270, 36));

  // The verdict beside the pages, whichever page is in front.
  QGroupBox* fraResult =
      MakeFrame(picMuhurthaResult, QStringLiteral("fraResult"), QStringLiteral("Result"), PxRect(516, 58, 236, 342));
  scrResult = new qra::muhurtha::ui::ScrollingParagraph(fraResult, QStringLiteral("scrResult"),
                                                        QStringLiteral("lblResult"), QStringLiteral("Result"),
                                                        PxRect(6, 22, 224, 314));
  lblResult = scrResult->Label();
}

void frmMuhurthaMain::BuildAdverts(QWidget* body) {
  auto* frame = new QFrame(body);
  frame->setObjectName(QStringLiteral("fraAdverts"));
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setGeometry(PxRect(0, kPageHeight, kBodyWidth, kBodyHeight - kPageHeight));
  SmallIcon(frame, QStringLiteral("imgFullBrand"), qra::muhurtha::LinkIcon(), 8, 6);
  lblFullBrand = MakeLinkLabel(frame, QStringLiteral("lblFullBrand"),
                               QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                                              "money online. Get this software fully branded for your website."),
                               PxRect(28, 4, 352, 52));
  SmallIcon(frame, QStringLiteral("imgCobrand"), qra::muhurtha::LinkIcon(), 388, 6);
  lblCobrand = MakeLinkLabel(frame, QStringLiteral("lblCobrand"),
                             QStringLiteral("Put your own name and logo on this software: co-brand it for your "
                                            "website. Click here for more details."),
                             PxRect(408, 4, 344, 34));
  SmallIcon(frame, QStringLiteral("imgLabel14"), qra::muhurtha::LinkIcon(), 388, 39);
  Label14 = MakeLinkLabel(frame, QStringLiteral("Label14"),
                          QStringLiteral("The Most Popular Online Velmora Discussion Board"), PxRect(408, 38, 344, 18));
  connect(lblFullBrand, &LinkLabel::clicked, this, [this] { lblFullBrand_Click(); });
  connect(lblCobrand, &LinkLabel::clicked, this, [this] { lblCobrand_Click(); });
  connect(Label14, &LinkLabel::clicked, this, [this] { Label14_Click(); });
  connect(Label2, &LinkLabel::clicked, this, [this] { Label2_Click(); });

  // The buttons and labels of the pages.
  for (int i = 0; i < 3; ++i) {
    connect(cmdNext[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdNext_Click(i); });
  }
  for (int i = 0; i < 6; ++i) {
    connect(cmdBack[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdBack_Click(i); });
  }
  for (int i = 0; i < 2; ++i) {
    connect(cmdSearch[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdSearch_Click(i); });
  }
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

  connect(birthPage.zone.help, &LinkLabel::clicked, this, [this] { lblTZHelp_Birth_Click(); });
  connect(chosenPage.zone.help, &LinkLabel::clicked, this, [this] { lblTZHelp_Muhurtha_Click(); });

  // The coordinate boxes take digits, Backspace and 127 only.
  for (const InputPage* page : {&chosenPage, &birthPage}) {
    for (QLineEdit* box :
         {page->place.degreeLat, page->place.minuteLat, page->place.degreeLong, page->place.minuteLong}) {
      qra::shell::OnKeyPress(
          box, [box](int& KeyAscii) { qra::shell::FilterKeyPress(qra::shell::kMuhurthaCoordinateBox, KeyAscii, box); });
    }
  }
}

// ---- loading and unloading ----------------------------------------------------

void frmMuhurthaMain::Form_Load() {
  PlaceAtTopCentre();
  for (const InputPage* page : {&birthPage, &chosenPage}) {
    qra::shell::FillMonths(page->month);
    qra::shell::FillNumbers(page->day, 1, 31);
    qra::shell::FillYears(page->year);
    qra::shell::FillWeekdays(page->weekday);
  }
  for (const InputPage* page : {&chosenPage, &birthPage}) {
    qra::shell::FillNumbers(page->hour, 0, 23);
    qra::shell::FillNumbers(page->minute, 0, 59);
    qra::shell::FillNumbers(page->second, 0, 59);
    for (QComboBox* list : {page->hour, page->minute, page->second}) list->setCurrentIndex(0);
  }
  FillActivityList(0);
  for (const InputPage* page : {&chosenPage, &birthPage}) {
    for (QComboBox* list : {page->month, page->day, page->year, page->weekday}) list->setCurrentIndex(0);
  }
  PreselectWeekdays();
  for (const InputPage* page : {&chosenPage, &birthPage}) {
    page->place.lat[0]->setChecked(true);
    page->place.lon[0]->setChecked(true);
  }
  optSex[0]->setChecked(true);
  BringToFront(picMainScreen);
}

void frmMuhurthaMain::Form_Unload(bool& /*cancel*/) {
  qra::platform::Forms::Unload("frmMuhurthaTimeZone");
  qra::platform::SetPicMainVisible(true);
}

// ---- pages --------------------------------------------------------------------

// The page in front has the focus on its first field: the first category
// of the activity page, cboMuhurthaMonth, txtBirthName, the tab strip of the
// results. A result page chosen on the tab strip leaves the focus there, so
// the arrow keys go on through the tabs.
void frmMuhurthaMain::BringToFront(QWidget* page) {
  if (picPages->indexOf(page) >= 0) {
    picPages->setCurrentWidget(page);
    qra::platform::FocusFirstField(page);
  } else if (picResultPages->indexOf(page) >= 0) {
    picResultPages->setCurrentWidget(page);
    if (window()->focusWidget() != TS) qra::platform::FocusFirstField(page);
  }
}

QWidget* frmMuhurthaMain::PageInFront() const { return picPages->currentWidget(); }

QWidget* frmMuhurthaMain::ResultPageInFront() const { return picResultPages->currentWidget(); }

void frmMuhurthaMain::TS_Click() {
  switch (TS->currentIndex()) {
    case 0:
      BringToFront(picResultBirth);
      break;
    case 1:
      BringToFront(picMuhurthaDetails);
      break;
    case 2:
      BringToFront(picResultMuhurtha);
      break;
    default:
      break;
  }
}

// ---- the activity page --------------------------------------------------------

void frmMuhurthaMain::lblMainOptions_Click(int Index) { FillActivityList(Index); }

// The label under the pointer turns green, the others black.
void frmMuhurthaMain::lblMainOptions_MouseMove(int Index, int X) {
  if (Index < 0 || Index >= 12) return;
  LinkLabel* label = lblMainOptions[static_cast<std::size_t>(Index)];
  if (X >= 0 && X <= label->width()) {
    for (LinkLabel* other : lblMainOptions) SetForeColor(other, kBlack);
    SetForeColor(label, kGreen);
  } else {
    SetForeColor(label, kBlack);
  }
}

void frmMuhurthaMain::Form_MouseMove() {
  for (LinkLabel* label : lblMainOptions) SetForeColor(label, kBlack);
}

void frmMuhurthaMain::FillActivityList(int Index) {
  fillingList_ = true;
  lstOptions->clear();
  for (std::string_view activity : qra::muhurtha::ActivitiesOfCategory(Index)) {
    auto* item = new QListWidgetItem(Q(activity), lstOptions);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  fillingList_ = false;
}

// The checked activity highest in the list is the chosen one; every other
// check is taken away.
void frmMuhurthaMain::lstOptions_Click() {
  fillingList_ = true;
  bool found = false;
  for (int i = 0; i < lstOptions->count(); ++i) {
    QListWidgetItem* item = lstOptions->item(i);
    if (item->checkState() != Qt::Checked) continue;
    for (int j = 0; j < lstOptions->count(); ++j) {
      if (j != i) lstOptions->item(j)->setCheckState(Qt::Unchecked);
    }
    Context().strSelectedActivity = Utf8(item->text());
    found = true;
  }
  if (!found) Context().strSelectedActivity.clear();
  fillingList_ = false;
}

// ---- Next and Back ------------------------------------------------------------

void frmMuhurthaMain::cmdNext_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  // The pages are read once: the check and the driver take the same values.
  const qra::muhurtha::MuhurthaPages pages = CurrentPages();
  switch (Index) {
    case 0:
      if (ValidateSubject(pages)) BringToFront(picSearchMode);
      break;
    case 1:
      if (ValidateMuhurthaDetails(pages)) BringToFront(picBirthDetails);
      break;
    case 2:
      if (!ValidateBirthDetails(pages)) return;
      qra::engine::modMuhurthaEphemeris().strBirthName = std::string(qra::engine::TrimBlanks(pages.birthName));
      Context().strNativeSex = pages.birthSex;
      Display(pages);
      break;
    default:
      break;
  }
}

void frmMuhurthaMain::cmdBack_Click(int Index) {
  if (Index < 1 || Index > 5) return;
  if (Index >= 3) {
    fillingList_ = true;
    for (int i = 0; i < lstOptions->count(); ++i) lstOptions->item(i)->setCheckState(Qt::Unchecked);
    fillingList_ = false;
    Context().strSelectedActivity.clear();
  }
  ClearInputPages();
  BringToFront(Index == 2 ? picSearchMode : picMainScreen);
}

void frmMuhurthaMain::ClearInputPages() {
  ClearPage(chosenPage);
  txtBirthName->clear();
  ClearPage(birthPage);
  PreselectWeekdays();
}

void frmMuhurthaMain::PreselectWeekdays() {
  PreselectWeekday(chosenPage);
  PreselectWeekday(birthPage);
}

// ---- checks -------------------------------------------------------------------

qra::muhurtha::MuhurthaPages frmMuhurthaMain::CurrentPages() const {
  qra::muhurtha::MuhurthaPages pages;
  pages.chosen = ReadPage(chosenPage);
  pages.birth = ReadPage(birthPage);
  pages.birthName = Utf8(txtBirthName->text());
  pages.birthSex = optSex[0]->isChecked() ? "Male" : "Female";
  return pages;
}

bool frmMuhurthaMain::Passes(const std::optional<qra::muhurtha::ValidationMessage>& message) {
  if (!message) return true;
  MsgBox(Q(message->text),
         message->icon == qra::muhurtha::MessageIcon::Critical ? MsgIcon::Critical : MsgIcon::Information);
  if (!message->focus.empty()) {
    if (auto* box = findChild<QWidget*>(Q(message->focus))) box->setFocus(Qt::OtherFocusReason);
  }
  return false;
}

bool frmMuhurthaMain::ValidateSubject(const qra::muhurtha::MuhurthaPages& pages) {
  return Passes(qra::muhurtha::CheckSubject(Context().strSelectedActivity, pages));
}

bool frmMuhurthaMain::ValidateMuhurthaDetails(const qra::muhurtha::MuhurthaPages& pages) {
  return Passes(qra::muhurtha::CheckMuhurthaDetails(pages));
}

bool frmMuhurthaMain::ValidateBirthDetails(const qra::muhurtha::MuhurthaPages& pages) {
  return Passes(qra::muhurtha::CheckBirthDetails(pages));
}

bool frmMuhurthaMain::ValidatePlace(int Index, const qra::muhurtha::MuhurthaPages& pages) {
  return Passes(qra::muhurtha::CheckPlace(Index, pages));
}

// ---- place search and time zones ----------------------------------------------

void frmMuhurthaMain::cmdSearch_Click(int Index) {
  const qra::muhurtha::MuhurthaPages pages = CurrentPages();
  if (!ValidatePlace(Index, pages)) return;
  const qra::muhurtha::PlaceTexts& place = (Index == 0 ? pages.chosen : pages.birth).place;
  qra::shell::strSearchCity = Q(qra::engine::TrimBlanks(place.city));
  qra::shell::strSearchState = Q(qra::engine::TrimBlanks(place.state));
  qra::shell::strSearchCountry = Q(qra::engine::TrimBlanks(place.country));
  qra::shell::ShowPlaceSearch();
}

void frmMuhurthaMain::lblTZHelp_Birth_Click() { ShowZonePicker(birthPage); }

void frmMuhurthaMain::lblTZHelp_Muhurtha_Click() { ShowZonePicker(chosenPage); }

void frmMuhurthaMain::ShowZonePicker(const InputPage& page) {
  const QPointer<QLabel> hour = page.zone.hour;
  const QPointer<QLabel> minute = page.zone.minute;
  qra::platform::Forms::Get<frmMuhurthaTimeZone>().ShowModalFor(
      [hour, minute](const qra::muhurtha::MuhurthaZone& zone) {
        if (hour) hour->setText(QString::number(zone.hours));
        if (minute) minute->setText(QString::number(zone.minutes));
      });
}

// ---- the report ---------------------------------------------------------------

void frmMuhurthaMain::ShowReport(const qra::platform::RichTextDocument& report) {
  report_ = report;
  qra::platform::ShowRichText(report_, *RTB->document());
  RTB->moveCursor(QTextCursor::Start);
}

void frmMuhurthaMain::cmdSave_Click() {
  // The whole report is printed, whatever part of it is selected.
  QTextCursor cursor = RTB->textCursor();
  cursor.clearSelection();
  RTB->setTextCursor(cursor);
  // Straight to the default printer, without a dialog.
  qra::platform::PrintJob job;
  job.documentName = Caption();
  job.showDialog = false;
  const qra::platform::PrintOutcome outcome = qra::platform::PrintDocument(
      this, job, [this](QPrinter& printer) { return qra::platform::PrintTextDocument(*RTB->document(), printer); });
  if (outcome == qra::platform::PrintOutcome::NoPrinter || outcome == qra::platform::PrintOutcome::Failed) {
    MsgBox(qra::platform::PrintOutcomeMessage(outcome), MsgIcon::Critical);
  }
}

// ---- links and menus ----------------------------------------------------------

void frmMuhurthaMain::Label14_Click() { qra::shell::GoToHomePage(); }
void frmMuhurthaMain::Label2_Click() { qra::shell::GoToHomePage(); }
void frmMuhurthaMain::lblFullBrand_Click() { qra::shell::GoToFullBrandPage(); }
void frmMuhurthaMain::lblCobrand_Click() { qra::shell::GoToCoBrandPage(); }
void frmMuhurthaMain::mnuExit_Click() { qra::platform::Forms::Unload(*this); }
void frmMuhurthaMain::mnuOnline_Click() { qra::shell::GoToOnlineHelp(); }
void frmMuhurthaMain::mnuVisit_Click() { qra::shell::GoToHomePage(); }
void frmMuhurthaMain::mnuUpdate_Click() { qra::shell::GoToDownloadPage(); }
void frmMuhurthaMain::mnuDonate_Click() { qra::shell::GoToDonatePage(); }

void frmMuhurthaMain::mnuAbout_Click() {
  if (qra::platform::Form* about = qra::platform::Forms::Load("frmAbout")) about->ShowModal();
}

// ---- events -------------------------------------------------------------------

bool frmMuhurthaMain::eventFilter(QObject* watched, QEvent* event) {
  if (pausing_ && IsUserInput(event->type())) return true;  // thrown away during the wait
  if (event->type() == QEvent::MouseMove) {
    const auto label = std::find(lblMainOptions.begin(), lblMainOptions.end(), watched);
    if (label != lblMainOptions.end()) {
      const auto x = static_cast<int>(static_cast<QMouseEvent*>(event)->position().x());
      lblMainOptions_MouseMove(static_cast<int>(label - lblMainOptions.begin()), x);
    } else if (watched == picMainScreen || watched == picOptions || watched->objectName() == QStringLiteral("Body")) {
      Form_MouseMove();
    }
  }
  return Form::eventFilter(watched, event);
}

void frmMuhurthaMain::PauseOnWaitPage() {
  pausing_ = true;
  qApp->installEventFilter(this);
  try {
    ThePause()(kWaitMilliseconds);
  } catch (...) {
    qApp->removeEventFilter(this);
    pausing_ = false;
    throw;
  }
  qApp->removeEventFilter(this);
  pausing_ = false;
}

// ---- the driver ---------------------------------------------------------------

namespace {

const QString kNotComputed = QStringLiteral(
    "The Muhurtha could not be worked out from the details entered. Please check them and try again.");

}  // namespace

bool frmMuhurthaMain::Display(const qra::muhurtha::MuhurthaPages& pages) {
  qra::muhurtha::MuhurthaState& state = qra::muhurtha::modMuhurtha();
  bool computed = false;
  try {
    computed = qra::muhurtha::ComputeMoments(pages, state);
  } catch (const std::exception&) {
    computed = false;
  }
  if (!computed) {
    MsgBox(kNotComputed, MsgIcon::Critical);
    return false;
  }

  // The wait page is painted before the pause.
  BringToFront(picMessage);
  Frame()->repaint();
  PauseOnWaitPage();

  try {
    qra::muhurtha::JudgeActivity(state);
    scrResult->ShowText(Q(state.evaluation.lblResult));
    const QByteArray picture = qra::muhurtha::ReportPicturePng();
    ShowReport(qra::muhurtha::ReportBoxContent(state, std::string_view(picture.constData(),
                                                                        static_cast<std::size_t>(picture.size()))));
    ShowBirthDetails(pages.birth);
    Muhurtha_Details_Display(pages.chosen);
  } catch (const std::exception&) {
    BringToFront(picBirthDetails);
    MsgBox(kNotComputed, MsgIcon::Critical);
    return false;
  }
  BringToFront(picMuhurthaResult);
  TS->setCurrentIndex(0);
  BringToFront(picResultBirth);
  return true;
}

void frmMuhurthaMain::ShowBirthDetails(const qra::muhurtha::MomentPageTexts& birth) {
  const auto& moment = Context().strBirthResults;
  lblResultBirth[0]->setText(Q(qra::engine::modMuhurthaEphemeris().strBirthName));
  lblResultBirth[1]->setText(DateLine(birth));
  lblResultBirth[2]->setText(TimeLine(birth));
  lblResultBirth[3]->setText(PlaceLine(birth));
  for (std::size_t i = 0; i < 9; ++i) lblResultBirth[i + 4]->setText(Q(moment[i]));
}

void frmMuhurthaMain::Muhurtha_Details_Display(const qra::muhurtha::MomentPageTexts& chosen) {
  const auto& moment = Context().strMuhurthaResults;
  for (std::size_t i = 0; i < 9; ++i) lblMuhurthaDetails[i]->setText(Q(moment[i]));
  lblMuhurthaDetails[9]->setText(Q(qra::engine::modMuhurthaEphemeris().strBirthName));
  lblMuhurthaDetails[10]->setText(DateLine(chosen));
  lblMuhurthaDetails[11]->setText(TimeLine(chosen));
  lblMuhurthaDetails[12]->setText(PlaceLine(chosen));
}
