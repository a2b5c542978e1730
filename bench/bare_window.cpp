// A bare Qt window of the editor's size: the yardstick for start-up time.
// With the argument "text" it also draws one line of the editor's Japanese
// text in a Japanese Gothic face, so that finding and loading the fonts is
// part of the yardstick too. Prints "painted" once its first frame has
// been painted and sent to the display, then quits.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "layout/WindowLayout.h"

class Bare : public QWidget {
 public:
  explicit Bare(bool text) : text_(text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xFF, 0xC0));
    if (text_) {
      QFont font;
      QStringList faces;  // the editor's faces
      for (const char* face : dotora::kWindowFontFaces) faces << QString::fromUtf8(face);
      font.setFamilies(faces);
      font.setPixelSize(12);
      p.setFont(font);
      p.drawText(QRect(336, 176, 400, 16), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8("選択色　背景色　実サイズ"));
    }
    if (!done_) {
      // Said once the painted frame has gone to the display, as the
      // editor says it: after the paint event, not inside it.
      done_ = true;
      QTimer::singleShot(0, qApp, [] {
        std::puts("painted");
        std::fflush(stdout);
        QApplication::quit();
      });
    }
  }

 private:
  bool text_;
  bool done_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Bare w(argc > 1 && std::strcmp(argv[1], "text") == 0);
  w.setFixedSize(dotora::kClientWidth, dotora::kClientHeight);
  w.show();
  return app.exec();
}
