#pragma once
// Building blocks of the Lagna, Rashi and Nakshatra windows: a window body
// under a menu bar, controls placed at fixed positions, link labels, read-only
// text boxes and picture boxes.
//
// Positions and sizes are given in pixels of a 96 dpi screen (15 twips each)
// and converted to the screen in use, so the windows keep their proportions.
#include <QLabel>
#include <QString>
#include <functional>

#include "platform/Form.h"
#include "signstar/SignStarInput.h"
#include "shell/ui/LinkLabel.h"
#include "signstar/ui/Pictures.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QPixmap;

namespace qra::signstar::ui {

// Pixels of a 96 dpi screen to pixels of this screen.
int Px(int pixelsAt96Dpi);
QRect PxRect(int left, int top, int width, int height);

// A label that acts as a link: the hand pointer, blue underlined text, and a
// clicked() signal for a press of the left button.
// A blue, underlined link label: the shell's link label in the style of these
// windows.
using LinkLabel = shell::LinkLabel;

// A window of the sign and star calculators: a menu bar (created on first
// use) above a body of the given size in which the controls are placed.
class SignStarForm : public platform::Form {
  Q_OBJECT

 protected:
  SignStarForm(int bodyWidth, int bodyHeight);

  QWidget* Body() const { return body_; }
  QMenuBar* MenuBar();
  // A top-level menu and an item of it, both named; the item runs `handler`.
  QMenu* AddMenu(const QString& name, const QString& caption);
  QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler);
  // A menu-bar entry that acts at once (no drop-down).
  QAction* AddMenuBarItem(const QString& name, const QString& caption, std::function<void()> handler);
  void AddSeparator(QMenu* menu, const QString& name);

 private:
  void UpdateClientSize();

  QWidget* body_;
  QMenuBar* menuBar_ = nullptr;
  QSize bodySize_;
};

// Controls, named and placed in `parent` (a null rect leaves them to a layout).
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect = {});
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& rect = {});
// Read-only single-line box.
QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& name, const QRect& rect = {});
// Read-only box for a value too long for one line of its width: it wraps
// words over `lines` lines, without a scroll bar, and is as tall as they are.
QPlainTextEdit* MakeReadOnlyWrappedBox(QWidget* parent, const QString& name, int lines, const QRect& rect = {});
// Read-only multi-line box with a vertical scroll bar, wrapping words.
QPlainTextEdit* MakeReadOnlyMultiLineBox(QWidget* parent, const QString& name, const QRect& rect = {});
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& rect = {});
LinkLabel* MakeLinkLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect = {});
// A sunken picture box; SetPicture shows a picture in it, scaled to fit.
QLabel* MakePictureBox(QWidget* parent, const QString& name, const QRect& rect = {});
void SetPicture(QLabel* box, const QPixmap& picture);

// The pictures' name for a calculator.
SignStarCalculator CalculatorOf(SignStarKind kind);

// Texts shared by the windows.
QString FullBrandAdvert();     // "Home Business Opportunity. ..."
QString ForumAdvert();         // the advert line of the discussion forum
QString SiteBannerCaption();   // the caption of the banners
QString HomePageInvitation();  // link text of the About pages
QString MainSiteInvitation();  // report windows: visit the main web site

}  // namespace qra::signstar::ui
