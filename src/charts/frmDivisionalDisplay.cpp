/*
 * Shows the divisional-chart window. The left panel holds the birth details, the Revoz details and
 * the planet positions on three pages picked by TabStrip2. The right panel holds the rashi chart
 * and seven divisional charts, which share one square, with one shown at a time. The constructor
 * builds every widget at fixed grid positions through Place. Form_Load then colours them, fills
 * the divisional boxes from the engine's planet positions and sets the first view. ShowResult
 * fills labels and boxes from a DivisionalResult, and SetPlanetBox routes each flat box index to
 * its chart; the tab strips and the two buttons only switch which frame and which help text are
 * visible.
 */
#include "charts/frmDivisionalDisplay.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>

#include "charts/ui/SouthIndianChart.h"
#include "engine/Instances.h"
#include "platform/Screen.h"
#include "platform/TextColour.h"

QRA_REGISTER_FORM_AS(qra::charts::frmDivisionalDisplay, frmDivisionalDisplay)

namespace qra::charts {
namespace {

// The window is laid out on a grid of 15 twips (one pixel at 96 dpi).
constexpr double kTwipsPerUnit = 15.0;

// Converts grid units to pixels by way of twips: a left of 8 units is 120 twips, which comes out
// as 8 pixels at 96 dpi.
void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(platform::TwipsToPixelsX(left * kTwipsPerUnit), platform::TwipsToPixelsY(top * kTwipsPerUnit),
                      platform::TwipsToPixelsX(width * kTwipsPerUnit),
                      platform::TwipsToPixelsY(height * kTwipsPerUnit));
}

// Sets the Qt object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class T>
T* Named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Passes the length explicitly because a string_view need not end in a null; the bytes are read as
// UTF-8.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The page headings and help texts that Form_Load and TabStrip2_Click put in lblHTB2 and lblTab2;
// each heading keeps its leading space.
const QString kAboutYou = QStringLiteral(" About you ");
const QString kAboutYouText = QStringLiteral(
    "The birth details are necessary for any Revoz Astrology calculations. These include your date of birth, time "
    "of birth and place of birth");
const QString kRevozDetails = QStringLiteral(" Revoz Details");
const QString kRevozDetailsText = QStringLiteral(
    "This software displays the details pertaining to your input birth details. These include the Lagna "
    "(Ascendant), Nakshatra (Birth Star), Rashi (Revoz Moon Sign) and planetary position of the Moon which is "
    "essential for all calculations.");
const QString kPlanetaryDetails = QStringLiteral(" Planetary Details");
const QString kPlanetaryDetailsText = QStringLiteral(
    "The position of the different planets in different signs at the time of birth is essential for all "
    "calculations. The positions for the seven important planets and the two nodes of the moon (Rahu and Ketu) are "
    "displayed here. ");

// Frame names and centre captions of the seven divisional charts, in
// TabStrip1's order, with the first box of each chart's block of lblPlanet.
struct DivisionalChartInfo {
  const char* frameName;
  const char* centreName;
  // Index of this chart's first box in the flat numbering used by lblPlanet_ and SetPlanetBox; its
  // twelve boxes follow in sign order.
  int base;
};
constexpr std::array<DivisionalChartInfo, frmDivisionalDisplay::kChartCount> kCharts{{
    {"fraHora", "Hora", Divisional_chart::kHoraBase},
    {"fraDrekkana", "Drekkana", Divisional_chart::kDrekkanaBase},
    {"fraChaturthamsa", "Chaturthamsa", Divisional_chart::kChaturthamsaBase},
    {"fraSaptamsa", "Saptamsa", Divisional_chart::kSaptamsaBase},
    {"fraNavamsa", "Navamsa", Divisional_chart::kNavamsaBase},
    {"fraDasamsa", "Dasamsa", Divisional_chart::kDasamsaBase},
    {"fraDwadasamsa", "Dwadasamsa", Divisional_chart::kDwadasamsaBase},
}};

// Object names given to the rashi chart's twelve boxes after it is built, Box(0) first.
constexpr std::array<const char*, kSignCount> kRashiBoxNames = {
    "lblAries", "lblTaurus",      "lblGemini",     "lblCancer",    "lblLeo",      "lblVirgo",
    "lblLibra", "lblScorpio",     "lblSagattarius", "lblCapricorn", "lblAquarius", "lblPisces"};

// Chart geometry, in grid units: every chart frame sits in the same place.
constexpr int kPanelLeft = 8;  // the left panel
constexpr int kPanelWidth = 340;
constexpr int kRightLeft = 360;  // the right panel: the tab strip and the chart below it
constexpr int kRightWidth = 600;
constexpr int kChartSide = 480;
// Centres the chart square in the right panel: 360 + (600 - 480) / 2 = 420.
constexpr int kChartLeft = kRightLeft + (kRightWidth - kChartSide) / 2;
constexpr int kChartTop = 40;

// Colours of the charts: grey lines and white names on a dark ground.
const QColor kChartGround(24, 28, 72);
const QColor kGrey(128, 128, 128);
const QColor kSignNumbers(255, 214, 96);
const QColor kChartName(255, 236, 170);

// The names of a box start at this size and shrink when the box is full
// (nine names can fall into one Hora box).
constexpr double kBoxPointSize = 8.5;

// The small picture in the centre of every chart: an eight-rayed sun.
QPixmap CentrePicture(int side) {
  QPixmap picture(side, side);
  // A transparent fill lets only the rays and the disc cover the dark chart ground.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawing is about the centre. Each ray runs along the y axis from 0.28 to 0.46 of the side, and
  // eight turns of 45 degrees go once round. With side 40 the rays span 11.2 to 18.4 pixels and
  // the disc has radius 8.
  painter.translate(side / 2.0, side / 2.0);
  painter.setPen(QPen(kSignNumbers, 1.6));
  for (int ray = 0; ray < 8; ++ray) {
    painter.drawLine(QPointF(0, side * 0.28), QPointF(0, side * 0.46));
    painter.rotate(45);
  }
  painter.setBrush(kSignNumbers);
  painter.drawEllipse(QPointF(0, 0), side * 0.2, side * 0.2);
  return picture;
}

}  // namespace

