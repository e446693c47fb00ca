#include "shell/ui/Quit.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/Form.h"

namespace qra::shell {
namespace {

struct QuitState {
  bool running = false;
  bool ended = false;
  std::function<void()> handler;
};

QuitState& State() {
  static QuitState state;
  return state;
}

}  // namespace

void QuitApplication() {
  QuitState& state = State();
  if (state.running) return;
  state.running = true;
  std::vector<QPointer<platform::Form>> forms;
  for (platform::Form* form : platform::Forms::LoadedForms()) forms.emplace_back(form);
  for (const QPointer<platform::Form>& form : forms) {
    try {
      if (form) platform::Forms::Unload(*form);
    } catch (...) {
      // A failing unload is skipped; the rest still go.
    }
  }
  state.ended = true;
  if (state.handler) {
    state.handler();
  } else {
    QCoreApplication::exit(0);
  }
  state.running = false;
}

bool QuitInProgress() { return State().running; }

bool ApplicationEnded() { return State().ended; }

void SetQuitHandler(std::function<void()> handler) {
  State().handler = std::move(handler);
  State().ended = false;
}

}  // namespace qra::shell
