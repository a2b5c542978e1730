// Importing real picture files through Qt's decoders: generated in the test.
#include <QBuffer>
#include <QElapsedTimer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "batch/IconBatch.h"
#include "app/Startup.h"
#include "model/Palette.h"
#include "model/View.h"
#include "io/IconFile.h"
#include "io/Import.h"
#include "pixels/Scaling.h"
#include "shell/decoders/JpegDecode.h"
#include "shell/decoders/PngStream.h"
#include "support/PictureBytes.h"
#include "shell/qt/QtPlatform.h"

#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <zlib.h>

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
  // A seam between judging a file and decoding it (another program
  // replacing the file in that moment).
  std::function<void()> beforeDecode;
  std::unique_ptr<OpenedPicture> OpenPictureFile(const std::string& path) override {
    auto file = QtPlatform::OpenPictureFile(path);
    if (!file) return file;
    return std::make_unique<SeamedPicture>(std::move(file), beforeDecode);
  }

 private:
  class SeamedPicture : public OpenedPicture {
   public:
    SeamedPicture(std::unique_ptr<OpenedPicture> file, std::function<void()>& beforeDecode)
        : file_(std::move(file)), beforeDecode_(beforeDecode) {}
    FileStatus Status() override { return file_->Status(); }
    std::optional<std::vector<std::uint8_t>> ReadHead(std::size_t maxBytes) override {
      return file_->ReadHead(maxBytes);
    }
    LoadedPicture Decode(const PictureRequest& request) override {
      if (beforeDecode_) beforeDecode_();
      return file_->Decode(request);
    }

   private:
    std::unique_ptr<OpenedPicture> file_;
    std::function<void()>& beforeDecode_;
  };
};

// Reads a whole file through the platform, as the import does.
LoadedPicture DecodeFile(QtPlatform& platform, const QString& path, const PictureRequest& request) {
  auto file = platform.OpenPictureFile(path.toStdString());
  if (!file) return {};
  return file->Decode(request);
}

