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

}  // namespace
}  // namespace dotora::test
