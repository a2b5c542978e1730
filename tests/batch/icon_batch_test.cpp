#include "batch/IconBatch.h"

#include "app/Startup.h"
#include "model/Palette.h"
#include "io/IconFile.h"
#include "io/Import.h"
#include "support/EditorFixture.h"
#include "support/PictureBytes.h"

namespace dotora::test {
namespace {

TEST(IconBatch, CommandLines) {
  struct Case {
    std::vector<std::string> args;
    int status;  // -1: a batch
    std::vector<std::string> pictures;
    std::string folder;
    bool force;
  };
  const Case cases[] = {
      {{"a.png", "b.jpg"}, -1, {"a.png", "b.jpg"}, "", false},
      {{"--force", "-o", "out", "a.png"}, -1, {"a.png"}, "out", true},
      {{"--", "-x.png", "--force"}, -1, {"-x.png", "--force"}, "", false},
      {{"-"}, -1, {"-"}, "", false},
      {{"--help"}, 0, {}, "", false},
      {{"-h", "a.png"}, 0, {}, "", false},
      {{"--version"}, 0, {}, "", false},
      {{}, 2, {}, "", false},
      {{"-o"}, 2, {}, "", false},
      {{"-o", "", "a.png"}, 2, {}, "", false},  // not "beside the pictures"
      {{"-o", "x", "-o", "y", "a.png"}, 2, {}, "", false},
      {{"--bogus", "a.png"}, 2, {}, "", false},
      {{"--force"}, 2, {}, "", false},
  };
  for (const Case& c : cases) {
    const BatchCommand command = ParseIconBatch(c.args);
    const std::string line = c.args.empty() ? "(none)" : c.args.front();
    if (c.status < 0) {
      ASSERT_TRUE(command.batch) << line;
      EXPECT_EQ(command.batch->pictures, c.pictures) << line;
      EXPECT_EQ(command.batch->folder, c.folder) << line;
      EXPECT_EQ(command.batch->force, c.force) << line;
    } else {
      EXPECT_FALSE(command.batch) << line;
      EXPECT_EQ(command.status, c.status) << line;
      EXPECT_FALSE(command.reply.empty()) << line;
    }
  }
  EXPECT_NE(ParseIconBatch({"--help"}).reply.find("dotora-ico"), std::string::npos);
}

TEST(IconBatch, IconPaths) {
  EXPECT_EQ(IconPathFor("/p/photo.jpg", "", '/'), "/p/photo.ico");
  EXPECT_EQ(IconPathFor("/p/photo.jpg", "/out", '/'), "/out/photo.ico");
  EXPECT_EQ(IconPathFor("/p/photo.jpg", "/out/", '/'), "/out/photo.ico");
  EXPECT_EQ(IconPathFor("a.b/photo", "", '/'), "a.b/photo.ico");
  EXPECT_EQ(IconPathFor("/p/icon.ico", "", '/'), "/p/icon.ico");
}

// Icons are told apart by the name key the platform gives, so that two
// spellings of one icon (./a.ico, a.ico) go to the first picture listed.
TEST(IconBatch, PlanByNameKey) {
  struct SpellingBlindPlatform : FakePlatform {
    std::string NameKey(const std::string& path) override { return path.substr(path.find_last_of('/') + 1); }
  } platform;
  IconBatch batch;
  batch.pictures = {"a.png", "b.png", "./a.jpg", "x/../a.gif"};
  const IconPlan plan = PlanIcons(batch, platform);
  EXPECT_EQ(plan.icons, (std::vector<std::string>{"a.ico", "b.ico", "./a.ico", "x/../a.ico"}));
  EXPECT_EQ(plan.firstWithIcon, (std::vector<std::size_t>{0, 1, 0, 0}));
}

TEST(IconBatch, NamesOnATerminal) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"photo.png", "photo.png"},
      {"a\x1B[31mred\x7F.png", "a\\x1B[31mred\\x7F.png"},
      {"写真.png", "写真.png"},
      // U+0085 and U+009B (an 8-bit CSI) in UTF-8, and the same raw bytes.
      {"a\xC2\x85"
       "b\xC2\x9B.png",
       "a\\u0085b\\u009B.png"},
      {"a\x85"
       "b\x9B.png",
       "a\\x85b\\x9B.png"},
      // A right-to-left override would show "gnp.exe" as "exe.png".
      {"\xE2\x80\xAEgnp.exe", "\\u202Egnp.exe"},
      {"\xE2\x81\xA6x\xE2\x81\xA9", "\\u2066x\\u2069"},
      // Shift_JIS "写真" (bytes 0x8E 0xCA 0x90 0x5E): the lone byte a
      // terminal could take as a control is escaped; 0xCA 0x90 reads as
      // UTF-8 (U+0290) and passes.
      {"\x8E\xCA\x90\x5E.png", "\\x8E\xCA\x90^.png"},
      // Shift_JIS "ソ" (0x83 0x5C): its lead byte is escaped.
      {"\x83\x5C.png", "\\x83\\.png"},
      // A sequence cut short is bytes, not a character.
      {"\xE2\x80", "\xE2\\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.name), c.shown) << c.name;
  EXPECT_EQ(OneLine("a\r\nb\tc"), "a b\\x09c");
  EXPECT_EQ(OneLine("写真\r\nです"), "写真 です");
}

class IconBatchTest : public ::testing::Test {
 public:
  FakePlatform platform;
  Editor ed;
};

// The icon is the bytes the editor saves after opening the same picture.
TEST_F(IconBatchTest, TheSameBytesAsTheEditor) {
  Picture picture(40, 20, kWhite);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 20; ++y) picture.At(x, y) = MakeColour(x * 6, y * 12, 128);
  platform.files["/p/photo.png"] = PngBytes(40, 20);
  platform.pictures["/p/photo.png"] = picture;
  platform.folders.insert("/p");

