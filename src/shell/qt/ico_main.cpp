// dotora-ico: turns pictures into icons without a window, each the same
// bytes the editor writes when the picture is opened and saved.
#include <QCoreApplication>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/IconBatchRun.h"
#include "shell/qt/QtPlatform.h"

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
  const dotora::BatchConsole console{::isatty(STDERR_FILENO) != 0, [](const std::string& text) {
                                       std::fputs(text.c_str(), stderr);
                                       std::fflush(stderr);
                                     }};
  return dotora::RunIconBatch(
      *command.batch, [] { return std::make_unique<dotora::QuietPlatform<dotora::QtPlatform>>(); }, console,
      std::thread::hardware_concurrency());
}
