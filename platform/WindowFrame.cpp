#include "WindowFrame.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace WindowFrame {
namespace {

// A window manager answers a frame request within a few milliseconds; one that never answers
// costs the start this much.
constexpr auto kAnswerWait = std::chrono::milliseconds(250);

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Each asked once on a connection: every ask is a round trip to the server.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  struct Known {
    xcb_connection_t* connection;
    std::string name;
    xcb_atom_t atom;
  };
  static std::vector<Known> known;
  for (const Known& k : known)
    if (k.connection == connection && k.name == name) return k.atom;
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                       &std::free);
  if (!reply) return XCB_ATOM_NONE;
  known.push_back({connection, name, reply->atom});
  return reply->atom;
}

Owned<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type,
                                         std::uint32_t length) {
  const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, length);
  return {xcb_get_property_reply(connection, cookie, nullptr), &std::free};
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> ReadExtents(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t extents) {
  const auto reply = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Read once a screen: the manager's list of what it supports is one round trip each time.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
  struct Known {
    xcb_connection_t* connection;
    xcb_window_t root;
    std::vector<xcb_atom_t> atoms;
  };
  static std::vector<Known> known;
  auto it = std::find_if(known.begin(), known.end(), [&](const Known& k) {
    return k.connection == connection && k.root == root;
  });
  if (it == known.end()) {
    const auto reply =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    // No manager yet: one that starts later is asked again.
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    it = known.insert(known.end(), {connection, root, {atoms, atoms + count}});
  }
  return std::find(it->atoms.begin(), it->atoms.end(), atom) != it->atoms.end();
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Waiting for the manager's answer is a good part of a window's start, and it frames windows of
// one kind alike: a later window of the kind takes the earlier one's frame without asking. Should
// the manager frame it otherwise after all, the window is moved once it is framed, by the
// difference.
struct Kind {
  xcb_connection_t* connection;
  Qt::WindowFlags flags;
  bool fixedSize;
  bool operator==(const Kind&) const = default;
};

Kind KindOf(xcb_connection_t* connection, const QWindow* window) {
  return {connection, window->flags(), window->minimumSize() == window->maximumSize()};
}

class FrameCheck : public QAbstractNativeEventFilter {
 public:
  struct Known {
    Kind kind;
    QMargins extents;
  };

  std::optional<QMargins> Earlier(const Kind& kind) const {
    for (const Known& known : known_)
      if (known.kind == kind) return known.extents;
    return std::nullopt;
  }
  void Learn(const Kind& kind, QMargins extents) {
    std::erase_if(known_, [&](const Known& known) { return known.kind == kind; });
    known_.push_back({kind, extents});
  }

  void Watch(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extentsAtom,
             QMargins taken) {
    std::erase_if(watched_, [&](const Watched& w) { return w.window == window; });
    watched_.push_back({connection, window, extentsAtom, taken, std::nullopt});
    // Once for each application object, however many windows are watched.
    qApp->removeNativeEventFilter(this);
    qApp->installNativeEventFilter(this);
  }
  void Placed(xcb_window_t window, QPoint inside) {
    for (Watched& w : watched_)
      if (w.window == window) w.inside = inside;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (watched_.empty() || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t kind = event->response_type & 0x7f;
    xcb_window_t window = XCB_WINDOW_NONE;
    if (kind == XCB_PROPERTY_NOTIFY)
      window = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
    else if (kind == XCB_DESTROY_NOTIFY)
      window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    const auto it = std::find_if(watched_.begin(), watched_.end(),
                                 [&](const Watched& w) { return w.window == window; });
    if (it == watched_.end()) return false;
    if (kind == XCB_DESTROY_NOTIFY) {
      watched_.erase(it);
      return false;
    }
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom != it->extentsAtom || notify->state != XCB_PROPERTY_NEW_VALUE) return false;
    const Watched w = *it;
    watched_.erase(it);
    const std::optional<QMargins> real = ReadExtents(w.connection, w.window, w.extentsAtom);
    if (real && *real != w.taken && w.inside)
      Configure(w.connection, w.window,
                *w.inside + QPoint(real->left() - w.taken.left(), real->top() - w.taken.top()));
    return false;
  }

  static void Configure(xcb_connection_t* connection, xcb_window_t window, QPoint position) {
    const std::uint32_t values[] = {static_cast<std::uint32_t>(position.x()),
                                    static_cast<std::uint32_t>(position.y())};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
  }

 private:
  struct Watched {
    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_atom_t extentsAtom;
    QMargins taken;
    std::optional<QPoint> inside;
  };
  std::vector<Known> known_;
  std::vector<Watched> watched_;
};

FrameCheck& Frames() {
  static FrameCheck frames;
  return frames;
}

}  // namespace

std::optional<QMargins> Extents(QWindow* window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  const Kind kind = KindOf(connection, window);
  if (auto earlier = Frames().Earlier(kind)) {
    Frames().Watch(connection, id, extents, *earlier);
    return earlier;
  }
  if (auto known = ReadExtents(connection, id, extents)) return known;

  const xcb_window_t root = RootOf(connection, id);
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (root == XCB_WINDOW_NONE || !Supported(connection, root, request)) return std::nullopt;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // Qt reads the X events; the answer is looked for in the property the manager sets.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto answer = ReadExtents(connection, id, extents)) {
      Frames().Learn(kind, *answer);
      return answer;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return std::nullopt;
}

bool ManagerActivatesNewWindows() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  return screen && Supported(connection, screen->root, Atom(connection, "_NET_ACTIVE_WINDOW"));
}

void Flush() {
  if (xcb_connection_t* connection = Connection()) xcb_flush(connection);
}

bool MoveInside(QWindow* window, QPoint position) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return false;
  const auto id = static_cast<xcb_window_t>(window->winId());
  FrameCheck::Configure(connection, id, position);
  Frames().Placed(id, position);
  return true;
}

}  // namespace WindowFrame