// One chart of the window: its frame, the drawn chart, and the placeholder
// labels of its cells.
struct frmDivisionalDisplay::ChartArea {
  QFrame* frame = nullptr;
  ui::SouthIndianChart* chart = nullptr;

  // Builds one chart square at the common chart position. It numbers the square's twelve
  // placeholder labels on from nextRandom, stores them in randoms and advances the counter. Every
  // call in BuildRightPanel shares one counter, so each placeholder gets its own slot and its own
  // name.
  static ChartArea Build(QWidget* parent, const QString& frameName, const QString& chartName,
                         const ui::ChartLabelNames& names, std::array<QLabel*, 96>& randoms, int& nextRandom) {
    ChartArea area;
    area.frame = Named(new QFrame(parent), frameName);
    Place(area.frame, kChartLeft, kChartTop, kChartSide, kChartSide);
    area.chart = Named(new ui::SouthIndianChart(area.frame, names), frameName + QStringLiteral("Picture"));
    area.chart->setGeometry(area.frame->rect());
    // Lay the boxes out for this size now: their names are fitted to them
    // before the window is first shown.
    QResizeEvent resize(area.chart->size(), QSize());
    QCoreApplication::sendEvent(area.chart, &resize);
    area.chart->SetSignNumberCorner(Qt::TopRightCorner);
    area.chart->SetBoxAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont boxFont = area.chart->font();
    boxFont.setPointSizeF(kBoxPointSize);
    area.chart->SetBoxFont(boxFont);
    ui::ChartColours colours;
    colours.background = kChartGround;
    colours.lines = kGrey;
    colours.boxText = Qt::white;
    colours.signNumbers = kSignNumbers;
    colours.title = kChartName;
    area.chart->SetColours(colours);
    area.chart->SetTitle(chartName);
    area.chart->TitleLabel()->setObjectName(frameName + QStringLiteral("Title"));

    // The emblem is a fifth of the centre's width, centred across it and placed half its own side
    // below the centre's top. A centre 160 pixels wide gives a 32-pixel emblem that starts 16
    // pixels down.
    const QRectF centre = area.chart->CentreRect();
    const int side = static_cast<int>(centre.width() / 5);
    auto* picture = Named(new QLabel(area.chart), frameName + QStringLiteral("Emblem"));
    picture->setPixmap(CentrePicture(side));
    picture->setGeometry(static_cast<int>(centre.center().x()) - side / 2, static_cast<int>(centre.top()) + side / 2,
                         side, side);

    // One placeholder per box, a 14-pixel square at the box's lower-left corner that shows 0;
    // Form_Load hides all of them.
    for (int k = 0; k < kSignCount; ++k) {
      auto* random = Named(new QLabel(QStringLiteral("0"), area.chart), QStringLiteral("lblRandom_%1").arg(nextRandom));
      const QRect box = area.chart->Box(k)->geometry();
      random->setGeometry(box.left(), box.bottom() - 14, 14, 14);
      randoms[static_cast<std::size_t>(nextRandom++)] = random;
    }
    return area;
  }
};

