// Fuzz target: any bytes, saved under one of the accepted picture endings,
// dropped on the editor. Nothing may crash; a refusal is a message.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QFile>
#include <cstdint>

#include "app/Startup.h"
#include "io/Import.h"
#include "shell/qt/QtPlatform.h"

namespace {
class SilentPlatform : public dotora::QtPlatform {
 public:
  // Answers at once, so a refused file cannot leave the run waiting for a click.
  dotora::MessageAnswer ShowMessage(const dotora::MessageRequest&) override { return dotora::MessageAnswer::Ok; }
};

QGuiApplication& App() {
  // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "dotora-fuzz";
  static char* argv[] = {name, nullptr};
  // Qt reads this while the application is constructed, so it has to be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  App();
  static QTemporaryDir dir;
  static const char* endings[] = {".png", ".ico", ".bmp", ".gif", ".jpg"};
  // The first byte picks the ending and the rest becomes the file: 7 gives 7 % 5 = 2, a .bmp.
  // Empty input gives an empty .png.
  const char* ending = endings[size > 0 ? data[0] % 5 : 0];
  const QString path = dir.filePath(QString("input") + ending);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  if (size > 1) file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
  // Closing flushes the buffered bytes before the import opens the file by its path.
  file.close();
  SilentPlatform platform;
  dotora::Editor ed;
  dotora::StartUp(ed, platform, "");
  dotora::OpenDroppedFile(ed, platform, {path.toStdString()});
  return 0;
}
