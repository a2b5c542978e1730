// A bare Qt window of the editor's size: the yardstick for start-up time.
// Prints "painted" once its first paint has run, then quits.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

class Bare : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0xC0, 0xFF, 0xC0));
    if (!done_) {
      done_ = true;
      std::puts("painted");
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
  }

 private:
  bool done_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Bare w;
  w.setFixedSize(798, 573);
  w.show();
  return app.exec();
}
