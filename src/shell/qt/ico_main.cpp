// dotora-ico: turns pictures into icons without a window, each the same
// bytes the editor writes when the picture is opened and saved.
#include <QCoreApplication>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "batch/IconBatchRun.h"
#include "platform/TemporaryFiles.h"
#include "shell/qt/QtPlatform.h"

namespace {
// Interrupted (Ctrl+C, the terminal closed, a polite kill), the batch
// removes the icon it was writing, begins no other, and ends as the
// signal asks. The signals are taken by a thread of their own (sigwait)
// rather than a handler, so that removing the files may wait for a worker
// that is creating one at that moment.
void RemoveTemporaryFilesOnInterruption() {
  sigset_t interruptions;
  sigemptyset(&interruptions);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    // A signal the caller chose to ignore (nohup, a background job of a
    // script) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaddset(&interruptions, signal);
  }
  // Blocked here, before any other thread exists, so every thread inherits it.
  pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);
  std::thread([interruptions] {
    int signal = 0;
    while (sigwait(&interruptions, &signal) != 0) {
    }
    dotora::StopTemporaryFiles([](const char* path) { ::unlink(path); });
    ::signal(signal, SIG_DFL);
    sigset_t this_one;
    sigemptyset(&this_one);
    sigaddset(&this_one, signal);
    pthread_sigmask(SIG_UNBLOCK, &this_one, nullptr);
    ::raise(signal);
  }).detach();
  // A closed pipe or a file size limit fails the write that meets it,
  // which is then reported, instead of ending the program unannounced.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

// Whether a message could not be written (standard error closed or full):
// the batch then does not end as if every reason had been shown.
std::atomic<bool> messageLost{false};
}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const dotora::BatchCommand command = dotora::ParseIconBatch(args);
  if (!command.batch) {
    std::fputs(command.reply.c_str(), command.status == 0 ? stdout : stderr);
    return command.status;
  }
  RemoveTemporaryFilesOnInterruption();
  // No display is needed: only the picture readers are used.
  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  const dotora::BatchConsole console{::isatty(STDERR_FILENO) != 0, [](const std::string& text) {
                                       if (std::fputs(text.c_str(), stderr) < 0 || std::fflush(stderr) != 0)
                                         messageLost = true;
                                     }};
  const int status = dotora::RunIconBatch(
      *command.batch, []() -> std::unique_ptr<dotora::Platform> { return std::make_unique<dotora::QtPlatform>(); },
      console, std::thread::hardware_concurrency());
  return status == 0 && messageLost ? 1 : status;
}
