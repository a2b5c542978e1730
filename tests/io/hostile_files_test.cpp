// Hostile and damaged files on every road into the editor: each is refused
// before any decoder sees it, with the true reason in Japanese, and the
// picture and the caption stay as they were.
#include <gtest/gtest.h>

#include <functional>

#include "app/Commands.h"
#include "batch/IconBatchRun.h"
#include "io/Import.h"
#include "support/EditorFixture.h"
#include "support/PictureBytes.h"

namespace dotora::test {
namespace {

// One file and the reason expected for it. The file is made by a function of the platform, not
// stored ready, so the same case can be set up in the editor's platform and again in each platform
// that a batch worker gets. PrintTo makes gtest print the short name.
struct HostileCase {
  const char* name;
  const char* path;
  std::function<void(FakePlatform&, const std::string&)> make;
  const char* reason;  // part of the message
  friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
};

void File(FakePlatform& p, const std::string& path, Bytes bytes) { p.files[path] = std::move(bytes); }

// Keeps the leading fraction `keep` of the bytes, rounded down: 0.5 of 101 bytes leaves 50. The
// headers still claim the full size, which is what makes a cut file inconsistent.
Bytes Cut(Bytes b, double keep) {
  b.resize(static_cast<std::size_t>(static_cast<double>(b.size()) * keep));
  return b;
}

// Both suites below run this table. The names become parts of gtest test names, so they must be
// unique and hold nothing but letters, digits and underscores. The reason is matched as a part of
// the message, so a case fails if the file is refused for some other cause.
const HostileCase kCases[] = {
    {"named_pipe", "/p/x.png", [](auto& p, auto& f) { p.specialFiles.insert(f); }, "通常のファイルではありません"},
    {"folder", "/p/x.bmp", [](auto& p, auto& f) { p.folders.insert(f); }, "フォルダーです"},
    {"no_permission", "/p/x.bmp",
     [](auto& p, auto& f) {
       // The file exists with good contents and is then marked unreadable, so that permission is
       // the one thing left to complain of.
       File(p, f, BmpBytes(4, 4));
       p.unreadableFiles.insert(f);
     },
     "読む権限がありません"},
    {"bmp_header_claims_5000_square", "/p/x.bmp", [](auto& p, auto& f) { File(p, f, BmpBytes(5000, 5000, 0)); },
     "大きすぎ"},
    {"bmp_cut_at_10_percent", "/p/x.bmp", [](auto& p, auto& f) { File(p, f, Cut(BmpBytes(100, 100), 0.1)); },
     "壊れています"},
    {"bmp_cut_at_50_percent", "/p/x.bmp", [](auto& p, auto& f) { File(p, f, Cut(BmpBytes(100, 100), 0.5)); },
     "壊れています"},
    {"bmp_cut_at_99_percent", "/p/x.bmp", [](auto& p, auto& f) { File(p, f, Cut(BmpBytes(100, 100), 0.99)); },
     "壊れています"},
    {"gif_without_its_trailer", "/p/x.gif", [](auto& p, auto& f) { File(p, f, GifBytes(10, 10, true)); },
     "壊れています"},
    {"gif_whose_data_ends_after_3_pixels", "/p/x.gif", [](auto& p, auto& f) { File(p, f, GifBytes(20, 10, false, 3)); },
     "途中で切れています"},
    {"rle8_bmp_cut_in_half", "/p/x.bmp", [](auto& p, auto& f) { File(p, f, Rle8Bytes(16, 8, 4, false)); },
     "途中で切れています"},
    {"bmp_whose_pixels_start_at_0", "/p/x.bmp", [](auto& p, auto& f) { File(p, f, WithWord(BmpBytes(7, 5), 10, 0)); },
     "位置が正しくありません"},
    {"progressive_cmyk_jpeg_of_10000_square", "/p/x.jpg",
     [](auto& p, auto& f) {
       // The reason expected here speaks of memory, unlike the other oversized pictures, which are
       // refused as too large.
       File(p, f, JpegBytes(10000, 10000, 3, false, {0x11, 0x11, 0x11, 0x11}));
     },
     "MB のメモリ"},
    {"gif_of_5792_square", "/p/x.gif", [](auto& p, auto& f) { File(p, f, GifBytes(5792, 5792)); }, "大きすぎ"},
    {"ico_with_an_8000_square_png_inside", "/p/x.ico", [](auto& p, auto& f) { File(p, f, IcoBytes(8000, 8000, true)); },
     "大きすぎ"},
    {"ico_with_a_huge_bitmap_inside", "/p/x.ico",
     [](auto& p, auto& f) { File(p, f, IcoBytes(4000, 4000, false, false)); }, "大きすぎ"},
    {"jpeg_with_3000_scans", "/p/x.jpg", [](auto& p, auto& f) { File(p, f, JpegBytes(5792, 5792, 3000)); }, "スキャン"},
    {"jpeg_cut_short", "/p/x.jpg", [](auto& p, auto& f) { File(p, f, JpegBytes(64, 64, 1, true)); }, "壊れています"},
    {"png_claiming_100000_square", "/p/x.png", [](auto& p, auto& f) { File(p, f, PngBytes(100000, 100000)); },
     "大きすぎ"},
    {"png_of_zero_width", "/p/x.png", [](auto& p, auto& f) { File(p, f, PngBytes(0, 10)); }, "壊れています"},
    {"text_named_bmp", "/p/x.bmp",
     [](auto& p, auto& f) {
       File(p, f, {'h', 'e', 'l', 'l', 'o'});
     },
     "対応していない種類"},
    {"empty_gif", "/p/x.gif", [](auto& p, auto& f) { File(p, f, {}); }, "対応していない種類"},
    {"tiff_named_ico", "/p/x.ico",
     [](auto& p, auto& f) {
       // These bytes open a little-endian TIFF. The .ico name must not win over the contents.
       File(p, f, {'I', 'I', 42, 0, 8, 0, 0, 0});
     },
     "対応していない種類"},
};

// CommandLine leaves the switch by break and gets its name from the last line, so the function
// returns a value on every path.
std::string RoadName(Road road) {
  switch (road) {
    case Road::Dialog:
      return "dialog";
    case Road::Drop:
      return "drop";
    case Road::CommandLine:
      break;
  }
  return "command_line";
}

// EditorTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class HostileFiles : public EditorTest, public ::testing::WithParamInterface<std::tuple<HostileCase, Road>> {};

TEST_P(HostileFiles, AreRefusedWithTheReasonAndChangeNothing) {
  const auto& [c, road] = GetParam();
  c.make(platform, c.path);
  // A decoder would say it can read anything: only the probe stands between.
  platform.pictures[c.path] = Picture(2, 2, kBlack);
  // Marks the picture before the attempt, so that a wiped or replaced picture differs from the
  // snapshot.
  Paint({"g"});
  const std::string caption = WindowCaption(ed);
  const IndexedPicture before = ed.document.image.Snapshot();
  OpenBy(road, c.path);
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find(c.reason), std::string::npos) << Told()[0].text;
  // Together with the readable picture planted above, this shows that the refusal came before the
  // decoder was asked.
  EXPECT_TRUE(platform.loadRequests.empty());
  EXPECT_EQ(ed.document.image.Snapshot(), before);
  EXPECT_EQ(WindowCaption(ed), caption);
}

// Pairs each case with each road, giving names such as folder_drop.
INSTANTIATE_TEST_SUITE_P(EveryRoad, HostileFiles,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Road::Dialog, Road::Drop, Road::CommandLine)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + RoadName(std::get<1>(info.param));
                         });

