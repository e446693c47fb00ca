#include "signstar/ui/SignStarResultForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/ui/Openers.h"
#include "platform/Focus.h"
#include "platform/TextColour.h"

namespace qra::signstar::ui {

SignStarResultForm::SignStarResultForm(const ResultWindowDesign& design, int bodyWidth, int bodyHeight)
    : SignStarForm(bodyWidth, bodyHeight), design_(design) {
  SetCaption(QString::fromUtf8(design.caption));
  setWindowIcon(CalculatorIcon(CalculatorOf(design.kind)));
  QWidget* body = Body();

  QMenu* mnuFile = AddMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
  AddMenuItem(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("&Back"), [this] { cmdBack_Click(); });
  AddSeparator(mnuFile, QStringLiteral("mnuFile1"));
  AddMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); });
  QMenu* mnuHelp = AddMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
  AddMenuItem(mnuHelp, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"), [this] { mnuOnline_Click(); });
  AddMenuItem(mnuHelp, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"), [this] { mnuVisit_Click(); });
  AddSeparator(mnuHelp, QStringLiteral("mnuHelp1"));
  AddMenuItem(mnuHelp, QStringLiteral("mnuUpdate"), QStringLiteral("Check for Software &Update"),
              [this] { mnuUpdate_Click(); });
  AddSeparator(mnuHelp, QStringLiteral("mnuHelp2"));
  AddMenuItem(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"), [this] { mnuAbout_Click(); });
  AddMenuBarItem(QStringLiteral("mnuDonate"), QStringLiteral("&Donate"), [this] { mnuDonate_Click(); });

  // The banner with the forum's advert line.
  banner = new QGroupBox(SiteBannerCaption(), body);
  banner->setObjectName(QString::fromUtf8(design.bannerName));
  auto* bannerLayout = new QHBoxLayout(banner);
  bannerLayout->setContentsMargins(Px(10), Px(2), Px(10), Px(4));
  Label61 = MakeLinkLabel(banner, QStringLiteral("Label61"), ForumAdvert());
  Label61->setWordWrap(false);
  bannerLayout->addWidget(Label61);

  // The tab strip and its page frames, one per tab; each page has its Back
  // and Next buttons at the bottom right.
  TS = new TabStrip(body);
  TS->setObjectName(QStringLiteral("TS"));
  const int pages = static_cast<int>(design.tabCaptions.size());
  for (int page = 1; page <= pages; ++page) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("Frame%1").arg(page));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(Px(10), Px(10), Px(10), Px(8));
    auto* content = new QWidget(frame);
    content->setObjectName(QStringLiteral("Frame%1_Content").arg(page));
    layout->addWidget(content, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (page > 1) {
      QPushButton* back = MakeButton(frame, QStringLiteral("cmdBack%1").arg(page), QStringLiteral("Back"));
      back->setFixedWidth(Px(84));
      buttons->addWidget(back);
      connect(back, &QPushButton::clicked, this, [this, page] { cmdBackPage_Click(page); });
    }
    if (page < pages) {
      QPushButton* next = MakeButton(frame, QStringLiteral("cmdNext%1").arg(page), QStringLiteral("Next"));
      next->setFixedWidth(Px(84));
      buttons->addWidget(next);
      connect(next, &QPushButton::clicked, this, [this, page] { cmdNext_Click(page); });
    }
    layout->addLayout(buttons);
    TS->addTab(frame, QString::fromUtf8(design.tabCaptions[static_cast<std::size_t>(page - 1)]));
    frames_.push_back(frame);
    pageContents_.push_back(content);
  }
  connect(TS, &TabStrip::tabClicked, this, [this] { TS_Click(); });

  advert = MakeLinkLabel(body, QString::fromUtf8(design.advertName), FullBrandAdvert());
  cmdBack = MakeButton(body, QStringLiteral("cmdBack"), QStringLiteral("&Back"));
  cmdSave = MakeButton(body, QStringLiteral("cmdSave"), QStringLiteral("&Save"));

  BuildAboutPage();

  connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(advert, &LinkLabel::clicked, this, [this] { FullBrand_Click(); });
  connect(Label24, &LinkLabel::clicked, this, [this] { FullBrand_Click(); });
  connect(Label61, &LinkLabel::clicked, this, [this] { HomePage_Click(); });
  connect(lblHomePage, &LinkLabel::clicked, this, [this] { HomePage_Click(); });
}

void SignStarResultForm::BuildAboutPage() {
  QWidget* content = pageContents_.back();
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(Px(10), Px(10), Px(10), 0);
  grid->setHorizontalSpacing(Px(14));
  grid->setVerticalSpacing(Px(12));

  Picture1 = MakePictureBox(content, QStringLiteral("Picture1"));
  Picture1->setFrameStyle(QFrame::NoFrame);
  Picture1->setFixedSize(Px(64), Px(64));
  Picture1->setPixmap(CalculatorIcon(CalculatorOf(design_.kind)).pixmap(64, 64));
  aboutTitle = MakeLabel(content, QString::fromUtf8(design_.aboutTitleName), QString::fromUtf8(design_.caption));
  QFont title = aboutTitle->font();
  title.setPointSizeF(title.pointSizeF() * 1.6);
  title.setBold(true);
  aboutTitle->setFont(title);
  platform::SetTextColour(aboutTitle, QColor(128, 0, 128));
  aboutText = MakeLabel(content, QString::fromUtf8(design_.aboutTextName), QString::fromUtf8(design_.aboutParagraph));
  aboutText->setWordWrap(true);
  aboutText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label24 = MakeLinkLabel(content, QStringLiteral("Label24"), FullBrandAdvert());
  lblHomePage = MakeLinkLabel(content, QStringLiteral("lblHomePage"), HomePageInvitation());

  grid->addWidget(Picture1, 0, 0, Qt::AlignTop);
  grid->addWidget(aboutTitle, 0, 1, Qt::AlignVCenter);
  grid->addWidget(aboutText, 1, 0, 1, 2);
  grid->addWidget(Label24, 2, 0, 1, 2);
  grid->addWidget(lblHomePage, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(4, 1);
}

std::vector<QWidget*> SignStarResultForm::AddPageFields(int page, std::span<const FieldControls> fields) {
  QWidget* content = pageContents_.at(static_cast<std::size_t>(page - 1));
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(Px(10));
  grid->setVerticalSpacing(Px(8));
  std::vector<QWidget*> boxes;
  int rows[2] = {0, 0};
  bool anyMultiLine = false;
  bool twoColumns = false;
  for (const FieldControls& field : fields) {
    const int column = field.column * 2;
    twoColumns = twoColumns || field.column == 1;
    int& row = rows[field.column];
    QLabel* caption = MakeLabel(content, QString::fromUtf8(field.captionName), QString::fromUtf8(field.caption));
    if (field.tooltip) caption->setToolTip(QString::fromUtf8(field.tooltip));
    QWidget* box = nullptr;
    if (field.multiLine) {
      box = MakeReadOnlyMultiLineBox(content, QString::fromUtf8(field.box));
      grid->addWidget(caption, row++, column, 1, 2);
      grid->addWidget(box, row, column, 1, 2);
      grid->setRowStretch(row++, 1);
      anyMultiLine = true;
    } else {
      if (field.lines > 1) {
        box = MakeReadOnlyWrappedBox(content, QString::fromUtf8(field.box), field.lines);
      } else {
        box = MakeReadOnlyBox(content, QString::fromUtf8(field.box));
      }
      grid->addWidget(caption, row, column, field.lines > 1 ? Qt::AlignTop : Qt::Alignment());
      grid->addWidget(box, row++, column + 1);
    }
    boxes.push_back(box);
  }
  grid->setColumnStretch(1, 1);
  if (twoColumns) {
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, Px(100));
  }
  if (!anyMultiLine) grid->setRowStretch(std::max(rows[0], rows[1]), 1);
  return boxes;
}

void SignStarResultForm::SetTabCaption(int page, const QString& caption) { TS->setTabText(page - 1, caption); }

void SignStarResultForm::StartLoading() {
  PlaceAtTopCentre();
  TS->setFocus(Qt::OtherFocusReason);
  ShowPage(1);
}

void SignStarResultForm::OrderTabStops(bool backAndSaveUnderPages) {
  std::vector<QWidget*> header;
  std::vector<std::vector<QWidget*>> pageFields(pageContents_.size());
  const std::vector<QWidget*> placed = {Label61, TS, advert, cmdBack, cmdSave};
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    if (std::find(placed.begin(), placed.end(), w) != placed.end()) continue;
    if (!TS->isAncestorOf(w)) {
      header.push_back(w);
      continue;
    }
    for (std::size_t p = 0; p < pageContents_.size(); ++p) {
      if (pageContents_[p]->isAncestorOf(w)) pageFields[p].push_back(w);
    }
  }
  std::vector<QWidget*> order = header;
  if (!backAndSaveUnderPages) order.insert(order.end(), {cmdBack, cmdSave});
  order.insert(order.end(), {Label61, TS});
  for (std::size_t p = 0; p < frames_.size(); ++p) {
    order.insert(order.end(), pageFields[p].begin(), pageFields[p].end());
    for (QPushButton* button : frames_[p]->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
      order.push_back(button);
    }
  }
  if (backAndSaveUnderPages) order.insert(order.end(), {cmdBack, cmdSave});
  order.push_back(advert);
  platform::SetTabOrder(this, order);
}

