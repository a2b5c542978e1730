#pragma once
// A batch converted on every core: workers take the next picture until
// none is left, each with its own platform and a fresh editor per picture.
// What they report reaches standard error one whole line at a time; on a
// terminal a progress line (done / total and the current name) rewrites
// itself below those lines.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/IconBatch.h"
#include "platform/Platform.h"

namespace dotora {

// A worker's own platform, whose messages are kept for the console
// instead of shown in a box.
class BatchWorker {
 public:
  virtual ~BatchWorker() = default;
  virtual Platform& WorkerPlatform() = 0;
  // The message shown since the last call, or "".
  virtual std::string TakeMessage() = 0;
};

// A shell's real platform as a batch worker.
template <class RealPlatform>
class QuietPlatform : public RealPlatform, public BatchWorker {
 public:
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    message_ = request.text;
    return MessageAnswer::Ok;
  }
  Platform& WorkerPlatform() override { return *this; }
  std::string TakeMessage() override { return std::exchange(message_, {}); }

 private:
  std::string message_;
};

// Standard error as the shell writes it.
struct BatchConsole {
  bool progressLine = false;  // a terminal that can rewrite a line
  std::function<void(const std::string&)> write;
};

// Converts the batch on up to `cores` workers (never more than pictures).
// `newWorker` is called once on each worker's own thread, the calling
// thread being the first. Returns the exit status: 0 when every picture
// was converted, 1 otherwise.
int RunIconBatch(const IconBatch& batch, const std::function<std::unique_ptr<BatchWorker>()>& newWorker,
                 const BatchConsole& console, unsigned cores);

}  // namespace dotora
