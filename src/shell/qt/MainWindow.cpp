#include "shell/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

#include "app/Commands.h"
#include "layout/LiveControls.h"
#include "shell/qt/ArtWork.h"

namespace dotora {

namespace {
QColor Word(ColourWord w) { return QColor(RedOf(w), GreenOf(w), BlueOf(w)); }

void Fill(QWidget* w, ColourWord colour) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Word(colour));
  w->setPalette(pal);
}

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
WindowPoint PointOf(QPointF p) { return {static_cast<float>(p.x()), static_cast<float>(p.y())}; }

int KeyCodeOf(int qtKey) {
  if (qtKey == Qt::Key_Escape) return kKeyEscape;
  if (qtKey == Qt::Key_Delete) return kKeyDelete;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kKeyA + (qtKey - Qt::Key_A);
  return 0;
}
}  // namespace

MainWindow::MainWindow(Editor& ed) : QWidget(nullptr), ed_(ed), door_(ed) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setWindowIcon(WindowIcon());
  Fill(this, kWindowBackground);
  setMouseTracking(true);
  // Drops are offered everywhere; the front door tells where they are taken.
  setAcceptDrops(true);
  // Created from the bottom of the stacking order up: later widgets lie over earlier ones.
  const auto layout = WindowLayout();
  for (auto it = layout.rbegin(); it != layout.rend(); ++it) {
    QWidget* widget = MakeControl(*it);
    Show(*it, widget);
    controls_.push_back({&*it, widget});
  }
  qApp->installEventFilter(this);
  SyncFromCore();
}

QWidget* MainWindow::MakeControl(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::Surface:
      if (spec.role == ControlRole::View) {
        view_ = new ViewWidget(this, ed_);
        return view_;
      }
      return new PreviewView(this, ed_);
    case ControlKind::Text:
      return MakeLabel(spec);
    case ControlKind::ColourBox: {
      auto* box = new ColourBox(this, ed_.platform);
      box->SetColour(spec.background);
      return box;
    }
    case ControlKind::PictureButton:
      return new ImageButton(
          this, spec.role == ControlRole::ToolButton ? ToolButtonPixmap(spec.index) : ToolbarButtonPixmap(spec.index));
    case ControlKind::Frame:
      return new FrameShape(this, spec.foreground, spec.outlineWidth);
    case ControlKind::Mask:
      return new MaskShape(this, Word(spec.background));
  }
  return new QWidget(this);
}

QWidget* MainWindow::MakeLabel(const ControlSpec& spec) {
  auto* label = new QLabel(QString::fromUtf8(spec.text), this);
  if (spec.background != kNoColour) Fill(label, spec.background);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Word(spec.foreground));
  label->setPalette(pal);
  label->setAlignment(AlignmentOf(spec.align));
  if (spec.fontPoints > 0) {
    QFont font = label->font();
    font.setFamilies(WindowFontFamilies());
    font.setPointSize(spec.fontPoints);
    font.setBold(spec.bold);
    label->setFont(font);
  }
  return label;
}

void MainWindow::Show(const ControlSpec& spec, QWidget* widget) {
  // Places and sizes come from the core, so that both editors take the
  // pointer over the same pixels (the readout's width follows its text).
  widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
  widget->setVisible(spec.shownAtStart);
  // The window takes every pointer event itself and hands it to the front
  // door, which knows which control it is for.
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QWidget* MainWindow::Control(ControlRole role, int index) const {
  for (const Placed& c : controls_)
    if (c.spec->role == role && c.spec->index == index) return c.widget;
  return nullptr;
}

bool MainWindow::AcceptsFilesAt(QPointF position) const { return door_.TakesFilesAt(PointOf(position)); }

void MainWindow::SyncFromCore() {
  // What the last event tells or asks the user, in modal boxes.
  AnswerWithModalDialogs(ed_.conversation, ed_.platform);
  setWindowTitle(QString::fromStdString(WindowCaption(ed_)));
  const PixelRect changed = shown_.TakeChanges(ed_);
  if (changed.Empty()) return;
  const QRect area(changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top);
  for (const Placed& c : controls_) {
    QWidget* w = c.widget;
    if (c.spec->kind == ControlKind::Surface) {
      // The view and the preview repaint only the part that changed.
      const QRect part = area & w->geometry();
      if (!part.isEmpty()) w->update(part.translated(-w->pos()));
      continue;
    }
    // Setting what is already shown changes nothing on screen.
    const LiveControl live = LiveControlOf(ed_, *c.spec);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(QString::fromUtf8(live.text));
    if (auto* box = dynamic_cast<ColourBox*>(w)) box->SetColour(live.colour);
    const ControlSpec& at = live.spec;
    w->setGeometry(at.left, at.top, at.width, at.height);
    w->setVisible(live.shown);
  }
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
  const ControlSpec* c = door_.ControlUnder(PointOf(help->pos()));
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
  AnswerWithModalDialogs(ed_.conversation, ed_.platform);
  e->accept();  // the close is never cancelled
}

}  // namespace dotora
