#pragma once
// The one window: a bare widget that hands each of its events to the core's
// front door and paints the core's drawing steps (WindowPicture) at the
// display's scale, one device pixel a display pixel, drawing their texts
// in the window's font. No child widgets: nothing of how a control looks
// is decided here.
#include <QFont>
#include <QImage>
#include <QWidget>
#include <future>
#include <optional>

#include "model/Editor.h"
#include "window/FrontDoor.h"
#include "window/ShownWindow.h"
#include "window/WindowPicture.h"

namespace dotora {

class MainWindow : public QWidget {
 public:
  MainWindow(Editor& ed, Platform& platform);
  ~MainWindow() override;
  // Shows what the core's state now says: the caption, and a repaint of
  // what changed.
  void SyncFromCore();
  // Shows the window for the first time, in the look the core's state now
  // says: what the start tells the user and the caption first, then the
  // window. Its first look is painted whole on another thread while Qt
  // shows it (which mostly waits on the display), so the first paint only
  // puts it on the screen. That thread starts with the window and readies
  // its fonts meanwhile: Qt keeps each thread's fonts apart. Called again,
  // it only shows the window.
  void ShowFirstLook();
  // Before a modal box: it takes the pointer, so a press being followed
  // ends here (its release goes to the box), and the window is shown as it is.
  void BeforeModal();
  // Whether files dragged to this window position would be opened.
  bool AcceptsFilesAt(QPointF position) const;
  // The width of a line of label text in the font the window draws it in,
  // in layout pixels.
  int TextWidth(const std::string& utf8) const;
  // The font the window draws a text step of `role` in.
  const QFont& TextFont(FontRole role) const;
  // The window as last painted, in display pixels.
  const QImage& Painted() const { return canvas_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The steps, canvas and fonts for the display's scale now (Qt's device
  // pixel ratio as dots an inch), made again when it changes.
  void FollowScale();
  // Display pixels a logical pixel of the widget: the scale the steps are
  // drawn at, which every conversion uses.
  qreal Ratio() const;
  // A point of the window's logical pixels in the display's pixels.
  WindowPoint PointOf(QPointF logical) const;
  // What the last event tells or asks the user, then the caption.
  void TellAndCaption();
  // The steps drawn into the canvas within `area`, in display pixels.
  void PaintCanvas(const QRect& area);
  // Starts the thread that paints the first look: it readies the fonts,
  // then waits for ShowFirstLook.
  void StartFirstLook();
  // Lets the first look's thread paint it (`paint`) or end, the window
  // never shown; once only.
  void LetFirstLookGo(bool paint);

  Editor& ed_;
  Platform& platform_;
  FrontDoor door_;
  ShownWindow shown_;  // what the window showed, to repaint only what changed
  std::optional<WindowPicture> picture_;
  QImage canvas_;  // the client area in display pixels
  QFont labelFont_, bannerFont_;
  std::optional<std::promise<bool>> firstLookGo_;  // until the thread is let go
  std::future<void> firstLook_;                    // the thread painting the first look
  bool paintedAhead_ = false;                      // the canvas already shows the core's state whole
};

}  // namespace dotora