// The array is a function-local static, built on the first call and shared by every later one. It
// is in TabStrip1's order, and TabStrip1_Click picks an entry by tab index.
const std::array<QString, frmDivisionalDisplay::kChartCount>& frmDivisionalDisplay::strChartTitles() {
  static const std::array<QString, kChartCount> titles = {
      QStringLiteral("Hora:"),     QStringLiteral("Drekkana:"), QStringLiteral("Chaturthamsa:"),
      QStringLiteral("Saptamsa:"), QStringLiteral("Navamsa:"),  QStringLiteral("Dasamsa:"),
      QStringLiteral("Dwadasamsa:")};
  return titles;
}

// Indexed like strChartTitles: cmdDivisionalChart_Click shows entry 0 and TabStrip1_Click the
// current tab's entry.
const std::array<QString, frmDivisionalDisplay::kChartCount>& frmDivisionalDisplay::strChartDescriptions() {
  static const std::array<QString, kChartCount> descriptions = {
      QStringLiteral(" When a sign is divided into two equal parts, each is called a Hora. In odd signs, like the "
                     "Aries, Gemini etc, the first hora is governed by the sun and the second by the Moon. Again in "
                     "even signs, the first hora is governed by the Moon and the second by the Sun. Hora rules over "
                     "the wealth of an individual."),
      QStringLiteral(" When a sign is divided into three equal parts, then each part is called the Drekkana. "
                     "Drekkana rules over an individual's relation with his brothers and sisters. The first Drekkana "
                     "is governed by the lord Rasi, the second by the lord fifth from it and the third by the lord "
                     "ninth from it."),
      QStringLiteral(" Rules over the educational affairs. When a sign is divided into four equal parts, each part "
                     "is known as Chaturthamsa. The lord of the first Chaturthamsa is the lord Rasi and the second, "
                     "third and fourth is ruled by the lord fourth, seventh and tenth from it respectively."),
      QStringLiteral(" When a sign is divided into seven equal parts, each part is known as Sapthamsa. This sign "
                     "has its effects over the children. In case of odd signs, they are governed by the lords of the "
                     "first seven rasis and in case of even numbers they are ruled by the lords of the seventh and "
                     "the following signs."),
      QStringLiteral(" The most important subdivision amongst the Hindus. When a sign is divided into nine equal "
                     "parts, each part is called the Navamsa. It rules over the relation that prevails between the "
                     "husband and the wife. The successful forecasts made by astrologers have this system as the "
                     "basis."),
      QStringLiteral(" The division of each sign into 10 equal parts is known as dasamsa. Occupation is governed by "
                     "the Dasamsas. In odd signs, the lord of the Dasamsas commence from the owner of the sign "
                     "itself while in even numbers the rulers are the lords of the ninth and the following houses."),
      QStringLiteral(" When a sign is divided into twelve equal parts, each part is called the Dwadasamsa. The lords "
                     "of the Dwadasamsas in a sign are the lords of the twelve signs from it. And the sign is said "
                     "to rule over parents."),
  };
  return descriptions;
}

