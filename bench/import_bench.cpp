// Imports one picture file the way the editor does (decode, stretch to
// 32 x 32, reduce), or only decodes it the way the reader would on its own
// at reduced scale, or only starts (bare), for bench/import.sh.
// Usage: import|decode|bare FILE
#include <QGuiApplication>
#include <QImageReader>
#include <cstring>
#include <iostream>

#include "app/Startup.h"
#include "io/Import.h"
#include "shell/qt/QtPlatform.h"

namespace {
class SilentPlatform : public dotora::QtPlatform {
 public:
  dotora::MessageAnswer ShowMessage(const dotora::MessageRequest& r) override {
    std::cerr << r.text << "\n";
    return dotora::MessageAnswer::Ok;
  }
};
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) return 2;
  if (std::strcmp(argv[1], "decode") == 0) {
    QImageReader reader(argv[2]);
    const QSize size = reader.size();
    // The reader's own scaled read, the cheapest way Qt offers.
    reader.setScaledSize(QSize(std::min(size.width(), 256), std::min(size.height(), 256)));
    return reader.read().isNull() ? 1 : 0;
  }
  if (std::strcmp(argv[1], "bare") == 0) {  // the editor started, nothing opened
    SilentPlatform platform;
    dotora::Editor ed;
    dotora::StartUp(ed, platform, "");
    return 0;
  }
  SilentPlatform platform;
  dotora::Editor ed;
  dotora::StartUp(ed, platform, "");
  dotora::OpenDroppedFile(ed, platform, {argv[2]});
  dotora::AnswerWithModalDialogs(ed.conversation, platform);  // a refusal goes to stderr
  return ed.document.title == "無題" ? 1 : 0;
}