  // The window: started, the picture dropped on it, then what Save writes.
  FakePlatform windowPlatform;
  windowPlatform.files = platform.files;
  windowPlatform.pictures = platform.pictures;
  Editor window;
  StartUp(window, windowPlatform, "");
  OpenDroppedFile(window, windowPlatform, {"/p/photo.png"});
  const std::vector<std::uint8_t> saved = IconFileBytes(window.document, KeyColour(windowPlatform));

  const Conversion done = ConvertToIcon(ed, platform, "/p/photo.png", "/p/photo.ico", false);
  EXPECT_TRUE(done.Ok()) << TextOf(done);
  EXPECT_EQ(platform.files["/p/photo.ico"], saved);
  EXPECT_EQ(saved.size(), 766u);
}

TEST_F(IconBatchTest, RefusalsSayWhyAndWriteNothing) {
  platform.folders.insert("/p");
  platform.files["/p/a.png"] = PngBytes(4, 4);
  platform.pictures["/p/a.png"] = Picture(4, 4, kBlack);
  platform.files["/p/a.ico"] = {1, 2, 3};
  platform.files["/p/broken.gif"] = GifBytes(8, 8, /*cut=*/true);
  platform.files["/p/own.ico"] = std::vector<std::uint8_t>(766, 0);
  platform.unwritableFolders.insert("/locked");

  Conversion kept = ConvertToIcon(ed, platform, "/p/a.png", "/p/a.ico", false);
  EXPECT_FALSE(kept.Ok());
  EXPECT_NE(TextOf(kept).find("--force"), std::string::npos);
  EXPECT_EQ(platform.files["/p/a.ico"], (std::vector<std::uint8_t>{1, 2, 3}));

  EXPECT_TRUE(ConvertToIcon(ed, platform, "/p/a.png", "/p/a.ico", true).Ok());
  EXPECT_EQ(platform.files["/p/a.ico"].size(), 766u);

  const Conversion same = ConvertToIcon(ed, platform, "/p/own.ico", "/p/own.ico", true);
  EXPECT_FALSE(same.Ok());
  EXPECT_EQ(platform.files["/p/own.ico"], std::vector<std::uint8_t>(766, 0));

  EXPECT_FALSE(ConvertToIcon(ed, platform, "/p/missing.png", "/p/missing.ico", false).Ok());

  const Conversion damaged = ConvertToIcon(ed, platform, "/p/broken.gif", "/p/broken.ico", false);
  EXPECT_FALSE(damaged.Ok());
  EXPECT_NE(TextOf(damaged).find("broken.gif を開けません"), std::string::npos);  // the window's words
  EXPECT_EQ(platform.files.count("/p/broken.ico"), 0u);
  EXPECT_TRUE(platform.messages.empty());  // said, never shown in a box

  const Conversion locked = ConvertToIcon(ed, platform, "/p/a.png", "/locked/a.ico", false);
  EXPECT_FALSE(locked.Ok());
  EXPECT_FALSE(TextOf(locked).empty());
}