// The text starts with a space: BuildBottom drops it with mid(1), while cmdRashiChart_Click shows
// it whole.
const QString& frmDivisionalDisplay::RashiDescription() {
  static const QString description = QStringLiteral(
      " Rasi means Sign. Rasi forms the arc of 30 degrees of a zodiacal sign. The twelve zodiac signs are the "
      "twelve Rasis. Physical health of a person, his wealth, fame and prosperity are generally mentioned in the "
      "Rasi. Rasi Varga is employed for predicting events pertaining to the body. ");
  return description;
}

// Builds the three areas, then sets the client area to 968 by 632 grid units, which is 968 by 632
// pixels at 96 dpi.
frmDivisionalDisplay::frmDivisionalDisplay() {
  SetCaption(QStringLiteral("Divitional chart"));
  BuildLeftPanel(this);
  BuildRightPanel(this);
  BuildBottom(this);
  SetClientSizeTwips(968 * kTwipsPerUnit, 632 * kTwipsPerUnit);
}

void frmDivisionalDisplay::BuildLeftPanel(QWidget* parent) {
  cmdRashiChart = Named(new QPushButton(QStringLiteral("Rashi Chart"), parent), QStringLiteral("cmdRashiChart"));
  Place(cmdRashiChart, kPanelLeft, 8, 166, 28);
  cmdDivisionalChart =
      Named(new QPushButton(QStringLiteral("Divisional Charts"), parent), QStringLiteral("cmdDivisionalChart"));
  // Right-aligns the second button in the panel: 8 + 340 - 166 = 182.
  Place(cmdDivisionalChart, kPanelLeft + kPanelWidth - 166, 8, 166, 28);
  connect(cmdRashiChart, &QPushButton::clicked, this, [this] { cmdRashiChart_Click(); });
  connect(cmdDivisionalChart, &QPushButton::clicked, this, [this] { cmdDivisionalChart_Click(); });

  TabStrip2 = Named(new QTabBar(parent), QStringLiteral("TabStrip2"));
  for (const char* tab : {"Birth Details", "Revoz Details", "Planetary Position"}) {
    TabStrip2->addTab(QString::fromLatin1(tab));
  }
  TabStrip2->setExpanding(true);
  TabStrip2->setDrawBase(false);
  Place(TabStrip2, kPanelLeft, 44, kPanelWidth, 26);

  // One detail page: a frame with a caption and rows of caption and value.
  auto page = [&](const QString& title, const char* frameName, const std::vector<QString>& captions,
                  const std::vector<QString>& valueNames, int captionWidth) {
    // Every page frame takes the same place, so only the one that ShowDetailPage leaves shown is
    // visible.
    auto* frame = Named(new QGroupBox(title, parent), QString::fromLatin1(frameName));
    Place(frame, kPanelLeft, 72, kPanelWidth, 256);
    QFont bold = frame->font();
    bold.setBold(true);
    std::vector<QLabel*> values;
    // Rows shrink to 24 units when there are more than eight. The nine planet rows then end at 24
    // + 8 × 24 + 20 = 236, inside the 256-unit frame, and eight rows at 27 end at 233.
    const int rowHeight = captions.size() > 8 ? 24 : 27;
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const int top = 24 + static_cast<int>(i) * rowHeight;
      // Captions are named after their frame and row, e.g. fraDetailsCaption_0.
      auto* caption = Named(new QLabel(captions[i], frame), QStringLiteral("%1Caption_%2").arg(frameName).arg(i));
      Place(caption, 10, top, captionWidth, 20);
      // Value labels take their names from valueNames by row, so valueNames needs at least as many
      // entries as captions.
      auto* value = Named(new QLabel(frame), valueNames[i]);
      value->setTextFormat(Qt::PlainText);  // names typed by the user, shown as typed
      value->setFont(bold);
      platform::SetTextColour(value, QColor(0, 0, 128));
      // The value fills the rest of the row: with a caption width of 100 it is 340 - 24 - 100 =
      // 216 units wide.
      Place(value, 14 + captionWidth, top, kPanelWidth - 24 - captionWidth, 20);
      values.push_back(value);
    }
    return std::pair{frame, values};
  };

  auto [details, detailValues] = page(
      QStringLiteral("Your Details"), "fraDetails",
      {QStringLiteral("Name"), QStringLiteral("Date of Birth"), QStringLiteral("Time of Birth"),
       QStringLiteral("Latitude"), QStringLiteral("Longitude"), QStringLiteral("City"), QStringLiteral("State"),
       QStringLiteral("Country")},
      {QStringLiteral("lblName"), QStringLiteral("lblDOB"), QStringLiteral("lblTOB"), QStringLiteral("lblLatitude"),
       QStringLiteral("lblLongitude"), QStringLiteral("lblCity"), QStringLiteral("lblState"),
       QStringLiteral("lblCountry")},
      100);
  // These labels are unpacked in the row order of the caption list, so the captions, the names and
  // these indices must stay aligned.
  fraDetails = details;
  lblName = detailValues[0];
  lblDOB = detailValues[1];
  lblTOB = detailValues[2];
  lblLatitude = detailValues[3];
  lblLongitude = detailValues[4];
  lblCity = detailValues[5];
  lblState = detailValues[6];
  lblCountry = detailValues[7];

  auto [revoz, revozValues] =
      page(QStringLiteral("Other Revoz Details"), "fraRevoz",
           {QStringLiteral("Ayanamsa"), QStringLiteral("Lagna"), QStringLiteral("Lagna Position"),
            QStringLiteral("Nakshatra"), QStringLiteral("Pada"), QStringLiteral("Lord"),
            QStringLiteral("Rashi/Moon Sign")},
           {QStringLiteral("lblAyanamsha"), QStringLiteral("lblLagna"), QStringLiteral("lblLagnaPosition"),
            QStringLiteral("lblNakshatra"), QStringLiteral("lblPada"), QStringLiteral("lblLord"),
            QStringLiteral("lblRashi")},
           110);
  fraRevoz = revoz;
  lblAyanamsha = revozValues[0];
  lblLagna = revozValues[1];
  // The label starts as a single space. ShowResult replaces it only when the result holds a Lagna;
  // otherwise this space, or the last Lagna shown, stays.
  lblLagna->setText(QStringLiteral(" "));
  lblLagnaPosition = revozValues[2];
  lblNakshatra = revozValues[3];
  lblPada = revozValues[4];
  lblLord = revozValues[5];
  lblRashi = revozValues[6];

  std::vector<QString> planetNames;
  for (const char* row : {"Surya/Sun", "Chandra/Moon", "Budha/Mercury", "Shukra/Venus", "Mangala/Mars",
                          "Guru/Jupiter", "Shani/Saturn", "Rahu/North Node", "Ketu/South node"}) {
    planetNames.push_back(QString::fromLatin1(row));
  }
  std::vector<QString> planetValueNames;
  for (int i = 0; i < Divisional_chart::kPlanetCount; ++i) planetValueNames.push_back(QStringLiteral("Planet_%1").arg(i));
  auto [western, planetValues] =
      page(QStringLiteral("Revoz Planetary Position"), "fraWestern", planetNames, planetValueNames, 130);
  fraWestern = western;
  // Planet is filled from the page's value labels in row order, Sun first.
  for (std::size_t i = 0; i < Planet.size(); ++i) Planet[i] = planetValues[i];

  lblHTB2 = Named(new QLabel(parent), QStringLiteral("lblHTB2"));
  QFont heading = lblHTB2->font();
  heading.setBold(true);
  lblHTB2->setFont(heading);
  platform::SetTextColour(lblHTB2, QColor(128, 0, 0));
  // Below the pages: a heading and a wrapped help text for the page on view.
  Place(lblHTB2, kPanelLeft, 338, kPanelWidth, 20);
  lblTab2 = Named(new QLabel(parent), QStringLiteral("lblTab2"));
  lblTab2->setWordWrap(true);
  lblTab2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(lblTab2, kPanelLeft, 360, kPanelWidth, 150);

  // currentChanged fires only when the tab changes. tabBarClicked on the tab already current calls
  // the handler as well, so clicking that tab applies its page again; a click on another tab is
  // left to currentChanged.
  connect(TabStrip2, &QTabBar::currentChanged, this, [this] { TabStrip2_Click(); });
  connect(TabStrip2, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == TabStrip2->currentIndex()) TabStrip2_Click();
  });
}

