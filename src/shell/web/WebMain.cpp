// The editor as a web page: the page's script hands the canvas's raw
// events to the front door through these functions, draws the window's
// steps (texts in the browser's font) and shows what the door asks in the
// page's own dialogs, answering through them too. One editor a page.
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Startup.h"
#include "layout/WindowLayout.h"
#include "art/ProgramIcon.h"
#include "model/Editor.h"
#include "shell/web/WebPlatform.h"
#include "window/FrontDoor.h"
#include "window/PaintSteps.h"
#include "window/ShownWindow.h"
#include "window/WindowPicture.h"

namespace {
using namespace dotora;

struct Page {
  WebPlatform platform;
  Editor editor;
  FrontDoor door{editor, platform};
  std::optional<WindowPicture> picture;
  ShownWindow shown;                  // what the canvas shows, to repaint only what changed
  bool paintWhole = true;             // the canvas is new, or at another scale
  DisplayBox painted;                 // the part the last paint painted
  std::vector<std::uint32_t> pixels;  // the canvas, bytes red, green, blue, alpha as a canvas's image data
  std::vector<std::uint32_t> copied;  // a copied picture, the same way
  std::string texts;                  // the last paint's texts, for the script
  std::string answer;                 // scratch for strings handed to the script
};
Page* page = nullptr;

// A colour as the number a CSS colour's six hexadecimal digits spell.
int HexColourOf(ColourWord c) { return RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c); }

// `"name":number`, after a comma unless it is the first.
void AppendNumber(std::string& out, const char* name, int value) {
  if (out.back() != '{') out += ',';
  out += '"';
  out += name;
  out += "\":";
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A JSON string of UTF-8 text.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static const char* const kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

const char* ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return "yesno";
    case MessageButtons::YesNoCancel:
      return "yesnocancel";
    case MessageButtons::Ok:
      break;
  }
  return "ok";
}

const char* AlignOf(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return "center";
    case TextAlign::Right:
      return "right";
    case TextAlign::Left:
      break;
  }
  return "left";
}
// The program's icon, every size with its transparency.
const std::vector<std::uint8_t>& ProgramIcon() {
  static const std::vector<std::uint8_t> icon = ProgramIconSetFile();
  return icon;
}

// A text step as JSON for the script, after those before it.
void AppendTextStep(std::string& texts, const DrawStep& step) {
  if (texts.size() > 1) texts += ',';
  texts += "{\"text\":" + Quoted(step.text);
  AppendNumber(texts, "pixels", page->platform.FontPixels());
  AppendNumber(texts, "left", step.box.left);
  AppendNumber(texts, "top", step.box.top);
  AppendNumber(texts, "right", step.box.right);
  AppendNumber(texts, "bottom", step.box.bottom);
  AppendNumber(texts, "colour", HexColourOf(step.colour));
  texts += ",\"bold\":";
  texts += step.font == FontRole::Banner ? "true" : "false";
  texts += ",\"align\":\"";
  texts += AlignOf(step.align);
  texts += "\"}";
}

}  // namespace

