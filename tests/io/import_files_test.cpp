// Importing real picture files through Qt's decoders: generated in the test.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Startup.h"
#include "image/View.h"
#include "io/IconFile.h"
#include "io/Import.h"
#include "shell/qt/QtPlatform.h"

using namespace dotora;

namespace {
// The real platform with its message boxes recorded instead of shown.
class RecordingPlatform : public QtPlatform {
 public:
  std::vector<MessageRequest> messages;
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    messages.push_back(request);
    return MessageAnswer::Ok;
  }
};

QString Hex(ColourWord c) { return QString::asprintf("%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

class ImportFiles : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<RecordingPlatform> platform_;
  std::unique_ptr<Editor> ed_;

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Cell(int c, int r) const { return Hex(static_cast<ColourWord>(ed_->image.ReadPixel(c, r))); }
  void Drop(const QString& path) { OpenDroppedFile(*ed_, {path.toStdString()}); }
  void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  bool Convert(const QStringList& args) {
    QProcess p;
    p.start("convert", args);
    return p.waitForFinished(30000) && p.exitCode() == 0;
  }

 private slots:
  void init() {
    platform_ = std::make_unique<RecordingPlatform>();
    ed_ = std::make_unique<Editor>(*platform_);
    StartUp(*ed_, "");
  }

  void commonFormats_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::newRow("bmp") << "red.bmp" << "BMP";
    QTest::newRow("jpeg") << "red.jpg" << "JPG";
    QTest::newRow("png") << "red.png" << "PNG";
    QTest::newRow("gif") << "red.gif" << "";
  }

  void commonFormats() {
    QFETCH(QString, name);
    QFETCH(QString, format);
    if (format.isEmpty()) {
      QVERIFY(Convert({"-size", "20x12", "xc:#FF0000", Path(name)}));
    } else {
      QImage image(20, 12, QImage::Format_RGB32);
      image.fill(QColor(250, 5, 5));  // near red: reduced to red
      QVERIFY(image.save(Path(name), format.toLatin1(), 100));
    }
    Drop(Path(name));
    QVERIFY(platform_->messages.empty());
    QCOMPARE(Cell(0, 0), QString("FF0000"));
    QCOMPARE(Cell(31, 31), QString("FF0000"));
    QCOMPARE(QString::fromStdString(ed_->docTitle), name);
  }

  void pngWithAlphaShowsTheWindowColourWhereTransparent() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, 16, 32, QColor(0, 0, 255));
    QVERIFY(image.save(Path("alpha.png")));
    Drop(Path("alpha.png"));
    QCOMPARE(Cell(0, 5), QString("0000FF"));
    QCOMPARE(Cell(20, 5), QString("FFFFFF"));
  }

  void wideStretchIgnoresTheAspect() {
    QImage image(64, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 32, 16, Qt::black);
    QVERIFY(image.save(Path("wide.bmp")));
    Drop(Path("wide.bmp"));
    QCOMPARE(Cell(15, 31), QString("000000"));
    QCOMPARE(Cell(16, 0), QString("FFFFFF"));
  }

  void sixteenBySixteenIconBecomesTwoByTwoBlocks() {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) image.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
    QVERIFY(image.save(Path("check.ico"), "ICO"));
    Drop(Path("check.ico"));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        QCOMPARE(Cell(x, y), QString((x / 2 + y / 2) % 2 ? "000000" : "FFFFFF"));
  }

  void iconsThatGetNoMask() {
    // 48 x 48 icon written by Qt: its size rules the mask out.
    QImage big(48, 48, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    QVERIFY(big.save(Path("big.ico"), "ICO"));
    Drop(Path("big.ico"));
    QCOMPARE(Cell(0, 0), QString("FFFFFF"));
    // 256-colour 32 x 32 icon with every mask bit set: the colour count rules it out.
    QByteArray ico;
    auto put16 = [&](int v) { ico.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](int v) { put16(v & 0xFFFF); put16(v >> 16); };
    put16(0), put16(1), put16(1);
    ico.append(char(32)).append(char(32)).append(char(0)).append(char(0));
    put16(1), put16(8), put32(40 + 1024 + 1024 + 128), put32(22);
    put32(40), put32(32), put32(64), put16(1), put16(8), put32(0), put32(1024 + 128), put32(0), put32(0), put32(0), put32(0);
    for (int i = 0; i < 256; ++i) ico.append(char(0)).append(char(0)).append(char(i == 1 ? 255 : 0)).append(char(0));
    ico.append(QByteArray(1024, char(1)));  // every pixel red
    ico.append(QByteArray(128, char(0)));
    WriteBytes("256.ico", ico);
    Drop(Path("256.ico"));
    QVERIFY(platform_->messages.empty());
    QCOMPARE(Cell(0, 0), QString("FF0000"));
  }

  void ownIconRoundTripThroughQtsReader() {
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ed_->image.SetPixel(x, y, (x + 2 * y) % 5 == 0 ? kDesktopColourWord : kPaletteColourAt(x, y));
    RefreshView(*ed_);
    DrawGrid(*ed_);
    const Picture drawn = ed_->image.Snapshot();
    QVERIFY(WriteIconFile(*ed_, Path("own.ico").toStdString()).ok);
    ed_->image.Clear();
    Drop(Path("own.ico"));
    QVERIFY(platform_->messages.empty());
    QVERIFY(ed_->image.Snapshot() == drawn);
  }

  // A decompression bomb's header: a valid PNG claiming 65535 x 65535.
  void pngClaimingAHugeSizeIsRefusedUnread() {
    QByteArray ihdr = QByteArray("IHDR") + QByteArray::fromHex("0000FFFF0000FFFF0806000000");
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : ihdr) {
      crc ^= static_cast<quint8>(ch);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    QByteArray png = QByteArray::fromHex("89504E470D0A1A0A0000000D") + ihdr;
    for (int shift = 24; shift >= 0; shift -= 8) png.append(char((crc >> shift) & 0xFF));
    png.append(QByteArray::fromHex("0000000449444154") + QByteArray(8, 'x'));  // IDAT, cut short
    WriteBytes("bomb.png", png);
    Drop(Path("bomb.png"));
    QCOMPARE(platform_->messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(platform_->messages[0].text).contains("大きすぎ"));
    QCOMPARE(Cell(0, 0), QString("FFFFFF"));
  }

  void badFilesOnEveryRoadChangeNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Fixed seed: a failing row can be replayed byte for byte.
    QRandomGenerator generator(20261213);
    QByteArray random(4000, 0);
    for (char& b : random) b = char(generator.bounded(256));
    QByteArray truncatedPng;
    {
      QImage image(40, 40, QImage::Format_RGB32);
      image.fill(Qt::red);
      QBuffer buffer(&truncatedPng);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
      truncatedPng.truncate(60);
    }
    QByteArray hugePng = QByteArray::fromHex("89504E470D0A1A0A0000000D49484452FFFFFFFFFFFFFFFF0806000000");
    hugePng.append(QByteArray(100, 'x'));
    QByteArray claimsHugeBmp = QByteArray::fromHex("424D000000000000000036000000280000000000010000000100010018000000");
    claimsHugeBmp.append(QByteArray(64, 0));
    QTest::newRow("empty bmp") << "empty.bmp" << QByteArray();
    QTest::newRow("empty png") << "empty.png" << QByteArray();
    QTest::newRow("random ico") << "random.ico" << random;
    QTest::newRow("random jpg") << "random.jpg" << random;
    QTest::newRow("random png") << "random.png" << random;
    QTest::newRow("truncated png") << "cut.png" << truncatedPng;
    QTest::newRow("png header claiming 4 billion pixels") << "huge.png" << hugePng;
    QTest::newRow("bmp header claiming 65536 x 65536") << "huge.bmp" << claimsHugeBmp;
    QTest::newRow("text named gif") << "text.gif" << QByteArray("GIF? no, just text");
  }

  void badFilesOnEveryRoadChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    WriteBytes(name, bytes);
    ed_->image.SetPixel(0, 0, 0x0000FF00);
    for (int road = 0; road < 2; ++road) {
      platform_->messages.clear();
      if (road == 0) {
        Drop(Path(name));
      } else {
        ed_->commandLine = "\"" + Path(name).toStdString() + "\"";
        OpenCommandLineFile(*ed_);
      }
      QCOMPARE(platform_->messages.size(), size_t(1));
      QCOMPARE(Cell(0, 0), QString("00FF00"));
      QCOMPARE(QString::fromStdString(ed_->docTitle), QString("無題"));
    }
  }

 private:
  static ColourWord kPaletteColourAt(int x, int y) {
    static const ColourWord palette[] = {0x00000000, 0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080,
                                         0x00008080, 0x00C0C0C0, 0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00,
                                         0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF};
    return palette[(x * 7 + y) % 16];
  }
};

QTEST_MAIN(ImportFiles)
#include "import_files_test.moc"
