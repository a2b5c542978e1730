/*
 * Lays out the editor's fixed-size window from absolutely placed child widgets and ties them to
 * the core. A click, handled key, hover or drop calls a core function on the shared Editor, then
 * SyncFromCore copies the editor's state back into the widgets, so no handler updates a widget by
 * itself. The constructor must finish BuildControls before its first SyncFromCore, which
 * dereferences the widget pointers unchecked. Creation order in BuildControls also decides which
 * widget lies on top and so receives the pointer.
 */
#include "app/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "app/ArtWork.h"
#include "app/Commands.h"
#include "app/Companion.h"
#include "app/Startup.h"
#include "io/Import.h"
#include "tools/ToolChoice.h"

namespace dotora {

namespace {
// `index` is the command number handed to CommandOptionClick, `left` is in window pixels, and
// `tooltip` must be UTF-8 because it is read with fromUtf8.
struct ToolbarEntry {
  int index;
  int left;
  const char* tooltip;
};
// Buttons are 48 pixels wide, so neighbours differ by 48 in `left`. The last two stand apart at
// the right, the final one ending at 744 + 48 = 792.
constexpr ToolbarEntry kToolbar[] = {
    {kCmdNew, 0, "新規"},
    {kCmdOpen, 48, "開く"},
    {kCmdSave, 96, "保存"},
    {kCmdUndo, 144, "元に戻す"},
    {kCmdCut, 192, "切り取り"},
    {kCmdCopy, 240, "コピー"},
    {kCmdPaste, 288, "貼り付け"},
    {kCmdRotate, 336, "回転"},
    {kCmdMirrorLeftRight, 384, "左右反転"},
    {kCmdMirrorTopBottom, 432, "上下反転"},
    {kCmdHomePage, 696, "qumi soft♪ホームページへアクセスします"},
    {kCmdManual, 744, "説明書"},
};

QColor Word(ColourWord w) { return QColor(RedOf(w), GreenOf(w), BlueOf(w)); }

// Qt leaves a child widget's background unpainted unless autoFillBackground is set; the palette
// colour alone would not show.
void Fill(QWidget* w, ColourWord colour) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Word(colour));
  w->setPalette(pal);
}

// The parent owns the label and deletes it, so callers may drop the returned pointer.
StaticLabel* Label(QWidget* parent, const QString& text, QRect geometry, ColourWord textColour = kBlack) {
  auto* l = new StaticLabel(text, parent);
  l->setGeometry(geometry);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Word(textColour));
  l->setPalette(pal);
  return l;
}
}  // namespace

// Looks the index up in kToolbar, the same table BuildControls walks, so positions have one
// source. Every button spans y 16 to 64, ending where the light band begins.
QRect FormWindow::ToolbarButtonRect(int index) {
  for (const auto& entry : kToolbar)
    if (entry.index == index) return QRect(entry.left, 16, 48, 48);
  return {};
}

FormWindow::FormWindow(Editor& ed) : QWidget(nullptr), ed_(ed) {
  // CustomizeWindowHint turns off the default decorations, so only the hints listed appear; there
  // is no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Children sit at fixed coordinates with no layout manager, so a resized window would not
  // rearrange them.
  setFixedSize(kClientWidth, kClientHeight);
  setWindowIcon(WindowIconPicture());
  Fill(this, 0x00C0FFC0);
  // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
  // clear the highlight on a plain hover.
  setMouseTracking(true);
  // Files dropped anywhere on the window, the view or its shadow band open.
  setAcceptDrops(true);
  BuildControls();
  // Installed on the application, not on this widget, because a key press goes to the focused
  // child first.
  qApp->installEventFilter(this);
  SyncFromCore();
}

