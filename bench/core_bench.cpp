// Cost of the core's handlers on the 32 x 32 picture.
#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "window/ViewPointer.h"
#include "model/View.h"
#include "platform/FakePlatform.h"
#include "tools/PointerDrawing.h"
#include "tools/Shapes.h"
#include "tools/ToolChoice.h"

using namespace dotora;

namespace {
// Members are built in this order, so the editor exists before the pointer takes it; StartUp runs
// last, in the constructor body.
struct Started {
  FakePlatform platform;
  Editor ed;
  ViewPointer pointer{ed};
  Started() { StartUp(ed, platform, ""); }
};
}  // namespace

static void BM_PencilStroke1000Moves(benchmark::State& state) {
  Started s;
  for (auto _ : state) {
    s.pointer.Press(KeyColour(s.platform), 1, 3, 3);
    for (int i = 0; i < 1000; ++i) {
      // Both coordinates wrap within 0..255: i = 20 gives x = 140 and y = 260 % 256 = 4, so the
      // stroke sometimes jumps back.
      const float x = static_cast<float>((i * 7) % 256), y = static_cast<float>((i * 13) % 256);
      s.pointer.Move(1, x, y);
    }
    s.pointer.Release(1, 0, 3, 3);
  }
}
BENCHMARK(BM_PencilStroke1000Moves);

static void BM_FloodFillWholeImage(benchmark::State& state) {
  Started s;
  ToolClick(s.ed, KeyColour(s.platform), kFloodFill);
  int i = 0;
  for (auto _ : state) {
    // Alternates 12 on the first pass with kBlackIndex on the second, so no fill repeats the
    // colour asked for just before.
    s.ed.settings.leftWell = (i++ % 2) ? kBlackIndex : 12;
    s.pointer.Press(KeyColour(s.platform), 1, 100, 100);
    s.pointer.Release(1, 0, 100, 100);
  }
}
BENCHMARK(BM_FloodFillWholeImage);

static void BM_CommitFilledEllipse(benchmark::State& state) {
  Started s;
  // Chosen once, outside the timed loop, so only the drag is measured.
  ToolClick(s.ed, KeyColour(s.platform), kFilledEllipse);
  for (auto _ : state) {
    s.pointer.Press(KeyColour(s.platform), 1, 3, 3);
    s.pointer.Move(1, 251, 251);
    s.pointer.Release(1, 0, 251, 251);
  }
}
BENCHMARK(BM_CommitFilledEllipse);