QString Hex(ColourWord c) { return QString::asprintf("%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c)); }

// A chunk of a PNG file with its length and checksum.
QByteArray PngChunk(const QByteArray& kind, const QByteArray& data) {
  QByteArray out;
  for (int i = 3; i >= 0; --i) out.append(static_cast<char>((data.size() >> (8 * i)) & 0xFF));
  const QByteArray body = kind + data;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  out += body;
  for (int i = 3; i >= 0; --i) out.append(static_cast<char>((crc >> (8 * i)) & 0xFF));
  return out;
}

QByteArray RedPng() {
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  return png;
}

// A 16-bit RGB PNG with a transparent colour key (tRNS), written by libpng:
// stripes of the key colour and of colours that differ from it only in the
// low byte, which a reader that handles the key in 8 bits confuses.
QByteArray SixteenBitKeyedPng(int width, int height) {
  QByteArray out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        static_cast<QByteArray*>(png_get_io_ptr(p))
            ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color_16 key{0, 0x1234, 0x5678, 0x9ABC, 0};
  png_set_tRNS(png, info, nullptr, 0, &key);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 6);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool keyed = (x / 2 + y / 2) % 2 == 0;
      const std::uint16_t c[3] = {0x1234, 0x5678, static_cast<std::uint16_t>(keyed ? 0x9ABC : 0x9A00)};
      for (int k = 0; k < 3; ++k) {
        row[static_cast<std::size_t>(x * 6 + 2 * k)] = static_cast<png_byte>(c[k] >> 8);
        row[static_cast<std::size_t>(x * 6 + 2 * k + 1)] = static_cast<png_byte>(c[k] & 0xFF);
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// An icon file whose one image is the given PNG.
QByteArray IconHolding(const QByteArray& png, int side) {
  QByteArray ico("\0\0\1\0\1\0", 6);
  const auto put = [&ico](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) ico.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  put(static_cast<std::uint32_t>(side), 1), put(static_cast<std::uint32_t>(side), 1), put(0, 2), put(1, 2), put(32, 2);
  put(static_cast<std::uint32_t>(png.size()), 4), put(22, 4);
  return ico + png;
}
}  // namespace

// The first cell of two pictures whose channels are more than `tolerance`
// apart, said as a test failure would say it; empty when none is.
QString FirstCellApart(const Picture& got, const Picture& expected, int tolerance) {
  for (std::size_t i = 0; i < got.pixels.size(); ++i) {
    const ColourWord a = got.pixels[i], e = expected.pixels[i];
    if (std::abs(RedOf(a) - RedOf(e)) > tolerance || std::abs(GreenOf(a) - GreenOf(e)) > tolerance ||
        std::abs(BlueOf(a) - BlueOf(e)) > tolerance)
      return QString("cell %1: %2 against %3").arg(i).arg(RedOf(a)).arg(RedOf(e));
  }
  return {};
}

class ImportFiles : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<RecordingPlatform> platform_;
  std::unique_ptr<Editor> ed_;

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Cell(int c, int r) const {
    return Hex(static_cast<ColourWord>(ed_->document.image.ReadPixel(c, r, KeyColour(*platform_))));
  }
  // A drop, and what it tells the user answered as the window does.
  void Drop(const QString& path) {
    OpenDroppedFile(*ed_, *platform_, {path.toStdString()});
    AnswerWithModalDialogs(ed_->conversation, *platform_);
  }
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
  // dotora-ico's icon of a picture is, byte for byte, the one the window
  // saves after the picture is dropped on it, for every form of picture.
  void theBatchConverterMakesTheWindowsIcon_data() {
    QTest::addColumn<QStringList>("make");  // convert's arguments, the file last
    // The table the Windows converter's run shares.
    QFile table(QStringLiteral(DOTORA_BATCH_PICTURES));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
      const QString line = QString::fromUtf8(table.readLine()).trimmed();
      if (line.isEmpty() || line.startsWith('#')) continue;
      const QStringList nameAndArguments = line.split('\t');
      QTest::newRow(nameAndArguments[0].toUtf8().constData()) << nameAndArguments[1].split(' ');
    }
  }

  void theBatchConverterMakesTheWindowsIcon() {
    QFETCH(QStringList, make);
    // The last argument is the file's name, after a format prefix ("PNG48:") if any.
    const QString last = make.takeLast();
    const qsizetype colon = last.indexOf(':');
    const QString name = last.mid(colon + 1);
    QVERIFY(Convert(make << last.left(colon + 1) + Path(name)));
    const std::string picture = Path(name).toStdString();
    Drop(Path(name));
    QVERIFY2(platform_->messages.empty(), platform_->messages.empty() ? "" : platform_->messages[0].text.c_str());
    const std::vector<std::uint8_t> saved = IconFileBytes(ed_->document, KeyColour(*platform_));

    Editor batch;
    const std::string icon = Path("batch.ico").toStdString();
    const Conversion done = ConvertToIcon(batch, *platform_, picture, icon, true);
    QVERIFY2(done.Ok(), TextOf(done).c_str());
    QFile written(Path("batch.ico"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QCOMPARE(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), saved);
  }

  void init() {
    platform_ = std::make_unique<RecordingPlatform>();
    ed_ = std::make_unique<Editor>();
    StartUp(*ed_, *platform_, "");
  }

  void commonFormats_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::newRow("bmp") << "red.bmp"
                         << "BMP";
    QTest::newRow("jpeg") << "red.jpg"
                          << "JPG";
    QTest::newRow("png") << "red.png"
                         << "PNG";
    QTest::newRow("gif") << "red.gif"
                         << "";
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
    QCOMPARE(QString::fromStdString(ed_->document.title), name);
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
      for (int x = 0; x < 32; ++x) QCOMPARE(Cell(x, y), QString((x / 2 + y / 2) % 2 ? "000000" : "FFFFFF"));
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
    auto put32 = [&](int v) {
      put16(v & 0xFFFF);
      put16(v >> 16);
    };
    put16(0), put16(1), put16(1);
    ico.append(char(32)).append(char(32)).append(char(0)).append(char(0));
    put16(1), put16(8), put32(40 + 1024 + 1024 + 128), put32(22);
    put32(40), put32(32), put32(64), put16(1), put16(8), put32(0), put32(1024 + 128), put32(0), put32(0), put32(0),
        put32(0);
    for (int i = 0; i < 256; ++i) ico.append(char(0)).append(char(0)).append(char(i == 1 ? 255 : 0)).append(char(0));
    ico.append(QByteArray(1024, char(1)));  // every pixel red
    ico.append(QByteArray(128, char(0)));
    WriteBytes("256.ico", ico);
    Drop(Path("256.ico"));
    QVERIFY(platform_->messages.empty());
    QCOMPARE(Cell(0, 0), QString("FF0000"));
  }

  void ownIconRoundTripsThroughTheImport() {
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ed_->document.image.SetPixel(x, y, IndexOfColour((x + 2 * y) % 5 == 0 ? kDesktopColourWord : kPaletteColourAt(x, y), kDesktopColourWord));
    const IndexedPicture drawn = ed_->document.image.Snapshot();
    QVERIFY(WriteIconFile(ed_->document, *platform_, Path("own.ico").toStdString()).Ok());
    ed_->document.image.Clear();
    Drop(Path("own.ico"));
    QVERIFY(platform_->messages.empty());
    QVERIFY(ed_->document.image.Snapshot() == drawn);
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

  // The streamed PNG import gives exactly what a whole decode, the
  // painter's compositing over the window colour and the stretch give.
  void streamedPngEqualsAWholeDecode_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("convert");  // empty: written by Qt below
    QTest::addColumn<int>("format");
    const QStringList none;
    QTest::newRow("rgb 8") << "rgb8.png" << none << int(QImage::Format_RGB32);
    QTest::newRow("rgba 8, every alpha") << "rgba8.png" << none << int(QImage::Format_ARGB32);
    QTest::newRow("grey 8") << "grey8.png" << none << int(QImage::Format_Grayscale8);
    QTest::newRow("grey 16") << "grey16.png" << none << int(QImage::Format_Grayscale16);
    QTest::newRow("rgb 16") << "rgb16.png" << none << int(QImage::Format_RGBX64);
    QTest::newRow("rgba 16") << "rgba16.png" << none << int(QImage::Format_RGBA64);
    QTest::newRow("palette with alpha") << "palette.png" << none << int(QImage::Format_Indexed8);
    QTest::newRow("interlaced rgba") << "interlaced.png"
                                     << QStringList{"-interlace", "PNG", "-define", "png:color-type=6"} << 0;
    QTest::newRow("interlaced grey 1 bit")
        << "interlaced1.png" << QStringList{"-interlace", "PNG", "-monochrome", "-define", "png:bit-depth=1"} << 0;
  }

  void streamedPngEqualsAWholeDecode() {
    QFETCH(QString, name);
    QFETCH(QStringList, convert);
    QFETCH(int, format);
    QImage source(75, 41, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x)
        source.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y) % 256, (x * 7 + y * 11) % 256));
    if (convert.isEmpty()) {
      QImage image = source.convertToFormat(QImage::Format(format));
      if (format == QImage::Format_Indexed8) {
        image = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
      }
      // 16-bit levels of every kind, not only 8-bit ones widened.
      auto level = [](int x, int y, int k) { return (x * 7919 + y * 104729 + k * 31337) % 65536; };
      if (format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64) {
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            reinterpret_cast<QRgba64*>(image.scanLine(y))[x] =
                QRgba64::fromRgba64(level(x, y, 0), level(x, y, 1), level(x, y, 2),
                                    format == QImage::Format_RGBA64 ? level(x, y, 3) : 65535);
      }
      if (format == QImage::Format_Grayscale16) {
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            reinterpret_cast<quint16*>(image.scanLine(y))[x] = static_cast<quint16>(level(x, y, 0));
      }
      QVERIFY(image.save(Path(name), "PNG"));
    } else {
      QVERIFY(source.save(Path("source.png")));
      QVERIFY(Convert(QStringList{Path("source.png")} + convert + QStringList{Path(name)}));
    }
    // The whole decode, laid over white as the painter does.
    const QImage whole(Path(name));
    QVERIFY(!whole.isNull());
    QImage flat(whole.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, whole);
    Picture decoded(flat.width(), flat.height(), kWhite);
    for (int y = 0; y < flat.height(); ++y)
      for (int x = 0; x < flat.width(); ++x) {
        const QRgb c = flat.pixel(x, y);
        decoded.At(x, y) = MakeColour(qRed(c), qGreen(c), qBlue(c));
      }
    const Picture expected = ScaleAreaAverage(decoded, 32, 32);
    PictureRequest request;
    request.cropWidth = whole.width();
    request.cropHeight = whole.height();
    const LoadedPicture streamed = DecodeFile(*platform_, Path(name), request);
    QCOMPARE(int(streamed.status), int(LoadedPicture::Status::Ok));
    QCOMPARE(std::make_pair(streamed.picture.width, streamed.picture.height), std::make_pair(32, 32));
    for (int i = 0; i < 32 * 32; ++i) {
      if (streamed.picture.pixels[i] != expected.pixels[i]) {
        QFAIL(qPrintable(QString("pixel %1: %2, a whole decode gives %3")
                             .arg(i)
                             .arg(Hex(streamed.picture.pixels[i]))
                             .arg(Hex(expected.pixels[i]))));
      }
    }
  }

  // A crop wider and taller than the picture the decoder finds (the file
  // changed after its header was read) takes the picture as it is.
  void streamedPngCropNeverReachesPastThePicture() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QVERIFY(image.save(Path("small.png")));
    PictureRequest fits, tooLarge;
    fits.background = tooLarge.background = kWhite;
    fits.cropWidth = fits.cropHeight = 4;
    tooLarge.cropWidth = 4000;
    tooLarge.cropHeight = 3000;
    const LoadedPicture expected = DecodeFile(*platform_, Path("small.png"), fits);
    const LoadedPicture clamped = DecodeFile(*platform_, Path("small.png"), tooLarge);
    QCOMPARE(int(clamped.status), int(LoadedPicture::Status::Ok));
    QVERIFY(clamped.picture == expected.picture);
  }

  // Damaged PNGs: a message and no change, never a partial picture.
  void damagedPngsAreRefused_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("checksum error in the middle") << "crc";
    QTest::newRow("rows shorter than the header says") << "short";
    QTest::newRow("interlaced and cut short") << "interlaced-cut";
    QTest::newRow("zlib bomb in a small header") << "bomb";
  }

  void damagedPngsAreRefused() {
    QFETCH(QString, damage);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    if (damage == "interlaced-cut") {
      QVERIFY(image.save(Path("plain.png")));
      QVERIFY(Convert({Path("plain.png"), "-interlace", "PNG", Path("i.png")}));
      QFile f(Path("i.png"));
      QVERIFY(f.open(QIODevice::ReadOnly));
      png = f.readAll();
      png.truncate(png.size() / 2);
    } else if (damage == "bomb") {
      // A 2000 x 2000 header whose IDAT inflates far past what the rows need.
      QByteArray zeros(50 * 1024 * 1024, 0);
      png = PngWithIdat(2000, 2000, qCompress(zeros).mid(4));
    } else {
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG", 0);
      const int idat = png.indexOf("IDAT");
      if (damage == "crc") png[idat + 40] = char(png[idat + 40] ^ 0x55);
      if (damage == "short") png = PngWithIdat(300, 400, png.mid(idat + 4, png.indexOf("IEND") - idat - 12));
    }
    WriteBytes("damaged.png", png);
    ed_->document.image.SetPixel(0, 0, IndexOfColour(0x0000FF00, kDesktopColourWord));
    Drop(Path("damaged.png"));
    QCOMPARE(platform_->messages.size(), size_t(1));
    QCOMPARE(Cell(0, 0), QString("00FF00"));
    QCOMPARE(QString::fromStdString(ed_->document.title), QString("無題"));
  }

  // Only regular files are pictures: a named pipe is refused at once.
  void aNamedPipeIsRefusedWithoutWaiting() {
    const QString fifo = Path("pipe.png");
    QVERIFY(mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
    Drop(fifo);
    QCOMPARE(platform_->messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(platform_->messages[0].text).contains("通常のファイルではありません"));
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
    ed_->document.image.SetPixel(0, 0, IndexOfColour(0x0000FF00, kDesktopColourWord));
    for (int road = 0; road < 2; ++road) {
      platform_->messages.clear();
      if (road == 0) {
        Drop(Path(name));
      } else {
        ed_->settings.commandLine = "\"" + Path(name).toStdString() + "\"";
        OpenCommandLineFile(*ed_, *platform_);
        AnswerWithModalDialogs(ed_->conversation, *platform_);
      }
      QCOMPARE(platform_->messages.size(), size_t(1));
      QCOMPARE(Cell(0, 0), QString("00FF00"));
      QCOMPARE(QString::fromStdString(ed_->document.title), QString("無題"));
    }
  }

 private:
  // A PNG of the given header size with the given compressed data.
  static QByteArray PngWithIdat(int width, int height, const QByteArray& idat) {
    auto chunk = [](const QByteArray& type, const QByteArray& data) {
      QByteArray out;
      const quint32 length = static_cast<quint32>(data.size());
      for (int shift = 24; shift >= 0; shift -= 8) out.append(char((length >> shift) & 0xFF));
      const QByteArray body = type + data;
      quint32 crc = 0xFFFFFFFFu;
      for (char ch : body) {
        crc ^= static_cast<quint8>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
      }
      crc ^= 0xFFFFFFFFu;
      out.append(body);
      for (int shift = 24; shift >= 0; shift -= 8) out.append(char((crc >> shift) & 0xFF));
      return out;
    };
    QByteArray header;
    for (int v : {width, height})
      for (int shift = 24; shift >= 0; shift -= 8) header.append(char((v >> shift) & 0xFF));
    header.append(QByteArray::fromHex("0802000000"));
    return QByteArray::fromHex("89504E470D0A1A0A") + chunk("IHDR", header) + chunk("IDAT", idat) +
           chunk("IEND", QByteArray());
  }

  static ColourWord kPaletteColourAt(int x, int y) {
    static const ColourWord palette[] = {0x00000000, 0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080,
                                         0x00008080, 0x00C0C0C0, 0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00,
                                         0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF};
    return palette[(x * 7 + y) % 16];
  }

 private slots:
  // A file changed between judging and decoding, by one claiming another
  // size (a PNG of 1,000,000 x 20,000, a JPEG of 60,000 square). Put in the
  // name's place (a new file renamed over it), it changes nothing: the
  // import decodes the file it judged, through the descriptor it opened.
  // Rewritten in place, it is refused at once, its new size never decoded.
  void aFileChangedAfterJudgingIsNeverDecoded_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("png renamed over") << "swapped.png" << false;
    QTest::newRow("png rewritten") << "swapped.png" << true;
    QTest::newRow("jpeg renamed over") << "swapped.jpg" << false;
    QTest::newRow("jpeg rewritten") << "swapped.jpg" << true;
  }

  void aFileChangedAfterJudgingIsNeverDecoded() {
    QFETCH(QString, name);
    QFETCH(bool, inPlace);
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(Path(name)));
    QByteArray big;
    if (name.endsWith(".png")) {
      QByteArray header("IHDR");
      for (const quint32 v : {1000000u, 20000u})
        for (int i = 3; i >= 0; --i) header.append(static_cast<char>((v >> (8 * i)) & 0xFF));
      header.append(QByteArray("\x08\x02\0\0\0", 5));
      quint32 crc = 0xFFFFFFFFu;  // the chunk's CRC-32, so libpng reads on to the size
      for (const char c : header) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
      }
      crc ^= 0xFFFFFFFFu;
      big = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12) + header;
      for (int i = 3; i >= 0; --i) big.append(static_cast<char>((crc >> (8 * i)) & 0xFF));
    } else {
      QFile f(Path(name));
      QVERIFY(f.open(QIODevice::ReadOnly));
      big = f.readAll();
      const qsizetype frame = big.indexOf(QByteArray("\xFF\xC0", 2));
      QVERIFY(frame > 0);
      big[frame + 5] = static_cast<char>(0xEA), big[frame + 6] = 0x60;  // height 60,000
      big[frame + 7] = static_cast<char>(0xEA), big[frame + 8] = 0x60;  // width 60,000
    }
    platform_->beforeDecode = [&] {
      if (inPlace) {
        WriteBytes(name, big);
      } else {
        WriteBytes("replacement", big);
        QVERIFY(::rename(Path("replacement").toLocal8Bit().constData(), Path(name).toLocal8Bit().constData()) == 0);
      }
    };
    Drop(Path(name));
    platform_->beforeDecode = nullptr;
    if (inPlace) {
      QCOMPARE(platform_->messages.size(), size_t(1));
      QVERIFY2(QString::fromStdString(platform_->messages[0].text).contains("ファイルが変わりました"),
               platform_->messages[0].text.c_str());
      QVERIFY(!QString::fromStdString(WindowCaption(*ed_)).startsWith(name));
    } else {
      QVERIFY2(platform_->messages.empty(), platform_->messages.empty() ? "" : platform_->messages[0].text.c_str());
      QVERIFY(QString::fromStdString(WindowCaption(*ed_)).startsWith(name));
      QCOMPARE(Cell(16, 16), QString("FF0000"));
    }
  }

  // A GIF, bitmap or icon is decoded from the bytes that were judged: cut
  // to a third, or rewritten in place with a header claiming 8000 x 8000,
  // after judging, it still opens as judged.
  void aPictureDecodedWholeIsTheBytesJudged_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    for (const char* name : {"red.bmp", "red.gif", "red.ico"}) {
      QTest::addRow("%s cut", name) << QString(name) << true;
      QTest::addRow("%s rewritten", name) << QString(name) << false;
    }
  }

  void aPictureDecodedWholeIsTheBytesJudged() {
    QFETCH(QString, name);
    QFETCH(bool, cut);
    if (!Convert({"-size", "40x40", "xc:#FF0000", Path(name)})) QSKIP("no ImageMagick");
    QFile f(Path(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray judged = f.readAll();
    f.close();
    QByteArray later = judged.left(judged.size() / 3);
    if (!cut) {
      later = judged;
      // The width and height of each type's first header, 8000 each.
      const QByteArray wide =
          name.endsWith(".gif") ? QByteArray("\x40\x1F\x40\x1F", 4) : QByteArray("\x40\x1F\0\0\x40\x1F\0\0", 8);
      const int at = name.endsWith(".bmp") ? 18 : name.endsWith(".gif") ? 6 : 22 + 4;
      later.replace(at, wide.size(), wide);
    }
    platform_->beforeDecode = [&] { WriteBytes(name, later); };
    Drop(Path(name));
    platform_->beforeDecode = nullptr;
    QVERIFY2(platform_->messages.empty(), platform_->messages.empty() ? "" : platform_->messages[0].text.c_str());
    for (const int row : {0, 16, 31}) QCOMPARE(Cell(16, row), QString("FF0000"));
  }

  // Text, colour profiles and other chunks the picture does not need are
  // skipped unread: a comment inflating to 9 MB (over libpng's limit for
  // one chunk) and a damaged colour profile change nothing.
  void pngChunksBesideThePixelsAreSkipped() {
    QByteArray png = RedPng();
    const QByteArray text(9'000'000, 'a');
    QByteArray packed(static_cast<qsizetype>(compressBound(static_cast<uLong>(text.size()))), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    QCOMPARE(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                       reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9),
             Z_OK);
    packed.resize(static_cast<qsizetype>(packedSize));
    const QByteArray extra = PngChunk("zTXt", QByteArray("Comment\0\0", 9) + packed) +
                             PngChunk("iCCP", QByteArray("profile\0\0garbage", 17));
    png.insert(8 + 25, extra);  // after the header chunk
    WriteBytes("commented.png", png);
    Drop(Path("commented.png"));
    QVERIFY2(platform_->messages.empty(), platform_->messages.empty() ? "" : platform_->messages[0].text.c_str());
    QCOMPARE(Cell(16, 16), QString("FF0000"));
  }

  // More than 64 MB beside the image data (here a chunk held as a hole in
  // a sparse file) is refused before it is all read, with the reason.
  void pngWithTooMuchBesideTheImageIsRefused() {
    const QByteArray png = RedPng();
    QFile f(Path("padded.png"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(png.left(8 + 25));
    f.write(QByteArray("\x04\x10\0\0abCd", 8));  // 65 MB of zeros follow
    f.seek(f.pos() + 65 * 1024 * 1024);
    f.write(QByteArray(4, '\0'));  // a checksum libpng never reaches
    f.write(png.mid(8 + 25));
    f.close();
    Drop(Path("padded.png"));
    QCOMPARE(platform_->messages.size(), size_t(1));
    QVERIFY2(QString::fromStdString(platform_->messages[0].text).contains("64 MB"),
             platform_->messages[0].text.c_str());
  }

  // Image data is bounded by what the rows can need: a picture whose
  // stream comes one byte a chunk, or padded with empty chunks, is refused
  // once past the bound, before the rest is read; real files that split
  // their stream into small chunks still open.
  void pngImageDataBeyondTheRowsIsRefused_data() {
    QTest::addColumn<int>("bytesPerChunk");
    QTest::addColumn<int>("emptyChunksAfter");
    QTest::addColumn<bool>("opens");
    QTest::newRow("one chunk") << 0 << 0 << true;
    QTest::newRow("100-byte chunks") << 100 << 0 << true;
    QTest::newRow("1-byte chunks") << 1 << 0 << true;
    QTest::newRow("then 100,000 empty chunks") << 0 << 100'000 << false;
    QTest::newRow("1-byte chunks, then 100,000 empty ones") << 1 << 100'000 << false;
  }
  void pngImageDataBeyondTheRowsIsRefused() {
    QFETCH(int, bytesPerChunk);
    QFETCH(int, emptyChunksAfter);
    QFETCH(bool, opens);
    // A 64 x 64 picture of noise, so its stream is a few kilobytes.
    const int side = 64;
    QByteArray rows;
    QRandomGenerator noise(7);
    for (int y = 0; y < side; ++y) {
      rows.append('\0');
      for (int x = 0; x < side * 3; ++x) rows.append(static_cast<char>(noise.generate() & 0xFF));
    }
    QByteArray stream(static_cast<qsizetype>(compressBound(static_cast<uLong>(rows.size()))), '\0');
    uLongf packed = static_cast<uLongf>(stream.size());
    QCOMPARE(compress2(reinterpret_cast<Bytef*>(stream.data()), &packed, reinterpret_cast<const Bytef*>(rows.data()),
                       static_cast<uLong>(rows.size()), 9),
             Z_OK);
    stream.resize(static_cast<qsizetype>(packed));
    QByteArray header("\0\0\0\x40\0\0\0\x40\x08\x02\0\0\0", 13);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
    const int step = bytesPerChunk > 0 ? bytesPerChunk : static_cast<int>(stream.size());
    for (qsizetype at = 0; at < stream.size(); at += step) png += PngChunk("IDAT", stream.mid(at, step));
    const QByteArray empty = PngChunk("IDAT", {});
    png.reserve(png.size() + empty.size() * emptyChunksAfter + 12);
    for (int i = 0; i < emptyChunksAfter; ++i) png += empty;
    png += PngChunk("IEND", {});

    PictureRequest request;
    request.format = PictureFormat::Png;
    request.cropWidth = request.cropHeight = side;
    const LoadedPicture loaded =
        AveragePngBytes({reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())},
                        request, kWhite);
    if (opens) {
      QVERIFY2(loaded.status == LoadedPicture::Status::Ok, loaded.error.c_str());
    } else {
      QCOMPARE(loaded.status, LoadedPicture::Status::TooLarge);
      QVERIFY2(QString::fromStdString(loaded.error).contains("画像データ"), loaded.error.c_str());
    }
  }

  // Everything libpng allocates comes out of one budget: a picture whose
  // rows would take more is refused in the editor's words, however it got
  // past the probe; within the budget the same picture opens.
  void libpngAllocatesWithinOneBudget() {
    QImage wide(100'000, 1, QImage::Format_ARGB32);
    wide.fill(QColor(255, 0, 0, 128));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(wide.save(&buffer, "PNG"));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                              static_cast<std::size_t>(png.size()));
    PictureRequest request;
    request.cropWidth = 100'000;
    request.cropHeight = 1;
    MemorySource tight(bytes);
    const LoadedPicture refused = AveragePngWithin(tight, request, kWhite, 256 * 1024);
    QCOMPARE(refused.status, LoadedPicture::Status::TooLarge);
    QCOMPARE(QString::fromStdString(refused.error), QString("この画像は大きすぎるか複雑すぎます。"));
    MemorySource ample(bytes);
    const LoadedPicture opened = AveragePngWithin(ample, request, kWhite, kPngMemoryBudget);
    QVERIFY2(opened.status == LoadedPicture::Status::Ok, opened.error.c_str());
  }

  // libjpeg spends within one budget of memory and one of work: a picture
  // that needs more is refused in the editor's words, however it got past
  // the probe (a crafted header claiming 10,000 x 10,000 coefficients, or a
  // real progressive photo held to a small budget); within the budget the
  // same photo opens.
  void libjpegSpendsWithinOneBudget_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qint64>("memory");
    QTest::addColumn<qint64>("work");
    QTest::addColumn<bool>("opens");
    const JpegBudget ample;
    const auto memory = static_cast<qint64>(ample.memory);
    const auto work = static_cast<qint64>(ample.work);
    QTest::newRow("coefficients past the memory") << "claims" << memory << work << false;
    QTest::newRow("photo, ample") << "photo" << memory << work << true;
    QTest::newRow("photo, little memory") << "photo" << qint64{64 * 1024} << work << false;
    // 600 x 400 in about ten scans: 2.4 million pixels passed, and more.
    QTest::newRow("photo, little work") << "photo" << memory << qint64{1'000'000} << false;
  }
  void libjpegSpendsWithinOneBudget() {
    QFETCH(QString, picture);
    QFETCH(qint64, memory);
    QFETCH(qint64, work);
    QFETCH(bool, opens);
    std::vector<std::uint8_t> bytes;
    if (picture == "claims") {
      bytes = dotora::test::JpegBytes(10000, 10000, 3, false, {0x11, 0x11, 0x11, 0x11});
    } else {
      QImage noise(600, 400, QImage::Format_RGB32);
      QRandomGenerator random(5);
      for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate() | 0xFF000000u);
      QByteArray jpeg;
      QBuffer buffer(&jpeg);
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, "jpeg");
      writer.setProgressiveScanWrite(true);
      QVERIFY(writer.write(noise));
      bytes.assign(jpeg.begin(), jpeg.end());
    }
    MemorySource source(bytes);
    PictureRequest request;
    request.format = PictureFormat::Jpeg;
    JpegBudget budget;
    budget.memory = static_cast<std::size_t>(memory);
    budget.work = work;
    const LoadedPicture loaded = DecodeJpegWithin(source, request, budget);
    if (opens) {
      QVERIFY2(loaded.status == LoadedPicture::Status::Ok, loaded.error.c_str());
    } else {
      QCOMPARE(loaded.status, LoadedPicture::Status::TooLarge);
      QCOMPARE(QString::fromStdString(loaded.error), QString("この画像は大きすぎるか複雑すぎます。"));
    }
  }

  // A JPEG's rows go straight into the import's area average: the same
  // 32 x 32 as the whole decoded picture averaged, for a picture libjpeg
  // cannot reduce (a side under 256 pixels), a wide one, a tall one.
  void jpegRowsAreAveragedAsTheyComeAsAWholeDecodeWouldBe_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Whether libjpeg decodes the averaged picture at its own size too; a
    // reduced decode's pixels are its blocks' means, close to the average
    // of the whole decode but rounded apart.
    QTest::addColumn<bool>("ownSize");
    QTest::newRow("wide, under 256 pixels high") << 6000 << 250 << true;
    QTest::newRow("tall") << 90 << 2500 << true;
    QTest::newRow("reduced to 1/8") << 1400 << 1104 << false;
    QTest::newRow("sides no scale divides") << 1017 << 1017 << true;
    QTest::newRow("smaller than the average") << 20 << 10 << true;
  }

  // At a reduced scale each decoded pixel must stand for a whole block: a
  // last column and row of a part block would weigh in the average as
  // much as whole ones. A grey picture with a white last column and row,
  // averaged by the import, is the full-size picture averaged, whatever
  // scale the sizes allow (within the JPEG's own error).
  void jpegEdgesWeighAsMuchAsTheirPixels_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1017 square") << 1017 << 1017;
    QTest::newRow("1025 x 300") << 1025 << 300;
    QTest::newRow("2048 square, at 1/8") << 2048 << 2048;
    QTest::newRow("2049 x 2048") << 2049 << 2048;
  }
  void jpegEdgesWeighAsMuchAsTheirPixels() {
    QFETCH(int, width);
    QFETCH(int, height);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(64, 64, 64));
    for (int y = 0; y < height; ++y) picture.setPixel(width - 1, y, 0xFFFFFFFFu);
    for (int x = 0; x < width; ++x) picture.setPixel(x, height - 1, 0xFFFFFFFFu);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "JPG", 95));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(jpeg.constData()),
                                              static_cast<std::size_t>(jpeg.size()));
    MemorySource source(bytes);
    PictureRequest request;
    request.format = PictureFormat::Jpeg;
    const LoadedPicture averaged = DecodeJpeg(source, request);
    QVERIFY2(averaged.status == LoadedPicture::Status::Ok, averaged.error.c_str());
    const QImage decoded = QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB32);
    Picture whole(decoded.width(), decoded.height(), kWhite);
    for (int y = 0; y < decoded.height(); ++y)
      for (int x = 0; x < decoded.width(); ++x) {
        const QRgb p = decoded.pixel(x, y);
        whole.At(x, y) = MakeColour(qRed(p), qGreen(p), qBlue(p));
      }
    const Picture expected = ScaleAreaAverage(whole, 32, 32);
    const QString far = FirstCellApart(averaged.picture, expected, 4);
    QVERIFY2(far.isEmpty(), qPrintable(far));
  }
  void jpegRowsAreAveragedAsTheyComeAsAWholeDecodeWouldBe() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, ownSize);
    QImage noise(width, height, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) noise.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(noise.save(&buffer, "JPG", 85));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(jpeg.constData()),
                                              static_cast<std::size_t>(jpeg.size()));
    PictureRequest request;
    request.format = PictureFormat::Jpeg;
    MemorySource averagedSource(bytes);
    const LoadedPicture averaged = DecodeJpeg(averagedSource, request);
    request.averageTo = 0;
    MemorySource wholeSource(bytes);
    const LoadedPicture whole = DecodeJpeg(wholeSource, request);
    QVERIFY2(averaged.status == LoadedPicture::Status::Ok, averaged.error.c_str());
    QVERIFY2(whole.status == LoadedPicture::Status::Ok, whole.error.c_str());
    QCOMPARE(averaged.picture.width, 32);
    QCOMPARE(averaged.picture.height, 32);
    // The picture kept whole (a paste) is at its own size, never reduced.
    QCOMPARE(whole.picture.width, width);
    QCOMPARE(whole.picture.height, height);
    const Picture expected = ScaleAreaAverage(whole.picture, 32, 32);
    if (ownSize) {
      QVERIFY(averaged.picture.pixels == expected.pixels);
      return;
    }
    const QString far = FirstCellApart(averaged.picture, expected, 2);
    QVERIFY2(far.isEmpty(), qPrintable(far));
  }

  // A JPEG whose scan is cut off and followed by an end marker: libjpeg
  // would fill the rest in grey with a warning; the warning refuses it.
  // Whole, the same picture opens, also as a large photo and in CMYK.
  void jpegWarningsRefuseThePicture() {
    QImage noise(64, 64, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) noise.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(noise.save(&buffer, "JPG", 90));
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(scan > 0);
    const QByteArray cut = jpeg.left(scan + (jpeg.size() - scan) / 2) + QByteArray("\xFF\xD9", 2);
    WriteBytes("whole.jpg", jpeg);
    WriteBytes("cut.jpg", cut);
    Drop(Path("whole.jpg"));
    QVERIFY(platform_->messages.empty());
    const QString before = Cell(5, 5);
    Drop(Path("cut.jpg"));
    QCOMPARE(platform_->messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(platform_->messages[0].text).contains("読み込めません"));
    QCOMPARE(Cell(5, 5), before);
    QCOMPARE(QString::fromStdString(WindowCaption(*ed_)).left(9), QString("whole.jpg"));
  }

  void largeAndCmykJpegsOpen() {
    if (!Convert({"-size", "3000x2000", "xc:#0000FF", Path("big.jpg")})) QSKIP("no ImageMagick");
    QVERIFY(Convert({"-size", "300x200", "xc:#FF0000", "-colorspace", "CMYK", Path("cmyk.jpg")}));
    Drop(Path("big.jpg"));
    QCOMPARE(Cell(7, 7), QString("0000FF"));
    Drop(Path("cmyk.jpg"));
    QVERIFY(platform_->messages.empty());
    QCOMPARE(Cell(7, 7), QString("FF0000"));
  }

  // A 16-bit RGB PNG with a colour key comes out the same from a file, from
  // inside an icon and from the clipboard's bytes: every road uses the one
  // PNG decoder (the toolkit's reader turns the icon's into stripes).
  void sixteenBitKeyedPngIsTheSameOnEveryRoad() {
    const QByteArray png = SixteenBitKeyedPng(48, 48);
    WriteBytes("keyed.png", png);
    WriteBytes("keyed.ico", IconHolding(png, 48));
    PictureRequest request;
    request.cropWidth = request.cropHeight = 48;
    request.background = kWhite;
    request.format = PictureFormat::Png;
    const LoadedPicture fromFile = DecodeFile(*platform_, Path("keyed.png"), request);
    QCOMPARE(fromFile.status, LoadedPicture::Status::Ok);
    // Opened as an icon and as the PNG file, the same cells.
    Drop(Path("keyed.png"));
    IndexedPicture dropped = ed_->document.image.Snapshot();
    Drop(Path("keyed.ico"));
    QVERIFY2(platform_->messages.empty(), platform_->messages.empty() ? "" : platform_->messages[0].text.c_str());
    QVERIFY(ed_->document.image.Snapshot() == dropped);
    // The keyed stripes are white (the background), the others the colour.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(png.data()),
                                              static_cast<std::size_t>(png.size()));
    const LoadedPicture whole = DecodePngBytes(bytes, 48, 48, kWhite);
    QCOMPARE(whole.status, LoadedPicture::Status::Ok);
    QCOMPARE(Hex(whole.picture.At(0, 0)), QString("FFFFFF"));
    QCOMPARE(Hex(whole.picture.At(2, 0)), QString("125699"));  // 16 bits a channel, rounded to 8
    QVERIFY(ScaleAreaAverage(whole.picture, 32, 32) == fromFile.picture);
  }
};

QTEST_MAIN(ImportFiles)
#include "import_files_test.moc"
