// Cost of drawing the view frame, the window's steps and the whole window
// into an image.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/qt/MainWindow.h"
#include "window/ShownWindow.h"
#include "app/Startup.h"
#include "window/ViewPointer.h"
#include "window/ViewFrame.h"
#include "window/WindowPicture.h"
#include "platform/FakePlatform.h"

using namespace dotora;

static void BM_PaintViewFrame(benchmark::State& state) {
  FakePlatform platform;
  Editor ed;
  StartUp(ed, platform, "");
  ed.selection.marquee = {true, {2, 3, 10, 7}, ShapeKind::Rectangle, FillStyle::Transparent};
  Picture frame;
  for (auto _ : state) {
    DrawViewFrame(ed, KeyColour(platform), frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}
BENCHMARK(BM_PaintViewFrame);

// The repaint rule after each pointer move over the view: what changed
// since the last move (the cross-hair's old and new bands).
static void BM_ChangesAfterAMove(benchmark::State& state) {
  FakePlatform platform;
  Editor ed;
  StartUp(ed, platform, "");
  ViewPointer pointer(ed);
  ShownWindow shown;
  shown.TakeChanges(ed, platform);
  int cell = 0;
  for (auto _ : state) {
    cell = (cell + 1) % kImageSize;
    pointer.Move(0, static_cast<float>(CellCentre(cell)), static_cast<float>(CellCentre(cell)));
    benchmark::DoNotOptimize(shown.TakeChanges(ed, platform));
  }
}
BENCHMARK(BM_ChangesAfterAMove);

static void BM_PaintWholeWindow(benchmark::State& state) {
  FakePlatform platform;
  Editor ed;
  MainWindow window(ed, platform);
  StartUp(ed, platform, "");
  window.SyncFromCore();
  QImage image(window.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintWholeWindow);

// The window's steps alone, at 100 % and at 150 %.
static void BM_WindowSteps(benchmark::State& state) {
  FakePlatform platform;
  Editor ed;
  StartUp(ed, platform, "");
  WindowPicture picture(DisplayScale::ForDpi(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(picture.Steps(ed, platform).size());
}
BENCHMARK(BM_WindowSteps)->Arg(96)->Arg(144);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
