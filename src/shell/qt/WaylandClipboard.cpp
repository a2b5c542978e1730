/*
 * Reads the current selection of a Wayland desktop over a connection the caller already has. Both
 * entry points build a short-lived Session, whose constructor makes two round trips: one finds the
 * data device manager, the next collects the offers and the selection through static callbacks
 * that get the Session as their data pointer. Types and Receive depend on that state and give none
 * while ready_ is false. The bytes come through a pipe, read under the request's deadline and byte
 * bound.
 */
#include "shell/qt/WaylandClipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace dotora::wayland {

namespace {
// The data device objects of one paste, on an event queue of their own so
// that the toolkit's handlers never see them, and gone with the paste.
class Session {
 public:
  explicit Session(const Connection& connection) : display_(connection.display) {
    if (display_ == nullptr || connection.seat == nullptr) return;
    queue_ = wl_display_create_queue(display_);
    // The wrapper carries the private queue, so the registry made from it, and the objects that
    // descend from the registry, sit on that queue from birth. Moving an object there after its
    // creation would leave a moment for its first events to land in the toolkit's queue.
    wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
    registry_ = wl_display_get_registry(wrapper_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    // A managerName_ still 0 after this round trip means that Global saw no data device manager.
    if (wl_display_roundtrip_queue(display_, queue_) < 0 || managerName_ == 0) return;
    // The listeners below cover events up to version 3, and a bind may not exceed the advertised
    // version: 2 binds 2, 5 binds 3.
    manager_ = static_cast<wl_data_device_manager*>(wl_registry_bind(
        registry_, managerName_, &wl_data_device_manager_interface, std::min<std::uint32_t>(managerVersion_, 3)));
    device_ = wl_data_device_manager_get_data_device(manager_, connection.seat);
    wl_data_device_add_listener(device_, &kDeviceListener, this);
    // The compositor introduces the selection's offer to a new device of
    // the focused client, then names it as the selection.
    if (wl_display_roundtrip_queue(display_, queue_) < 0) return;
    ready_ = true;
  }

  ~Session() {
    // Proxies go before the queue they are attached to, and the flush follows the destroy requests
    // so that they leave the client's buffer now.
    for (auto& [offer, types] : offers_) wl_data_offer_destroy(offer);
    if (device_ != nullptr) {
      if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(device_)) >= WL_DATA_DEVICE_RELEASE_SINCE_VERSION)
        wl_data_device_release(device_);
      else
        wl_data_device_destroy(device_);
    }
    if (manager_ != nullptr) wl_data_device_manager_destroy(manager_);
    if (registry_ != nullptr) wl_registry_destroy(registry_);
    if (wrapper_ != nullptr) wl_proxy_wrapper_destroy(wrapper_);
    if (display_ != nullptr) wl_display_flush(display_);
    if (queue_ != nullptr) wl_event_queue_destroy(queue_);
  }

  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The selection's types; none when there is no selection.
  std::optional<std::vector<std::string>> Types() const {
    if (!ready_ || selection_ == nullptr) return std::nullopt;
    return offers_.at(selection_);
  }

  // Asks the owner for its data in `type` and reads it until it ends, the
  // deadline passes or the bound is crossed.
  std::optional<std::vector<std::uint8_t>> Receive(const std::string& type, const ClipboardRequest& request) {
    const auto types = Types();
    if (!types || std::find(types->begin(), types->end(), type) == types->end()) return std::nullopt;
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) return std::nullopt;
    fcntl(pipe[0], F_SETFL, O_NONBLOCK);  // the owner's end stays as an owner expects it
    wl_data_offer_receive(selection_, type.c_str(), pipe[1]);
    // While this process kept a write end open, read would never report the end, and even a
    // complete transfer would run into the deadline.
    close(pipe[1]);  // the owner holds its own copy: its end closing ends the data
    wl_display_flush(display_);
    auto bytes = ReadUntilEnd(pipe[0], request);
    close(pipe[0]);
    return bytes;
  }

 private:
  static std::optional<std::vector<std::uint8_t>> ReadUntilEnd(int fd, const ClipboardRequest& request) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
      // The time left is worked out anew on each pass, so neither an owner trickling bytes nor an
      // interrupted poll stretches the deadline. Less than one millisecond truncates to 0 and
      // counts as late.
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(request.deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd wait{fd, POLLIN, 0};
      const int ready = poll(&wait, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return std::nullopt;
      const ssize_t got = read(fd, chunk, sizeof chunk);
      if (got == 0) return bytes;
      if (got < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        return std::nullopt;
      }
      // Exactly maxBytes is accepted: with a bound of 100000, 34464 bytes arriving on top of 65536
      // pass, while one more is refused and the partial data dropped.
      if (bytes.size() + static_cast<std::size_t>(got) > request.maxBytes) {
        NoteOverBound(request);
        return std::nullopt;
      }
      bytes.insert(bytes.end(), chunk, chunk + got);
    }
  }

  static void Global(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
    auto* self = static_cast<Session*>(data);
    if (std::strcmp(interface, wl_data_device_manager_interface.name) == 0) {
      self->managerName_ = name;
      self->managerVersion_ = version;
    }
  }
  static void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

  static void Offered(void* data, wl_data_offer* offer, const char* type) {
    static_cast<Session*>(data)->offers_[offer].push_back(type);
  }
  // libwayland aborts when an event meets a null handler, so events that are of no interest here
  // still need empty functions.
  static void SourceActions(void*, wl_data_offer*, std::uint32_t) {}
  static void Action(void*, wl_data_offer*, std::uint32_t) {}

  static void DataOffer(void* data, wl_data_device*, wl_data_offer* offer) {
    auto* self = static_cast<Session*>(data);
    // Indexing creates the entry even for an offer that names no type, so that at() in Types finds
    // it and the destructor destroys the proxy. The listener has to be set within this callback,
    // since the type events follow directly.
    self->offers_[offer];
    wl_data_offer_add_listener(offer, &kOfferListener, self);
  }
  static void Enter(void*, wl_data_device*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t, wl_data_offer*) {}
  static void Leave(void*, wl_data_device*) {}
  static void Motion(void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
  static void Drop(void*, wl_data_device*) {}
  static void Selection(void* data, wl_data_device*, wl_data_offer* offer) {
    static_cast<Session*>(data)->selection_ = offer;
  }

  static constexpr wl_registry_listener kRegistryListener{Global, GlobalRemove};
  static constexpr wl_data_offer_listener kOfferListener{Offered, SourceActions, Action};
  static constexpr wl_data_device_listener kDeviceListener{DataOffer, Enter, Leave, Motion, Drop, Selection};

  wl_display* display_ = nullptr;
  wl_event_queue* queue_ = nullptr;
  wl_display* wrapper_ = nullptr;
  wl_registry* registry_ = nullptr;
  std::uint32_t managerName_ = 0, managerVersion_ = 0;
  wl_data_device_manager* manager_ = nullptr;
  wl_data_device* device_ = nullptr;
  std::map<wl_data_offer*, std::vector<std::string>> offers_;  // every offer introduced, with its types
  wl_data_offer* selection_ = nullptr;
  bool ready_ = false;
};
}  // namespace

std::optional<std::vector<std::string>> ClipboardTargets(const Connection& connection, const ClipboardRequest&) {
  return Session(connection).Types();
}

std::optional<std::vector<std::uint8_t>> ClipboardData(const Connection& connection, const std::string& type,
                                                       const ClipboardRequest& request) {
  return Session(connection).Receive(type, request);
}

}  // namespace dotora::wayland
