#pragma once
// Small X helpers shared by the X stand-ins of the end-to-end tests.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// An X atom by name.
inline xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : 0;
  std::free(reply);
  return atom;
}

// Closes the connection once the server has handled every request sent on
// it: one closed right after its last request may be torn down first, and
// an event sent last would then never arrive.
inline void DisconnectWhenHandled(xcb_connection_t* c) {
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  xcb_disconnect(c);
}

// Tells a selection's requestor its answer is in `property` (none: refused).
inline void NotifySelection(xcb_connection_t* c, const xcb_selection_request_event_t* r, xcb_atom_t property) {
  xcb_selection_notify_event_t n{};
  n.response_type = XCB_SELECTION_NOTIFY;
  n.time = r->time;
  n.requestor = r->requestor;
  n.selection = r->selection;
  n.target = r->target;
  n.property = property;
  xcb_send_event(c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
  xcb_flush(c);
}
