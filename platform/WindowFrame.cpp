#include "WindowFrame.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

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

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                       &std::free);
  return reply ? reply->atom : XCB_ATOM_NONE;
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

bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
  const auto reply =
      Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i)
    if (atoms[i] == atom) return true;
  return false;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  return geometry ? geometry->root : XCB_WINDOW_NONE;
}

}  // namespace

std::optional<QMargins> Extents(QWindow* window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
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
    if (auto answer = ReadExtents(connection, id, extents)) return answer;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return std::nullopt;
}

bool MoveInside(QWindow* window, QPoint position) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return false;
  const std::uint32_t values[] = {static_cast<std::uint32_t>(position.x()),
                                  static_cast<std::uint32_t>(position.y())};
  xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(connection);
  return true;
}

}  // namespace WindowFrame
