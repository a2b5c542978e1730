// A stand-in for the companion program and the window manager in the
// end-to-end tests.
//   x11_peer listen TITLE OUTFILE SECONDS : opens a top-level window titled
//     TITLE, prints "ready", and writes what one "WM_COPYDATA" client
//     message brings (or nothing after SECONDS) to OUTFILE.
//   x11_peer close WINDOW : asks WINDOW to close, as a window manager does
//     when the user clicks its close button.
//   x11_peer silent-clipboard SECONDS : owns the CLIPBOARD for SECONDS,
//     answers TARGETS with six picture types and never sends any of them.
//   x11_peer hover|drop X Y URI : drags a file to root position (X, Y) as a
//     file manager does (x11_drag.cpp).
#include <xcb/xcb.h>

#include "x11_helpers.h"

#include "x11_drag.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::uint32_t Le(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

int Listen(const char* title, const char* outFile, int seconds) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 2;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t w = xcb_generate_id(c);
  const std::uint32_t mask = XCB_CW_EVENT_MASK, values[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 120, 40, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, mask, values);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), 8,
                      static_cast<std::uint32_t>(std::strlen(title)), title);
  xcb_map_window(c, w);
  xcb_flush(c);
  const xcb_atom_t copyData = Atom(c, "WM_COPYDATA");
  std::printf("ready %u\n", w);
  std::fflush(stdout);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::string record;
  while (std::chrono::steady_clock::now() < deadline && record.empty()) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        if (m->type == copyData && m->format == 8) {
          const std::uint8_t* d = m->data.data8;
          char line[256];
          const std::uint32_t cb = Le(d + 4);
          std::string text(reinterpret_cast<const char*>(d + 12), cb > 0 && cb <= 8 ? cb - 1 : 0);
          std::snprintf(line, sizeof line, "dwData=%u cbData=%u sender=%u text=%s nul=%d\n", Le(d), cb, Le(d + 8),
                        text.c_str(), cb > 0 && cb <= 8 && d[12 + cb - 1] == 0 ? 1 : 0);
          record = line;
        }
      }
      std::free(e);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  FILE* out = std::fopen(outFile, "w");
  if (out == nullptr) return 2;
  std::fputs(record.c_str(), out);
  std::fclose(out);
  xcb_disconnect(c);
  return 0;
}

int Close(xcb_window_t target) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 2;
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = target;
  ev.type = Atom(c, "WM_PROTOCOLS");
  ev.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
  ev.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
  DisconnectWhenHandled(c);
  return 0;
}
int SilentClipboard(int seconds) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 2;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t w = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    screen->root_visual, 0, nullptr);
  const xcb_atom_t clipboard = Atom(c, "CLIPBOARD"), targets = Atom(c, "TARGETS");
  xcb_atom_t offered[] = {targets,
                          Atom(c, "image/png"),
                          Atom(c, "image/bmp"),
                          Atom(c, "image/jpeg"),
                          Atom(c, "image/gif"),
                          Atom(c, "image/x-icon"),
                          Atom(c, "image/tiff")};
  xcb_set_selection_owner(c, w, clipboard, XCB_CURRENT_TIME);
  xcb_flush(c);
  std::printf("ready\n");
  std::fflush(stdout);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      if ((e->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
        auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
        // Only the list is ever answered; a request for data is ignored.
        if (r->target == targets) {
          xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, XCB_ATOM_ATOM, 32,
                              sizeof offered / sizeof offered[0], offered);
          NotifySelection(c, r, r->property);
        }
      }
      std::free(e);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  xcb_disconnect(c);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "silent-clipboard") == 0) return SilentClipboard(std::atoi(argv[2]));
  if (argc == 5 && std::strcmp(argv[1], "listen") == 0) return Listen(argv[2], argv[3], std::atoi(argv[4]));
  if (argc == 5 && (std::strcmp(argv[1], "hover") == 0 || std::strcmp(argv[1], "drop") == 0))
    return RunDrag(std::strcmp(argv[1], "drop") == 0, std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  if (argc == 3 && std::strcmp(argv[1], "close") == 0)
    return Close(static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
  std::fprintf(
      stderr,
      "usage: x11_peer listen TITLE OUTFILE SECONDS | close WINDOW | silent-clipboard SECONDS | hover|drop X Y URI\n");
  return 2;
}
