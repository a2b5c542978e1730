// Widget tests of the window on the offscreen platform.
#include <QtTest>

#include "app/Commands.h"
#include "shell/qt/MainWindow.h"
#include "app/Startup.h"
#include "platform/FakePlatform.h"

using namespace dotora;

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    platform_ = std::make_unique<FakePlatform>();
    editor_ = std::make_unique<Editor>(*platform_);
    window_ = std::make_unique<MainWindow>(*editor_);
    StartUp(*editor_, "");
    window_->SyncFromCore();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() {
    window_.reset();
    editor_.reset();
    platform_.reset();
  }

  void clientAreaIsFixed() {
    QCOMPARE(window_->size(), QSize(798, 573));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window_->windowTitle(), QString("無題 - ♪ドトラ[qumi soft♪アプリ]"));
  }

  void controlsAtTheirPlaces_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("window background") << QPoint(700, 400) << QColor(0xC0, 0xFF, 0xC0);
    QTest::newRow("version band") << QPoint(600, 5) << QColor(0x40, 0x40, 0x40);
    QTest::newRow("light band") << QPoint(200, 140) << QColor(0x80, 0xFF, 0x80);
    QTest::newRow("view cell") << QPoint(265 + 2, 233 + 2) << QColor(255, 255, 255);
    QTest::newRow("view grid line") << QPoint(265 + 15, 233 + 20) << QColor(0xE0, 0xE0, 0xE0);
    QTest::newRow("shadow band") << QPoint(525, 495) << QColor(0x00, 0x80, 0x80);
    QTest::newRow("left well") << QPoint(270, 100) << QColor(0, 0, 0);
    QTest::newRow("right well") << QPoint(270, 124) << QColor(255, 255, 255);
    QTest::newRow("swatch 12") << QPoint(312 + 24 * 4 + 12, 112 + 12) << QColor(255, 0, 0);
    QTest::newRow("desktop square") << QPoint(565, 190) << QColor(58, 110, 165);
    QTest::newRow("preview") << QPoint(590, 214) << QColor(255, 255, 255);
    QTest::newRow("tool frame") << QPoint(10, 74) << QColor(0x00, 0x80, 0x80);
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
    QTest::newRow("toolbar Save") << QPoint(120, 40) << true << QRect(96, 16, 48, 48);
    QTest::newRow("toolbar manual") << QPoint(760, 30) << true << QRect(744, 16, 48, 48);
    QTest::newRow("tool button 5") << QPoint(100, 125) << true << QRect(88, 112, 32, 32);
    QTest::newRow("light band") << QPoint(200, 140) << false << QRect();
    QTest::newRow("version band") << QPoint(600, 5) << false << QRect();
    QTest::newRow("window background") << QPoint(700, 400) << false << QRect();
    // Controls without a move handler leave it where it was.
    QTest::newRow("swatch") << QPoint(320, 95) << true << QRect(8, 72, 32, 32);
    QTest::newRow("preview") << QPoint(590, 214) << true << QRect(8, 72, 32, 32);
    QTest::newRow("shadow band") << QPoint(525, 495) << true << QRect(8, 72, 32, 32);
    QTest::newRow("view") << QPoint(300, 300) << true << QRect(8, 72, 32, 32);
  }

  void hoverHighlightFollowsTheButtons() {
    QFETCH(QPoint, over);
    QFETCH(bool, shown);
    QFETCH(QRect, geometry);
    // First over a button, so that hiding can be seen too.
    Move(QPoint(24, 80));
    QVERIFY(editor_->hoverHighlight.visible);
    Move(over);
    QCOMPARE(editor_->hoverHighlight.visible, shown);
    if (shown) {
      const OverlayRect& m = editor_->hoverHighlight;
      QCOMPARE(QRect(m.left, m.top, m.width, m.height), geometry);
      // The button under it shows through, tinted yellow: blue ANDed with 0x80.
      const QImage shot = window_->grab().toImage();
      const QColor face = shot.pixelColor(geometry.left() + 2, geometry.top() + geometry.height() - 3);
      QCOMPARE(face.blue() & 0x7F, 0);
    }
  }

  // The highlight ANDs what lies under it: the teal tool frame stays teal.
  void highlightOverTheChosenToolKeepsTheFrame() {
    Move(QPoint(24, 80));
    QVERIFY(editor_->hoverHighlight.visible);
    const QImage shot = window_->grab().toImage();
    QCOMPARE(shot.pixelColor(10, 74), QColor(0x00, 0x80, 0x80));
    QCOMPARE(shot.pixelColor(38, 102), QColor(0x00, 0x80, 0x80));
  }

  void pressesOnControlsWithoutAHandlerKeepTheBoxFloating_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("floating");
    QTest::newRow("preview") << QPoint(590, 214) << true;
    QTest::newRow("desktop square") << QPoint(565, 190) << true;
    QTest::newRow("left well") << QPoint(270, 100) << true;
    QTest::newRow("right well") << QPoint(270, 124) << true;
    QTest::newRow("caption 背景色") << QPoint(508, 76) << true;
    QTest::newRow("caption 実サイズ") << QPoint(600, 174) << true;
    QTest::newRow("readout") << QPoint(226, 172) << true;
    QTest::newRow("light band") << QPoint(200, 140) << true;
    QTest::newRow("version band") << QPoint(600, 5) << true;
    QTest::newRow("shadow band") << QPoint(525, 495) << true;
    QTest::newRow("window background") << QPoint(700, 400) << false;
  }

  void pressesOnControlsWithoutAHandlerKeepTheBoxFloating() {
    QFETCH(QPoint, at);
    QFETCH(bool, floating);
    KeyDown(*editor_, 65, 2);  // Ctrl+A, then a press on the view lifts the whole image
    Click(QPoint(300, 300));
    QVERIFY(editor_->floatingBox.visible);
    Click(at);
    QCOMPARE(editor_->floatingBox.visible, floating);
  }

  void filesAreTakenOnlyOnTheBackgroundTheViewAndItsShadow_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("window background") << QPoint(700, 400) << true;
    QTest::newRow("view") << QPoint(300, 300) << true;
    QTest::newRow("shadow band") << QPoint(525, 495) << true;
    QTest::newRow("preview") << QPoint(590, 214) << false;
    QTest::newRow("swatch") << QPoint(320, 95) << false;
    QTest::newRow("toolbar button") << QPoint(120, 40) << false;
    QTest::newRow("light band") << QPoint(200, 140) << false;
  }

  void filesAreTakenOnlyOnTheBackgroundTheViewAndItsShadow() {
    QFETCH(QPoint, at);
    QFETCH(bool, accepted);
    QCOMPARE(window_->AcceptsFilesAt(at), accepted);
  }

  void clickHidesTheHighlight() {
    Move(QPoint(24, 80));
    QWidget* button = window_->childAt(QPoint(24, 80));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!editor_->hoverHighlight.visible);
  }

  void bannerOnlyInCompanionMode() {
    Editor companion(*platform_);
    MainWindow w(companion);
    StartUp(companion, "qmap");
    w.SyncFromCore();
    bool shown = false;
    for (auto* label : w.findChildren<QLabel*>())
      if (label->text() == "[ ♪ナビロに置くアイコン画像を作成 ]") shown = !label->isHidden();
    QVERIFY(shown);
  }

 private:
  // A click delivered as the window delivers it: to the control under the
  // point, passed on to its parents unless the control stops it.
  void Click(QPoint at) {
    QWidget* target = window_->childAt(at);
    if (target == nullptr) target = window_.get();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), at));
  }

  void Move(QPoint at) {
    QWidget* target = window_->childAt(at);
    if (target == nullptr) target = window_.get();
    const QPointF local = target->mapFrom(window_.get(), QPointF(at));
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
  }

  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<Editor> editor_;
  std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
