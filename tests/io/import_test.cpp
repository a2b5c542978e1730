// The three roads into the editor, through the core and the fake platform.
#include "io/Import.h"

#include <functional>

#include "app/Commands.h"
#include "edit/Undo.h"
#include "model/View.h"
#include "io/IconFile.h"
#include "support/Answering.h"
#include "support/EditorFixture.h"
#include "support/PictureBytes.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

// A whole 2 x 2 PNG: its chunks end where the file does.
const std::vector<std::uint8_t> kPngHead = PngBytes(2, 2);

// One import attempt and its expected outcome. An empty `message` with `imported` false means the
// attempt must fail silently, which is what the missing-file cases expect.
struct RoadCase {
  const char* name;
  Road road;
  std::string path;  // what the road is given
  std::string file;  // the file that exists ("" for none)
  bool decodable;    // the loader can read it
  std::vector<std::uint8_t> bytes;
  std::string message;  // "" for none; "CAPTION" stands for the caption + " では読み込めないファイルです"
  bool imported;
  // Tests are named by the case, not by its bytes.
  friend void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }
};

class ImportRoads : public EditorTest, public ::testing::WithParamInterface<RoadCase> {};

// Stages the fake platform from the case, sends the path down its road, then checks what the user
// was told and what happened to the drawing separately, so a refusal that still altered the cells
// would fail.
TEST_P(ImportRoads, ChecksAndOutcome) {
  const RoadCase& c = GetParam();
  if (!c.file.empty()) {
    // Empty `bytes` means "use the generated content for this path", so a case in this table
    // cannot describe a zero-length file.
    platform.files[c.file] = c.bytes.empty() ? PictureBytesFor(c.file) : c.bytes;
    // Without an entry in `pictures` the file exists but does not decode. The picture is plain red
    // (the low byte is red), so one `r` cell is enough to recognise it.
    if (c.decodable) platform.pictures[c.file] = Picture(2, 2, 0x000000FF);
  }
  Paint({"g"});
  // Taken before the road runs because a successful import changes the document title, and the
  // caption with it.
  const std::string captionBefore = WindowCaption(ed);
  OpenBy(c.road, c.path);
  if (c.message.empty()) {
    // The streamed text is evaluated only when the expectation fails, that is, when there is an
    // element 0 to index.
    EXPECT_TRUE(Told().empty()) << Told()[0].text;
  } else {
    ASSERT_EQ(Told().size(), 1u);
    const std::string expected = c.message == "CAPTION" ? captionBefore + " では読み込めないファイルです" : c.message;
    // Only the start is compared, so a case may give just the opening words of a longer message.
    EXPECT_EQ(Told()[0].text.substr(0, expected.size()), expected);
    EXPECT_EQ(Told()[0].title, captionBefore);
  }
  if (c.imported) {
    EXPECT_EQ(Cells(0, 0, 1, 1), Art{"r"});
    EXPECT_EQ(ed.document.title, c.file.substr(c.file.find_last_of('/') + 1));
  } else {
    // Two cells are read because an imported picture is stretched over the whole drawing: the
    // blank beside `g` shows that nothing was drawn.
    EXPECT_EQ(Cells(0, 0, 2, 1), Art{"g."});
    EXPECT_EQ(WindowCaption(ed), captionBefore);
  }
}

