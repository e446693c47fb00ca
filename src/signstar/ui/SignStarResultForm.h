#pragma once
// What the result windows of the three calculators share: the tab strip TS
// with its stacked page frames (Frame1..FrameN), the Back and Next buttons of
// each page, the About page (the last one), the banner with its advert line,
// the advert label under the tab strip, the Back and Save commands, the menus
// and the link labels. frmResultLagna and frmResultRashi (SignResultForm) and
// frmResultNakshatra build their header and their pages on it.
#include <QString>
#include <span>
#include <vector>

#include "signstar/SignStarInput.h"
#include "signstar/ui/Controls.h"
#include "signstar/ui/TabStrip.h"

class QGroupBox;
class QPushButton;

namespace qra::signstar::ui {

struct ResultWindowDesign {
  SignStarKind kind;
  const char* caption;         // window caption and About title
  const char* aboutParagraph;  // the About page's text about the calculator
  const char* inputWindow;     // shown by Back
  const char* reportWindow;    // shown by Save
  const char* bannerName;      // "Frame9" / "Frame7"
  const char* advertName;      // "Label1" / "Label17"
  const char* aboutTitleName;  // "Label22" / "Label23"
  const char* aboutTextName;   // "Label23" / "Label22"
  std::vector<const char*> tabCaptions;  // the stored captions, About last
};

// A text box of a page and its caption label.
struct FieldControls {
  const char* box;            // the box's name
  const char* captionName;    // the caption label's name
  const char* caption;        // its text
  const char* tooltip;        // the caption label's tooltip, or nullptr
  bool multiLine = false;     // a multi-line box under its caption
  int column = 0;             // 0 left, 1 right (two-column pages)
  int lines = 1;              // a value box wrapping over this many lines
};

class SignStarResultForm : public SignStarForm {
  Q_OBJECT

 public:
  const ResultWindowDesign& Design() const { return design_; }
  int PageCount() const { return static_cast<int>(frames_.size()); }
  // The page (1..N) whose frame is in front; the tab strip's selection.
  int CurrentPage() const;
  // Selects tab k and brings frame k to the front (k = 1..N; others do nothing).
  void ShowPage(int page);

  void TS_Click();
  void cmdNext_Click(int page);      // cmdNext1..: the next page
  void cmdBackPage_Click(int page);  // cmdBack2..: the page before
  void mnuAbout_Click();             // the About page
  void cmdBack_Click();              // back to a fresh input window
  void cmdSave_Click();              // the report window
  void FullBrand_Click();            // the advert labels
  void HomePage_Click();             // Label61, lblHomePage
  void mnuOnline_Click();
  void mnuVisit_Click();
  void mnuUpdate_Click();
  void mnuDonate_Click();

  QGroupBox* banner;         // Frame9 / Frame7
  LinkLabel* Label61;
  TabStrip* TS;
  LinkLabel* advert;         // Label1 / Label17
  QPushButton* cmdBack;
  QPushButton* cmdSave;
  QLabel* Picture1;          // the calculator's icon on the About page
  QLabel* aboutTitle;        // Label22 / Label23
  QLabel* aboutText;         // Label23 / Label22
  LinkLabel* Label24;
  LinkLabel* lblHomePage;

 protected:
  SignStarResultForm(const ResultWindowDesign& design, int bodyWidth, int bodyHeight);

  void Form_Unload(bool& cancel) override;

  // Page frame k (1..N).
  QWidget* Frame(int page) const { return frames_.at(static_cast<std::size_t>(page - 1)); }
  // Adds the caption labels and boxes of a page, in a grid above the page's
  // buttons; returns the boxes in the order given.
  std::vector<QWidget*> AddPageFields(int page, std::span<const FieldControls> fields);
  void SetTabCaption(int page, const QString& caption);
  // Places the window and shows page 1 (the start of every Form_Load).
  void StartLoading();
  // Puts the Tab stops in reading order, the left column first: the header
  // boxes (with Back and Save under them, unless they stand under the
  // pages), the banner's link, the tab strip, each page's fields then its
  // Back and Next, Back and Save when they stand under the pages, the
  // advert. Called once every field is made.
  void OrderTabStops(bool backAndSaveUnderPages);

 private:
  void BuildAboutPage();

  const ResultWindowDesign& design_;
  std::vector<QWidget*> frames_;
  std::vector<QWidget*> pageContents_;
};

// Shows a text in a box made by AddPageFields or the header.
void SetBoxText(QWidget* box, const std::string& text);
QString BoxText(const QWidget* box);

}  // namespace qra::signstar::ui
