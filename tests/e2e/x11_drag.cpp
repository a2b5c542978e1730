// A stand-in for a file manager dragging one file, by the X drag-and-drop
// protocol (XDND, version 5), for the end-to-end tests:
//   x11_drag hover X Y URI : drags URI to root position (X, Y) and prints
//     "accepted" or "refused" as the window there answers, then leaves;
//   x11_drag drop X Y URI : the same, then drops it where accepted and
//     waits until the window has taken it.
// The window under (X, Y) that takes drops is found as a file manager finds
// it: the deepest window there with the XdndAware property.
#include "x11_drag.h"

#include <xcb/xcb.h>

#include "x11_helpers.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool IsDndAware(xcb_connection_t* c, xcb_window_t w, xcb_atom_t aware) {
  auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, aware, XCB_ATOM_ATOM, 0, 1), nullptr);
  const bool yes = reply != nullptr && reply->type == XCB_ATOM_ATOM && xcb_get_property_value_length(reply) > 0;
  std::free(reply);
  return yes;
}

// The deepest XdndAware window under root position (x, y).
xcb_window_t DropWindowAt(xcb_connection_t* c, xcb_window_t root, int x, int y, xcb_atom_t aware) {
  xcb_window_t found = XCB_NONE, w = root;
  for (;;) {
    auto* t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, root, w, static_cast<int16_t>(x), static_cast<int16_t>(y)), nullptr);
    if (t == nullptr) break;
    const xcb_window_t child = t->child;
    std::free(t);
    if (child == XCB_NONE) break;
    w = child;
    if (IsDndAware(c, w, aware)) found = w;
  }
  return found;
}

struct Drag {
  xcb_connection_t* c;
  xcb_window_t source, target;
  xcb_atom_t uriList, selection;
  std::string uri;

  void Send(xcb_atom_t type, std::uint32_t d1, std::uint32_t d2, std::uint32_t d3, std::uint32_t d4) {
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = target;
    ev.type = type;
    ev.data.data32[0] = source;
    ev.data.data32[1] = d1;
    ev.data.data32[2] = d2;
    ev.data.data32[3] = d3;
    ev.data.data32[4] = d4;
    xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
  }

  // Serves the dragged file's name to whoever asks for it.
  void Answer(const xcb_selection_request_event_t* r) {
    if (r->target != uriList) {
      NotifySelection(c, r, XCB_NONE);
      return;
    }
    const std::string text = uri + "\r\n";
    const xcb_atom_t property = r->property != XCB_NONE ? r->property : r->target;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, uriList, 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
    NotifySelection(c, r, property);
  }

  // Waits for a client message of `type`, answering requests for the file
  // meanwhile; returns its second data word, or -1 after `seconds`.
  long WaitFor(xcb_atom_t type, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        const int kind = e->response_type & 0x7F;
        long result = -1;
        if (kind == XCB_SELECTION_REQUEST) Answer(reinterpret_cast<xcb_selection_request_event_t*>(e));
        if (kind == XCB_CLIENT_MESSAGE) {
          auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
          if (m->type == type) result = static_cast<long>(m->data.data32[1]);
        }
        std::free(e);
        if (result >= 0) return result;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }
};
}  // namespace

int RunDrag(bool drop, int x, int y, const char* uri) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 2;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t source = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, source, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    screen->root_visual, 0, nullptr);
  const xcb_window_t target = DropWindowAt(c, screen->root, x, y, Atom(c, "XdndAware"));
  if (target == XCB_NONE) {
    std::printf("no window takes drops there\n");
    return 1;
  }
  Drag d{c, source, target, Atom(c, "text/uri-list"), Atom(c, "XdndSelection"), uri};
  xcb_set_selection_owner(c, source, d.selection, XCB_CURRENT_TIME);
  d.Send(Atom(c, "XdndEnter"), 5u << 24, d.uriList, XCB_NONE, XCB_NONE);
  const xcb_atom_t status = Atom(c, "XdndStatus");
  d.Send(Atom(c, "XdndPosition"), 0, static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y),
         XCB_CURRENT_TIME, Atom(c, "XdndActionCopy"));
  const long answer = d.WaitFor(status, 10);
  if (answer < 0) {
    std::printf("no answer\n");
    return 1;
  }
  const bool accepted = (answer & 1) != 0;
  std::printf("%s\n", accepted ? "accepted" : "refused");
  std::fflush(stdout);
  if (drop && accepted) {
    d.Send(Atom(c, "XdndDrop"), 0, XCB_CURRENT_TIME, 0, 0);
    if (d.WaitFor(Atom(c, "XdndFinished"), 20) < 0) {
      std::printf("not finished\n");
      return 1;
    }
  } else {
    d.Send(Atom(c, "XdndLeave"), 0, 0, 0, 0);
  }
  DisconnectWhenHandled(c);
  return 0;
}
