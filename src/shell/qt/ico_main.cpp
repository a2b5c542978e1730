// dotora-ico: turns pictures into icons without a window, each the same
// bytes the editor writes when the picture is opened and saved.
#include <QCoreApplication>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "app/IconBatch.h"
#include "shell/qt/QtPlatform.h"

namespace {
// The real platform, its messages written to standard error instead of shown.
class ConsolePlatform : public dotora::QtPlatform {
 public:
  dotora::MessageAnswer ShowMessage(const dotora::MessageRequest& request) override {
    lastMessage = request.text;
    return dotora::MessageAnswer::Ok;
  }
  std::string lastMessage;
};

// The pictures shared out among workers, one picture at a time each, and
// what they report, written out one line at a time.
class Batch {
 public:
  explicit Batch(const dotora::IconBatch& batch)
      : batch_(batch),
        progress_(batch.pictures.size() > 1 && ::isatty(STDERR_FILENO) != 0),
        plan_(dotora::PlanIcons(batch, ConsolePlatform().PathSeparator())) {}

  // One worker: its own platform and a fresh editor for each picture.
  void Work() {
    ConsolePlatform platform;
    for (std::size_t i = next_++; i < batch_.pictures.size(); i = next_++) {
      const std::string& picture = batch_.pictures[i];
      Show(picture);
      platform.lastMessage.clear();
      const dotora::Conversion done = dotora::ConvertBatchPicture(platform, batch_, plan_, i);
      const std::string& icon = plan_.icons[i];
      const std::string why = done.why.empty() ? platform.lastMessage : done.why;
      if (!done.ok) ++failed_;
      Finished(done.ok ? icon : picture, why);
    }
  }

  int Failed() const { return failed_; }
  void EndProgress() {
    if (progress_) std::fputs("\r\033[K", stderr);
  }

 private:
  // The progress line, rewritten in place on a terminal.
  void Show(const std::string& picture) {
    if (!progress_) return;
    const std::lock_guard<std::mutex> lock(output_);
    std::fprintf(stderr, "\r\033[K%zu / %zu  %s", done_, batch_.pictures.size(), picture.c_str());
  }

  void Finished(const std::string& name, const std::string& why) {
    const std::lock_guard<std::mutex> lock(output_);
    ++done_;
    if (why.empty()) return;
    if (progress_) std::fputs("\r\033[K", stderr);
    std::fprintf(stderr, "dotora-ico: %s: %s\n", name.c_str(), dotora::OneLine(why).c_str());
  }

  const dotora::IconBatch& batch_;
  const bool progress_;
  const dotora::IconPlan plan_;
  std::atomic<std::size_t> next_{0};
  std::atomic<int> failed_{0};
  std::mutex output_;
  std::size_t done_ = 0;
};
}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const dotora::BatchCommand command = dotora::ParseIconBatch(args);
  if (!command.batch) {
    std::fputs(command.reply.c_str(), command.status == 0 ? stdout : stderr);
    return command.status;
  }
  // No display is needed: only the picture readers are used.
  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  // One picture per worker, as many workers as cores (and pictures).
  Batch batch(*command.batch);
  const std::size_t workers =
      std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), command.batch->pictures.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < workers; ++i) threads.emplace_back([&batch] { batch.Work(); });
  batch.Work();
  for (std::thread& t : threads) t.join();
  batch.EndProgress();
  return batch.Failed() == 0 ? 0 : 1;
}
