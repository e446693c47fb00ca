#include "WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace qra::test {
namespace {

constexpr int kGiveUpAfterMs = 10000;

// The program's own connection to the X server; nullptr on another platform.
xcb_connection_t* XConnection() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// A message the program sends itself through the server, to a window of its
// own that nothing ever shows. The server hands the program its events in
// the order it sent them, so once a message is back every event sent before
// it has come in. Messages are numbered, so that one still on its way from
// an earlier call is not taken for the one awaited.
class Echo : public QAbstractNativeEventFilter {
 public:
  explicit Echo(xcb_connection_t* connection) : connection_(connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window_ = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    static constexpr char kName[] = "_QRA_TEST_ECHO";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    type_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  // Sends the next message; its number.
  std::uint32_t Send() {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = type_;
    message.data.data32[0] = ++sent_;
    // No event mask: the server hands the message to the client that made
    // the window, this program.
    xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
    return sent_;
  }

  // Handles events until message `number` is back; false after the time
  // given up.
  bool AwaitBack(std::uint32_t number) {
    if (back_ >= number) return true;
    QEventLoop loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(kGiveUpAfterMs);
    awaited_ = number;
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
    return back_ >= number;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;  // the top bit: sent by a client
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window != window_ || client->type != type_) return false;
    back_ = client->data.data32[0];
    if (waiting_ && back_ >= awaited_) waiting_->quit();
    return true;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t window_ = 0;
  xcb_atom_t type_ = XCB_ATOM_NONE;
  std::uint32_t sent_ = 0;
  std::uint32_t back_ = 0;
  std::uint32_t awaited_ = 0;
  QEventLoop* waiting_ = nullptr;
};

}  // namespace

bool CatchUpWithTheWindowSystem() {
  xcb_connection_t* connection = XConnection();
  if (!connection) return true;
  // What the program still had to ask of the server goes out first.
  QCoreApplication::sendPostedEvents();
  static Echo* const echo = new Echo(connection);
  const bool back = echo->AwaitBack(echo->Send());
  // The events that came in before the message have been read; Qt hands
  // some of them (the pointer's, a window's activation) on to the widgets
  // only from a queue of its own, which sync() empties.
  QGuiApplication::sync();
  QCoreApplication::sendPostedEvents();
  return back;
}

}  // namespace qra::test