// Drops are stricter about extensions than the dialog: `.Jpg` and `.jpeg` are refused on one road
// and accepted on the other. The two cases with wrong leading bytes are marked decodable, so their
// refusal has to come from the content check and not from the loader. `kPngHead` must stay defined
// above this table, since objects in one source file are initialised in order of definition.
const RoadCase kRoads[] = {
    {"DropJpg", Road::Drop, "/p/a.jpg", "/p/a.jpg", true, {}, "", true},
    {"DropMixedCaseJpgRefused", Road::Drop, "/p/a.Jpg", "/p/a.Jpg", true, {}, "読み込めません", false},
    {"DropJpegRefused", Road::Drop, "/p/a.jpeg", "/p/a.jpeg", true, {}, "読み込めません", false},
    {"DialogTakesMixedCase", Road::Dialog, "/p/a.Jpg", "/p/a.Jpg", true, {}, "", true},
    {"DialogTakesJpeg", Road::Dialog, "/p/a.jpeg", "/p/a.jpeg", true, {}, "", true},
    {"DropMissingFileDoesNothing", Road::Drop, "/p/gone.bmp", "", false, {}, "", false},
    {"DialogMissingFileDoesNothing", Road::Dialog, "/p/gone.bmp", "", false, {}, "", false},
    {"CommandLineQuotesRemoved",
     Road::CommandLine,
     "\"/p/My Pictures/cat.bmp\"",
     "/p/My Pictures/cat.bmp",
     true,
     {},
     "",
     true},
    {"CommandLineMissingFile", Road::CommandLine, "/p/none.png", "", false, {}, "", false},
    {"PngWithABadFirstByte",
     Road::Drop,
     "/p/bad.png",
     "/p/bad.png",
     true,
     {0, 80, 78, 71, 13, 10, 26, 10},
     "CAPTION",
     false},
    {"BitmapNamedPngOnTheDialog",
     Road::Dialog,
     "/p/bm.png",
     "/p/bm.png",
     true,
     {'B', 'M', 0, 0, 0, 0},
     "CAPTION",
     false},
    {"PngThatDoesNotDecode", Road::CommandLine, "/p/broken.PNG", "/p/broken.PNG", false, kPngHead, "CAPTION", false},
    {"GoodPng", Road::Drop, "/p/ok.png", "/p/ok.png", true, kPngHead, "", true},
    {"LoaderRejectsTheFile",
     Road::Drop,
     "/p/not-a-picture.bmp",
     "/p/not-a-picture.bmp",
     false,
     {},
     "not-a-picture.bmp を開けません。",
     false},
    {"LoaderRejectsOnTheDialog", Road::Dialog, "/p/x.gif", "/p/x.gif", false, {}, "x.gif を開けません。", false},
};

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Import, ImportRoads, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

class ImportTest : public EditorTest {
 public:
  // Registers both halves of a readable file under one path: the raw bytes that are judged and the
  // picture the fake loader hands back.
  void AddPicture(const std::string& path, const Picture& picture) {
    platform.files[path] = PictureBytesFor(path, picture.width, picture.height);
    platform.pictures[path] = picture;
  }
};

TEST_F(ImportTest, NamesTheDocumentAndProposesThePathNext) {
  AddPicture("/pics/cat.png", Picture(4, 4, kBlack));
  // Has to follow `AddPicture`, which would overwrite it. The bytes now describe a 2 x 2 PNG while
  // the loader still returns 4 x 4.
  platform.files["/pics/cat.png"] = kPngHead;
  OpenDroppedFile(ed, platform, {"/pics/cat.png"});
  EXPECT_EQ(WindowCaption(ed), "cat.png - ♪ドトラ[qumi soft♪アプリ]");
  // The empty answer is queued before the click. The test needs only the recorded request, not a
  // saved file.
  platform.saveDialogAnswers.push_back(std::nullopt);
  ToolbarClick(ed, platform, kCmdSave);
  AnswerAll(ed, platform);
  EXPECT_EQ(platform.saveDialogRequests.back().proposedName, "/pics/cat.ico");
}

// Save never proposes to write the icon over the picture just opened.
TEST(IconNameFor, SwapsAPicturesExtensionForIco) {
  // Only a dot after the last separator, `/` or `\`, starts an extension: the one in `v1.2` is
  // left alone and `.ico` is appended to `picture`. A name already ending in `.ico`, in either
  // case, comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"/pics/cat.png", "/pics/cat.ico"},
      {"/pics/photo.JPG", "/pics/photo.ico"},
      {"/pics/anim.gif", "/pics/anim.ico"},
      {"C:\\pics\\scan.bmp", "C:\\pics\\scan.ico"},
      {"/icons/old.ico", "/icons/old.ico"},
      {"/icons/OLD.ICO", "/icons/OLD.ICO"},
      {"/pics/v1.2/picture", "/pics/v1.2/picture.ico"},
      {"C:\\v1.2\\picture", "C:\\v1.2\\picture.ico"},
      {"/pics/two.dots.png", "/pics/two.dots.ico"},
  };
  for (const auto& [opened, proposed] : cases) EXPECT_EQ(IconNameFor(opened), proposed) << opened;
}

