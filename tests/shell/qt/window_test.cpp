// Widget tests of the window on the offscreen platform.
#include <QtTest>

#include "support/LayoutPoints.h"
#include "app/Commands.h"
#include "shell/qt/Controls.h"
#include "shell/qt/MainWindow.h"
#include "app/Startup.h"
#include "layout/LiveControls.h"
#include "layout/WindowLayout.h"
#include "platform/FakePlatform.h"
#include "window/WindowPicture.h"

using namespace dotora;
using dotora::test::BackgroundPoint;

namespace {
using R = ControlRole;

// A window pixel dx, dy inside a control of the layout table.
QPoint In(ControlRole role, int index, int dx, int dy) {
  const ControlSpec& c = ControlOf(role, index);
  return {c.left + dx, c.top + dy};
}
QPoint Centre(ControlRole role, int index = 0) {
  const ControlSpec& c = ControlOf(role, index);
  return {c.left + c.width / 2, c.top + c.height / 2};
}
QRect RectOf(ControlRole role, int index = 0) {
  const ControlSpec& c = ControlOf(role, index);
  return {c.left, c.top, c.width, c.height};
}
QPoint Background() {
  int x = 0, y = 0;
  BackgroundPoint(&x, &y);
  return {x, y};
}
QPoint ViewPixel(int x, int y) { return In(R::View, 0, kViewBorder + x, kViewBorder + y); }
}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    platform_ = std::make_unique<FakePlatform>();
    editor_ = std::make_unique<Editor>();
    window_ = std::make_unique<MainWindow>(*editor_, *platform_);
    StartUp(*editor_, *platform_, "");
    window_->ShowFirstLook();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() {
    window_.reset();
    editor_.reset();
    platform_.reset();
  }

  void clientAreaIsFixed() {
    QCOMPARE(window_->size(), QSize(kClientWidth, kClientHeight));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window_->windowTitle(), QString("無題 - ♪ドトラ[qumi soft♪アプリ]"));
  }

  // The first look is painted before the window's first paint; a change
  // that comes between them is painted too.
  void aChangeBeforeTheFirstPaintIsShown() {
    Editor ed;
    MainWindow w(ed, *platform_);
    StartUp(ed, *platform_, "");
    w.ShowFirstLook();
    QTest::mouseClick(&w, Qt::LeftButton, {}, Centre(R::Swatch, 12));  // red into the left well
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.Painted().pixelColor(Centre(R::LeftWell)), QColor(255, 0, 0));
    QCOMPARE(w.Painted().pixelColor(Centre(R::RightWell)), QColor(255, 255, 255));
  }

  // The window draws its texts in one of its faces without searching other
  // faces for missing characters, so that face must hold every character
  // of every text it draws: the labels, the companion's banner, the
  // version and each number a readout shows.
  void everyTextIsInTheWindowsFace() {
    if (!WindowFaceInstalled()) QSKIP("none of the window's faces is installed: other faces fill in");
    Editor companion;
    StartUp(companion, *platform_, "qmap");
    WindowPicture picture(DisplayScale::ForDpi(kBaseDpi));
    std::vector<std::pair<std::string, FontRole>> texts;
    for (const DrawStep& step : picture.Steps(companion, *platform_))
      if (step.kind == DrawStep::Kind::Text) texts.emplace_back(step.text, step.font);
    Gesture pointed;
    pointed.pointerSeen = true;
    for (int cell = 0; cell < kImageSize; ++cell) {
      pointed.pointerCell = {cell, cell};
      texts.emplace_back(ReadoutText(pointed, 0), FontRole::Label);
    }
    QVERIFY(std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.second == FontRole::Banner; }));
    for (const auto& [text, role] : texts) {
      const QFontMetrics metrics(window_->TextFont(role));
      for (const char32_t c : QString::fromStdString(text).toUcs4())
        QVERIFY2(metrics.inFontUcs4(c),
                 qPrintable(QString("U+%1 of \"%2\"").arg(c, 4, 16, QChar('0')).arg(text.c_str())));
    }
  }

  // The window is one bare widget: it paints the core's steps, and no
  // child widget stands for a control or takes the pointer from it.
  void theWindowIsOneWidget() { QVERIFY(window_->findChildren<QWidget*>().isEmpty()); }

  void controlsAtTheirPlaces_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("window background") << Background() << QColor(0xC0, 0xFF, 0xC0);
    QTest::newRow("version band") << In(R::VersionBand, 0, 600, 5) << QColor(0x40, 0x40, 0x40);
    QTest::newRow("version band widened") << In(R::VersionBand, 0, kClientWidth - 2, 40) << QColor(0x40, 0x40, 0x40);
    QTest::newRow("light band") << In(R::LightBand, 0, 200, 76) << QColor(0x80, 0xFF, 0x80);
    QTest::newRow("view cell") << ViewPixel(CellStart(0) + 2, CellStart(0) + 2) << QColor(255, 255, 255);
    QTest::newRow("view grid line") << ViewPixel(GridLineOf(1), 20) << QColor(0xE0, 0xE0, 0xE0);
    QTest::newRow("shadow band") << In(R::ShadowBand, 0, 253, 255) << QColor(0x00, 0x80, 0x80);
    QTest::newRow("left well") << Centre(R::LeftWell) << QColor(0, 0, 0);
    QTest::newRow("right well") << Centre(R::RightWell) << QColor(255, 255, 255);
    QTest::newRow("swatch 12") << Centre(R::Swatch, 12) << QColor(255, 0, 0);
    QTest::newRow("desktop square") << In(R::DesktopSquare, 0, 5, 6) << QColor(58, 110, 165);
    QTest::newRow("preview") << In(R::Preview, 0, 6, 6) << QColor(255, 255, 255);
    QTest::newRow("tool frame") << In(R::ToolButton, 0, 2, 2) << QColor(0x00, 0x80, 0x80);
  }

  void controlsAtTheirPlaces() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    const QImage shot = window_->grab().toImage();
    QCOMPARE(shot.pixelColor(point), colour);
  }

  void hoverHighlightFollowsTheButtons_data() {
    QTest::addColumn<QPoint>("over");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("toolbar Save") << Centre(R::ToolbarButton, kCmdSave) << true << RectOf(R::ToolbarButton, kCmdSave);
    QTest::newRow("toolbar manual") << In(R::ToolbarButton, kCmdManual, 16, 14) << true
                                    << RectOf(R::ToolbarButton, kCmdManual);
    QTest::newRow("tool button 5") << Centre(R::ToolButton, 5) << true << RectOf(R::ToolButton, 5);
    QTest::newRow("light band") << In(R::LightBand, 0, 200, 76) << false << QRect();
    QTest::newRow("version band") << In(R::VersionBand, 0, 600, 5) << false << QRect();
    QTest::newRow("window background") << Background() << false << QRect();
    // Controls without a move handler leave it where it was (over tool 0).
    QTest::newRow("swatch") << Centre(R::Swatch, 0) << true << RectOf(R::ToolButton, 0);
    QTest::newRow("preview") << Centre(R::Preview) << true << RectOf(R::ToolButton, 0);
    QTest::newRow("shadow band") << In(R::ShadowBand, 0, 253, 255) << true << RectOf(R::ToolButton, 0);
    QTest::newRow("view") << Centre(R::View) << true << RectOf(R::ToolButton, 0);
  }

  void hoverHighlightFollowsTheButtons() {
    QFETCH(QPoint, over);
    QFETCH(bool, shown);
    QFETCH(QRect, geometry);
    // First over a button, so that hiding can be seen too.
    Move(Centre(R::ToolButton, 0));
    QVERIFY(editor_->settings.highlightShown);
    Move(over);
    QCOMPARE(editor_->settings.highlightShown, shown);
    if (shown) {
      const ControlSpec& m = LiveControlOf(*editor_, *platform_, ControlOf(R::HoverHighlight)).spec;
      QCOMPARE(QRect(m.left, m.top, m.width, m.height), geometry);
      // The button under it shows through, tinted yellow: blue ANDed with 0x80.
      const QImage shot = window_->grab().toImage();
      const QColor face = shot.pixelColor(geometry.left() + 2, geometry.top() + geometry.height() - 3);
      QCOMPARE(face.blue() & 0x7F, 0);
    }
  }

  // The highlight ANDs what lies under it: the teal tool frame stays teal.
  void highlightOverTheChosenToolKeepsTheFrame() {
    Move(Centre(R::ToolButton, 0));
    QVERIFY(editor_->settings.highlightShown);
    const QImage shot = window_->grab().toImage();
    QCOMPARE(shot.pixelColor(In(R::ToolButton, 0, 2, 2)), QColor(0x00, 0x80, 0x80));
    QCOMPARE(shot.pixelColor(In(R::ToolButton, 0, 30, 30)), QColor(0x00, 0x80, 0x80));
  }

  void pressesOnControlsWithoutAHandlerKeepTheBoxFloating_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("floating");
    QTest::newRow("preview") << Centre(R::Preview) << true;
    QTest::newRow("desktop square") << In(R::DesktopSquare, 0, 5, 6) << true;
    QTest::newRow("left well") << Centre(R::LeftWell) << true;
    QTest::newRow("right well") << Centre(R::RightWell) << true;
    QTest::newRow("caption 背景色") << In(R::Caption, 4, 4, 4) << true;
    QTest::newRow("caption 実サイズ") << Centre(R::Caption, 0) << true;
    QTest::newRow("readout") << In(R::Readout, 0, 2, 4) << true;
    QTest::newRow("light band") << In(R::LightBand, 0, 200, 76) << true;
    QTest::newRow("version band") << In(R::VersionBand, 0, 600, 5) << true;
    QTest::newRow("shadow band") << In(R::ShadowBand, 0, 253, 255) << true;
    QTest::newRow("window background") << Background() << false;
  }

  void pressesOnControlsWithoutAHandlerKeepTheBoxFloating() {
    QFETCH(QPoint, at);
    QFETCH(bool, floating);
    KeyDown(*editor_, *platform_, 65, 2);  // Ctrl+A, then a press on the view lifts the whole image
    Click(Centre(R::View));
    QVERIFY(editor_->selection.floating.shown);
    Click(at);
    QCOMPARE(editor_->selection.floating.shown, floating);
  }

  void filesAreTakenOnlyOnTheBackgroundTheViewAndItsShadow_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("window background") << Background() << true;
    QTest::newRow("view") << Centre(R::View) << true;
    QTest::newRow("shadow band") << In(R::ShadowBand, 0, 253, 255) << true;
    QTest::newRow("preview") << Centre(R::Preview) << false;
    QTest::newRow("swatch") << Centre(R::Swatch, 0) << false;
    QTest::newRow("toolbar button") << Centre(R::ToolbarButton, kCmdSave) << false;
    QTest::newRow("light band") << In(R::LightBand, 0, 200, 76) << false;
  }

  void filesAreTakenOnlyOnTheBackgroundTheViewAndItsShadow() {
    QFETCH(QPoint, at);
    QFETCH(bool, accepted);
    QCOMPARE(window_->AcceptsFilesAt(at), accepted);
  }

  void clickHidesTheHighlight() {
    Move(Centre(R::ToolbarButton, kCmdRotate));
    QVERIFY(editor_->settings.highlightShown);
    Click(Centre(R::ToolbarButton, kCmdRotate));
    QVERIFY(!editor_->settings.highlightShown);
  }

  // A modal box opened mid-press takes the release: the press ends there,
  // and the next click reaches the control it lands on.
  void aModalBoxEndsThePress() {
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, ViewPixel(CellStart(3) + 2, CellStart(3) + 2));
    QVERIFY(editor_->gesture.hold != PointerHold::None);
    window_->BeforeModal();
    QVERIFY(editor_->gesture.hold == PointerHold::None);
    Click(Centre(R::ToolButton, 2));
    QCOMPARE(static_cast<int>(editor_->settings.tool), 2);
  }

  // A press on a button, moved off it before the release, is no click; a
  // press on the view keeps the pointer, so a drag drawn out of the window
  // ends in the view.
  void pressesAreFollowedUntilTheRelease() {
    const QPoint rotate = Centre(R::ToolbarButton, kCmdRotate);
    editor_->document.image.SetPixel(0, 0, kBlackIndex);
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, rotate);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, Background());
    QCOMPARE(editor_->document.image.At(0, 0), kBlackIndex);  // not rotated
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, rotate);
    QVERIFY(editor_->document.image.At(0, 0) != kBlackIndex);  // a click rotates
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, ViewPixel(CellStart(3) + 2, CellStart(3) + 2));
    QVERIFY(editor_->gesture.hold != PointerHold::None);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(editor_->gesture.hold == PointerHold::None);
  }

  // The desktop icons the build draws: the 32 x 32 one is the window's
  // own icon pixel for pixel, the others its pixels as blocks.
  void desktopIconsAreTheWindowIcon() {
    const QString folder = qEnvironmentVariable("DOTORA_ICON_DIR");
    if (folder.isEmpty()) QSKIP("DOTORA_ICON_DIR is not set");
    const QImage window = window_->windowIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int size : {16, 32, 48, 256}) {
      const QImage icon =
          QImage(QString("%1/%2x%2/dotora.png").arg(folder).arg(size)).convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(icon.size(), QSize(size, size));
      const QImage expected = window.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      if (size == 32 || size == 256) QCOMPARE(icon, expected);
    }
  }

  // The banner's teal text is painted only in companion mode.
  void bannerOnlyInCompanionMode() {
    const auto tealIn = [](MainWindow& w) {
      const QImage shot = w.grab().toImage();
      const ControlSpec& banner = ControlOf(R::Banner);
      int teal = 0;
      for (int y = banner.top; y < banner.top + 16; ++y)
        for (int x = banner.left; x < banner.left + banner.width; ++x) teal += shot.pixelColor(x, y) == QColor(0, 0x80, 0x80);
      return teal;
    };
    Editor companion;
    MainWindow w(companion, *platform_);
    StartUp(companion, *platform_, "qmap");
    w.SyncFromCore();
    QVERIFY(tealIn(w) > 50);
    QCOMPARE(tealIn(*window_), 0);
  }

 private:
  void Click(QPoint at) { QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at); }

  void Move(QPoint at) {
    const QPointF local(at);
    QMouseEvent move(QEvent::MouseMove, local, window_->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &move);
  }

  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<Editor> editor_;
  std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
