#include "shell/qt/X11Companion.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <memory>
#include <vector>

namespace dotora::x11 {

namespace {
struct Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  Connection() {
    int screenNumber = 0;
    c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0) root = it.data->root;
  }
  ~Connection() { xcb_disconnect(c); }
  bool Ok() const { return root != 0 && !xcb_connection_has_error(c); }

  xcb_atom_t Atom(const char* name) const {
    auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  }

  // A property's bytes and type; none when the window does not have it.
  std::optional<std::pair<xcb_atom_t, std::string>> Property(xcb_window_t w, xcb_atom_t property) const {
    auto cookie = xcb_get_property(c, 0, w, property, XCB_ATOM_ANY, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return std::make_pair(reply->type, std::string(data, static_cast<size_t>(length)));
  }

  // The property's bytes when it has the given type.
  std::optional<std::string> Property(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) const {
    auto found = Property(w, property);
    if (!found || found->first != type) return std::nullopt;
    return found->second;
  }

  std::vector<xcb_window_t> Children(xcb_window_t w) const {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
    if (!reply) return {};
    const xcb_window_t* children = xcb_query_tree_children(reply.get());
    return {children, children + xcb_query_tree_children_length(reply.get())};
  }

  // The window's title: _NET_WM_NAME (UTF-8) first, else WM_NAME when it is
  // UTF-8 or plain text. (A WM_NAME in compound text is not decoded; every
  // current toolkit also sets _NET_WM_NAME.)
  bool HasTitle(xcb_window_t w, const std::string& title) const {
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    if (auto name = Property(w, Atom("_NET_WM_NAME"), utf8)) return *name == title;
    if (auto name = Property(w, XCB_ATOM_WM_NAME); name && (name->first == utf8 || name->first == XCB_ATOM_STRING))
      return name->second == title;
    return false;
  }

  std::optional<xcb_window_t> Find(const std::string& title, xcb_window_t own) const {
    // A window manager keeps the list of client windows on the root.
    if (auto list = Property(root, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW); list && !list->empty()) {
      for (size_t i = 0; i + 4 <= list->size(); i += 4) {
        xcb_window_t w;
        std::memcpy(&w, list->data() + i, 4);
        if (w != own && HasTitle(w, title)) return w;
      }
    }
    // Otherwise the top-level windows, and one level into the frames a
    // window manager may have put around them.
    for (xcb_window_t top : Children(root)) {
      if (top != own && HasTitle(top, title)) return top;
      for (xcb_window_t inner : Children(top))
        if (inner != own && HasTitle(inner, title)) return inner;
    }
    return std::nullopt;
  }

  void RoundTrip() const { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
};

void PutLittleEndian(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
}  // namespace

std::optional<std::array<std::uint8_t, 20>> CopyDataPayload(std::uint32_t dwData, std::uint32_t senderWindow,
                                                            const std::string& text) {
  std::array<std::uint8_t, 20> payload{};
  if (text.size() + 1 > payload.size() - 12) return std::nullopt;
  PutLittleEndian(&payload[0], dwData);
  PutLittleEndian(&payload[4], static_cast<std::uint32_t>(text.size() + 1));
  PutLittleEndian(&payload[8], senderWindow);
  std::memcpy(&payload[12], text.data(), text.size());  // the NUL and padding stay zero
  return payload;
}

bool DisplayReachable() { return Connection().Ok(); }

HeldDisplay::HeldDisplay() {
  // A server that is resetting (its last client just left) refuses a
  // connection for a moment: a few tries, 50 ms apart, before it counts as
  // not there.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  for (int attempt = 1; attempt < 5 && xcb_connection_has_error(c); ++attempt) {
    xcb_disconnect(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    c = xcb_connect(nullptr, nullptr);
  }
  connection_ = c;
  reachable_ = !xcb_connection_has_error(c);
}

HeldDisplay::~HeldDisplay() { xcb_disconnect(static_cast<xcb_connection_t*>(connection_)); }

bool ActivateWindow(const std::string& title, std::uint32_t ownWindow) {
  Connection x;
  if (!x.Ok()) return false;
  const auto target = x.Find(title, ownWindow);
  if (!target) return false;
  if (x.Property(x.root, x.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)) {
    // Ask the window manager, as a pager would on the user's behalf.
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = *target;
    ev.type = x.Atom("_NET_ACTIVE_WINDOW");
    ev.data.data32[0] = 2;
    ev.data.data32[1] = XCB_CURRENT_TIME;
    ev.data.data32[2] = ownWindow;
    xcb_send_event(x.c, 0, x.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
  } else {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x.c, *target, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(x.c, XCB_INPUT_FOCUS_PARENT, *target, XCB_CURRENT_TIME);
  }
  x.RoundTrip();
  return true;
}

bool SendCopyData(const std::string& title, std::uint32_t ownWindow, const std::string& text) {
  const auto payload = CopyDataPayload(0, ownWindow, text);
  if (!payload) return false;
  Connection x;
  if (!x.Ok()) return false;
  const auto target = x.Find(title, ownWindow);
  if (!target) return false;
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 8;
  ev.window = *target;
  ev.type = x.Atom("WM_COPYDATA");
  std::memcpy(ev.data.data8, payload->data(), payload->size());
  xcb_send_event(x.c, 0, *target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
  // Delivered before this process goes on to exit.
  x.RoundTrip();
  return true;
}

}  // namespace dotora::x11
