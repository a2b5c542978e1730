// dotora-ico: turns pictures into icons without a window, each the same
// bytes the editor writes when the picture is opened and saved.
#include <QCoreApplication>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/IconBatchRun.h"
#include "platform/TemporaryFiles.h"
#include "shell/qt/QtPlatform.h"

namespace {
// Interrupted (Ctrl+C, the terminal closed, a polite kill), the batch
// removes the icon it was writing before it ends as the signal asks.
void RemoveTemporaryFilesAndEnd(int signal) {
  dotora::ForEachTemporaryFile([](const char* path) { ::unlink(path); });
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void RemoveTemporaryFilesOnInterruption() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryFilesAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(signal, &action, nullptr);
}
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
                                       std::fputs(text.c_str(), stderr);
                                       std::fflush(stderr);
                                     }};
  return dotora::RunIconBatch(
      *command.batch, []() -> std::unique_ptr<dotora::Platform> { return std::make_unique<dotora::QtPlatform>(); },
      console, std::thread::hardware_concurrency());
}
