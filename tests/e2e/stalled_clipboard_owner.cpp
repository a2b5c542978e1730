// A Wayland program that puts a picture on the clipboard and never hands
// it over: asked for its bytes, it keeps the pipe open and says nothing
// for a minute. It shows a small window and prints "shown"; a key pressed
// in it (a compositor lets a program take the clipboard only in answer to
// its user's input) takes the clipboard, and it prints "owner".
#include <QGuiApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRasterWindow>
#include <QThread>
#include <QKeyEvent>

#include <cstdio>

namespace {
class NeverSent : public QMimeData {
 public:
  QStringList formats() const override { return {"image/png"}; }
  bool hasFormat(const QString& type) const override { return type == "image/png"; }

 protected:
  QVariant retrieveData(const QString&, QMetaType) const override {
    QThread::sleep(60);
    return {};
  }
};
class Window : public QRasterWindow {
 protected:
  void keyPressEvent(QKeyEvent*) override {
    QGuiApplication::clipboard()->setMimeData(new NeverSent);
    std::puts("owner");
    std::fflush(stdout);
  }
};
}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  Window window;
  window.resize(64, 64);
  QObject::connect(&app, &QGuiApplication::focusWindowChanged, [](QWindow* focused) {
    if (focused == nullptr) return;
    std::puts("shown");
    std::fflush(stdout);
  });
  window.show();
  return app.exec();
}