void FormWindow::BuildControls() {
  // Created from the bottom of the stacking order up: later widgets lie over earlier ones.
  lightBand_ = Label(this, QString(), QRect(0, 64, 801, 89));
  Fill(lightBand_, 0x0080FF80);
  lightBand_->setMouseTracking(true);
  // The band does not pass mouse events on to the window, so it needs its own handler to hide the
  // highlight.
  lightBand_->onMove = [this] {
    HideHoverHighlight(ed_);
    SyncFromCore();
  };

  // The width given here is provisional: SyncFromCore replaces it with VersionBandWidth and keeps
  // the height of 64.
  versionBand_ = Label(this, QString(), QRect(0, 0, 700, 64), 0x00C0FFC0);
  Fill(versionBand_, 0x00404040);
  versionBand_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  versionBand_->setMouseTracking(true);
  versionBand_->onMove = lightBand_->onMove;

  backgroundSwatch_ = new ColourBox(this, ed_.platform);
  backgroundSwatch_->setGeometry(504, 88, 49, 49);
  backgroundSwatch_->onPress = [this](int button, int shift, float x, float y) {
    LabelHaikeiMouseDown(ed_, button, shift, x, y);
    SyncFromCore();
  };

  // Reverse index order so that each swatch lies over its right neighbour's shared column.
  for (int i = kSwatchCount - 1; i >= 0; --i) {
    auto* swatch = new ColourBox(this, ed_.platform);
    // Eight swatches to a row, 24 pixels apart but 25 wide, so neighbours share a one-pixel
    // border. Swatch 9 is column 1, row 1, at (336, 112).
    swatch->setGeometry(312 + 24 * (i % 8), 88 + 24 * (i / 8), 25, 25);
    swatch->onPress = [this, i](int button, int shift, float x, float y) {
      Label1MouseDown(ed_, i, button, shift, x, y);
      SyncFromCore();
    };
    swatches_[i] = swatch;
  }

  for (int i = 0; i < kToolCount; ++i) {
    const QPixmap picture = ToolButtonPicture(i);
    auto* button = new ImageButton(this, picture);
    button->setGeometry(ToolButtonLeft(i), ToolButtonTop(i), 32, 32);
    button->onClick = [this, i] {
      Image1Click(ed_, i);
      SyncFromCore();
    };
    button->onMove = [this, button] { ShowHover(button); };
  }

  // Same size as the view but 8 pixels further right and down, so only a strip along the view's
  // right and bottom edges stays visible.
  shadow_ = Label(this, QString(), QRect(272, 240, 258, 258));
  Fill(shadow_, 0x00808000);

  toolFrame_ = new FrameShape(this, Word(0x00808000), 5);
  toolFrame_->setGeometry(8, 72, 32, 32);

  readout_[0] = Label(this, "-", QRect(224, 168, 6, 12));
  readout_[1] = Label(this, "-", QRect(248, 168, 6, 12));

  // Created before the left well, which therefore lies over the row they share at y 112.
  rightWell_ = new ColourBox(this, ed_.platform);
  rightWell_->setGeometry(248, 112, 49, 25);
  leftWell_ = new ColourBox(this, ed_.platform);
  leftWell_->setGeometry(248, 88, 49, 25);

  Label(this, "背景色", QRect(504, 72, 44, 12))->adjustSize();
  Label(this, "選択色", QRect(252, 72, 36, 12))->adjustSize();
  Label(this, "左：", QRect(224, 96, 18, 12))->adjustSize();
  Label(this, "右：", QRect(224, 120, 18, 12))->adjustSize();
  // Not shrunk with adjustSize as the captions above are: the text is centred in the full 78
  // pixels, over the desktop square and preview below.
  Label(this, "実サイズ", QRect(561, 168, 78, 12))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  banner_ = Label(this, "*", QRect(0, 0, 703, 12), 0x00808000);
  banner_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont bannerFont = banner_->font();
  bannerFont.setFamilies({"ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic"});
  bannerFont.setPointSize(9);
  bannerFont.setBold(true);
  banner_->setFont(bannerFont);

  // These come after the version band, which covers the same area and would otherwise hide them
  // and take their clicks.
  for (const auto& entry : kToolbar) {
    const QPixmap picture = ToolbarButtonPicture(entry.index);
    auto* button = new ImageButton(this, picture);
    button->setGeometry(ToolbarButtonRect(entry.index));
    button->setToolTip(QString::fromUtf8(entry.tooltip));
    const int index = entry.index;
    button->onClick = [this, index] {
      CommandOptionClick(ed_, index);
      SyncFromCore();
    };
    button->onMove = [this, button] { ShowHover(button); };
  }

  // Created after every button so that it draws over whichever one it covers. It stays hidden
  // until ShowHover fills ShapeCMask.
  hover_ = new MaskShape(this);
  hover_->hide();

  desktopSquare_ = new ColourBox(this, ed_.platform);
  desktopSquare_->setGeometry(560, 184, 81, 81);
  desktopSquare_->SetColour(kDesktopColourWord);

  view_ = new ViewWidget(this, ed_);
  view_->setGeometry(264, 232, 258, 258);
  view_->afterEvent = [this] { SyncFromCore(); };

  // Lies inside the desktop square, so it has to be created after it.
  preview_ = new SurfaceView(this, ed_.Picture2);
  preview_->setGeometry(584, 208, 32, 32);

  // A control without a handler for an event swallows it: a press on the
  // preview, a well or a caption never reaches the window (which would drop
  // a floating box), and a move over one does not hide the hover highlight.
  // The shapes (tool frame, highlight) let the pointer through instead.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->testAttribute(Qt::WA_TransparentForMouseEvents)) control->setAttribute(Qt::WA_NoMousePropagation);
  }
}