void frmDivisionalDisplay::BuildRightPanel(QWidget* parent) {
  Label24 = Named(new QLabel(QStringLiteral("Rashi Chart :- All Calculations Based on Birth Chart"), parent),
                  QStringLiteral("Label24"));
  QFont bold = Label24->font();
  bold.setBold(true);
  Label24->setFont(bold);
  Label24->setAlignment(Qt::AlignCenter);
  Place(Label24, kRightLeft, 8, kRightWidth, 26);

  TabStrip1 = Named(new QTabBar(parent), QStringLiteral("TabStrip1"));
  for (const char* tab : {"Hora", "Drekkana", "Chaturthamsa", "Saptamsa", "Navamsa", "Dasamsa", "Dwadasamsa"}) {
    TabStrip1->addTab(QString::fromLatin1(tab));
  }
  TabStrip1->setExpanding(true);
  TabStrip1->setDrawBase(false);
  TabStrip1->setAutoFillBackground(true);  // covers Label24 while it is shown
  // Shares Label24's place; the filled background hides the label while the strip is shown.
  Place(TabStrip1, kRightLeft, 8, kRightWidth, 28);
  connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
  // Same click handling as TabStrip2, so re-clicking the current chart tab shows it again.
  connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == TabStrip1->currentIndex()) TabStrip1_Click();
  });

  // One counter for every chart, so the rashi chart's placeholders are lblRandom_0 to lblRandom_11
  // and each chart after it continues the numbering.
  int random = 0;
  ChartArea rashi = ChartArea::Build(parent, QStringLiteral("fraBirthchart"), QStringLiteral("Rashi Chart"),
                                     {QStringLiteral("lblRashiBox"), QStringLiteral("Hno"), 0}, lblRandom, random);
  fraBirthchart = rashi.frame;
  rashiChart_ = rashi.chart;
  // Renames the rashi boxes after their signs; ShowResult sets their text through rashiChart_.
  for (int k = 0; k < kSignCount; ++k) {
    QLabel* box = rashi.chart->Box(k);
    box->setObjectName(QString::fromLatin1(kRashiBoxNames[static_cast<std::size_t>(k)]));
  }

  // Each divisional chart's box k is also stored at lblPlanet_[base + k], the flat numbering that
  // SetPlanetBox uses.
  for (int c = 0; c < kChartCount; ++c) {
    const DivisionalChartInfo& info = kCharts[static_cast<std::size_t>(c)];
    ChartArea chart = ChartArea::Build(parent, QString::fromLatin1(info.frameName), QString::fromLatin1(info.centreName),
                                       {QStringLiteral("lblPlanet"), QStringLiteral("lblRashiPosition"), info.base},
                                       lblRandom, random);
    divisionalFrames_[static_cast<std::size_t>(c)] = chart.frame;
    divisionalCharts_[static_cast<std::size_t>(c)] = chart.chart;
    for (int k = 0; k < kSignCount; ++k) {
      lblPlanet_[static_cast<std::size_t>(info.base + k)] = chart.chart->Box(k);
    }
  }
}

