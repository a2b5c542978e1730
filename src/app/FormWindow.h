#pragma once
// The one window: every control at its place, each event handed to the
// core, and what the core changed shown again.
#include <QWidget>
#include <array>

#include "app/Controls.h"
#include "app/ViewWidget.h"
#include "image/Editor.h"

namespace dotora {

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Editor& ed);
  // Shows what the core's state now says: texts, colours, frames, the view.
  void SyncFromCore();
  ViewWidget* View() const { return view_; }
  // Whether files dragged to this window position would be opened.
  bool AcceptsFilesAt(QPoint position) const;

  // Toolbar positions, by index (unused indices give an empty rect).
  static QRect ToolbarButtonRect(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  void ShowHover(QWidget* button);

  Editor& ed_;
  StaticLabel* versionBand_ = nullptr;
  StaticLabel* lightBand_ = nullptr;
  StaticLabel* banner_ = nullptr;
  std::array<StaticLabel*, 2> readout_{};
  ColourBox* leftWell_ = nullptr;
  ColourBox* rightWell_ = nullptr;
  std::array<ColourBox*, kSwatchCount> swatches_{};
  ColourBox* backgroundSwatch_ = nullptr;
  ColourBox* desktopSquare_ = nullptr;
  SurfaceView* preview_ = nullptr;
  FrameShape* toolFrame_ = nullptr;
  MaskShape* hover_ = nullptr;
  ViewWidget* view_ = nullptr;
  StaticLabel* shadow_ = nullptr;
};

}  // namespace dotora
