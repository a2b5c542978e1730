#pragma once
// The small widgets of the window: labels with a background colour, sunken
// colour swatches, image buttons, shape frames and the actual-size preview.
// They only paint: the window takes their pointer events, and the core
// decides everything.
#include <QLabel>
#include <QWidget>
#include <span>

#include "model/Editor.h"
#include "layout/WindowLayout.h"

namespace dotora {

// Pointer button and modifier values as the core takes them.
int ButtonValue(Qt::MouseButton button);
int HeldButtonsValue(Qt::MouseButtons buttons);
int ShiftValue(Qt::KeyboardModifiers modifiers);
QColor ToQColor(ColourWord word, const SystemColours& system);

// The window's faces, first choice first.
QStringList WindowFontFamilies();
// The window's font for every text: a Japanese Gothic face at 9 points.
void UseWindowFont();
// The width in pixels of a line of label text in the window's font.
int LabelTextWidth(const std::string& utf8);

// A sunken-bordered box of one colour: palette swatches, the wells, the
// background-colour swatch.
class ColourBox : public QWidget {
 public:
  ColourBox(QWidget* parent, const SystemColours& system);
  void SetColour(ColourWord word);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const SystemColours& system_;
  ColourWord colour_ = kWhite;
};

// A button's picture: toolbar and tool buttons.
class ImageButton : public QWidget {
 public:
  ImageButton(QWidget* parent, const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap picture_;
};

// A rectangle outline that lets the pointer through: the tool frame.
class FrameShape : public QWidget {
 public:
  FrameShape(QWidget* parent, ColourWord colour, int borderWidth);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ColourWord colour_;
  int borderWidth_;
};

// The hover highlight: its colour ANDed with whatever lies under it.
class MaskShape : public QWidget {
 public:
  MaskShape(QWidget* parent, QColor mask);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor mask_;
};

// The preview: the working image at actual size, as the core draws it.
class PreviewView : public QWidget {
 public:
  PreviewView(QWidget* parent, const Editor& ed);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Editor& ed_;
};

// Fills a control's decoration rectangles, in order.
void PaintEdges(QPainter& p, std::span<const EdgeRect> edges);

}  // namespace dotora
