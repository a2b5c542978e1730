#include "support/LayoutPoints.h"
#include "behaviour/EventScript.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <sstream>

#include "layout/WindowLayout.h"
#include "support/PictureBytes.h"

namespace dotora::behaviour {

namespace {
// Raw numbers of the generator only: the same on every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // 0 .. n-1
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <typename T, std::size_t N>
  T Pick(const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

 private:
  std::mt19937 engine_;
};

constexpr std::array<int, 6> kButtons = {1, 1, 1, 2, 4, 3};
constexpr std::array<int, 13> kKeys = {kKeyEscape, kKeyDelete, kKeyA, kKeyC, kKeyV, kKeyX, kKeyZ,
                                       kKeyS,      kKeyO,      kKeyN, 16,    66,    32};
constexpr std::array<int, 12> kCommands = {kCmdUndo,   kCmdCut, kCmdCopy,   kCmdPaste,           kCmdSave,
                                           kCmdOpen,   kCmdNew, kCmdRotate, kCmdMirrorLeftRight, kCmdMirrorTopBottom,
                                           kCmdHidden, kCmdUndo};
constexpr std::array<const char*, 5> kEndings = {".png", ".bmp", ".gif", ".jpg", ".ico"};

int Modifiers(Dice& dice) { return dice.OneIn(3) ? dice.Below(8) : 0; }

// A pointer position over the view's area: mostly a cell's pixel, at times
// on a grid line, on the border, outside it, or between pixels.
void PlacePointer(Dice& dice, Event& e) {
  const auto coordinate = [&dice]() -> float {
    switch (dice.Below(10)) {
      case 0:
        return static_cast<float>(dice.Below(30) - 16);  // left of or above the view
      case 1:
        return static_cast<float>(256 + dice.Below(16));  // the border and beyond
      case 2:
        return static_cast<float>(dice.Below(256)) + 0.5f;
      default:
        return static_cast<float>(dice.Below(256));
    }
  };
  e.x = coordinate();
  e.y = coordinate();
}

// A picture of assorted colours: palette colours, the key colour, others,
// in blocks so that fills and reductions have areas to work on.
Picture RandomPicture(Dice& dice, int width, int height, ColourWord key) {
  Picture picture(width, height, kWhite);
  const int block = 1 + dice.Below(6);
  std::vector<ColourWord> colours;
  for (int y = 0; y < height; y += block) {
    for (int x = 0; x < width; x += block) {
      ColourWord c;
      switch (dice.Below(4)) {
        case 0:
          c = key;
          break;
        case 1:
          c = MakeColour(dice.Below(256), dice.Below(256), dice.Below(256));
          break;
        default:
          c = kPaletteColours[static_cast<std::size_t>(dice.Below(kPaletteSize))];
      }
      for (int dy = 0; dy < block && y + dy < height; ++dy)
        for (int dx = 0; dx < block && x + dx < width; ++dx) picture.At(x + dx, y + dy) = c;
    }
  }
  return picture;
}

// A press, moves and a release, as a drag over the view arrives; now and
// then with the buttons the release reports out of step.
void AddGesture(Dice& dice, std::vector<Event>& events) {
  Event press{Event::Kind::ViewPress};
  press.button = dice.Pick(kButtons);
  press.modifiers = Modifiers(dice);
  PlacePointer(dice, press);
  events.push_back(press);
  const int moves = dice.Below(6);
  for (int i = 0; i < moves; ++i) {
    Event move{Event::Kind::ViewMove};
    move.held = dice.OneIn(8) ? 0 : press.button;
    move.modifiers = press.modifiers;
    PlacePointer(dice, move);
    events.push_back(move);
  }
  if (dice.OneIn(10)) return;  // the button is still held
  Event release{Event::Kind::ViewRelease};
  release.button = press.button;
  release.held = dice.OneIn(10) ? dice.Pick(kButtons) : 0;
  release.modifiers = press.modifiers;
  PlacePointer(dice, release);
  events.push_back(release);
}
}  // namespace

Session MakeSession(std::uint32_t seed, FakePlatform& platform) {
  Dice dice(seed);
  Session session;
  // The pictures this session can open: decodable ones of assorted types
  // and sizes, one the decoder refuses, and a name the editor does not take.
  std::vector<std::string> paths;
  const ColourWord key = platform.desktopColour;
  for (int i = 0; i < 3; ++i) {
    const std::string path = "/p/pic" + std::to_string(i) + kEndings[static_cast<std::size_t>(dice.Below(5))];
    const int width = 1 + dice.Below(64), height = 1 + dice.Below(64);
    platform.files[path] = test::PictureBytesFor(path, width, height);
    platform.pictures[path] = RandomPicture(dice, width, height, key);
    paths.push_back(path);
  }
  platform.files["/p/broken.png"] = test::PngBytes(8, 8);
  platform.files["/p/notes.txt"] = {'h', 'i'};
  paths.push_back("/p/broken.png");
  paths.push_back("/p/notes.txt");
  paths.push_back("/p/missing.bmp");
  platform.folders.insert("/p");
  switch (dice.Below(12)) {
    case 0:
      session.commandLine = "qmap";
      break;
    case 1:
      session.commandLine = paths[0];
      break;
    default:
      break;
  }

  const int steps = 24 + dice.Below(16);
  while (static_cast<int>(session.events.size()) < steps) {
    Event e{Event::Kind::Tool};
    switch (dice.Below(20)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
        AddGesture(dice, session.events);
        continue;
      case 7:
        e.kind = Event::Kind::ViewMove;  // the pointer passes without a button
        PlacePointer(dice, e);
        e.modifiers = Modifiers(dice);
        break;
      case 8:
      case 9:
        e.kind = Event::Kind::Tool;
        e.index = dice.Below(kToolCount);
        break;
      case 10:
        e.kind = dice.OneIn(6) ? Event::Kind::BackgroundSwatch : Event::Kind::Swatch;
        e.index = dice.Below(kPaletteSize);
        e.button = dice.Pick(kButtons);
        e.modifiers = Modifiers(dice);
        e.x = static_cast<float>(dice.Below(24));
        e.y = static_cast<float>(dice.Below(24));
        break;
      case 11:
      case 12:
        e.kind = Event::Kind::Toolbar;
        e.index = dice.Pick(kCommands);
        break;
      case 13:
      case 14:
        e.kind = Event::Kind::Key;
        e.key = dice.Pick(kKeys);
        e.modifiers = dice.OneIn(2) ? kCtrlFlag : Modifiers(dice);
        break;
      case 15:
        switch (dice.Below(4)) {
          case 0:
            e.kind = Event::Kind::BackgroundPress;
            e.button = dice.Pick(kButtons);
            break;
          case 1:
            e.kind = Event::Kind::BackgroundMove;
            break;
          default: {
            e.kind = Event::Kind::OverControl;
            const auto layout = WindowLayout();
            e.index = dice.Below(static_cast<int>(layout.size()));
          }
        }
        break;
      case 16:
        e.kind = Event::Kind::Drop;
        e.path = paths[static_cast<std::size_t>(dice.Below(static_cast<int>(paths.size())))];
        break;
      case 17:
        switch (dice.Below(5)) {
          case 0:
            e.kind = Event::Kind::ClipboardClaim;
            break;
          case 1:
            e.kind = Event::Kind::ClipboardText;
            break;
          default:
            e.kind = Event::Kind::ClipboardPicture;
            e.width = 1 + dice.Below(dice.OneIn(4) ? 80 : 24);
            e.height = 1 + dice.Below(dice.OneIn(4) ? 80 : 24);
            e.seed = static_cast<int>(dice.Below(1 << 30));  // the picture's own seed
        }
        break;
      case 18:
        e.kind = Event::Kind::SaveAnswers;
        e.fileNumber = dice.Below(4);  // 0: cancel; else the file /p/out<number>.ico
        e.answer = dice.Below(3);      // Yes, No, Cancel
        break;
      default:
        e.kind = Event::Kind::ViewMove;
        PlacePointer(dice, e);
        e.held = dice.Pick(kButtons);
        break;
    }
    session.events.push_back(e);
  }
  if (dice.OneIn(4)) session.events.push_back({Event::Kind::Close});
  return session;
}

namespace {
// The window point of a point of the view's drawing area. The session's
// points around the view stand for the view's own events: while no press
// is held there, one outside the view's border is brought onto it, as
// the window only hands the view what happens over it.
WindowPoint OverTheView(const FrontDoor& door, float x, float y) {
  const ControlSpec& view = ControlOf(ControlRole::View);
  WindowPoint at{static_cast<float>(view.left + kViewBorder) + x, static_cast<float>(view.top + kViewBorder) + y};
  if (!door.HoldsPointer()) {
    at.x = std::clamp(at.x, static_cast<float>(view.left), static_cast<float>(view.left + view.width - 1));
    at.y = std::clamp(at.y, static_cast<float>(view.top), static_cast<float>(view.top + view.height - 1));
  }
  return at;
}

// A point where the window hands the pointer to this control rather than
// to one lying over it (the bands lie under the buttons); none where there
// is no such point now. A point found is kept for the next time.
std::optional<WindowPoint> PointOn(const FrontDoor& door, const ControlSpec& control) {
  static std::map<const ControlSpec*, WindowPoint> found;
  if (const auto kept = found.find(&control); kept != found.end() && door.ControlUnder(kept->second) == &control)
    return kept->second;
  for (int dy = 0; dy < control.height; ++dy) {
    const int y = control.top + (control.height / 2 + dy) % control.height;
    for (int x = control.left; x < control.left + control.width; x += 2) {
      const WindowPoint at{static_cast<float>(x), static_cast<float>(y)};
      if (door.ControlUnder(at) == &control) return found[&control] = at;
    }
  }
  return std::nullopt;
}

WindowPoint Bare() {
  int x = 0, y = 0;
  test::BackgroundPoint(&x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

// A button pressed and released at one point, as a click arrives.
void PressAndRelease(FrontDoor& door, WindowPoint at, int button) {
  door.PointerPressed(at, button, 0);
  door.PointerReleased(at, button, 0, 0);
}

// A click on a control: a press and a release at a point of it, as the
// window hands them over. While a press on the view is held, the view
// keeps the pointer and the door gives it the click; a control with no
// point the pointer can reach (the command without a button) cannot be
// clicked, and nothing happens.
void ClickOn(FrontDoor& door, ControlRole role, int index, int button) {
  const ControlSpec* control = FindControl(role, index);
  const std::optional<WindowPoint> at = control != nullptr ? PointOn(door, *control) : std::nullopt;
  if (at) PressAndRelease(door, *at, button);
}

// The point of a control the pointer passes over; the view's middle for
// the view.
std::optional<WindowPoint> HoverPoint(const FrontDoor& door, const ControlSpec& control) {
  if (control.role == ControlRole::View) return OverTheView(door, 128, 128);
  return PointOn(door, control);
}
}  // namespace

void Apply(FrontDoor& door, FakePlatform& platform, const Event& e) {
  switch (e.kind) {
    case Event::Kind::ViewPress:
      door.PointerPressed(OverTheView(door, e.x, e.y), e.button, e.modifiers);
      break;
    case Event::Kind::ViewMove:
      door.PointerMoved(OverTheView(door, e.x, e.y), e.held, e.modifiers);
      break;
    case Event::Kind::ViewRelease:
      door.PointerReleased(OverTheView(door, e.x, e.y), e.button, e.held, e.modifiers);
      break;
    case Event::Kind::Tool:
      ClickOn(door, ControlRole::ToolButton, e.index, kLeftButton);
      break;
    case Event::Kind::Swatch:
      ClickOn(door, ControlRole::Swatch, e.index, e.button);
      break;
    case Event::Kind::BackgroundSwatch:
      ClickOn(door, ControlRole::BackgroundSwatch, 0, e.button);
      break;
    case Event::Kind::Toolbar:
      ClickOn(door, ControlRole::ToolbarButton, e.index, kLeftButton);
      break;
    case Event::Kind::Key:
      door.KeyPressed(e.key, e.modifiers);
      break;
    case Event::Kind::BackgroundPress:
      PressAndRelease(door, Bare(), e.button);
      break;
    case Event::Kind::OverControl: {
      const ControlSpec& spec = WindowLayout()[static_cast<std::size_t>(e.index)];
      const std::optional<WindowPoint> at = HoverPoint(door, spec);
      if (at) door.PointerMoved(*at, 0, 0);
      break;
    }
    case Event::Kind::BackgroundMove:
      door.PointerMoved(Bare(), 0, 0);
      break;
    case Event::Kind::Drop:
      door.FilesDropped(Bare(), {e.path});  // dropped on the bare window
      break;
    case Event::Kind::ClipboardPicture: {
      Dice dice(static_cast<std::uint32_t>(e.seed));
      platform.clipboard = RandomPicture(dice, e.width, e.height, KeyColour(platform));
      platform.clipboardClaimedPixels = 0;
      platform.clipboardUnreadable.clear();
      break;
    }
    case Event::Kind::ClipboardClaim:
      platform.clipboard.reset();
      platform.clipboardClaimedPixels = 40'000'000;
      platform.clipboardUnreadable.clear();
      break;
    case Event::Kind::ClipboardText:
      platform.clipboard.reset();
      platform.clipboardClaimedPixels = 0;
      platform.clipboardUnreadable.clear();
      break;
    case Event::Kind::SaveAnswers: {
      platform.saveDialogAnswers.clear();
      platform.messageAnswers.clear();
      if (e.fileNumber == 0) {
        platform.saveDialogAnswers.push_back(std::nullopt);
      } else {
        platform.saveDialogAnswers.push_back(FakePlatform::Choice("/p/out" + std::to_string(e.fileNumber) + ".ico"));
      }
      constexpr std::array<MessageAnswer, 3> kAnswers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
      platform.messageAnswers.push_back(kAnswers[static_cast<std::size_t>(e.answer)]);
      break;
    }
    case Event::Kind::Close:
      door.CloseRequested();
      break;
  }
}

std::string Describe(const Event& e) {
  static const char* const kNames[] = {"view press",
                                       "view move",
                                       "view release",
                                       "tool",
                                       "swatch",
                                       "background swatch",
                                       "toolbar",
                                       "key",
                                       "background press",
                                       "over control",
                                       "background move",
                                       "drop",
                                       "clipboard picture",
                                       "clipboard claim",
                                       "clipboard text",
                                       "save answers",
                                       "close"};
  std::ostringstream out;
  out << kNames[static_cast<int>(e.kind)] << " button=" << e.button << " held=" << e.held << " index=" << e.index
      << " key=" << e.key << " modifiers=" << e.modifiers << " size=" << e.width << "x" << e.height
      << " seed=" << e.seed << " file=" << e.fileNumber << " answer=" << e.answer << " x=" << e.x << " y=" << e.y;
  if (!e.path.empty()) out << " " << e.path;
  return out.str();
}

}  // namespace dotora::behaviour
