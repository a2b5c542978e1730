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

#include "batch/IconBatch.h"
#include "platform/Platform.h"

namespace dotora {

// Standard error as the shell writes it.
struct BatchConsole {
  bool progressLine = false;  // a terminal that can rewrite a line
  std::function<void(const std::string&)> write;
};

// Converts the batch on up to `cores` workers (never more than pictures),
// each with a platform of its own: `newPlatform` is called once on each
// worker's own thread, the calling thread being the first. Every reason a
// picture is refused is printed; no message box is shown. Returns the exit
// status: 0 when every picture was converted, 1 otherwise.
int RunIconBatch(const IconBatch& batch, const std::function<std::unique_ptr<Platform>()>& newPlatform,
                 const BatchConsole& console, unsigned cores);

}  // namespace dotora
