// dotora: a 32 x 32 pixel-icon editor.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "shell/qt/Controls.h"
#include "shell/qt/MainWindow.h"
#include "app/CommandLineHelp.h"
#include "app/Startup.h"
#include "art/ButtonPictures.h"
#include "layout/WindowLayout.h"
#include "shell/qt/QtPlatform.h"
#include "shell/qt/X11Companion.h"

namespace {
// For start-up timing: with DOTORA_EXIT_AFTER_FIRST_PAINT set, the program
// prints "painted" once its window has first been painted, then quits.
class FirstPaintProbe : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [] {
        std::puts("painted");
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

// The text after the program's name, as one line, taken as the user typed
// it: Qt is given only the program's name, so none of its own options (a
// file named "-style=a.png") is consumed from the arguments. The bytes
// stay as they are: a name that is not UTF-8 still names its file.
std::string CommandLineText(int argc, char* argv[]) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

// The X display the checks below reached, held until the toolkit has
// connected (see HeldDisplay).
using DisplayCheck = std::optional<dotora::x11::HeldDisplay>;

bool DisplayReachable(DisplayCheck& check) {
  if (!check) check.emplace();
  return check->Reachable();
}

// Why the window cannot be shown, said before the toolkit would stop with
// only its own advice; none when a display is there (or another Qt
// platform, such as offscreen, was asked for).
std::optional<std::string> WhyNoDisplay(DisplayCheck& check) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool wantsX = platform == nullptr || std::string(platform).rfind("xcb", 0) == 0;
  if (!wantsX) return std::nullopt;
  if (platform == nullptr && wayland != nullptr && *wayland != '\0') {
    return std::nullopt;  // a Wayland session: the toolkit chooses its platform
  }
  if (display == nullptr || *display == '\0') {
    return "dotora: no display: DISPLAY is not set; start dotora from a desktop session, or set DISPLAY to an X "
           "server (for example Xvfb)\n";
  }
  if (!DisplayReachable(check))
    return "dotora: no display: cannot connect to the X server DISPLAY=" + std::string(display) + "\n";
  return std::nullopt;
}

// Qt takes the launcher's start-up token (DESKTOP_STARTUP_ID) out of the
// environment while it connects, when the font thread may be reading the
// environment. Taking a variable out moves the ones after it; the token
// is moved to the environment's end first, so that no other variable
// moves under the reader.
void MoveStartupTokenLast() {
  const char* token = std::getenv("DESKTOP_STARTUP_ID");
  if (token == nullptr) return;
  const std::string kept = token;
  unsetenv("DESKTOP_STARTUP_ID");
  setenv("DESKTOP_STARTUP_ID", kept.c_str(), 1);
}

// As the companion's icon maker on a Wayland desktop the window runs on
// XWayland: the companion is an X11 window, and the notice names the
// sender's X window. Without an X display the editor stays on Wayland
// and says at the hand-off that the companion cannot be told.
void UseXWaylandForTheCompanion(const std::string& commandLine, DisplayCheck& check) {
  if (commandLine != dotora::kCompanionToken) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (std::getenv("QT_QPA_PLATFORM") != nullptr || wayland == nullptr || *wayland == '\0') return;
  if (DisplayReachable(check)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}
}  // namespace

int main(int argc, char* argv[]) {
  const std::string commandLine = CommandLineText(argc, argv);
  if (const auto reply = dotora::CommandLineReply(commandLine)) {
    std::fputs(reply->c_str(), stdout);
    return 0;
  }
  DisplayCheck displayCheck;
  UseXWaylandForTheCompanion(commandLine, displayCheck);
  MoveStartupTokenLast();
  // While the toolkit connects, the button pictures are drawn and the
  // font configuration is read, each on a thread of its own; the window's
  // first look waits for them if need be. (The environment is set above,
  // before any other thread runs; Qt's only change to it later moves
  // nothing, see MoveStartupTokenLast.)
  const std::jthread buttonPictures(dotora::DrawButtonPictures);
  std::jthread fontConfiguration(dotora::LoadFontConfiguration);
  if (const auto why = WhyNoDisplay(displayCheck)) {
    std::fputs(why->c_str(), stderr);
    return 1;
  }
  int qtArgc = 1;
  // The desktop entry's name: a Wayland desktop takes the window's icon
  // and its name in docks and task switchers from it.
  QGuiApplication::setDesktopFileName("dotora");
  QApplication app(qtArgc, argv);
  displayCheck.reset();  // the toolkit holds its own connection now
  // The window's font asks fontconfig which faces are installed: once it
  // has read its configuration, so that it is not read twice.
  fontConfiguration.join();
  dotora::UseWindowFont();

  // Dialog buttons and the file dialog speak Japanese, whatever the process locale.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qtTranslator);
  }

  dotora::QtPlatform platform;
  dotora::Editor editor;
  dotora::MainWindow window(editor, platform);
  platform.SetDialogParent(&window);
  platform.SetBeforeModal([&window] { window.BeforeModal(); });
  platform.SetTextMeasure([&window](const std::string& utf8) { return window.TextWidth(utf8); });
  dotora::StartUp(editor, platform, commandLine);
  if (QScreen* screen = app.primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(dotora::kClientWidth / 2, dotora::kClientHeight / 2));
  }
  FirstPaintProbe probe;
  if (qEnvironmentVariableIsSet("DOTORA_EXIT_AFTER_FIRST_PAINT")) window.installEventFilter(&probe);
  window.ShowFirstLook();
  return app.exec();
}
