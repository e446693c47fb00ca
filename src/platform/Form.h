#pragma once
// Windows ("forms") of the program and their load/unload life.
//
// Every window of the program derives from Form. A window exists at most once
// and is created on first use: touching it through Forms::Get<T>() loads it,
// which builds the widget and runs its load handler Form_Load once. Unloading
// runs the unload handler Form_Unload and then destroys the window; the next
// touch loads a fresh one. Unloading a window that is not loaded does nothing.
//
// A calculator window is written as
//
//   class frmMainJanam : public qra::platform::Form {
//    public:
//     frmMainJanam() { SetCaption("Quarvel Janam Kundali"); SetClientSizeTwips(9600, 7800); ... }
//    protected:
//     void Form_Load() override {                // fill lists, then place:
//       PlaceAtTopCentre();                      // left = (screen width - width) / 2, top = 0
//     }
//     void Form_Unload(bool& cancel) override {  // cancel = true keeps it loaded
//       qra::platform::SetPicMainVisible(true);
//     }
//   };
//   QRA_REGISTER_FORM(frmMainJanam)             // in frmMainJanam.cpp, outside namespaces
//   (a class inside a namespace: QRA_REGISTER_FORM_AS(qra::charts::frmMainJanam, frmMainJanam))
//
// and used as
//
//   Forms::Get<frmMainJanam>().Show();          // loads when needed, shows modeless
//   Forms::Unload<frmMainJanam>();              // runs Form_Unload, destroys it
//   Forms::IsLoaded<frmMainJanam>();
//   Forms::Find<frmMainJanam>();                // the loaded window or nullptr; never loads
//   Forms::Get<frmAbout>().ShowModal();         // About and report windows
//
// Geometry is in twips (Left, Top, Width, Height, Move, SetClientSizeTwips);
// an MDI child's left and top count from the top left of the MDI area.
//
// An MDI child always lies wholly inside the main window's area for child
// windows: its frame is never larger than the area and never placed beyond
// it. A window larger than the area keeps its layout and size inside a
// scroll area, and its frame shrinks to the area with scroll bars. This is
// done again whenever the area changes size (main window restored, resized
// or maximised, bars shown or hidden) and whenever code moves or sizes the
// window, so every window, a new one included, gets it without code of its
// own. The launcher page of the main window does not count: the area is
// taken as it is while that page is hidden.
//
// Kinds of window (given to the Form constructor):
//  - FormKind::MdiChild (the default): a child window inside the main window's
//    MDI area, visible as soon as it is loaded (the main window is loaded and
//    shown with it).
//  - FormKind::TopLevel: a window of its own (About, report windows, the exit
//    screen, the place-search browser), shown by Show() or ShowModal().
//
// A window's name is its class name (e.g. "frmMainJanam"); it is also its Qt
// objectName. QRA_REGISTER_FORM puts the class into the table of windows by
// name, so code that does not see the class (the launcher) can load and
// unload it by name: Forms::Load("frmMainJanam"), Forms::Unload("frmMainJanam").
// Libraries holding registered windows must be linked whole into the program
// (qra_add_window_library in src/shell/CMakeLists.txt).
//
// Unloading never deletes the widget under a running handler: the window is
// hidden and forgotten at once and deleted when control returns to the event
// loop, so "show the next window, unload myself, hide picMain" is safe.
// Tests: qra::test::FlushDeletes() (tests/support/TestHooks.h) deletes them
// at once, qra::test::UnloadAllForms() clears every window between tests.
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

class QMdiArea;
class QEventLoop;

namespace qra::platform {

enum class FormKind { MdiChild, TopLevel };
class FormScroller;
class MainWindowHost;

class Form : public QWidget {
  Q_OBJECT

 public:
  explicit Form(FormKind kind = FormKind::MdiChild);
  ~Form() override;

  FormKind Kind() const { return kind_; }
  // The window's name ("frmMainJanam"); set when it is loaded.
  QString Name() const { return objectName(); }

  // Caption (title bar text).
  void SetCaption(const QString& caption);
  QString Caption() const;

  // Shows the window modeless and brings it to the front. An MDI child is
  // shown in the main window's MDI area and made the active child.
  void Show();
  // Shows the window modal and returns when it is unloaded or hidden. Under
  // tests (SetModalNonBlocking) it shows the window modal and returns at once.
  void ShowModal();
  // VB-style visibility of the whole window (frame included).
  bool Visible() const;
  void SetVisible(bool visible);

  // Geometry of the whole window (frame and title bar included), in twips.
  // Left and top of an MDI child count from the top left of the MDI area
  // (under the bars of the main window); of a top-level window, from the
  // top left of the screen.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double twips);
  void SetTop(double twips);
  void Move(double left, double top);
  // Size of the inner area (VB's ScaleWidth/ScaleHeight), in twips.
  double ClientWidth() const;
  double ClientHeight() const;
  void SetClientSizeTwips(double width, double height);

  // The calculator windows' placement: horizontally centred, top = 0. An MDI
  // child is centred in the main window's area for child windows, a
  // top-level window on the screen.
  void PlaceAtTopCentre();
  // Centred on the screen (About and exit screen, top-level windows only).
  void CentreOnScreen();
  // Keeps a top-level window above all windows without activating it.
  void SetStaysOnTop(bool onTop);

  // The widget that frames the window: its MDI subwindow, or itself.
  QWidget* Frame() const;
  QMdiSubWindow* SubWindow() const { return subWindow_; }

  QSize sizeHint() const override;

