// The real platform's file writes on the real file system: whole or not at
// all, with a reason when they fail.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/qt/QtPlatform.h"

using namespace dotora;

class QtPlatformFiles : public QObject {
  Q_OBJECT

 private slots:
  void writeReplacesALongerFileWhole() {
    QTemporaryDir dir;
    QtPlatform platform;
    const std::string path = dir.filePath("a.ico").toStdString();
    QVERIFY(platform.WriteFileAtomically(path, std::vector<std::uint8_t>(2000, 1)).Ok());
    QVERIFY(platform.WriteFileAtomically(path, std::vector<std::uint8_t>(766, 2)).Ok());
    QCOMPARE(QFileInfo(dir.filePath("a.ico")).size(), qint64(766));
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(1));
  }

  void failuresSayWhyAndLeaveNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << "missing/a.ico";
    QTest::newRow("target is a folder") << "folder";
  }

  void failuresSayWhyAndLeaveNothing() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    QtPlatform platform;
    const WriteOutcome outcome = platform.WriteFileAtomically(dir.filePath(target).toStdString(), {1, 2, 3});
    QVERIFY(!outcome.Ok());
    QVERIFY(!TextOf(outcome).empty());
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
  }
};

QTEST_GUILESS_MAIN(QtPlatformFiles)
#include "qt_platform_test.moc"
