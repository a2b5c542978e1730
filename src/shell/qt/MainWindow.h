#pragma once
// The one window, built from the core's layout table: every control at its
// place, each of the window's events handed to the core's front door, and
// what the core changed shown again. The controls only paint: the window
// takes every pointer event itself.
#include <QWidget>
#include <vector>

#include "window/FrontDoor.h"
#include "window/ShownWindow.h"
#include "model/Editor.h"
#include "layout/WindowLayout.h"
#include "shell/qt/Controls.h"
#include "shell/qt/ViewWidget.h"

namespace dotora {

class MainWindow : public QWidget {
 public:
  explicit MainWindow(Editor& ed);
  // Shows what the core's state now says: texts, colours, frames, the view.
  void SyncFromCore();
  // Before a modal box: it takes the pointer, so a press being followed
  // ends here (its release goes to the box), and the window is shown as it is.
  void BeforeModal();
  ViewWidget* View() const { return view_; }
  // The widget standing for a control of the layout table.
  QWidget* Control(ControlRole role, int index = 0) const;
  // Whether files dragged to this window position would be opened.
  bool AcceptsFilesAt(QPointF position) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Placed {
    const ControlSpec* spec;
    QWidget* widget;
  };

  QWidget* MakeControl(const ControlSpec& spec);
  QWidget* MakeLabel(const ControlSpec& spec);
  void Show(const ControlSpec& spec, QWidget* widget);

  Editor& ed_;
  FrontDoor door_;
  ShownWindow shown_;  // what the window showed, to repaint only what changed
  std::vector<Placed> controls_;
  ViewWidget* view_ = nullptr;
};

}  // namespace dotora
