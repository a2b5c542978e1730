// Prints, for a display of the given dots an inch, the boxes the window's
// texts are drawn in once the editor has started, in display pixels, as
// ImageMagick drawing commands (one "rectangle left,top right,bottom" a
// line): what a comparison of the two editors' windows leaves out, since
// each draws text in its own font.
// Usage: text_boxes DPI
#include <cstdio>
#include <cstdlib>

#include "app/Startup.h"
#include "platform/FakePlatform.h"
#include "window/WindowPicture.h"

using namespace dotora;

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  FakePlatform platform;
  Editor ed;
  StartUp(ed, platform, "");
  WindowPicture window(DisplayScale::ForDpi(std::atoi(argv[1])));
  for (const DrawStep& step : window.Steps(ed, platform)) {
    if (step.kind != DrawStep::Kind::Text) continue;
    std::printf("rectangle %d,%d %d,%d\n", step.box.left, step.box.top, step.box.right - 1, step.box.bottom - 1);
  }
  return 0;
}
