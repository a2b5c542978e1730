// An icon written by the editor decodes the same in two independent
// readers: Qt's ico plugin and Pillow.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "art/ProgramIcon.h"
#include "model/Palette.h"
#include "model/View.h"
#include "io/IconFile.h"
#include "app/Startup.h"
#include "platform/FakePlatform.h"

using namespace dotora;

class IcoInterop : public QObject {
  Q_OBJECT

 private:
  // Row 0: the 16 palette colours; a diagonal of transparent cells; the
  // rest a pattern of palette colours.
  static ColourWord Expected(int c, int r) {
    // The diagonal is tested first, so cell (0, 0) is transparent; palette colour 0 still appears
    // in row 0, at column 16. Elsewhere column 2 of row 1 gives 2 * 3 + 1 * 5 = 11.
    if (c == r) return kDesktopColourWord;
    return kPaletteColours[(r == 0 ? c : c * 3 + r * 5) % 16];
  }

  std::vector<std::uint8_t> WriteIcon() {
    FakePlatform platform;
    Editor ed;
    StartUp(ed, platform, "");
    // Giving the desktop colour as the key as well makes the diagonal cells transparent instead of
    // matching them to a palette colour.
    for (int r = 0; r < 32; ++r)
      for (int c = 0; c < 32; ++c) ed.document.image.SetPixel(c, r, IndexOfColour(Expected(c, r), kDesktopColourWord));
    return IconFileBytes(ed.document, KeyColour(platform));
  }

  // The form both readers' results are brought to before comparing: RRGGBBAA in hex, so red is
  // FF0000FF. Transparent cells become one word, because the colour beneath them does not matter.
  static QString Word(int c, int r) {
    if (c == r) return "transparent";
    const ColourWord w = Expected(c, r);
    return QString::asprintf("%02X%02X%02XFF", RedOf(w), GreenOf(w), BlueOf(w));
  }

 private slots:
  void qtReaderSeesTheCellsAndTheMask() {
    const auto bytes = WriteIcon();
    QImage image = QImage::fromData(QByteArray(reinterpret_cast<const char*>(bytes.data()), 766), "ICO");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(32, 32));
    // One known format with an alpha channel, whatever the plugin returned, so that the mask can
    // be read as alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int r = 0; r < 32; ++r) {
      for (int c = 0; c < 32; ++c) {
        const QRgb p = image.pixel(c, r);
        const QString got = qAlpha(p) == 0
                                ? "transparent"
                                : QString::asprintf("%02X%02X%02X%02X", qRed(p), qGreen(p), qBlue(p), qAlpha(p));
        QCOMPARE(got, Word(c, r));
      }
    }
  }

  // The program's icon for Windows' resources: one picture a size, each
  // the art of that size, transparent where the art is.
  void programIconHoldsEverySize() {
    const auto bytes = ProgramIconSetFile();
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ICO");
    QCOMPARE(reader.imageCount(), static_cast<int>(kProgramIconSizes.size()));
    // The reader steps through the file in stored order, so the pictures must lie in the order of
    // kProgramIconSizes as well as match in number.
    for (const int size : kProgramIconSizes) {
      const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(image.size(), QSize(size, size));
      const auto art = ProgramIconArt(size);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const char pixel = art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
          const QRgb got = image.pixel(x, y);
          if (pixel == '.') {
            QCOMPARE(qAlpha(got), 0);
          } else {
            const ColourWord want = AppIconColour(pixel);
            QCOMPARE(QString::asprintf("%02X%02X%02X%02X", qRed(got), qGreen(got), qBlue(got), qAlpha(got)),
                     QString::asprintf("%02X%02X%02XFF", RedOf(want), GreenOf(want), BlueOf(want)));
          }
        }
      // read() stays on the current picture; without this step each size would be compared with
      // the first one.
      reader.jumpToNextImage();
    }
  }

  void pillowSeesTheCellsAndTheMask() {
    if (!QFile::exists("/usr/bin/python3")) QSKIP("no /usr/bin/python3");
    const auto bytes = WriteIcon();
    QTemporaryDir dir;
    QFile file(dir.filePath("written.ico"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), 766);
    // Closing flushes the bytes to disk before the other process opens the file.
    file.close();
    QProcess python;
    python.start("/usr/bin/python3", {QFINDTESTDATA("dump_ico_pillow.py"), file.fileName()});
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    // The script's output is one line a row, with words parted by spaces. Without trimming, the
    // newline at the end would add an empty 33rd row.
    const QStringList rows = QString::fromLatin1(python.readAllStandardOutput()).trimmed().split('\n');
    QCOMPARE(rows.size(), 32);
    for (int r = 0; r < 32; ++r) {
      const QStringList words = rows[r].split(' ');
      QCOMPARE(words.size(), 32);
      for (int c = 0; c < 32; ++c) {
        // The last two digits are alpha: FFFFFF00 becomes "transparent", while FF0000FF stays as
        // it is.
        const QString got = words[c].endsWith("00") ? "transparent" : words[c];
        QCOMPARE(got, Word(c, r));
      }
    }
  }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(IcoInterop)
#include "ico_interop_test.moc"
