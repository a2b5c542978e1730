#include "shell/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "app/Commands.h"
#include "app/Companion.h"
#include "image/LiveControls.h"
#include "io/Import.h"
#include "shell/qt/ArtWork.h"
#include "tools/ToolChoice.h"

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
int KeyCodeOf(int qtKey) {
  if (qtKey == Qt::Key_Escape) return kKeyEscape;
  if (qtKey == Qt::Key_Delete) return kKeyDelete;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kKeyA + (qtKey - Qt::Key_A);
  return 0;
}
}  // namespace

MainWindow::MainWindow(Editor& ed) : QWidget(nullptr), ed_(ed) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setWindowIcon(WindowIcon());
  Fill(this, kWindowBackground);
  setMouseTracking(true);
  // Drops are offered everywhere; AcceptsFilesAt tells where they are taken.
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
        view_->afterEvent = [this] { SyncFromCore(); };
        return view_;
      }
      return new SurfaceView(this, ed_.document.image);
    case ControlKind::Text:
      return MakeLabel(spec);
    case ControlKind::ColourBox:
      return MakeColourBox(spec);
    case ControlKind::PictureButton:
      return MakeButton(spec);
    case ControlKind::Frame:
      return new FrameShape(this, spec.foreground, spec.outlineWidth);
    case ControlKind::Mask:
      return new MaskShape(this, Word(spec.background));
  }
  return new QWidget(this);
}

QWidget* MainWindow::MakeLabel(const ControlSpec& spec) {
  auto* label = new StaticLabel(QString::fromUtf8(spec.text), this);
  if (spec.background != kNoColour) Fill(label, spec.background);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Word(spec.foreground));
  label->setPalette(pal);
  label->setAlignment(AlignmentOf(spec.align));
  if (spec.fontPoints > 0) {
    QFont font = label->font();
    font.setFamilies({"ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic"});
    font.setPointSize(spec.fontPoints);
    font.setBold(spec.bold);
    label->setFont(font);
  }
  if (spec.events & kHandlesHover) {
    label->setMouseTracking(true);
    label->onMove = [this, &spec] {
      PointerOverControl(ed_, spec.role, spec.index);
      SyncFromCore();
    };
  }
  return label;
}

QWidget* MainWindow::MakeColourBox(const ControlSpec& spec) {
  auto* box = new ColourBox(this, ed_.platform);
  box->SetColour(spec.background);
  if (spec.role == ControlRole::Swatch) {
    const int index = spec.index;
    box->onPress = [this, index](int button, int shift, float x, float y) {
      SwatchPress(ed_, index, button, shift, x, y);
      SyncFromCore();
    };
  } else if (spec.role == ControlRole::BackgroundSwatch) {
    box->onPress = [this](int button, int shift, float x, float y) {
      BackgroundSwatchPress(ed_, button, shift, x, y);
      SyncFromCore();
    };
  }
  return box;
}

QWidget* MainWindow::MakeButton(const ControlSpec& spec) {
  const bool isTool = spec.role == ControlRole::ToolButton;
  auto* button = new ImageButton(this, isTool ? ToolButtonPixmap(spec.index) : ToolbarButtonPixmap(spec.index));
  if (*spec.text != '\0') button->setToolTip(QString::fromUtf8(spec.text));
  const int index = spec.index;
  const ControlRole role = spec.role;
  button->onClick = [this, role, index] {
    ButtonClick(ed_, role, index);
    SyncFromCore();
  };
  button->onMove = [this, &spec] {
    PointerOverControl(ed_, spec.role, spec.index);
    SyncFromCore();
  };
  return button;
}

void MainWindow::Show(const ControlSpec& spec, QWidget* widget) {
  // Places and sizes come from the core, so that both editors take the
  // pointer over the same pixels (the readout's width follows its text).
  widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
  widget->setVisible(spec.shownAtStart);
  // A control without a handler for an event swallows it: a press on the
  // preview, a well or a caption never reaches the window (which would drop
  // a floating box), and a move over one does not hide the hover highlight.
  // The shapes (tool frame, highlight) let the pointer through instead.
  if (spec.kind == ControlKind::Frame || spec.kind == ControlKind::Mask) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  } else {
    widget->setAttribute(Qt::WA_NoMousePropagation);
  }
}

QWidget* MainWindow::Control(ControlRole role, int index) const {
  for (const Placed& c : controls_)
    if (c.spec->role == role && c.spec->index == index) return c.widget;
  return nullptr;
}

bool MainWindow::AcceptsFilesAt(QPoint position) const { return TakesFilesAt(ed_, position.x(), position.y()); }

void MainWindow::SyncFromCore() {
  setWindowTitle(QString::fromStdString(WindowCaption(ed_)));
  for (const Placed& c : controls_) {
    QWidget* w = c.widget;
    if (c.spec->role == ControlRole::Preview) {
      if (!ed_.document.image.TakeDamage().Empty()) w->update();
      continue;
    }
    if (c.spec->role == ControlRole::View) continue;
    // Setting what is already shown changes nothing on screen.
    const LiveControl live = LiveControlOf(ed_, *c.spec);
    if (auto* label = dynamic_cast<StaticLabel*>(w)) label->setText(QString::fromUtf8(live.text));
    if (auto* box = dynamic_cast<ColourBox*>(w)) box->SetColour(live.colour);
    const ControlSpec& at = live.spec;
    w->setGeometry(at.left, at.top, at.width, at.height);
    w->setVisible(live.shown);
  }
  view_->SyncFromCore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every key first, whichever of its controls has the focus.
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w != nullptr && w->window() == this) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (const int code = KeyCodeOf(key->key()); code != 0) {
        KeyDown(ed_, code, ShiftValue(key->modifiers()));
        SyncFromCore();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::mousePressEvent(QMouseEvent* e) {
  BackgroundPress(ed_, ButtonValue(e->button()), ShiftValue(e->modifiers()), static_cast<float>(e->position().x()),
                  static_cast<float>(e->position().y()));
  SyncFromCore();
}

void MainWindow::mouseMoveEvent(QMouseEvent*) {
  BackgroundMove(ed_);
  SyncFromCore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  // Entered anywhere; whether a drop is taken is told move by move.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasUrls() && AcceptsFilesAt(e->position().toPoint())) {
    e->acceptProposedAction();
  } else {
    e->ignore();
  }
}

void MainWindow::dropEvent(QDropEvent* e) {
  if (!AcceptsFilesAt(e->position().toPoint())) {
    e->ignore();
    return;
  }
  std::vector<std::string> files;
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) files.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
  e->acceptProposedAction();
  OpenDroppedFile(ed_, files);
  SyncFromCore();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  CloseRequest(ed_);
  e->accept();  // the close is never cancelled
}

}  // namespace dotora
