#include "batch/IconBatchRun.h"

#include "platform/TemporaryFiles.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace dotora {

namespace {
// Moves to the start of the line and clears it.
const char kClearLine[] = "\r\033[K";

std::string BaseName(const std::string& path) {
  const std::size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The pictures shared out among the workers and what they report.
class BatchRun {
 public:
  BatchRun(const IconBatch& batch, const BatchConsole& console, Platform& platform)
      : batch_(batch), console_(console), plan_(PlanIcons(batch, platform)) {}

  // One worker's loop: the next picture not yet taken, until none is left.
  void Work(Platform& platform) {
    for (std::size_t i = next_++; i < batch_.pictures.size(); i = next_++) {
      Started(batch_.pictures[i]);
      const Conversion done = ConvertBatchPicture(platform, batch_, plan_, i);
      Finished(done.Ok(), done.Ok() ? plan_.icons[i] : batch_.pictures[i], TextOf(done));
    }
  }

  int ExitStatus() const { return failed_ == 0 ? 0 : 1; }

  // Leaves the terminal as it was found: no progress line left behind.
  void End() {
    if (ShowsProgress()) console_.write(kClearLine);
  }

 private:
  void Started(const std::string& picture) {
    const std::lock_guard<std::mutex> lock(output_);
    ShowProgress(picture);
  }

  void Finished(bool ok, const std::string& name, const std::string& why) {
    const std::lock_guard<std::mutex> lock(output_);
    ++done_;
    if (!ok) ++failed_;
    if (why.empty()) return;
    if (ShowsProgress()) console_.write(kClearLine);
    console_.write(std::string(kBatchName) + ": " + Printable(name) + ": " + OneLine(why) + "\n");
    ShowProgress(current_);
  }

  // A progress line only where a terminal rewrites it, and only for a
  // batch of more than one picture.
  bool ShowsProgress() const { return console_.progressLine && batch_.pictures.size() > 1; }

  void ShowProgress(const std::string& picture) {
    current_ = picture;
    if (!ShowsProgress()) return;
    console_.write(kClearLine + std::to_string(done_) + " / " + std::to_string(batch_.pictures.size()) + "  " +
                   Printable(BaseName(picture)));
  }

  const IconBatch& batch_;
  const BatchConsole& console_;
  const IconPlan plan_;
  std::atomic<std::size_t> next_{0};
  std::mutex output_;  // guards everything below
  std::size_t done_ = 0, failed_ = 0;
  std::string current_;
};
}  // namespace

int RunIconBatch(const IconBatch& batch, const std::function<std::unique_ptr<Platform>()>& newPlatform,
                 const BatchConsole& console, unsigned cores) {
  const std::unique_ptr<Platform> first = newPlatform();
  const Outcome<> folder = CheckIconFolder(*first, batch.folder);
  if (!folder.Ok()) {
    console.write(std::string(kBatchName) + ": " + Printable(batch.folder) + ": " + folder.Why().message + "\n");
    return 1;
  }
  BatchRun run(batch, console, *first);
  // Never more workers than temporary files an interruption can remove.
  const std::size_t workers = std::clamp<std::size_t>(std::min<std::size_t>(cores, kMostTemporaryFiles), 1,
                                                      std::max<std::size_t>(batch.pictures.size(), 1));
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < workers; ++i) {
    try {
      threads.emplace_back([&run, &newPlatform] {
        const std::unique_ptr<Platform> platform = newPlatform();
        run.Work(*platform);
      });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the workers there are share the rest
    }
  }
  run.Work(*first);
  for (std::thread& t : threads) t.join();
  run.End();
  return run.ExitStatus();
}

}  // namespace dotora
