#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "platform/Focus.h"
#include "platform/Screen.h"
#include "platform/Twips.h"

namespace qra::platform {
namespace {

struct Registered {
  std::type_index type;
  Forms::Factory factory;
};

struct LoadedForm {
  std::string name;
  Form* form;
};

struct Registry {
  std::map<std::string, Registered, std::less<>> byName;
  std::map<std::type_index, std::string> nameOfType;
  std::vector<LoadedForm> loaded;  // in load order
  bool modalNonBlocking = false;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::string StripNamespaces(std::string name) {
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The main window used when the application shell has installed none: a
// plain window with an MDI area and a launcher-page flag.
class StandInMainWindow : public Form, public MainWindowHost {
 public:
  StandInMainWindow() : Form(FormKind::TopLevel), area_(new QMdiArea(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
    area_->setObjectName(QStringLiteral("MdiArea"));
    resize(1024, 700);
  }
  QMdiArea* MdiArea() override { return area_; }
  QWidget* MainWidget() override { return this; }
  void SetPicMainVisible(bool visible) override { picMainVisible_ = visible; }
  bool PicMainVisible() const override { return picMainVisible_; }
  void EnsureShown() override {
    if (!isVisible()) show();
  }

 private:
  QMdiArea* area_;
  bool picMainVisible_ = true;
};

// Whether a window other than `window` is the active one. Offscreen none
// may be, or one already hidden (a menu that has closed): neither counts.
bool AnotherWindowIsActive(const QWidget* window) {
  const QWidget* active = QApplication::activeWindow();
  return active && active != window && active->isVisible();
}

// Whether the window has the keyboard: this window of its own is the active
// one, or the main window's focus is in this child window while no other
// window (the place search) is active.
bool HasTheKeyboard(const QWidget* frame) {
  if (frame->isWindow()) return frame->isActiveWindow();
  if (AnotherWindowIsActive(frame->window())) return false;
  const QWidget* focus = frame->window()->focusWidget();
  return focus && (focus == frame || frame->isAncestorOf(focus));
}

std::function<MainWindowHost&()>& Provider() {
  static std::function<MainWindowHost&()> provider;
  return provider;
}

}  // namespace

// The inside of an MDI child's frame: the form in a scroll area without a
// border of its own. The scroll bars appear only while the frame is smaller
// than the form. It passes the frame's close box on to the form, keeps the
// frame's caption and icon those of the form, and has the form fitted again
// whenever the MDI area changes size.
class FormScroller : public QScrollArea {
 public:
  FormScroller(Form* form, MainWindowHost& host) : form_(form), area_(host.MdiArea()), host_(&host) {
    setObjectName(form->objectName() + QStringLiteral("_Scroller"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the focus goes to the form's controls, as without it
    setWidgetResizable(true);
    setWidget(form);
    form->installEventFilter(this);
    area_->viewport()->installEventFilter(this);
  }

  // The room for the frame in the MDI area.
  QSize Room() const { return area_ ? host_->ChildAreaSize() : QSize(); }

  // The form's own size, so that the frame's natural size is the form's.
  QSize sizeHint() const override { return form_ ? form_->sizeHint() : QScrollArea::sizeHint(); }

  int ScrollBarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (form_ && !form_->close()) {
      event->ignore();
    } else {
      event->accept();
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && watched == form_) {
      if (event->type() == QEvent::WindowTitleChange) frame->setWindowTitle(form_->windowTitle());
      if (event->type() == QEvent::WindowIconChange) frame->setWindowIcon(form_->windowIcon());
    } else if (form_ && area_ && watched == area_->viewport() && event->type() == QEvent::Resize) {
      form_->FitIntoArea();
    }
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  QPointer<Form> form_;
  QPointer<QMdiArea> area_;
  MainWindowHost* host_;  // owns the area
};

// ---- Form -------------------------------------------------------------------

Form::Form(FormKind kind) : QWidget(nullptr, kind == FormKind::TopLevel ? Qt::Window : Qt::Widget), kind_(kind) {}

Form::~Form() {
  // A window destroyed without unloading (its parent went first) is no longer loaded.
  Forms::Forget(this);
}

void Form::SetCaption(const QString& caption) { setWindowTitle(caption); }

QString Form::Caption() const { return windowTitle(); }

QWidget* Form::Frame() const {
  if (subWindow_) return subWindow_.data();
  return const_cast<Form*>(this);
}

QSize Form::sizeHint() const { return clientSize_.isValid() ? clientSize_ : QWidget::sizeHint(); }

void Form::Show() {
  if (unloaded_) return;  // unloaded meanwhile; the next touch loads a new one
  hiddenByCode_ = false;
  if (subWindow_) {
    MainWindow().EnsureShown();
    subWindow_->show();
    subWindow_->raise();
    if (QMdiArea* area = subWindow_->mdiArea()) area->setActiveSubWindow(subWindow_);
    return;
  }
  show();
  // Where the keyboard is shows from the start, in this window and in its
  // child windows (showing a window forgets it).
  ShowFocusAtOnce(this);
  raise();
  if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
}

void Form::ShowModal() {
  if (subWindow_) {
    Show();
    return;
  }
  setWindowModality(Qt::ApplicationModal);
  returnFocus_ = FocusedOrAwaitingControl();
  Show();
  if (Forms::ModalNonBlocking() || !isVisible()) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  QPointer<Form> guard(this);
  loop.exec(QEventLoop::DialogExec);
  if (guard) guard->modalLoop_ = nullptr;
}

bool Form::Visible() const { return Frame()->isVisible(); }

void Form::SetVisible(bool visible) {
  if (visible) {
    Show();
    return;
  }
  hiddenByCode_ = true;
  Frame()->hide();
  if (modalLoop_) modalLoop_->quit();
  GiveBackFocus();
}

// The control a modal window was opened from takes the focus again once the
// window is gone (Focus.h says why).
bool Form::GiveBackFocus() { return ReturnFocusTo(std::exchange(returnFocus_, nullptr)); }

double Form::Left() const { return PixelsToTwipsX(Frame()->x()); }
double Form::Top() const { return PixelsToTwipsY(Frame()->y()); }

double Form::Width() const {
  const QWidget* frame = Frame();
  return PixelsToTwipsX(frame->isWindow() ? frame->frameGeometry().width() : frame->width());
}

double Form::Height() const {
  const QWidget* frame = Frame();
  return PixelsToTwipsY(frame->isWindow() ? frame->frameGeometry().height() : frame->height());
}

void Form::SetLeft(double twips) { Move(twips, Top()); }
void Form::SetTop(double twips) { Move(Left(), twips); }

void Form::Move(double left, double top) {
  Frame()->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
  FitIntoArea();
}

double Form::ClientWidth() const { return PixelsToTwipsX(width()); }
double Form::ClientHeight() const { return PixelsToTwipsY(height()); }

void Form::SetClientSizeTwips(double width, double height) {
  clientSize_ = QSize(TwipsToPixelsX(width), TwipsToPixelsY(height));
  resize(clientSize_);
  FitIntoArea();
}

void Form::FitIntoArea() {
  QMdiSubWindow* frame = subWindow_.data();
  auto* scroller = frame ? dynamic_cast<FormScroller*>(frame->widget()) : nullptr;
  if (!scroller || !frame->mdiArea() || frame->isMaximized() || frame->isMinimized()) return;

  // The form keeps its size; the scroll area never squeezes it.
  setMinimumSize(sizeHint());
  const QSize room = scroller->Room();
  QSize size = frame->sizeHint();  // the form and the frame around it
  if (room.isEmpty()) {
    frame->resize(size);
    return;
  }
  // A scroll bar in one direction takes room from the other.
  bool vertical = false;
  bool horizontal = false;
  for (int pass = 0; pass < 2; ++pass) {
    if (!vertical && size.height() > room.height()) {
      vertical = true;
      size.rwidth() += scroller->ScrollBarExtent();
    }
    if (!horizontal && size.width() > room.width()) {
      horizontal = true;
      size.rheight() += scroller->ScrollBarExtent();
    }
  }
  size = size.boundedTo(room);
  const int left = std::clamp(frame->x(), 0, std::max(0, room.width() - size.width()));
  const int top = std::clamp(frame->y(), 0, std::max(0, room.height() - size.height()));
  frame->setGeometry(left, top, size.width(), size.height());
}

void Form::PlaceAtTopCentre() {
  if (const auto* scroller = subWindow_ ? dynamic_cast<const FormScroller*>(subWindow_->widget()) : nullptr) {
    const double roomWidth = PixelsToTwipsX(scroller->Room().width());
    Move(std::max(0.0, CentredLeft(roomWidth, Width())), 0.0);
    return;
  }
  Move(CentredLeft(ScreenWidthTwips(), Width()), 0.0);
}

void Form::CentreOnScreen() {
  Move(CentredLeft(ScreenWidthTwips(), Width()), CentredLeft(ScreenHeightTwips(), Height()));
}

void Form::SetStaysOnTop(bool onTop) {
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  setAttribute(Qt::WA_ShowWithoutActivating, onTop);
  if (wasVisible) show();
}

void Form::closeEvent(QCloseEvent* event) {
  if (unloading_) {
    event->accept();
    return;
  }
  // The close box unloads the window like Unload does; Form_Unload may cancel.
  if (Forms::Unload(*this)) {
    event->accept();
  } else {
    event->ignore();
  }
}

// ---- Forms ------------------------------------------------------------------

bool Forms::Register(const std::string& name, std::type_index type, Factory factory) {
  Registry& registry = TheRegistry();
  const std::string plain = StripNamespaces(name);
  registry.byName.insert_or_assign(plain, Registered{type, std::move(factory)});
  registry.nameOfType.insert_or_assign(type, plain);
  return true;
}

bool Forms::IsRegistered(std::string_view name) {
  const Registry& registry = TheRegistry();
  return registry.byName.find(name) != registry.byName.end();
}

std::string Forms::NameOfType(std::type_index type) {
  const Registry& registry = TheRegistry();
  if (auto it = registry.nameOfType.find(type); it != registry.nameOfType.end()) return it->second;
  // Not registered: the class name itself.
  static std::map<std::type_index, std::string> cache;
  auto cached = cache.find(type);
  if (cached == cache.end()) {
    // type_index does not give back its type_info; keep the mangled name's demangling.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    cached = cache.emplace(type, StripNamespaces(status == 0 && text ? std::string(text.get())
                                                                      : std::string(type.name())))
                 .first;
  }
  return cached->second;
}

Form* Forms::Find(std::string_view name) {
  for (const LoadedForm& entry : TheRegistry().loaded) {
    if (entry.name == name) return entry.form;
  }
  return nullptr;
}

bool Forms::IsLoaded(std::string_view name) { return Find(name) != nullptr; }

Form* Forms::Load(std::string_view name, const Factory& fallback) {
  if (Form* form = Find(name)) return form;
  Registry& registry = TheRegistry();
  Factory factory = fallback;
  if (auto it = registry.byName.find(name); it != registry.byName.end()) factory = it->second.factory;
  if (!factory) return nullptr;

  Form* form = factory();
  const std::string key(name);
  form->setObjectName(QString::fromStdString(key));
  registry.loaded.push_back({key, form});

  if (form->kind_ == FormKind::MdiChild) {
    MainWindowHost& host = MainWindow();
    // Shown first, so that its area has its size when the child places itself.
    host.EnsureShown();
    auto* sub = new QMdiSubWindow;
    sub->setObjectName(QString::fromStdString(key) + QStringLiteral("_Frame"));
    sub->setWidget(new FormScroller(form, host));
    sub->setWindowTitle(form->windowTitle());
    sub->setWindowIcon(form->windowIcon());
    host.MdiArea()->addSubWindow(sub);
    sub->hide();
    form->subWindow_ = sub;
    form->FitIntoArea();
  }

  form->Form_Load();

  // An MDI child is visible as soon as it is loaded (unless its load handler
  // unloaded or hid it).
  if (Find(key) == form && form->kind_ == FormKind::MdiChild && form->subWindow_ && !form->hiddenByCode_) {
    MainWindow().EnsureShown();
    form->subWindow_->show();
    if (QMdiArea* area = form->subWindow_->mdiArea()) area->setActiveSubWindow(form->subWindow_);
  }
  return form;
}

bool Forms::Unload(std::string_view name) {
  Form* form = Find(name);
  return form ? Unload(*form) : true;
}

bool Forms::Unload(Form& form) {
  const auto& loaded = TheRegistry().loaded;
  const bool isLoaded =
      std::any_of(loaded.begin(), loaded.end(), [&](const LoadedForm& entry) { return entry.form == &form; });
  if (!isLoaded) return true;
  if (form.unloading_) return true;  // already on its way out (e.g. unloaded from its own handler)

  form.unloading_ = true;
  bool cancel = false;
  form.Form_Unload(cancel);
  if (cancel) {
    form.unloading_ = false;
    return false;
  }
  Forget(&form);
  form.unloaded_ = true;
  if (form.modalLoop_) form.modalLoop_->quit();

  QWidget* frame = form.Frame();
  const bool hadTheKeyboard = HasTheKeyboard(frame);
  frame->hide();
  const bool gaveItBack = form.GiveBackFocus();
  if (QMdiSubWindow* sub = form.subWindow_.data()) {
    if (QMdiArea* area = sub->mdiArea()) area->removeSubWindow(sub);
  }
  if (hadTheKeyboard && !gaveItBack) KeepTheKeyboard(form);
  frame->deleteLater();
  return true;
}

// A window that had the keyboard is gone and gave it to no control of its
// own choosing. Where the main window's keyboard is now on a shown, enabled
// control, it stays there: after a child window Qt moves it only into the
// window beneath, which the MDI area makes the active child (a page that the
// window's unload handler brings back takes the keyboard before the window
// goes, and the window then no longer has it). A window of its own leaves it
// with another window that became active, else makes the main window active
// again on that control. Where the main window has no such control, its
// keyboard home takes it (Focus.h says why).
void Forms::KeepTheKeyboard(const Form& closed) {
  Form* main = nullptr;
  for (const LoadedForm& entry : TheRegistry().loaded) {
    if (dynamic_cast<MainWindowHost*>(entry.form)) main = entry.form;
  }
  if (!main || main == &closed || main->unloading_ || !main->isVisible()) return;
  QWidget* focus = main->focusWidget();
  const bool focusShown = focus && focus->isVisible() && focus->isEnabled();
  if (closed.kind_ == FormKind::MdiChild) {
    if (focusShown) return;
  } else {
    if (AnotherWindowIsActive(closed.Frame())) return;
    if (focusShown) {
      ReturnFocusTo(focus);
      return;
    }
  }
  ReturnFocusTo(dynamic_cast<MainWindowHost*>(main)->KeyboardHome());
}

void Forms::UnloadAll(const std::vector<std::string>& names) {
  for (const std::string& name : names) Unload(name);
}

std::vector<Form*> Forms::LoadedForms() {
  std::vector<Form*> forms;
  for (const LoadedForm& entry : TheRegistry().loaded) forms.push_back(entry.form);
  return forms;
}

void Forms::Forget(Form* form) {
  auto& loaded = TheRegistry().loaded;
  loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [&](const LoadedForm& entry) { return entry.form == form; }),
               loaded.end());
}

void Forms::SetModalNonBlocking(bool nonBlocking) { TheRegistry().modalNonBlocking = nonBlocking; }
bool Forms::ModalNonBlocking() { return TheRegistry().modalNonBlocking; }

// ---- main window ------------------------------------------------------------

QSize MainWindowHost::ChildAreaSize() { return MdiArea()->viewport()->size(); }

MainWindowHost& MainWindow() {
  if (Provider()) return Provider()();
  return Forms::Get<StandInMainWindow>();
}

void SetMainWindowProvider(std::function<MainWindowHost&()> provider) { Provider() = std::move(provider); }

void SetPicMainVisible(bool visible) { MainWindow().SetPicMainVisible(visible); }
bool PicMainVisible() { return MainWindow().PicMainVisible(); }

}  // namespace qra::platform