TEST_F(ImportTest, OnlyTheFirstDroppedFileOpens) {
  AddPicture("/p/1.bmp", Picture(1, 1, kBlack));
  AddPicture("/p/2.bmp", Picture(1, 1, kBlack));
  OpenDroppedFile(ed, platform, {"/p/1.bmp", "/p/2.bmp", "/p/3.bmp"});
  EXPECT_EQ(platform.loadRequests, std::vector<std::string>{"/p/1.bmp"});
  // An empty list must add no load request, so the count stays at 1.
  OpenDroppedFile(ed, platform, {});
  EXPECT_EQ(platform.loadRequests.size(), 1u);
}

// The only snapshot holds `g`. If importing saved one of its own, undo would bring back `b`
// instead.
TEST_F(ImportTest, TakesNoSnapshotAndUndoRestoresTheEarlierOne) {
  Paint({"g"});
  SaveUndo(ed.document);
  Paint({"b"});
  AddPicture("/p/red.bmp", Picture(3, 3, 0x000000FF));
  OpenDroppedFile(ed, platform, {"/p/red.bmp"});
  // The far corner of the 32 x 32 drawing, which a 3 x 3 picture reaches only by being stretched.
  EXPECT_EQ(Cells(31, 31, 1, 1), Art{"r"});
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 2, 1), Art{"g."});
  // Undo brings back the cells but not the title, which still names the imported file.
  EXPECT_EQ(WindowCaption(ed), "red.bmp - ♪ドトラ[qumi soft♪アプリ]");
}

// 64 x 16 becomes 32 x 32: the width is halved and the height doubled, so the 32 coloured columns
// end up as 16 cells. Keeping the aspect would give a band only 8 rows high, which could not fill
// both row 0 and row 31. The off-palette colour must come out as `r`.
TEST_F(ImportTest, StretchesWithoutKeepingTheAspectAndReduces) {
  Picture wide(64, 16, kWhite);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) wide.At(x, y) = MakeColour(200, 100, 50);  // left half, off the palette
  AddPicture("/p/wide.gif", wide);
  OpenDroppedFile(ed, platform, {"/p/wide.gif"});
  EXPECT_EQ(Cells(0, 0, 32, 1), Art{"rrrrrrrrrrrrrrrr................"});
  EXPECT_EQ(Cells(0, 31, 32, 1), Art{"rrrrrrrrrrrrrrrr................"});
}

TEST_F(ImportTest, DropLeavesTheSelectionButTheOpenCommandClearsIt) {
  AddPicture("/p/a.bmp", Picture(1, 1, kBlack));
  ChooseTool(kMarquee);
  Drag(1, {{1, 1}, {2, 2}});
  OpenDroppedFile(ed, platform, {"/p/a.bmp"});
  // Checked before the open command runs, since that command is expected to hide the same marquee.
  EXPECT_TRUE(ed.selection.marquee.shown);
  platform.openDialogAnswers.push_back(FakePlatform::Choice("/p/a.bmp"));
  ToolbarClick(ed, platform, kCmdOpen);
  AnswerAll(ed, platform);
  EXPECT_FALSE(ed.selection.marquee.shown);
  EXPECT_EQ(platform.openDialogRequests.back().filter,
            "ピクチャ (*.ico;*.bmp;*.jpg;*.png;*.gif)|*.ico;*.bmp;*.jpg;*.png;*.gif");
}

TEST_F(ImportTest, TooLargeIsRefusedWithAMessage) {
  // A PNG signature and the start of its header chunk, giving width and height as 0, 0, 255, 255,
  // which is 65535 each. The data stops there, with no pixels behind the claim.
  platform.files["/p/huge.png"] = {137, 80,  78,  71,  13, 10, 26,  10,  0, 0, 0,   13,
                                   'I', 'H', 'D', 'R', 0,  0,  255, 255, 0, 0, 255, 255};
  platform.tooLargePictures.insert("/p/huge.png");
  Paint({"g"});
  OpenDroppedFile(ed, platform, {"/p/huge.png"});
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find("大きすぎ"), std::string::npos);
  EXPECT_EQ(Cells(0, 0, 1, 1), Art{"g"});
}