 protected:
  // Runs once when the window is loaded, before it becomes visible.
  virtual void Form_Load() {}
  // Runs when the window is unloaded (by code or by its close box); setting
  // cancel keeps the window loaded.
  virtual void Form_Unload(bool& cancel) { (void)cancel; }

  void closeEvent(QCloseEvent* event) override;

 private:
  friend class Forms;
  friend class FormScroller;

  // An MDI child: its frame sized to its natural size but no larger than the
  // main window's area, and moved wholly inside that area.
  void FitIntoArea();

  FormKind kind_;
  QPointer<QMdiSubWindow> subWindow_;
  QSize clientSize_;  // pixels; invalid until SetClientSizeTwips
  bool unloading_ = false;
  bool hiddenByCode_ = false;
  bool unloaded_ = false;
  QEventLoop* modalLoop_ = nullptr;
  // The control that had the focus when this window was shown modal: it has
  // it back, in its own window made active again, once this window is gone.
  QPointer<QWidget> returnFocus_;
  // Gives the focus back to returnFocus_ (ReturnFocusTo in Focus.h); true
  // when the keyboard really went back to it: false where that control is
  // gone, hidden or disabled, or behind another modal window.
  bool GiveBackFocus();
};

// The table of windows by name and the loaded windows.
class Forms {
 public:
  using Factory = std::function<Form*()>;

  // Registers a window class under its name (QRA_REGISTER_FORM does this).
  static bool Register(const std::string& name, std::type_index type, Factory factory);
  static bool IsRegistered(std::string_view name);

  // Loads the window of the given name when it is not loaded (its Form_Load
  // runs) and returns it. A name without a registered class is built by
  // `fallback` (e.g. a placeholder window); without one, nullptr.
  static Form* Load(std::string_view name, const Factory& fallback = {});
  // The loaded window of that name, or nullptr; never loads.
  static Form* Find(std::string_view name);
  static bool IsLoaded(std::string_view name);
  // Unloads the window of that name; true when it is not loaded afterwards.
  static bool Unload(std::string_view name);
  static bool Unload(Form& form);
  // Unloads each named window in the given order.
  static void UnloadAll(const std::vector<std::string>& names);
  // The loaded windows, in the order they were loaded.
  static std::vector<Form*> LoadedForms();

  template <class T>
  static T& Get() {
    Form* form = Load(NameOf<T>(), [] { return new T(); });
    return *static_cast<T*>(form);
  }
  template <class T>
  static bool IsLoaded() {
    return IsLoaded(NameOf<T>());
  }
  template <class T>
  static bool Unload() {
    return Unload(NameOf<T>());
  }
  template <class T>
  static T* Find() {
    return dynamic_cast<T*>(Find(NameOf<T>()));
  }

  // The name of a window class: its registered name, else its class name
  // without namespaces.
  template <class T>
  static std::string NameOf() {
    return NameOfType(std::type_index(typeid(T)));
  }
  static std::string NameOfType(std::type_index type);

  // Tests: ShowModal shows the window and returns at once.
  static void SetModalNonBlocking(bool nonBlocking);
  static bool ModalNonBlocking();

 private:
  friend class Form;
  static void Forget(Form* form);
  static void KeepTheKeyboard(const Form& closed);
};

// The program's main window as the windows see it: its MDI area and the
// visibility of its launcher page `picMain`. Touching it loads it (and a
// loaded MDI child shows it). The application shell installs the real main
// window `MDI`; without it a plain stand-in with an MDI area is used.
class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  virtual QMdiArea* MdiArea() = 0;
  virtual QWidget* MainWidget() = 0;
  virtual void SetPicMainVisible(bool visible) = 0;
  virtual bool PicMainVisible() const = 0;
  // Shows the main window when it is not visible yet (a child needs it).
  virtual void EnsureShown() = 0;
  // The room for child windows: the MDI area as it is while no launcher
  // page or other bar that comes and goes takes part of it.
  virtual QSize ChildAreaSize();
  // The control that takes the keyboard when a window that had it closes
  // and nothing else of the program takes it (platform/Focus.h); nullptr:
  // none.
  virtual QWidget* KeyboardHome() { return nullptr; }
};

MainWindowHost& MainWindow();
// Installs how the main window is reached (loaded when needed).
void SetMainWindowProvider(std::function<MainWindowHost&()> provider);

// MDI.picMain.Visible: calculator windows show the launcher page in their
// unload handler and hide it after handing over to the next window.
void SetPicMainVisible(bool visible);
bool PicMainVisible();

namespace detail {
struct FormRegistrar {
  FormRegistrar(const char* name, std::type_index type, Forms::Factory factory) {
    Forms::Register(name, type, std::move(factory));
  }
};
}  // namespace detail

}  // namespace qra::platform

// Registers a window class under its own name, at namespace scope in the
// window's .cpp file: QRA_REGISTER_FORM(frmMainJanam) where the class name is
// visible as it stands, or QRA_REGISTER_FORM_AS(qra::charts::frmMainJanam,
// frmMainJanam) with a qualified class name and the window's name.
#define QRA_REGISTER_FORM(Class) QRA_REGISTER_FORM_AS(Class, Class)
#define QRA_REGISTER_FORM_AS(Class, Name)                                                        \
  namespace {                                                                                    \
  const ::qra::platform::detail::FormRegistrar qraFormRegistrar_##Name{                          \
      #Name, std::type_index(typeid(Class)), []() -> ::qra::platform::Form* { return new Class(); }}; \
  }
