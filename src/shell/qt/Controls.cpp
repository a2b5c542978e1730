#include "shell/qt/Controls.h"

#include "window/ViewFrame.h"
#include "shell/qt/ArtWork.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace dotora {

int ButtonValue(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int HeldButtonsValue(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? kLeftButton : 0) + (buttons & Qt::RightButton ? kRightButton : 0) +
         (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

int ShiftValue(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftFlag : 0) + (modifiers & Qt::ControlModifier ? kCtrlFlag : 0) +
         (modifiers & Qt::AltModifier ? kAltFlag : 0);
}

void UseWindowFont() {
  QFont font = QGuiApplication::font();
  font.setFamilies(WindowFontFamilies());
  font.setPointSize(kWindowFontPoints);
  QGuiApplication::setFont(font);
}

QStringList WindowFontFamilies() {
  QStringList families;
  for (const char* face : kWindowFontFaces) families << QString::fromUtf8(face);
  return families;
}

int LabelTextWidth(const std::string& utf8) {
  return QFontMetrics(QGuiApplication::font()).horizontalAdvance(QString::fromUtf8(utf8));
}

QColor ToQColor(ColourWord word, const SystemColours& system) {
  const ColourWord c = Resolve(word, &system);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

void PaintEdges(QPainter& p, std::span<const EdgeRect> edges) {
  for (const EdgeRect& e : edges)
    p.fillRect(e.left, e.top, e.width, e.height, QColor(RedOf(e.colour), GreenOf(e.colour), BlueOf(e.colour)));
}

ColourBox::ColourBox(QWidget* parent, const SystemColours& system) : QWidget(parent), system_(system) {}

void ColourBox::SetColour(ColourWord word) {
  if (word == colour_) return;
  colour_ = word;
  update();
}

void ColourBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(colour_, system_));
  PaintEdges(p, SunkenBorder(width(), height()));
}

ImageButton::ImageButton(QWidget* parent, const QPixmap& picture) : QWidget(parent), picture_(picture) {}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

FrameShape::FrameShape(QWidget* parent, ColourWord colour, int borderWidth)
    : QWidget(parent), colour_(colour), borderWidth_(borderWidth) {}

void FrameShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintEdges(p, FrameOutline(width(), height(), borderWidth_, colour_));
}

MaskShape::MaskShape(QWidget* parent, QColor mask) : QWidget(parent), mask_(mask) {}

void MaskShape::paintEvent(QPaintEvent*) {
  // A mask pen: whatever lies under the highlight (a button picture, the
  // tool frame) is ANDed with the word 0x0080FFFF, so teal stays teal.
  QPainter p(this);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.fillRect(rect(), mask_);
}

PreviewView::PreviewView(QWidget* parent, const Editor& ed) : QWidget(parent), ed_(ed) {}

void PreviewView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, ImageOf(PreviewFrame(ed_)));
}

}  // namespace dotora
