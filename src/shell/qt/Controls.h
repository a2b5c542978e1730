#pragma once
// What the Qt window hands the core: pointer button and modifier values,
// and the window's font.
#include <QColor>
#include <QStringList>
#include <string>

#include "model/Editor.h"
#include "layout/WindowLayout.h"

namespace dotora {

// Pointer button and modifier values as the core takes them.
int ButtonValue(Qt::MouseButton button);
int HeldButtonsValue(Qt::MouseButtons buttons);
int ShiftValue(Qt::KeyboardModifiers modifiers);
QColor ToQColor(ColourWord word, const SystemColours& system);

// The window's faces, first choice first: those installed, or all when
// none is.
QStringList WindowFontFamilies();
// Whether one of the window's faces is installed.
bool WindowFaceInstalled();
// The window's font for every text: a Japanese Gothic face at 9 points.
void UseWindowFont();
// The width in pixels of a line of label text in the window's font.
int LabelTextWidth(const std::string& utf8);
// Reads the system's font configuration and its lists of the installed
// fonts, which the toolkit and the window's faces would otherwise wait
// for when they first ask; any thread may call it.
void LoadFontConfiguration();

}  // namespace dotora