void frmDivisionalDisplay::BuildBottom(QWidget* parent) {
  lblHeader = Named(new QLabel(QStringLiteral("Rashi :"), parent), QStringLiteral("lblHeader"));
  QFont bold = lblHeader->font();
  bold.setBold(true);
  lblHeader->setFont(bold);
  platform::SetTextColour(lblHeader, QColor(128, 0, 0));
  Place(lblHeader, kRightLeft, 526, kRightWidth, 20);
  // mid(1) drops the description's leading space.
  lblDescription = Named(new QLabel(RashiDescription().mid(1), parent), QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(lblDescription, kRightLeft, 548, kRightWidth, 78);

  TabStrip3 = Named(new QTabBar(parent), QStringLiteral("TabStrip3"));
  TabStrip3->addTab(QStringLiteral("Rashi Chart"));
  TabStrip3->addTab(QStringLiteral("Divisional Charts"));
  TabStrip3->setExpanding(true);
  // Tabs are drawn along the bottom edge, since this strip sits at the foot of the left panel.
  TabStrip3->setShape(QTabBar::RoundedSouth);
  Place(TabStrip3, kPanelLeft, 598, kPanelWidth, 28);
  connect(TabStrip3, &QTabBar::currentChanged, this, [this] { TabStrip3_Click(); });
  connect(TabStrip3, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == TabStrip3->currentIndex()) TabStrip3_Click();
  });
}

