/*
 * Checks what the editor looks like right after StartUp, using a fake platform in place of the
 * desktop. The two text helpers are called directly; the other tests read the editor and the
 * platform's records after a start with a given command line, with the fixture's defaults, or with
 * folders that exist or fail.
 */
#include "app/Startup.h"

#include <ostream>

#include "layout/LiveControls.h"

#include "support/Answering.h"
#include "support/EditorFixture.h"

namespace dotora::test {
namespace {

// The minor number is padded to at least two digits and never cut: 5 becomes 05, 123 stays. The
// five trailing spaces are part of the text.
TEST(Startup, VersionText) {
  EXPECT_EQ(VersionText(23, 0), "Ver. 23.00     ");
  EXPECT_EQ(VersionText(1, 5), "Ver. 1.05     ");
  EXPECT_EQ(VersionText(2, 123), "Ver. 2.123     ");
}

TEST(Startup, DataFolderIsAppDataAndTheProgramFoldersName) {
  // Only the program folder's last part is kept: C:\Apps\Editor gives Editor, joined to the data
  // path with the separator passed in.
  EXPECT_EQ(DataFolderFor("C:\\Users\\u1\\AppData\\Roaming", "C:\\Apps\\Editor", '\\'),
            "C:\\Users\\u1\\AppData\\Roaming\\Editor");
  EXPECT_EQ(DataFolderFor("/home/u1/.local/share", "/opt/apps/dotora", '/'), "/home/u1/.local/share/dotora");
  // A failed lookup leaves an empty path: the separator and the name remain.
  EXPECT_EQ(DataFolderFor("", "/opt/apps/dotora", '/'), "/dotora");
  // A program at the root yields a lone separator.
  EXPECT_EQ(DataFolderFor("/home/u1/.local/share", "", '/'), "/home/u1/.local/share/");
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct StartCase {
  const char* name;
  const char* commandLine;
  bool banner;
  // Tests are named by the case, not by its bytes.
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartupCommandLine : public ::testing::TestWithParam<StartCase> {};

// The comparison is exact: capitals, a further word or quotes around the token all leave the
// banner hidden, with "*" as its text. The command line is stored unchanged in each case, quotes
// included.
TEST_P(StartupCommandLine, BannerOnlyForExactlyTheToken) {
  FakePlatform platform;
  Editor ed;
  StartUp(ed, platform, GetParam().commandLine);
  EXPECT_EQ(ed.settings.bannerVisible, GetParam().banner);
  EXPECT_EQ(ed.settings.bannerText, GetParam().banner ? "[ ♪ナビロに置くアイコン画像を作成 ]" : "*");
  EXPECT_EQ(ed.settings.commandLine, GetParam().commandLine);
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupCommandLine,
                         ::testing::Values(StartCase{"Empty", "", false}, StartCase{"Token", "qmap", true},
                                           StartCase{"Capitals", "QMAP", false},
                                           StartCase{"TokenAndWord", "qmap x", false},
                                           StartCase{"Quoted", "\"qmap\"", false}),
                         [](const auto& info) { return std::string(info.param.name); });

using StartupTest = EditorTest;

TEST_F(StartupTest, StateAfterStartUp) {
  EXPECT_EQ(ed.document.title, "無題");
  EXPECT_EQ(WindowCaption(ed), "無題 - ♪ドトラ[qumi soft♪アプリ]");
  EXPECT_EQ(ed.settings.versionText, "Ver. 23.00     ");
  // This width belongs to the live control, so it is read through LiveControlOf instead of from
  // the layout table.
  EXPECT_EQ(LiveControlOf(ed, platform, ControlOf(ControlRole::VersionBand)).spec.width, 798);
  // The name offered in dialogs is the desktop folder and the untitled name, with no file
  // extension.
  EXPECT_EQ(ed.document.dialogFileName, "/home/u1/Desktop/無題");
  EXPECT_EQ(ed.settings.tool, 0);
  EXPECT_NE(ed.gesture.hold, PointerHold::Drawing);
  EXPECT_FALSE(ed.selection.marquee.shown);
  EXPECT_FALSE(ed.selection.floating.shown);
  EXPECT_FALSE(ed.document.undoSnapshot.HasPicture());
  EXPECT_EQ(ed.settings.dataFolder, "/home/u1/.local/share/Editor");
  // Comparing the whole list also proves that the folder was created just once.
  EXPECT_EQ(platform.createdFolders, std::vector<std::string>{"/home/u1/.local/share/Editor"});
}

TEST(StartupFolders, ExistingDataFolderIsLeftAlone) {
  FakePlatform platform;
  // The folder has to be there before StartUp runs, since that is when it is looked for.
  platform.folders.insert("/home/u1/.local/share/Editor");
  Editor ed;
  StartUp(ed, platform, "");
  AnswerAll(ed, platform);
  EXPECT_TRUE(platform.createdFolders.empty());
  EXPECT_TRUE(platform.messages.empty());
}

// All three failures happen in one start. Each empty folder path leaves its separator in front, as
// in "/Editor", and the caption shows that the document was still set up.
TEST(StartupFolders, FailedLookupsAndFolderCreationStillStart) {
  FakePlatform platform;
  platform.appDataFolder = "";
  platform.desktopFolder = "";
  platform.createFolderFails = true;
  Editor ed;
  StartUp(ed, platform, "");
  EXPECT_EQ(ed.settings.dataFolder, "/Editor");
  EXPECT_EQ(ed.document.dialogFileName, "/無題");
  EXPECT_EQ(WindowCaption(ed), "無題 - ♪ドトラ[qumi soft♪アプリ]");
}

}  // namespace
}  // namespace dotora::test