bool FormWindow::AcceptsFilesAt(QPoint position) const {
  // Files are taken on the window's background, the view and its shadow band.
  const QWidget* under = childAt(position);
  return under == nullptr || under == view_ || under == shadow_;
}

// The buttons and hover_ are all direct children of the window, so the button's position can be
// copied into ShapeCMask unconverted.
void FormWindow::ShowHover(QWidget* button) {
  ed_.HoverIndex = 0;
  ed_.ShapeCMask = {true, button->x(), button->y(), button->width(), button->height()};
  SyncFromCore();
}

// Sets the widgets from the editor whatever the event was, so a core function need not report what
// it changed. Call it after anything that alters the editor.
void FormWindow::SyncFromCore() {
  setWindowTitle(QString::fromStdString(ed_.Caption));
  versionBand_->resize(ed_.VersionBandWidth, versionBand_->height());
  versionBand_->setText(QString::fromStdString(ed_.VersionText));
  banner_->setText(QString::fromStdString(ed_.BannerText));
  banner_->setVisible(ed_.BannerVisible);
  for (int i = 0; i < 2; ++i) {
    readout_[i]->setText(QString::fromStdString(ed_.LabelPos[i]));
    // The readout text varies in length, and the 6-pixel width from BuildControls holds just one
    // narrow character.
    readout_[i]->adjustSize();
  }
  leftWell_->SetColour(ed_.pCol);
  rightWell_->SetColour(ed_.pCol2);
  for (int i = 0; i < kSwatchCount; ++i) swatches_[i]->SetColour(ed_.Label1[i].background);
  backgroundSwatch_->SetColour(ed_.LabelHaikeiColour);
  toolFrame_->move(ed_.ShapeImg.left, ed_.ShapeImg.top);
  const OverlayRect& m = ed_.ShapeCMask;
  hover_->setGeometry(m.left, m.top, m.width, m.height);
  hover_->setVisible(m.visible);
  // The preview is repainted only when Picture2 reports a damaged area.
  if (!ed_.Picture2.TakeDamage().Empty()) preview_->update();
  view_->SyncFromCore();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every key first, whichever of its controls has the focus.
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    // The filter sees events for the whole application; this test leaves keys typed in other
    // windows, such as dialogs, alone.
    if (w != nullptr && w->window() == this) {
      auto* key = static_cast<QKeyEvent*>(event);
      int code = 0;
      // Qt's codes for Escape and Delete differ from the numbers the core takes, so they are
      // mapped. Qt's letter codes are already 65 to 90, whatever the case, so Z passes as 90.
      if (key->key() == Qt::Key_Escape) code = 27;
      else if (key->key() == Qt::Key_Delete) code = 46;
      else if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) code = key->key();
      if (code != 0) {
        FormKeyDown(ed_, code, ShiftValue(key->modifiers()));
        SyncFromCore();
        // Returning true keeps the key from the focused control; unmapped keys carry on to it as
        // usual.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Only presses on the bare background arrive here, since BuildControls stops child controls from
// passing theirs up.
void FormWindow::mousePressEvent(QMouseEvent* e) {
  FormMouseDown(ed_, ButtonValue(e->button()), ShiftValue(e->modifiers()), static_cast<float>(e->position().x()),
                static_cast<float>(e->position().y()));
  SyncFromCore();
}

void FormWindow::mouseMoveEvent(QMouseEvent*) {
  HideHoverHighlight(ed_);
  SyncFromCore();
}

// Refusing the entry would make Qt withhold the later move events, and a drag entering over a
// toolbar button could then never be dropped on the view.
void FormWindow::dragEnterEvent(QDragEnterEvent* e) {
  // Entered anywhere; whether a drop is taken is told move by move.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void FormWindow::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasUrls() && AcceptsFilesAt(e->position().toPoint())) {
    e->acceptProposedAction();
  } else {
    e->ignore();
  }
}

void FormWindow::dropEvent(QDropEvent* e) {
  if (!AcceptsFilesAt(e->position().toPoint())) {
    e->ignore();
    return;
  }
  // Web addresses and other non-local URLs are left out, so the list can be shorter than what was
  // dropped, or empty.
  std::vector<std::string> files;
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) files.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
  e->acceptProposedAction();
  OpenDroppedFile(ed_, files);
  SyncFromCore();
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // Runs while the window still exists, before Qt is allowed to close it.
  FormQueryUnload(ed_);
  e->accept();  // the close is never cancelled
}

}  // namespace dotora
