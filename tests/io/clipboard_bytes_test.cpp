#include "io/ClipboardBytes.h"

#include <gtest/gtest.h>

#include "support/PictureBytes.h"

namespace dotora::test {
namespace {

// Another program's picture bytes are judged before anything is decoded.
TEST(ClipboardBytes, JudgedFromTheirHeaders) {
  using Kind = ClipboardPicture::Kind;
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<Kind> answer;  // none: decode
  };
  const Case cases[] = {
      {"png within the limit", PngBytes(40, 30), std::nullopt},
      {"png past the limit", PngBytes(5000, 1000), Kind::TooLarge},
      {"jpeg cut short", JpegBytes(64, 64, 1, true), Kind::Unreadable},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, Kind::None},
  };
  for (const Case& c : cases) {
    const ClipboardJudgement judged = JudgeClipboardBytes(c.bytes, 4'000'000);
    ASSERT_EQ(judged.answer.has_value(), c.answer.has_value()) << c.name;
    if (c.answer) {
      EXPECT_EQ(judged.answer->kind, *c.answer) << c.name;
      if (*c.answer == Kind::Unreadable) {
        EXPECT_FALSE(judged.answer->why.empty()) << c.name;
      }
    } else {
      EXPECT_EQ(judged.format, PictureFormat::Png);
      EXPECT_EQ(std::make_pair(judged.width, judged.height), std::make_pair(40, 30));
    }
  }
}

TEST(ClipboardBytes, DibsThroughTheEditorsReader) {
  const Bytes bitmap = BmpBytes(3, 2);
  const Bytes dib(bitmap.begin() + 14, bitmap.end());  // a packed DIB is the file without its first 14 bytes
  const ClipboardPicture ok = ClipboardPictureOfDib(dib, 100);
  ASSERT_EQ(ok.kind, ClipboardPicture::Kind::Picture);
  EXPECT_EQ(std::make_pair(ok.picture.width, ok.picture.height), std::make_pair(3, 2));
  EXPECT_EQ(ClipboardPictureOfDib(dib, 5).kind, ClipboardPicture::Kind::TooLarge);
  EXPECT_EQ(ClipboardPictureOfDib(Bytes(dib.begin(), dib.begin() + 20), 100).kind, ClipboardPicture::Kind::Unreadable);
}

// A clipboard that offers a PNG and a bitmap: a PNG that reads (or is too
// large) wins; an unreadable one gives way to a bitmap that reads; when
// neither reads, the PNG's reason is said, never nothing.
TEST(ClipboardBytes, ABadPngGivesWayToTheBitmap) {
  using Kind = ClipboardPicture::Kind;
  const ClipboardPicture picture{Kind::Picture, Picture(2, 2, 0), {}};
  const ClipboardPicture pngPicture{Kind::Picture, Picture(3, 3, 0), {}};
  const ClipboardPicture tooLarge{Kind::TooLarge, {}, {}};
  const ClipboardPicture badPng{Kind::Unreadable, {}, "PNG ではありません"};
  const ClipboardPicture badBitmap{Kind::Unreadable, {}, "bitmap"};
  const std::optional<ClipboardPicture> none;
  struct Case {
    const char* name;
    std::optional<ClipboardPicture> png, bitmap;
    Kind kind;
    int width;        // of the picture pasted
    const char* why;  // said when nothing is pasted
  } cases[] = {
      {"a good PNG beside a bitmap", pngPicture, picture, Kind::Picture, 3, ""},
      {"a PNG too large", tooLarge, picture, Kind::TooLarge, 0, ""},
      {"a bad PNG beside a good bitmap", badPng, picture, Kind::Picture, 2, ""},
      {"a bad PNG beside a bad bitmap", badPng, badBitmap, Kind::Unreadable, 0, "PNG ではありません"},
      {"a bad PNG alone", badPng, none, Kind::Unreadable, 0, "PNG ではありません"},
      {"a bitmap alone", none, picture, Kind::Picture, 2, ""},
      {"a bad bitmap alone", none, badBitmap, Kind::Unreadable, 0, "bitmap"},
      {"a bitmap too large alone", none, tooLarge, Kind::TooLarge, 0, ""},
      {"nothing", none, none, Kind::None, 0, ""},
  };
  for (const Case& c : cases) {
    const ClipboardPicture chosen = ChooseClipboardPicture(c.png, c.bitmap);
    EXPECT_EQ(chosen.kind, c.kind) << c.name;
    if (c.kind == Kind::Picture) {
      EXPECT_EQ(chosen.picture.width, c.width) << c.name;
    }
    if (c.kind == Kind::Unreadable) {
      EXPECT_EQ(chosen.why, c.why) << c.name;
    }
  }
}

}  // namespace
}  // namespace dotora::test
