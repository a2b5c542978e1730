// Cost of painting the view frame and the whole window into an image.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/qt/MainWindow.h"
#include "window/ShownWindow.h"
#include "app/Startup.h"
#include "window/ViewPointer.h"
#include "shell/qt/ViewPainter.h"
#include "platform/FakePlatform.h"

using namespace dotora;

static void BM_PaintViewFrame(benchmark::State& state) {
  FakePlatform platform;
  Editor ed(platform);
  StartUp(ed, "");
  ed.selection.marquee = {true, {2, 3, 10, 7}, ShapeKind::Rectangle, FillStyle::Transparent};
  ViewFramePainter painter;
  for (auto _ : state) {
    const QImage& frame = painter.Paint(ed);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_PaintViewFrame);

// The repaint rule after each pointer move over the view: what changed
// since the last move (the cross-hair's old and new bands).
static void BM_ChangesAfterAMove(benchmark::State& state) {
  FakePlatform platform;
  Editor ed(platform);
  StartUp(ed, "");
  ViewPointer pointer(ed);
  ShownWindow shown;
  shown.TakeChanges(ed);
  int cell = 0;
  for (auto _ : state) {
    cell = (cell + 1) % kImageSize;
    pointer.Move(0, static_cast<float>(CellCentre(cell)), static_cast<float>(CellCentre(cell)));
    benchmark::DoNotOptimize(shown.TakeChanges(ed));
  }
}
BENCHMARK(BM_ChangesAfterAMove);

static void BM_PaintWholeWindow(benchmark::State& state) {
  FakePlatform platform;
  Editor ed(platform);
  MainWindow window(ed);
  StartUp(ed, "");
  window.SyncFromCore();
  QImage image(window.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintWholeWindow);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
