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

namespace {
// Asked of fontconfig, which lists the installed faces (Qt's own font
// database would first be built on the asking thread).
bool FaceInstalled(const char* face) {
  FcPattern* pattern =
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(face), nullptr);
  FcObjectSet* names = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = pattern != nullptr && names != nullptr ? FcFontList(nullptr, pattern, names) : nullptr;
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  if (names != nullptr) FcObjectSetDestroy(names);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  return found;
}

QStringList InstalledWindowFaces() {
  static const QStringList installed = [] {
    QStringList faces;
    for (const char* face : kWindowFontFaces)
      if (FaceInstalled(face)) faces << QString::fromUtf8(face);
    return faces;
  }();
  return installed;
}
}  // namespace

// Only the installed ones are named: for a face it lacks, Qt would first
// look through the system for stand-ins, and then take the next face.
QStringList WindowFontFamilies() {
  if (const QStringList installed = InstalledWindowFaces(); !installed.isEmpty()) return installed;
  QStringList families;
  for (const char* face : kWindowFontFaces) families << QString::fromUtf8(face);
  return families;
}

bool WindowFaceInstalled() { return !InstalledWindowFaces().isEmpty(); }

// Fontconfig keeps one configuration for the process and sets it up
// safely from any thread: the toolkit's own call finds it loaded (or, if
// it comes while this one still reads, loads one too and one is kept).
void LoadFontConfiguration() { FcInit(); }

int LabelTextWidth(const std::string& utf8) {
  return QFontMetrics(QGuiApplication::font()).horizontalAdvance(QString::fromUtf8(utf8));
}

// The word is resolved against the system colours first, because the channels are read from the
// result.
QColor ToQColor(ColourWord word, const SystemColours& system) {
  const ColourWord c = Resolve(word, &system);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace dotora
