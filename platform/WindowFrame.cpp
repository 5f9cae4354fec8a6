// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "WindowFrame.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace WindowFrame {
namespace {

// Asks the X server, over Qt's own connection, where a window's frame stands, whether it is
// maximised and what the window manager supports. PlaceFrame requests a position and leaves a
// watch; when the map event arrives, the event filter takes the watch out and Check corrects the
// position once if the frame landed elsewhere. Without an X11 connection the public functions do
// nothing or return false, and callers fall back on Qt. Replies are allocated with malloc by xcb,
// hence the owner that calls free.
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
  // The 0 has the server create a name it does not know yet, so XCB_ATOM_NONE comes back only when
  // the request fails; that failure is not remembered, and the next call asks again.
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                       &std::free);
  if (!reply) return XCB_ATOM_NONE;
  known.push_back({connection, name, reply->atom});
  return reply->atom;
}

// The length counts 32-bit units, not bytes. The result is null when the request fails, while a
// property that is not set still gives a reply, with format 0; callers therefore test both before
// reading the value.
Owned<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type,
                                         std::uint32_t length) {
  const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, length);
  return {xcb_get_property_reply(connection, cookie, nullptr), &std::free};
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
    // The value's length is in bytes and an atom takes four, so 240 bytes are 60 atoms. They are
    // copied into the list because the reply is freed at the end of this block.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    it = known.insert(known.end(), {connection, root, {atoms, atoms + count}});
  }
  return std::find(it->atoms.begin(), it->atoms.end(), atom) != it->atoms.end();
}

// The window manager puts the frame's outer corner where a window with north-west gravity asks to
// be, so no frame has to be known before the window is mapped. A manager that places it otherwise
// has it moved once it is framed, by the difference.
class FrameCheck : public QAbstractNativeEventFilter {
  struct Watched {
    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_atom_t extentsAtom;
    QPoint corner;
  };

 public:
  void Watch(xcb_connection_t* connection, xcb_window_t window, QPoint corner) {
    // A window placed again replaces its earlier watch, so one map event is checked against the
    // latest corner only.
    std::erase_if(watched_, [&](const Watched& w) { return w.window == window; });
    watched_.push_back({connection, window, Atom(connection, "_NET_FRAME_EXTENTS"), corner});
    // Once for each application object, however many windows are watched.
    qApp->removeNativeEventFilter(this);
    qApp->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (watched_.empty() || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; without it both sorts compare equal to
    // the plain kind.
    const std::uint8_t kind = event->response_type & 0x7f;
    xcb_window_t window = XCB_WINDOW_NONE;
    if (kind == XCB_MAP_NOTIFY)
      window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
    else if (kind == XCB_DESTROY_NOTIFY)
      window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    const auto it = std::find_if(watched_.begin(), watched_.end(),
                                 [&](const Watched& w) { return w.window == window; });
    if (it == watched_.end()) return false;
    // Copied before the erase, which invalidates the iterator. The watch is gone before Check
    // runs, so a window is corrected at most once per placing; a destroyed window just loses its
    // watch.
    const Watched w = *it;
    watched_.erase(it);
    if (kind == XCB_MAP_NOTIFY) Check(w);
    return false;
  }

  static void Configure(xcb_connection_t* connection, xcb_window_t window, QPoint position) {
    // A negative coordinate keeps its bits in the cast, and the server reads them as signed again.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(position.x()),
                                    static_cast<std::uint32_t>(position.y())};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
  }

 private:
  // Once mapped, the manager has framed and placed the window: both are asked in one round trip.
  static void Check(const Watched& w) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(w.connection)).data;
    if (!screen) return;
    const auto extentsCookie =
        xcb_get_property(w.connection, 0, w.window, w.extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
    // Translates the window's own origin, inside the frame, to root coordinates; the extents then
    // lead from there to the outer corner.
    const auto insideCookie = xcb_translate_coordinates(w.connection, w.window, screen->root, 0, 0);
    Owned<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(w.connection, extentsCookie, nullptr), &std::free);
    Owned<xcb_translate_coordinates_reply_t> inside(
        xcb_translate_coordinates_reply(w.connection, insideCookie, nullptr), &std::free);
    if (!inside || !extents || extents->format != 32 ||
        xcb_get_property_value_length(extents.get()) != 16)
      return;
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
    const QPoint corner(inside->dst_x - int(v[0]), inside->dst_y - int(v[2]));
    // Aims off by the error: wanted at (100, 80) but found at (104, 104), the window is sent to
    // (96, 56), so that the same shift brings it to (100, 80).
    if (corner != w.corner) Configure(w.connection, w.window, w.corner + (w.corner - corner));
  }

  std::vector<Watched> watched_;
};

FrameCheck& Frames() {
  // One filter for the whole program, since watches must outlive the call that sets them.
  static FrameCheck frames;
  return frames;
}

}  // namespace

// Judged by whether the manager lists _NET_ACTIVE_WINDOW as supported. TForm then leaves the first
// activation to it.
bool ManagerActivatesNewWindows() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  return screen && Supported(connection, screen->root, Atom(connection, "_NET_ACTIVE_WINDOW"));
}

void Flush() {
  if (xcb_connection_t* connection = Connection()) xcb_flush(connection);
}

// Asks the server rather than Qt, whose window state may lag behind. One of the three states is
// enough, so a window maximised in a single direction counts too.
bool Maximised(QWindow* window) {
  xcb_connection_t* connection = Connection();
  // The handle is tested first because winId would create a native window where there is none.
  if (!connection || !window || !window->handle()) return false;
  const auto reply = Property(connection, static_cast<xcb_window_t>(window->winId()),
                              Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32);
  if (!reply || reply->format != 32) return false;
  const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()) / 4);
  const xcb_atom_t large[] = {Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                              Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                              Atom(connection, "_NET_WM_STATE_FULLSCREEN")};
  return std::any_of(states, states + count, [&](xcb_atom_t state) {
    return std::find(std::begin(large), std::end(large), state) != std::end(large);
  });
}

// The size is in device pixels, not Qt's scaled ones. True means that the request was sent, not
// that the manager granted it.
bool Resize(QWindow* window, QSize size) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window || !window->handle()) return false;
  const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width()),
                                  static_cast<std::uint32_t>(size.height())};
  xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                       XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
  xcb_flush(connection);
  return true;
}

bool PlaceFrame(QWindow* window, QPoint corner) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return false;
  // Creates the native window if it does not exist yet, as both the watch and the request need its
  // id.
  const auto id = static_cast<xcb_window_t>(window->winId());
  // The watch has to stand before the window is mapped: a map event that finds none passes
  // unchecked.
  Frames().Watch(connection, id, corner);
  FrameCheck::Configure(connection, id, corner);
  return true;
}

}  // namespace WindowFrame