// dotora-ico meets the same files: each is named with the same reason and
// gets no icon.
class HostileFilesInABatch : public ::testing::TestWithParam<HostileCase> {};

// A worker that tells, when it is done, whether it decoded the picture
// and whether it wrote an icon.
struct WorkerReport {
  // All start as true, the failing value: if no worker ever reports, the expectations below fail
  // instead of passing unnoticed.
  bool decoded = true, wroteIcon = true, showedABox = true;
};
class HostileWorker final : public FakePlatform {
 public:
  explicit HostileWorker(WorkerReport& report) : report_(report) {}
  // The batch owns its workers and they are gone when it returns, so the destructor is the last
  // chance to look at their state. The report is held by reference and must outlive the worker.
  ~HostileWorker() override { report_ = {!loadRequests.empty(), files.count("/out/x.ico") > 0, !messages.empty()}; }

 private:
  WorkerReport& report_;
};

TEST_P(HostileFilesInABatch, AreNamedWithTheReasonAndGetNoIcon) {
  const HostileCase& c = GetParam();
  WorkerReport report;
  std::string said;
  IconBatch batch;
  batch.pictures = {c.path};
  batch.folder = "/out";  // x.ico is never written beside itself
  const BatchConsole console{false, [&said](const std::string& text) { said += text; }};
  // Builds a fresh platform on each call, with both folders in place, so a missing folder cannot
  // be the cause of the failure. The decodable picture is planted here too: if the file got past
  // the probe, it would be loaded and `decoded` would be true.
  const auto newWorker = [&] {
    auto worker = std::make_unique<HostileWorker>(report);
    worker->folders.insert("/p");
    worker->folders.insert("/out");
    c.make(*worker, c.path);
    worker->pictures[c.path] = Picture(2, 2, kBlack);
    return worker;
  };
  EXPECT_EQ(RunIconBatch(batch, newWorker, console, 1), 1);
  // rfind with position 0 can match only at the very start, so this asks whether the output begins
  // with, for example, "dotora-ico: /p/x.bmp: ".
  EXPECT_EQ(said.rfind(std::string("dotora-ico: ") + c.path + ": ", 0), 0u) << said;
  EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  EXPECT_FALSE(report.decoded);
  EXPECT_FALSE(report.wroteIcon);
  EXPECT_FALSE(report.showedABox);  // the reason is printed, never shown in a box
}

