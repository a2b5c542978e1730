#include "shell/qt/Controls.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetrics>
#include <QGuiApplication>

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

// Asked of fontconfig, which lists the installed faces (Qt's own font
// database would first be built on the asking thread).
bool WindowFaceInstalled() {
  static const bool installed = [] {
    FcObjectSet* names = FcObjectSetBuild(FC_FAMILY, nullptr);
    bool found = false;
    for (const char* face : kWindowFontFaces) {
      FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, face, nullptr);
      FcFontSet* fonts = FcFontList(nullptr, pattern, names);
      found = fonts != nullptr && fonts->nfont > 0;
      if (fonts != nullptr) FcFontSetDestroy(fonts);
      FcPatternDestroy(pattern);
      if (found) break;
    }
    FcObjectSetDestroy(names);
    return found;
  }();
  return installed;
}

// Fontconfig keeps one configuration for the process and sets it up
// safely from any thread: the toolkit's own call finds it loaded (or, if
// it comes while this one still reads, loads one too and one is kept).
void LoadFontConfiguration() { FcInit(); }

int LabelTextWidth(const std::string& utf8) {
  return QFontMetrics(QGuiApplication::font()).horizontalAdvance(QString::fromUtf8(utf8));
}

QColor ToQColor(ColourWord word, const SystemColours& system) {
  const ColourWord c = Resolve(word, &system);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace dotora
