/*
 * Fetches the clipboard from its owner by X11 selection conversion. Each entry point opens its own
 * Requestor, checks Ok and calls Fetch, which requests the conversion, waits for the owner's
 * notice and takes the bytes from a property on the requestor's window, looping when they come in
 * pieces. WaitFor throws away events that do not match, so the steps in Fetch must keep the
 * protocol's order.
 */
#include "shell/qt/X11Clipboard.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace dotora::x11 {

namespace {
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A private connection and an invisible window that receives the answer.
class Requestor {
 public:
  // window_ stays 0 on an early return, which is how Ok tells failure. xcb_connect returns an
  // object even on error, and that one needs disconnecting too, so the destructor does it
  // unconditionally.
  Requestor() {
    int screenNumber = 0;
    c_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem == 0) return;
    window_ = xcb_generate_id(c_);
    // Without this mask the pieces of an INCR transfer would arrive unannounced.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, it.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      it.data->root_visual, XCB_CW_EVENT_MASK, &events);
  }
  ~Requestor() { xcb_disconnect(c_); }
  Requestor(const Requestor&) = delete;
  Requestor& operator=(const Requestor&) = delete;

  bool Ok() const { return window_ != 0 && !xcb_connection_has_error(c_); }

  xcb_atom_t Atom(const std::string& name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  }

  std::string AtomName(xcb_atom_t atom) {
    Reply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr),
                                           &std::free);
    if (!reply) return {};
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<size_t>(xcb_get_atom_name_name_length(reply.get())));
  }

  // The owner's answer in `target`, stored in our window's property.
  std::optional<std::vector<std::uint8_t>> Fetch(xcb_atom_t target, const ClipboardRequest& request,
                                                 xcb_atom_t* type = nullptr) {
    const xcb_atom_t clipboard = Atom("CLIPBOARD"), property = Atom("DOTORA_CLIPBOARD"), incr = Atom("INCR");
    xcb_convert_selection(c_, window_, clipboard, target, property, XCB_CURRENT_TIME);
    xcb_flush(c_);
    // The owner writes the property before it sends this notice, so waiting here also discards the
    // event of that first write. Left in the queue, it would pass for the first piece below and
    // could end the transfer with nothing.
    auto notify = WaitFor(XCB_SELECTION_NOTIFY, request);
    if (!notify) return std::nullopt;
    const auto* answer = reinterpret_cast<const xcb_selection_notify_event_t*>(notify.get());
    // No property means that the owner refused the type or that nobody owns the clipboard.
    if (answer->property == XCB_ATOM_NONE) return std::nullopt;
    xcb_atom_t got = XCB_ATOM_NONE;
    auto bytes = TakeProperty(property, request.maxBytes, &got, request);
    if (!bytes) return std::nullopt;
    if (got == incr) {
      // The data follows in pieces, each announced by a new property value,
      // the last one empty.
      std::vector<std::uint8_t> whole;
      while (true) {
        auto change = WaitFor(XCB_PROPERTY_NOTIFY, request, property);
        if (!change) return std::nullopt;
        // Taking the property deletes it, which tells the owner to send the next piece. The bound
        // shrinks by what is held: with 1000 allowed and 600 held, a piece may have 400. At 0
        // left, the empty last piece still passes.
        auto piece = TakeProperty(property, request.maxBytes - whole.size(), &got, request);
        if (!piece) return std::nullopt;
        if (piece->empty()) break;
        whole.insert(whole.end(), piece->begin(), piece->end());
      }
      bytes = std::move(whole);
    }
    if (type != nullptr) *type = got;
    return bytes;
  }

 private:
  // Reads and deletes the property; none when it holds more than maxBytes
  // (which the request notes).
  std::optional<std::vector<std::uint8_t>> TakeProperty(xcb_atom_t property, std::size_t maxBytes, xcb_atom_t* type,
                                                        const ClipboardRequest& request) {
    // The length is asked for in four-byte words, reaching past the bound: maxBytes 10 asks for 3
    // words. An 11-byte value then arrives whole and fails the length test, and a 13-byte one
    // leaves bytes_after at 1.
    const std::uint32_t words = static_cast<std::uint32_t>(std::min<std::size_t>(maxBytes / 4 + 1, 0x3FFFFFFF));
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c_, xcb_get_property(c_, 1, window_, property, XCB_ATOM_ANY, 0, words), nullptr),
        &std::free);
    xcb_flush(c_);
    if (!reply) return std::nullopt;
    const int length = xcb_get_property_value_length(reply.get());
    if (reply->bytes_after > 0 || static_cast<std::size_t>(length) > maxBytes) {
      NoteOverBound(request);
      return std::nullopt;
    }
    *type = reply->type;
    const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint8_t>(data, data + length);
  }

  // The next event of a kind for our window (a property change of
  // `property`), waiting no longer than the deadline.
  Reply<xcb_generic_event_t> WaitFor(std::uint8_t kind, const ClipboardRequest& request,
                                     xcb_atom_t property = XCB_ATOM_NONE) {
    while (true) {
      // The queue is drained before polling, because waiting for a reply may already have read
      // events into xcb's memory, where poll on the socket cannot see them.
      while (xcb_generic_event_t* raw = xcb_poll_for_event(c_)) {
        Reply<xcb_generic_event_t> event(raw, &std::free);
        // The top bit marks events sent by another client, as an owner's selection notice is: 0x9F
        // masks to 31, XCB_SELECTION_NOTIFY.
        if ((event->response_type & 0x7F) != kind) continue;
        if (kind == XCB_PROPERTY_NOTIFY) {
          const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(raw);
          // Deleting the property in TakeProperty raises an event as well; only a new value
          // announces a piece.
          if (change->atom != property || change->state != XCB_PROPERTY_NEW_VALUE) continue;
        }
        return event;
      }
      if (xcb_connection_has_error(c_)) return {nullptr, &std::free};
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(request.deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return {nullptr, &std::free};
      pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
      ::poll(&fd, 1, static_cast<int>(left.count()));
    }
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t window_ = 0;
};
}  // namespace

std::optional<std::vector<std::string>> ClipboardTargets(const ClipboardRequest& request) {
  Requestor requestor;
  if (!requestor.Ok()) return std::nullopt;
  xcb_atom_t type = XCB_ATOM_NONE;
  const auto bytes = requestor.Fetch(requestor.Atom("TARGETS"), request, &type);
  if (!bytes || type != XCB_ATOM_ATOM) return std::nullopt;
  std::vector<std::string> names;
  // An atom takes four bytes and a trailing fragment is ignored: 10 bytes give atoms at 0 and 4.
  // Each name costs a round trip to the server, which the limit of 256 keeps finite for a huge
  // list.
  for (std::size_t at = 0; at + 4 <= bytes->size() && names.size() < 256; at += 4) {
    xcb_atom_t atom;
    std::memcpy(&atom, bytes->data() + at, 4);
    names.push_back(requestor.AtomName(atom));
  }
  return names;
}

std::optional<std::vector<std::uint8_t>> ClipboardData(const std::string& target, const ClipboardRequest& request) {
  Requestor requestor;
  if (!requestor.Ok()) return std::nullopt;
  return requestor.Fetch(requestor.Atom(target), request);
}

}  // namespace dotora::x11
