// Build-time tool: draws the program's own icon with the editor itself
// (written by its own .ico writer, plus a PNG for the desktop) and renders
// the window for the manual's screenshot.
// Usage: dotora_artwork OUTPUT_FOLDER
// Writes dotora.ico, dotora.png, icons/<n>x<n>/dotora.png (16, 32, 48, 256)
// and dotora-window.png.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include "art/ProgramIcon.h"
#include "shell/qt/ArtWork.h"
#include "shell/qt/Controls.h"
#include "shell/qt/MainWindow.h"
#include "app/Startup.h"
#include "window/ViewFrame.h"
#include "layout/WindowLayout.h"
#include "model/View.h"
#include "io/IconFile.h"
#include "platform/FakePlatform.h"
#include "tools/PointerDrawing.h"
#include "tools/ToolChoice.h"

using namespace dotora;

namespace {
// The fake platform, measuring label text in the real window font, so the
// rendered window's labels take their texts' widths.
class ArtworkPlatform : public FakePlatform {
 public:
  int TextWidth(const std::string& utf8) const override { return LabelTextWidth(utf8); }
};

// Paints the icon's rows into the working image: '.' is transparent.
void PaintIcon(Editor& ed) {
  const auto& rows = AppIconRows();  // the 32-pixel picture
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ed.document.image.SetPixel(x, y, AppIconIndex(rows[y][x]));
}

bool Save(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) &&
         f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  UseWindowFont();
  const QDir out(argv[1]);
  ArtworkPlatform platform;
  Editor ed;
  MainWindow window(ed, platform);
  StartUp(ed, platform, "");
  PaintIcon(ed);
  const ColourWord key = KeyColour(platform);
  if (!Save(out.filePath("dotora.ico"), IconFileBytes(ed.document, key))) return 1;
  if (!ImageOf(PreviewFrame(ed.document, key), key).save(out.filePath("dotora.png"))) return 1;
  // The desktop's icon sizes: the picture made for 16 pixels, and above it
  // each pixel of the 32 x 32 icon drawn as a block.
  for (const int size : kProgramIconSizes) {
    if (!out.mkpath(QString("icons/%1x%1").arg(size))) return 1;
    if (!ProgramIconImage(size).save(out.filePath(QString("icons/%1x%1/dotora.png").arg(size)))) return 1;
  }
  // The window as a user sees it after choosing red and drawing a line.
  SwatchPress(ed.settings, 12, 1);
  ViewMove(ed, 0, {12, 7});  // the pointer over cell (12, 7)
  window.SyncFromCore();
  window.resize(kClientWidth, kClientHeight);
  return window.grab().save(out.filePath("dotora-window.png")) ? 0 : 1;
}