void frmDivisionalDisplay::Form_Load() {
  PlaceAtTopCentre();
  Label24->raise();
  // A label never covers a tab strip: TabStrip1 stays above Label24 and
  // hides it while it is shown.
  TabStrip1->raise();
  // Grey WindowText goes on every chart frame; the boxes below get white.
  QPalette grey = fraBirthchart->palette();
  grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
  fraBirthchart->setPalette(grey);
  for (QFrame* frame : divisionalFrames_) frame->setPalette(grey);
  // The cell placeholders are never shown.
  for (QLabel* random : lblRandom) random->hide();
  for (QLabel* box : lblPlanet_) {
    QPalette white = box->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(white);
  }
  // Fills the divisional boxes from whatever planet positions the engine holds when the window
  // loads; a later ShowResult overwrites them.
  DrawDivisionalCharts();
  lblHTB2->setText(kAboutYou);
  lblTab2->setText(kAboutYouText);

  // The first view: the rashi chart and the birth details.
  TabStrip1->hide();
  for (QFrame* frame : divisionalFrames_) frame->hide();
  fraBirthchart->show();
  fraBirthchart->raise();
  fraRevoz->hide();
  fraWestern->hide();
  fraDetails->show();
}

// Sets every label from the result as UTF-8. Lagna, Lord and Pada are optional, and when one is
// absent its label keeps what it showed before.
void frmDivisionalDisplay::ShowResult(const DivisionalResult& r) {
  // Empties the rashi chart before its twelve boxes are set again.
  rashiChart_->ClearBoxes();
  lblName->setText(Utf8(r.lblName));
  lblDOB->setText(Utf8(r.lblDOB));
  lblTOB->setText(Utf8(r.lblTOB));
  lblLatitude->setText(Utf8(r.lblLatitude));
  lblLongitude->setText(Utf8(r.lblLongitude));
  lblCity->setText(Utf8(r.lblCity));
  lblState->setText(Utf8(r.lblState));
  lblCountry->setText(Utf8(r.lblCountry));
  for (std::size_t i = 0; i < Planet.size(); ++i) Planet[i]->setText(Utf8(r.Planet[i]));
  lblAyanamsha->setText(Utf8(r.lblAyanamsha));
  for (int k = 0; k < kSignCount; ++k) rashiChart_->SetBoxText(k, Utf8(r.rashiBoxes[static_cast<std::size_t>(k)]));
  if (r.lblLagna) lblLagna->setText(Utf8(*r.lblLagna));
  lblNakshatra->setText(Utf8(r.lblNakshatra));
  lblLagnaPosition->setText(Utf8(r.lblLagnaPosition));
  lblRashi->setText(Utf8(r.lblRashi));
  if (r.lblLord) lblLord->setText(Utf8(*r.lblLord));
  if (r.lblPada) lblPada->setText(Utf8(*r.lblPada));
  // Divisional boxes go through SetPlanetBox, which finds each index's chart by its base.
  for (int i = 0; i < Divisional_chart::kBoxCount; ++i) SetPlanetBox(i, Utf8(r.lblPlanet[static_cast<std::size_t>(i)]));
}

// Computes all divisional boxes with Divisional_chart::DrawAllCharts from the engine's shared
// planet positions and writes them in flat order.
void frmDivisionalDisplay::DrawDivisionalCharts() {
  const Divisional_chart::ChartBoxes boxes =
      Divisional_chart::DrawAllCharts(engine::modDivisonalRevozPlanetPosition().varPlanetPositions);
  for (int i = 0; i < Divisional_chart::kBoxCount; ++i) SetPlanetBox(i, Utf8(boxes[static_cast<std::size_t>(i)]));
}