// An icon the editor wrote comes back cell for cell with its transparency.
TEST_F(ImportTest, OwnIconRoundTrip) {
  Paint({
      "rk#",
      "kbk",
      "ygk",
  });
  const auto bytes = IconFileBytes(ed.document, KeyColour(platform));
  // The bytes, the snapshot and the decoded picture are all taken before `Clear`, so the final
  // match can only come from the import.
  const IndexedPicture drawn = ed.document.image.Snapshot();
  // The loader shows masked cells as the window colour behind them.
  const Picture decoded = ed.document.image.Image(kWhite);
  platform.files["/p/own.ico"] = bytes;
  platform.pictures["/p/own.ico"] = decoded;
  ed.document.image.Clear();
  OpenDroppedFile(ed, platform, {"/p/own.ico"});
  EXPECT_EQ(ed.document.image.Snapshot(), drawn);
}

// `k` is the transparent cell here and `#` is black. Only the top left cell is painted, so the
// icon's mask covers that one cell.
TEST_F(ImportTest, MaskOnlyForASingle32By32SixteenColourIcon) {
  Paint({"k"});
  const auto own = IconFileBytes(ed.document, KeyColour(platform));
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> change;
    bool masked;
  };
  // Each change breaks one condition. Byte 4 is the low byte of the image count, byte 6 the first
  // entry's width and byte 8 its colour count, where 0 means 256 or more. A 32 x 32 icon of 16
  // colours takes 6 + 16 + 40 + 64 + 512 + 128 = 766 bytes with the mask last, so 700 cuts into
  // the mask.
  const Case cases[] = {
      {"own", [](auto&) {}, true},
      {"48 wide", [](auto& b) { b[6] = 48; }, false},
      {"256 colours", [](auto& b) { b[8] = 0; }, false},
      {"two images", [](auto& b) { b[4] = 2; }, false},
      {"shorter than the layout", [](auto& b) { b.resize(700); }, false},
      {"empty", [](auto& b) { b.clear(); }, false},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one change from leaking into the next.
    auto bytes = own;
    c.change(bytes);
    EXPECT_EQ(ReadIconMask(bytes).has_value(), c.masked) << c.name;
  }
  // On import, the mask of the editor's own kind of icon is applied; an
  // icon of another kind keeps the colours the loader gave.
  for (const auto& c : {cases[0], cases[1]}) {
    auto bytes = own;
    c.change(bytes);
    platform.files["/p/i.ico"] = bytes;
    platform.pictures["/p/i.ico"] = Picture(32, 32, kBlack);
    OpenDroppedFile(ed, platform, {"/p/i.ico"});
    // The loader's picture is black all over, so `k` can only come from the mask. The second pass
    // must also overwrite the `k` left by the first.
    EXPECT_EQ(Cells(0, 0, 2, 1), (Art{c.masked ? "k#" : "##"})) << c.name;
  }
}

// The file is judged and decoded through one opening: a file put in the
// name's place after its bytes were read changes nothing, neither the
// picture nor an icon's mask, and a file that cannot be opened says so.
TEST_F(ImportTest, JudgedAndDecodedThroughOneOpening) {
  Paint({"k"});
  platform.files["/p/i.ico"] = IconFileBytes(ed.document, KeyColour(platform));
  platform.pictures["/p/i.ico"] = Picture(32, 32, kBlack);
  // Swaps in zeroed bytes and a white picture once the head has been read. `k#` then needs both
  // originals: the old bytes for the mask and the old picture for the black cell.
  platform.afterHeadRead = [this](const std::string& path) {
    platform.files[path] = std::vector<std::uint8_t>(766, 0);
    platform.pictures[path] = Picture(32, 32, kWhite);
  };
  ed.document.image.Clear();
  OpenDroppedFile(ed, platform, {"/p/i.ico"});
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(Cells(0, 0, 2, 1), (Art{"k#"}));

  // Removed so that the next drop is not swapped as well.
  platform.afterHeadRead = nullptr;
  // The content is a good PNG, so the refusal can come only from the failed opening.
  platform.files["/p/locked.png"] = PngBytes(4, 4);
  platform.unopenableFiles.insert("/p/locked.png");
  OpenDroppedFile(ed, platform, {"/p/locked.png"});
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_EQ(Told()[0].text, "locked.png を開けません。\r\nファイルを読み込めませんでした。");
}

}  // namespace
}  // namespace dotora::test