int SignStarResultForm::CurrentPage() const { return TS->currentIndex() + 1; }

// A page chosen on the tab strip leaves the focus there, for the arrow keys;
// a page brought by the Back or Next of its neighbour, or by the About menu,
// has the focus on its first field.
void SignStarResultForm::ShowPage(int page) {
  if (page < 1 || page > PageCount()) return;
  TS->setCurrentIndex(page - 1);
  if (window()->focusWidget() != TS) platform::FocusFirstField(Frame(page));
}

void SignStarResultForm::TS_Click() { ShowPage(CurrentPage()); }
void SignStarResultForm::cmdNext_Click(int page) { ShowPage(page + 1); }
void SignStarResultForm::cmdBackPage_Click(int page) { ShowPage(page - 1); }
void SignStarResultForm::mnuAbout_Click() { ShowPage(PageCount()); }

void SignStarResultForm::cmdBack_Click() {
  // The input window was unloaded when this one opened: it comes up afresh.
  if (platform::Form* input = platform::Forms::Load(design_.inputWindow)) input->Show();
  platform::Forms::Unload(*this);
  platform::SetPicMainVisible(false);
}

void SignStarResultForm::cmdSave_Click() {
  // A child window of the main window cannot be modal; this window stays
  // as it is beneath the report.
  if (platform::Form* report = platform::Forms::Load(design_.reportWindow)) report->ShowModal();
}

void SignStarResultForm::FullBrand_Click() { shell::GoToFullBrandPage(); }
void SignStarResultForm::HomePage_Click() { shell::GoToHomePage(); }
void SignStarResultForm::mnuOnline_Click() { shell::GoToOnlineHelp(); }
void SignStarResultForm::mnuVisit_Click() { shell::GoToHomePage(); }
void SignStarResultForm::mnuUpdate_Click() { shell::GoToDownloadPage(); }
void SignStarResultForm::mnuDonate_Click() { shell::GoToDonatePage(); }

void SignStarResultForm::Form_Unload(bool& /*cancel*/) { platform::SetPicMainVisible(true); }

void SetBoxText(QWidget* box, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->setText(value);
    line->setCursorPosition(0);
  } else if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) {
    multi->setPlainText(value);
  }
}

QString BoxText(const QWidget* box) {
  if (auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
  if (auto* multi = qobject_cast<const QPlainTextEdit*>(box)) return multi->toPlainText();
  return {};
}

}  // namespace qra::signstar::ui