INSTANTIATE_TEST_SUITE_P(DotoraIco, HostileFilesInABatch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A decoder that fails halfway leaves the picture as it was.
TEST_F(EditorTest, ADecoderThatFailsChangesNothing) {
  // The GIF itself is whole, so unlike the cases above it gets past the probe, and the failure
  // comes from the decoder.
  platform.files["/p/x.gif"] = GifBytes(10, 10);
  Paint({"g"});
  const IndexedPicture before = ed.document.image.Snapshot();
  OpenDroppedFile(ed, platform, {"/p/x.gif"});  // no picture: the fake decoder refuses it
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find("読み込めませんでした"), std::string::npos);
  EXPECT_EQ(ed.document.image.Snapshot(), before);
}

// The command line is taken literally when it names a file.
TEST_F(EditorTest, CommandLineNamingAFileOpensItAsItStands) {
  // Two files whose names differ only by the quote mark. If the quote were stripped from the
  // command line, the black picture would open instead of the red one, and both checks at the end
  // would notice.
  const std::string quoted = "/p/with\"quote.bmp", unquoted = "/p/withquote.bmp";
  platform.files[quoted] = BmpBytes(2, 2);
  platform.pictures[quoted] = Picture(2, 2, 0x000000FF);
  platform.files[unquoted] = BmpBytes(2, 2);
  platform.pictures[unquoted] = Picture(2, 2, kBlack);
  ed.settings.commandLine = quoted;
  OpenCommandLineFile(ed, platform);
  EXPECT_EQ(platform.loadRequests, std::vector<std::string>{quoted});
  EXPECT_EQ(Cells(0, 0, 1, 1), Art{"r"});
}

}  // namespace
}  // namespace dotora::test
