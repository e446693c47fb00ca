#include "platform/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <map>
#include <memory>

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

std::function<MainWindowHost&()>& Provider() {
  static std::function<MainWindowHost&()> provider;
  return provider;
}

}  // namespace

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
  raise();
  if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
}

void Form::ShowModal() {
  if (subWindow_) {
    Show();
    return;
  }
  setWindowModality(Qt::ApplicationModal);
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
}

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

void Form::SetLeft(double twips) { Frame()->move(TwipsToPixelsX(twips), Frame()->y()); }
void Form::SetTop(double twips) { Frame()->move(Frame()->x(), TwipsToPixelsY(twips)); }
void Form::Move(double left, double top) { Frame()->move(TwipsToPixelsX(left), TwipsToPixelsY(top)); }

double Form::ClientWidth() const { return PixelsToTwipsX(width()); }
double Form::ClientHeight() const { return PixelsToTwipsY(height()); }

void Form::SetClientSizeTwips(double width, double height) {
  clientSize_ = QSize(TwipsToPixelsX(width), TwipsToPixelsY(height));
  resize(clientSize_);
  if (subWindow_) subWindow_->resize(subWindow_->sizeHint());
}

void Form::PlaceAtTopCentre() { Move(CentredLeft(ScreenWidthTwips(), Width()), 0.0); }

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
    auto* sub = new QMdiSubWindow;
    sub->setObjectName(QString::fromStdString(key) + QStringLiteral("_Frame"));
    sub->setWidget(form);
    host.MdiArea()->addSubWindow(sub);
    sub->hide();
    form->subWindow_ = sub;
    if (form->clientSize_.isValid()) sub->resize(sub->sizeHint());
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
  frame->hide();
  if (QMdiSubWindow* sub = form.subWindow_.data()) {
    if (QMdiArea* area = sub->mdiArea()) area->removeSubWindow(sub);
  }
  frame->deleteLater();
  return true;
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

MainWindowHost& MainWindow() {
  if (Provider()) return Provider()();
  return Forms::Get<StandInMainWindow>();
}

void SetMainWindowProvider(std::function<MainWindowHost&()> provider) { Provider() = std::move(provider); }

void SetPicMainVisible(bool visible) { MainWindow().SetPicMainVisible(visible); }
bool PicMainVisible() { return MainWindow().PicMainVisible(); }

}  // namespace qra::platform
