#pragma once
// The main window `MDI`: the menu bar, the top bar `Picture1` with the six
// launcher buttons, the launcher page `picMain`, the MDI area where the
// calculator windows open, and the bottom bar `Picture2` with the Exit button.
//
// Calculator windows reach it through qra::platform::MainWindow() and
// qra::platform::SetPicMainVisible (platform/Form.h); InstallMainWindow()
// makes this window the one they reach. Closing it (File, Exit, the Exit
// button or the close box) unloads its child windows and shows the exit
// screen; the process goes on until the exit screen ends it.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <array>

#include "platform/Form.h"
#include "shell/ui/LinkLabel.h"

namespace qra::shell {

// The launcher page: reports pointer moves over its background.
class LauncherPage : public QFrame {
  Q_OBJECT

 public:
  explicit LauncherPage(QWidget* parent);

 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The top and bottom bars: a ground shaded from `top` to `foot`, painted,
// so that the buttons on them take the desktop's palette and follow it when
// the desktop's theme changes, as every other control does (a style sheet
// on a bar would hold every control on it to the palette it had when the
// sheet was applied).
class ShadedBar : public QFrame {
 public:
  ShadedBar(const QString& name, const QColor& top, const QColor& foot);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor top_;
  QColor foot_;
};

class MDI : public platform::Form, public platform::MainWindowHost {
  Q_OBJECT

 public:
  MDI();

  // What the calculator windows use.
  QMdiArea* MdiArea() override { return mdiArea; }
  QWidget* MainWidget() override { return this; }
  void SetPicMainVisible(bool visible) override;
  bool PicMainVisible() const override;
  void EnsureShown() override;
  // The MDI area with the launcher page hidden.
  QSize ChildAreaSize() override;
  // Where the keyboard goes when a window that had it closes and nothing
  // else takes it: the program button of the calculator last launched (the
  // closed window was one of its windows, since a launch closes those of the
  // others), or the first one before any launch. The buttons stand in the
  // top bar, shown whether or not the launcher page is.
  QWidget* KeyboardHome() override;

  QMainWindow* mainWindow;
  QMdiArea* mdiArea;

  QFrame* Picture1;
  QLabel* lblHeading;
  LinkLabel* lblURL;
  QFrame* fraContainer;
  std::array<QLabel*, 6> picIcon{};
  std::array<QPushButton*, 6> cmdCallMainForm{};

  LauncherPage* picMain;
  std::array<LinkLabel*, 10> lblCaptions{};

  QFrame* Picture2;
  QPushButton* cmdExit;
  LinkLabel* lblFullBrand;

  QMenu* mnuFile;
  QAction* mnuExit;
  QMenu* mnuHelp;
  QAction* mnuOnline;
  QAction* mnuVisit;
  QAction* mnuUpdate;
  QAction* mnuAbout;
  QAction* mnuDonate;

  // Launches calculator `index` (0..5): clears the fourteen calculator
  // windows, loads the chosen input window afresh, places it at the top
  // centre, shows it and hides the launcher page.
  void Launch(int index);

  void cmdCallMainForm_Click(int Index);
  void lblCaptions_Click(int Index);
  void lblCaptions_MouseMove(int Index);
  void picMain_MouseMove();
  void cmdExit_Click();
  void mnuExit_Click();
  void mnuOnline_Click();
  void mnuVisit_Click();
  void mnuUpdate_Click();
  void mnuDonate_Click();
  void mnuAbout_Click();
  void lblURL_Click();
  void lblFullBrand_Click();

 protected:
  void Form_Load() override;                  // MDIForm_Load
  void Form_Unload(bool& cancel) override;    // MDIForm_Unload
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void BuildTopBar();
  void BuildLauncherPage();
  void BuildBottomBar();
  // Centres the top-bar items and the captions on the window's width and
  // puts Exit near its right edge.
  void PlaceBarItems();
  static void ClearCalculatorWindows();

  // The control that had the focus when the launcher page came back and
  // took it; it has it again when the page goes at once (a calculator window
  // that hands on to the next shows the page as it unloads, then hides it).
  QPointer<QWidget> focusBeforeLauncher_;
  // The launch index of the calculator last launched (0..5).
  int launched_ = 0;
};

// Makes `MDI` the main window that qra::platform::MainWindow() loads.
void InstallMainWindow();

}  // namespace qra::shell
