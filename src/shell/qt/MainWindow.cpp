#include "shell/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QFontMetrics>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <future>

#include "app/Commands.h"
#include "layout/LiveControls.h"
#include "shell/qt/ArtWork.h"
#include "shell/qt/Controls.h"
#include "window/PaintSteps.h"

namespace dotora {

namespace {
Qt::Alignment AlignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// Maps Qt's keys to the key codes the core takes; 0 for keys it ignores.
int KeyCodeOf(int qtKey) {
  if (qtKey == Qt::Key_Escape) return kKeyEscape;
  if (qtKey == Qt::Key_Delete) return kKeyDelete;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kKeyA + (qtKey - Qt::Key_A);
  return 0;
}

// The window's font at a display's scale, as many pixels high as `points`
// take at its dots an inch.
QFont WindowFontAt(int points, bool bold, int dpi) {
  QFont font;
  font.setFamilies(WindowFontFamilies());
  font.setPixelSize(std::max(1, (points * dpi + 36) / 72));
  font.setBold(bold);
  // Every text of the window is its own, and each of its faces holds all
  // their characters: no other face is searched for missing ones. Where
  // none of its faces is installed the system's stand in, and fill in
  // what the one chosen lacks.
  if (WindowFaceInstalled()) font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

// Finds, measures and draws the window's label texts and the digits of
// its readouts and version once in `font`, so that this thread's font
// caches hold what its later texts need.
void ReadyFont(const QFont& font) {
  QImage scratch(1024, 48, QImage::Format_RGB32);
  QPainter painter(&scratch);
  painter.setFont(font);
  const auto draw = [&](const char* utf8) {
    painter.drawText(scratch.rect(), static_cast<int>(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine),
                     QString::fromUtf8(utf8));
  };
  for (const ControlSpec& spec : WindowLayout())
    if (spec.kind == ControlKind::Text && *spec.text != '\0') draw(spec.text);
  draw("0123456789.");
}
}  // namespace

MainWindow::MainWindow(Editor& ed, Platform& platform)
    : QWidget(nullptr), ed_(ed), platform_(platform), door_(ed, platform) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setWindowIcon(WindowIcon());
  // Every pixel is painted from the core's steps.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // Drops are offered everywhere; the front door tells where they are taken.
  setAcceptDrops(true);
  qApp->installEventFilter(this);
  FollowScale();
  StartFirstLook();
}

void MainWindow::StartFirstLook() {
  // The first look's canvas: taking its memory from the system costs as
  // much as painting it, so a third thread takes it meanwhile.
  std::future<QImage> freshCanvas = std::async(std::launch::async, [size = canvas_.size()] {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(0);
    return canvas;
  });
  firstLookGo_.emplace();
  // The thread's own font, sharing nothing with the window's: Qt keeps a
  // font's engine for the thread that last used it.
  firstLook_ = std::async(std::launch::async, [this, dpi = picture_->Scale().dpi, go = firstLookGo_->get_future(),
                                               freshCanvas = std::move(freshCanvas)]() mutable {
    ReadyFont(WindowFontAt(kWindowFontPoints, false, dpi));
    QImage canvas = freshCanvas.get();
    if (!go.get()) return;
    // Nothing else touches the window, the editor or their fonts until
    // this is done: Qt only sends the window its own events while it
    // shows it.
    if (canvas.size() == canvas_.size()) canvas_.swap(canvas);  // unless the scale changed before the window showed
    shown_.TakeChanges(ed_, platform_);                         // later changes are told against this look
    PaintCanvas(canvas_.rect());
  });
}

// A window never shown lets the thread end; its future waits for it.
MainWindow::~MainWindow() {
  if (firstLookGo_) LetFirstLookGo(false);
}

void MainWindow::LetFirstLookGo(bool paint) {
  firstLookGo_->set_value(paint);
  firstLookGo_.reset();
}

void MainWindow::FollowScale() {
  const DisplayScale scale = DisplayScale::ForDpi(qRound(kBaseDpi * devicePixelRatioF()));
  if (picture_ && picture_->Scale().dpi == scale.dpi) return;
  picture_.emplace(scale);
  canvas_ = QImage(picture_->Width(), picture_->Height(), QImage::Format_RGB32);
  paintedAhead_ = false;
  labelFont_ = WindowFontAt(kWindowFontPoints, false, scale.dpi);
  bannerFont_ = WindowFontAt(kWindowFontPoints, true, scale.dpi);
  door_.UseDisplayScale(scale);
  update();  // the new canvas is painted whole
}

qreal MainWindow::Ratio() const { return static_cast<qreal>(picture_->Scale().dpi) / kBaseDpi; }

WindowPoint MainWindow::PointOf(QPointF logical) const {
  return {static_cast<float>(logical.x() * Ratio()), static_cast<float>(logical.y() * Ratio())};
}

const QFont& MainWindow::TextFont(FontRole role) const { return role == FontRole::Banner ? bannerFont_ : labelFont_; }

int MainWindow::TextWidth(const std::string& utf8) const {
  return picture_->Scale().LayoutWidthOf(QFontMetrics(labelFont_).horizontalAdvance(QString::fromUtf8(utf8)));
}

bool MainWindow::AcceptsFilesAt(QPointF position) const { return door_.TakesFilesAt(PointOf(position)); }

void MainWindow::TellAndCaption() {
  // What the last event tells or asks the user, in modal boxes.
  AnswerWithModalDialogs(ed_.conversation, platform_);
  setWindowTitle(QString::fromStdString(WindowCaption(ed_)));
}

void MainWindow::ShowFirstLook() {
  TellAndCaption();
  if (!firstLookGo_) {  // shown before: only shown again
    show();
    return;
  }
  LetFirstLookGo(true);
  show();
  firstLook_.get();
  paintedAhead_ = true;
}

void MainWindow::SyncFromCore() {
  TellAndCaption();
  const PixelRect changed = shown_.TakeChanges(ed_, platform_);
  if (changed.Empty()) return;
  paintedAhead_ = false;
  // The display pixels to repaint, as the widget's logical pixels.
  const DisplayBox box = picture_->RepaintArea(changed);
  const qreal ratio = Ratio();
  const int left = static_cast<int>(std::floor(box.left / ratio)), top = static_cast<int>(std::floor(box.top / ratio));
  update(QRect(left, top, static_cast<int>(std::ceil(box.right / ratio)) - left,
               static_cast<int>(std::ceil(box.bottom / ratio)) - top));
}

void MainWindow::paintEvent(QPaintEvent* e) {
  FollowScale();
  const qreal ratio = Ratio();
  if (!paintedAhead_) {
    const QRect logical = e->rect();
    PaintCanvas(QRect(QPoint(static_cast<int>(std::floor(logical.left() * ratio)),
                             static_cast<int>(std::floor(logical.top() * ratio))),
                      QPoint(static_cast<int>(std::ceil((logical.right() + 1) * ratio)) - 1,
                             static_cast<int>(std::ceil((logical.bottom() + 1) * ratio)) - 1)));
  }
  paintedAhead_ = false;
  canvas_.setDevicePixelRatio(ratio);
  QPainter(this).drawImage(QPointF(0, 0), canvas_);
}

void MainWindow::PaintCanvas(const QRect& area) {
  const QRect dirty = area.intersected(canvas_.rect());
  canvas_.setDevicePixelRatio(1);
  RgbCanvas canvas(reinterpret_cast<std::uint32_t*>(canvas_.bits()), canvas_.width(), canvas_.height(), 0xFF);
  // Texts are drawn in the order of the steps, clipped to what is
  // repainted like every other step.
  QPainter text(&canvas_);
  text.setClipRect(dirty);
  PaintSteps(picture_->Steps(ed_, platform_), canvas,
             {dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1}, [&](const DrawStep& step) {
               text.setFont(TextFont(step.font));
               text.setPen(QColor(RedOf(step.colour), GreenOf(step.colour), BlueOf(step.colour)));
               text.drawText(QRect(step.box.left, step.box.top, step.box.Width(), step.box.Height()),
                             static_cast<int>(AlignmentOf(step.align) | Qt::TextSingleLine),
                             QString::fromUtf8(step.text));
             });
}

void MainWindow::BeforeModal() {
  if (door_.HoldsPointer()) door_.PointerLost(ShiftValue(QGuiApplication::keyboardModifiers()));
  SyncFromCore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every key first, whichever of its controls has the focus.
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w != nullptr && w->window() == this) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (const int code = KeyCodeOf(key->key()); code != 0) {
        door_.KeyPressed(code, ShiftValue(key->modifiers()));
        SyncFromCore();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // A toolbar button's tooltip, shown while the pointer stays over it.
  auto* help = static_cast<QHelpEvent*>(event);
  const ControlSpec* c = door_.ControlUnder(PointOf(QPointF(help->pos())));
  if (c != nullptr && *TooltipOf(*c) != '\0') {
    QToolTip::showText(help->globalPos(), QString::fromUtf8(TooltipOf(*c)), this,
                       QRect(c->left, c->top, c->width, c->height));
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void MainWindow::mousePressEvent(QMouseEvent* e) {
  door_.PointerPressed(PointOf(e->position()), ButtonValue(e->button()), ShiftValue(e->modifiers()));
  SyncFromCore();
}

void MainWindow::mouseMoveEvent(QMouseEvent* e) {
  door_.PointerMoved(PointOf(e->position()), HeldButtonsValue(e->buttons()), ShiftValue(e->modifiers()));
  SyncFromCore();
}

void MainWindow::mouseReleaseEvent(QMouseEvent* e) {
  door_.PointerReleased(PointOf(e->position()), ButtonValue(e->button()), HeldButtonsValue(e->buttons()),
                        ShiftValue(e->modifiers()));
  SyncFromCore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  // Entered anywhere; whether a drop is taken is told move by move.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasUrls() && AcceptsFilesAt(e->position())) {
    e->acceptProposedAction();
  } else {
    e->ignore();
  }
}

void MainWindow::dropEvent(QDropEvent* e) {
  if (!AcceptsFilesAt(e->position())) {
    e->ignore();
    return;
  }
  std::vector<std::string> files;
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) files.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
  e->acceptProposedAction();
  door_.FilesDropped(PointOf(e->position()), files);
  SyncFromCore();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  door_.CloseRequested();
  AnswerWithModalDialogs(ed_.conversation, platform_);
  e->accept();  // the close is never cancelled
}

}  // namespace dotora