extern "C" {

// Starts the editor at a display's scale (the page's devicePixelRatio as
// dots an inch).
EMSCRIPTEN_KEEPALIVE void dotora_use_scale(int dpi);
EMSCRIPTEN_KEEPALIVE void dotora_start(int dpi) {
  page = new Page;
  dotora_use_scale(dpi);
  StartUp(page->editor, page->platform, "");
}

// The page now lies on a display of this scale (it was zoomed, or moved).
EMSCRIPTEN_KEEPALIVE void dotora_use_scale(int dpi) {
  const DisplayScale scale = DisplayScale::ForDpi(dpi);
  page->platform.UseDisplayScale(scale);
  page->door.UseDisplayScale(scale);
  page->picture.emplace(scale);
  page->paintWhole = true;
}

EMSCRIPTEN_KEEPALIVE int dotora_width() { return page->picture->Width(); }
EMSCRIPTEN_KEEPALIVE int dotora_height() { return page->picture->Height(); }

// Points are in the canvas's own pixels; buttons 1, 2, 4 and their sums;
// shift the sum of 1 (Shift), 2 (Ctrl) and 4 (Alt).
EMSCRIPTEN_KEEPALIVE void dotora_pointer_pressed(float x, float y, int button, int shift) {
  page->door.PointerPressed({x, y}, button, shift);
}
EMSCRIPTEN_KEEPALIVE void dotora_pointer_moved(float x, float y, int held, int shift) {
  page->door.PointerMoved({x, y}, held, shift);
}
EMSCRIPTEN_KEEPALIVE void dotora_pointer_released(float x, float y, int button, int heldAfter, int shift) {
  page->door.PointerReleased({x, y}, button, heldAfter, shift);
}
EMSCRIPTEN_KEEPALIVE void dotora_pointer_lost(int shift) { page->door.PointerLost(shift); }
EMSCRIPTEN_KEEPALIVE void dotora_key_pressed(int keyCode, int shift) { page->door.KeyPressed(keyCode, shift); }
// The faces the window's texts are drawn in, first found first, as a
// JSON list.
EMSCRIPTEN_KEEPALIVE const char* dotora_font_faces() {
  page->answer = "[";
  for (const char* face : kWindowFontFaces) {
    if (page->answer.size() > 1) page->answer += ',';
    page->answer += Quoted(face);
  }
  page->answer += "]";
  return page->answer.c_str();
}
// The key colour as a CSS colour's number: the page around the window is
// the desktop the window lies on.
EMSCRIPTEN_KEEPALIVE int dotora_key_colour() { return HexColourOf(KeyColour(page->platform)); }
// Whether the editor takes a key (the others stay the browser's).
EMSCRIPTEN_KEEPALIVE int dotora_is_editor_key(int keyCode) { return IsEditorKey(keyCode) ? 1 : 0; }
// Whether a left button released at a point clicks the toolbar's Paste:
// the page reads the clipboard first.
EMSCRIPTEN_KEEPALIVE int dotora_pastes_at(float x, float y) {
  const ControlSpec* under = page->door.ControlUnder({x, y});
  return under != nullptr && under->role == ControlRole::ToolbarButton && under->index == kCmdPaste ? 1 : 0;
}

// A file the user gave the page, of `size` bytes, under its name: its path
// in the page's memory, where the script then writes its bytes
// (dotora_file_bytes); "" when the page's memory cannot hold it.
EMSCRIPTEN_KEEPALIVE const char* dotora_new_file(const char* name, int size) {
  try {
    page->answer = page->platform.AddUserFile(name, std::vector<std::uint8_t>(static_cast<std::size_t>(size)));
  } catch (const std::bad_alloc&) {
    page->answer.clear();
  }
  return page->answer.c_str();
}
EMSCRIPTEN_KEEPALIVE int dotora_takes_files_at(float x, float y) { return page->door.TakesFilesAt({x, y}) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void dotora_files_dropped(float x, float y, const char* path) {
  page->door.FilesDropped({x, y}, {path});
}

// The clipboard's picture as the script read it, before a paste: encoded
// bytes, or why it could not be read (empty bytes and reason: none).
EMSCRIPTEN_KEEPALIVE void dotora_clipboard_bytes(const std::uint8_t* bytes, int size, const char* unreadable) {
  page->platform.SetClipboardBytes(std::vector<std::uint8_t>(bytes, bytes + size), unreadable);
}
// The picture a copy put on the clipboard: its width (0: none), height and
// pixels (as image data, opaque) for the script.
EMSCRIPTEN_KEEPALIVE int dotora_copied_width() {
  const Picture* p = page->platform.CopiedPicture();
  return p ? p->width : 0;
}
EMSCRIPTEN_KEEPALIVE int dotora_copied_height() {
  const Picture* p = page->platform.CopiedPicture();
  return p ? p->height : 0;
}
EMSCRIPTEN_KEEPALIVE const std::uint32_t* dotora_copied_pixels() {
  const Picture* p = page->platform.CopiedPicture();
  if (!p) return nullptr;
  page->copied.assign(p->pixels.size(), 0);
  RgbCanvas canvas(page->copied.data(), p->width, p->height, 0xFF, ChannelOrder::RedLow);
  for (int y = 0; y < p->height; ++y)
    for (int x = 0; x < p->width; ++x) canvas.Row(y)[x] = canvas.PixelOf(p->At(x, y));
  page->platform.ForgetCopiedPicture();
  return page->copied.data();
}

// What the door asks now, as JSON ("" when nothing): a message with its
// text, caption and buttons, or a file dialog with its purpose and the
// proposed name.
EMSCRIPTEN_KEEPALIVE const char* dotora_asking() {
  const Question* q = page->door.Asking();
  if (q == nullptr) {
    page->answer.clear();
  } else if (const auto* m = std::get_if<MessageRequest>(q)) {
    page->answer = std::string("{\"kind\":\"message\",\"text\":") + Quoted(m->text) + ",\"title\":" + Quoted(m->title) +
                   ",\"buttons\":\"" + ButtonsOf(m->buttons) + "\"}";
  } else {
    const auto& f = std::get<FileQuestion>(*q);
    page->answer = std::string("{\"kind\":\"file\",\"purpose\":\"") +
                   (f.purpose == FileQuestion::Purpose::Save ? "save" : "open") +
                   "\",\"proposed\":" + Quoted(f.request.proposedName) + ",\"filter\":" + Quoted(f.request.filter) +
                   "}";
  }
  return page->answer.c_str();
}
// A message's answer: 0 OK, 1 Yes, 2 No, 3 Cancel.
EMSCRIPTEN_KEEPALIVE void dotora_answer_button(int button) {
  Answer answer;
  answer.button = static_cast<MessageAnswer>(button);
  page->door.Answered(answer);
}
// A file dialog's answer: the chosen file's path and name, or none (a null path).
EMSCRIPTEN_KEEPALIVE void dotora_answer_file(const char* path, const char* name) {
  Answer answer;
  if (path != nullptr) answer.file = FileChoice{path, name};
  page->door.Answered(answer);
}

// The files saved since last asked, as a JSON list of paths, for the
// script to write out; and a file's bytes and size.
EMSCRIPTEN_KEEPALIVE const char* dotora_take_written() {
  page->answer = "[";
  for (const std::string& path : page->platform.TakeWrittenFiles()) {
    if (page->answer.size() > 1) page->answer += ',';
    page->answer += Quoted(path);
  }
  page->answer += "]";
  return page->answer.c_str();
}
// The page lets go of its copy of a file (the user picked the file's place
// outside the page instead).
EMSCRIPTEN_KEEPALIVE void dotora_forget_file(const char* path) { page->platform.files.erase(path); }
EMSCRIPTEN_KEEPALIVE std::uint8_t* dotora_file_bytes(const char* path) {
  auto* bytes = page->platform.FileBytes(path);
  return bytes ? bytes->data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int dotora_file_size(const char* path) {
  const auto* bytes = page->platform.FileBytes(path);
  return bytes ? static_cast<int>(bytes->size()) : 0;
}

// The program's icon, every size with its transparency, for the page's tab.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* dotora_program_icon() { return ProgramIcon().data(); }
EMSCRIPTEN_KEEPALIVE int dotora_program_icon_size() { return static_cast<int>(ProgramIcon().size()); }

EMSCRIPTEN_KEEPALIVE const char* dotora_caption() {
  page->answer = WindowCaption(page->editor);
  return page->answer.c_str();
}

// Paints into the canvas's pixels (as image data, opaque) what changed
// since the last paint, as the desktop windows repaint (the whole window
// the first time and at a new scale), and keeps the texts that part
// holds, as JSON, for the script to draw over them in order. The part
// painted is dotora_painted_box(); nothing when nothing changed.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* dotora_paint() {
  WindowPicture& picture = *page->picture;
  const PixelRect changed = page->shown.TakeChanges(page->editor, page->platform);
  const DisplayBox whole{0, 0, picture.Width(), picture.Height()};
  const DisplayBox area = page->paintWhole ? whole : picture.RepaintArea(changed);
  page->painted = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, whole.right),
                   std::min(area.bottom, whole.bottom)};
  page->paintWhole = false;
  // Painted straight in the image data's order; the window's first step
  // fills every pixel, so the canvas is only sized.
  page->pixels.resize(static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()));
  RgbCanvas canvas(page->pixels.data(), picture.Width(), picture.Height(), 0xFF, ChannelOrder::RedLow);
  std::string texts = "[";
  PaintSteps(picture.Steps(page->editor, page->platform), canvas, page->painted,
             [&texts](const DrawStep& step) { AppendTextStep(texts, step); });
  page->texts = texts + "]";
  return page->pixels.data();
}
EMSCRIPTEN_KEEPALIVE const char* dotora_texts() { return page->texts.c_str(); }
// The next paint paints the whole window: the canvas lost what it showed.
EMSCRIPTEN_KEEPALIVE void dotora_repaint_whole() { page->paintWhole = true; }
// The part of the canvas the last paint painted: left, top, right, bottom.
static_assert(sizeof(DisplayBox) == 4 * sizeof(int), "the script reads the box as four numbers");
EMSCRIPTEN_KEEPALIVE const int* dotora_painted_box() { return &page->painted.left; }

}  // extern "C"