// An icon that appears while the picture converts (another batch into one
// folder) is kept without --force.
TEST_F(IconBatchTest, WithoutForceAnIconWrittenMeanwhileIsKept) {
  platform.folders.insert("/p");
  platform.files["/p/a.png"] = PngBytes(4, 4);
  platform.pictures["/p/a.png"] = Picture(4, 4, kBlack);
  platform.afterHeadRead = [this](const std::string&) { platform.files["/p/a.ico"] = {7}; };
  const Conversion done = ConvertToIcon(ed, platform, "/p/a.png", "/p/a.ico", false);
  EXPECT_FALSE(done.Ok());
  EXPECT_FALSE(TextOf(done).empty());
  EXPECT_EQ(platform.files["/p/a.ico"], (std::vector<std::uint8_t>{7}));
}

// No icon may be a picture of the batch, even with --force: one listed as
// a picture itself, or one another picture's icon name leads to.
TEST_F(IconBatchTest, NoIconReplacesAPictureOfTheBatch) {
  platform.folders.insert("/p");
  platform.files["/p/a.png"] = PngBytes(4, 4);
  platform.pictures["/p/a.png"] = Picture(4, 4, kBlack);
  platform.files["/p/a.ico"] = IcoBytes(16, 16);
  IconBatch batch;
  batch.force = true;
  batch.pictures = {"/p/a.png", "/p/a.ico"};
  const IconPlan plan = PlanIcons(batch, platform);
  const Conversion first = ConvertBatchPicture(platform, batch, plan, 0);
  EXPECT_FALSE(first.Ok());
  EXPECT_NE(TextOf(first).find("/p/a.ico"), std::string::npos);
  EXPECT_EQ(platform.files["/p/a.ico"], IcoBytes(16, 16));
}

// The icons go where the held folder leads (the folder, though moved
// meanwhile); messages name them as the user did.
TEST_F(IconBatchTest, IconsAreWrittenThroughTheHeldFolder) {
  platform.folders.insert("/p");
  platform.folders.insert("/moved");
  platform.heldFolders["/out"] = "/moved";
  platform.files["/p/a.png"] = PngBytes(4, 4);
  platform.pictures["/p/a.png"] = Picture(4, 4, kBlack);
  platform.files["/moved/b.ico"] = IcoBytes(16, 16);
  platform.files["/p/b.png"] = PngBytes(4, 4);
  platform.pictures["/p/b.png"] = Picture(4, 4, kBlack);
  IconBatch batch;
  batch.folder = "/out";
  batch.pictures = {"/p/a.png", "/p/b.png"};
  const IconPlan plan = PlanIcons(batch, platform);
  EXPECT_TRUE(ConvertBatchPicture(platform, batch, plan, 0).Ok());
  EXPECT_EQ(platform.files["/moved/a.ico"].size(), 766u);
  const Conversion kept = ConvertBatchPicture(platform, batch, plan, 1);
  EXPECT_FALSE(kept.Ok());
  EXPECT_EQ(TextOf(kept).rfind("/out/b.ico", 0), 0u) << TextOf(kept);
  EXPECT_EQ(platform.files.count("/out/a.ico"), 0u);
}

}  // namespace
}  // namespace dotora::test