// Routes a flat box index to a chart through sign = index - base. The index fills each chart whose
// base is at most the index and less than twelve below it; index base + 3 of a chart fills that
// chart's box 3. An index in no chart's range is dropped.
void frmDivisionalDisplay::SetPlanetBox(int index, const QString& caption) {
  for (std::size_t c = 0; c < kCharts.size(); ++c) {
    const int sign = index - kCharts[c].base;
    if (sign >= 0 && sign < kSignCount) divisionalCharts_[c]->SetBoxText(sign, caption);
  }
}

// All chart frames share one square, so the others are hidden and the chosen one raised. chart
// must lie from 0 to kChartCount - 1, as it indexes divisionalFrames_ directly.
void frmDivisionalDisplay::ShowDivisionalFrame(int chart) {
  for (int c = 0; c < kChartCount; ++c) {
    if (c != chart) divisionalFrames_[static_cast<std::size_t>(c)]->hide();
  }
  QFrame* shown = divisionalFrames_[static_cast<std::size_t>(chart)];
  shown->show();
  shown->raise();
}

// Hiding TabStrip1 uncovers Label24, the caption of the rashi view.
void frmDivisionalDisplay::cmdRashiChart_Click() {
  TabStrip1->hide();
  for (QFrame* frame : divisionalFrames_) frame->hide();
  fraBirthchart->show();
  fraBirthchart->raise();
  lblHeader->setText(QStringLiteral("Rashi :"));
  lblDescription->setText(RashiDescription());
}

// Always opens on Hora, frame 0, whichever tab TabStrip1 has selected, and shows TabStrip1 over
// Label24.
void frmDivisionalDisplay::cmdDivisionalChart_Click() {
  fraBirthchart->hide();
  TabStrip1->show();
  ShowDivisionalFrame(0);
  lblHeader->setText(QStringLiteral("Hora :"));
  lblDescription->setText(strChartDescriptions()[0]);
}

// Converts the tab index to a one-based k and back. With no current tab the index is -1, k is 0
// and nothing changes. The Navamsa tab, index 4, gives k 5, frame 4 and the title "Navamsa:".
void frmDivisionalDisplay::TabStrip1_Click() {
  const int k = TabStrip1->currentIndex() + 1;
  if (k < 1 || k > kChartCount) return;
  ShowDivisionalFrame(k - 1);
  lblHeader->setText(strChartTitles()[static_cast<std::size_t>(k - 1)]);
  lblDescription->setText(strChartDescriptions()[static_cast<std::size_t>(k - 1)]);
}

// page must be 0, 1 or 2, for Your Details, Other Revoz Details and Revoz Planetary Position.
void frmDivisionalDisplay::ShowDetailPage(int page) {
  std::array<QGroupBox*, 3> frames = {fraDetails, fraRevoz, fraWestern};
  for (int p = 0; p < 3; ++p) {
    if (p != page) frames[static_cast<std::size_t>(p)]->hide();
  }
  frames[static_cast<std::size_t>(page)]->show();
  frames[static_cast<std::size_t>(page)]->raise();
}

// Tabs 1 and 2 pick the first two pages. Any other value shows the planet page, whether it comes
// from the third tab or from no tab at all (index -1 gives 0).
void frmDivisionalDisplay::TabStrip2_Click() {
  switch (TabStrip2->currentIndex() + 1) {
    case 1:
      ShowDetailPage(0);
      lblHTB2->setText(kAboutYou);
      lblTab2->setText(kAboutYouText);
      break;
    case 2:
      ShowDetailPage(1);
      lblHTB2->setText(kRevozDetails);
      lblTab2->setText(kRevozDetailsText);
      break;
    default:
      ShowDetailPage(2);
      lblHTB2->setText(kPlanetaryDetails);
      lblTab2->setText(kPlanetaryDetailsText);
      break;
  }
}

// Index 0 shows the rashi view; any other index, including -1 with no tab, shows the divisional
// view.
void frmDivisionalDisplay::TabStrip3_Click() {
  if (TabStrip3->currentIndex() == 0) {
    cmdRashiChart_Click();
  } else {
    cmdDivisionalChart_Click();
  }
}

}  // namespace qra::charts
