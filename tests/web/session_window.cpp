// Replays a session of pointer events through the front door, as a window
// at the given dots an inch receives them, and writes the window the core
// then draws (the Linux editor's window outside its texts, as the Wine
// comparison proves) as a PPM picture, every text box blacked out: each
// editor draws text in its own font. The page's test compares the web
// page's canvas after the same session with it.
// The session, one event a line, in the layout's pixels (the page's CSS
// pixels): "press X Y BUTTON", "move X Y HELD", "release X Y BUTTON HELD".
// Usage: session_window DPI SESSION OUT.ppm
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/FakePlatform.h"
#include "window/FrontDoor.h"
#include "window/PaintSteps.h"
#include "window/WindowPicture.h"

using namespace dotora;

namespace {
// The fake platform with the stand-in colours the Linux editor and the page have.
class StandInPlatform : public FakePlatform {
 public:
  ColourWord SystemColour(int index) const override { return StandInSystemColour(index); }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const DisplayScale scale = DisplayScale::ForDpi(std::atoi(argv[1]));
  StandInPlatform platform;
  Editor ed;
  FrontDoor door(ed, platform);
  door.UseDisplayScale(scale);
  StartUp(ed, platform, "");
  std::ifstream session(argv[2]);
  const float ratio = static_cast<float>(scale.dpi) / kBaseDpi;
  for (std::string line; std::getline(session, line);) {
    std::istringstream words(line);
    std::string kind;
    float x = 0, y = 0;
    int button = 0, held = 0;
    words >> kind >> x >> y >> button >> held;
    const WindowPoint at{x * ratio, y * ratio};
    if (kind == "press") door.PointerPressed(at, button, 0);
    if (kind == "move") door.PointerMoved(at, button, 0);
    if (kind == "release") door.PointerReleased(at, button, held, 0);
  }
  WindowPicture window(scale);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(window.Width()) * window.Height());
  RgbCanvas canvas(pixels.data(), window.Width(), window.Height(), 0);
  std::vector<DisplayBox> texts;
  PaintSteps(window.Steps(ed, platform), canvas, {0, 0, window.Width(), window.Height()},
             [&](const DrawStep& text) { texts.push_back(text.box); });
  for (const DisplayBox& box : texts)
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, window.Height()); ++y)
      for (int x = std::max(box.left, 0); x < std::min(box.right, window.Width()); ++x) canvas.Row(y)[x] = 0;
  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr) return 1;
  std::fprintf(out, "P6\n%d %d\n255\n", window.Width(), window.Height());
  for (const std::uint32_t p : pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, out);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
