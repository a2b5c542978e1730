#include "batch/IconBatchRun.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "platform/FakePlatform.h"
#include "support/PictureBytes.h"

namespace dotora::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The folder every worker sees, and what the workers wrote into it.
struct SharedFolder {
  FakePlatform seed;
  std::mutex guard;
  std::map<std::string, Bytes> written;
  std::set<std::thread::id> workerThreads;
};

// A worker on its own copy of the folder, handing what it wrote back when
// it is done.
class FolderWorker final : public FakePlatform {
 public:
  explicit FolderWorker(SharedFolder& shared) : shared_(shared) {
    const std::lock_guard<std::mutex> lock(shared_.guard);
    files = shared_.seed.files;
    pictures = shared_.seed.pictures;
    folders = shared_.seed.folders;
    shared_.workerThreads.insert(std::this_thread::get_id());
  }
  ~FolderWorker() override {
    const std::lock_guard<std::mutex> lock(shared_.guard);
    for (const auto& [path, bytes] : files) {
      if (shared_.seed.files.count(path) == 0) shared_.written[path] = bytes;
    }
  }

 private:
  SharedFolder& shared_;
};

struct BatchOutcome {
  int status = -1;
  std::vector<std::string> output;  // each write to standard error
  std::set<std::string> icons;
  std::size_t workers = 0;
};

// Five pictures: two convert, a damaged one and a missing one are refused,
// and a.jpg would give a.png's icon.
BatchOutcome Convert(const std::vector<std::string>& pictures, unsigned cores, bool terminal,
                     const std::string& folder = {}) {
  SharedFolder shared;
  shared.seed.folders.insert("/p");
  for (const char* name : {"/p/a.png", "/p/b.png", "/p/a.jpg"}) {
    shared.seed.files[name] = PngBytes(6, 6);
    shared.seed.pictures[name] = Picture(6, 6, MakeColour(0, 0, 255));
  }
  shared.seed.files["/p/broken.gif"] = GifBytes(8, 8, /*cut=*/true);
  IconBatch batch;
  batch.pictures = pictures;
  batch.folder = folder;
  BatchOutcome run;
  std::mutex outputGuard;
  const BatchConsole console{terminal, [&](const std::string& text) {
                               const std::lock_guard<std::mutex> lock(outputGuard);
                               run.output.push_back(text);
                             }};
  run.status = RunIconBatch(
      batch, [&shared] { return std::make_unique<FolderWorker>(shared); }, console, cores);
  for (const auto& [path, bytes] : shared.written) {
    EXPECT_EQ(bytes.size(), 766u) << path;
    run.icons.insert(path);
  }
  run.workers = shared.workerThreads.size();
  return run;
}

const std::vector<std::string> kMixed = {"/p/a.png", "/p/broken.gif", "/p/b.png", "/p/missing.png", "/p/a.jpg"};

// One line per refusal, naming the picture and the window's own reason;
// the good pictures still convert; the exit status says some did not.
TEST(IconBatchRun, RefusalsAreReportedAndTheRestConverts) {
  const BatchOutcome run = Convert(kMixed, 1, false);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.icons, (std::set<std::string>{"/p/a.ico", "/p/b.ico"}));
  ASSERT_EQ(run.output.size(), 3u);
  EXPECT_EQ(run.output[0].rfind("dotora-ico: /p/broken.gif: ", 0), 0u) << run.output[0];
  EXPECT_NE(run.output[0].find("broken.gif を開けません"), std::string::npos) << run.output[0];
  EXPECT_EQ(run.output[1], "dotora-ico: /p/missing.png: ファイルが見つかりません。\n");
  EXPECT_EQ(run.output[2], "dotora-ico: /p/a.jpg: /p/a.png と同じ /p/a.ico になるので書きません。\n");
  for (const std::string& line : run.output) EXPECT_EQ(line.find('\r'), std::string::npos);

  const BatchOutcome good = Convert({"/p/a.png", "/p/b.png"}, 1, false);
  EXPECT_EQ(good.status, 0);
  EXPECT_TRUE(good.output.empty());
}

// An icons' folder that is not there, or is a file, refuses the batch in
// one line before any picture is decoded.
TEST(IconBatchRun, AMissingFolderIsSaidOnce) {
  const struct {
    std::string folder, line;
  } cases[] = {
      {"/q", "dotora-ico: /q: フォルダーが見つかりません。\n"},
      {"/p/a.png", "dotora-ico: /p/a.png: フォルダーではありません。\n"},
  };
  for (const auto& c : cases) {
    const BatchOutcome run = Convert(kMixed, 4, true, c.folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.icons.empty());
    EXPECT_EQ(run.output, std::vector<std::string>{c.line});
  }
  EXPECT_EQ(Convert({"/p/a.png"}, 1, false, "/p").icons, std::set<std::string>{"/p/a.ico"});
}

// The web build has no threads: its one worker converts the whole batch.
#if defined(__EMSCRIPTEN__)
constexpr bool kThreadsCanBeHad = false;
#else
constexpr bool kThreadsCanBeHad = true;
#endif

// Every core takes pictures; whatever order they finish in, the same icons
// are written and the same lines said, and a.png keeps its icon.
TEST(IconBatchRun, WorkersShareTheBatch) {
  const BatchOutcome alone = Convert(kMixed, 1, false);
  for (const unsigned cores : {2u, 4u, 64u}) {
    BatchOutcome shared = Convert(kMixed, cores, false);
    EXPECT_EQ(shared.workers, kThreadsCanBeHad ? std::min<std::size_t>(cores, kMixed.size()) : 1u) << cores;
    EXPECT_EQ(shared.status, alone.status);
    EXPECT_EQ(shared.icons, alone.icons);
    std::vector<std::string> lines = alone.output;
    std::sort(lines.begin(), lines.end());
    std::sort(shared.output.begin(), shared.output.end());
    EXPECT_EQ(shared.output, lines) << cores;
  }
  EXPECT_EQ(Convert({"/p/a.png"}, 0, false).workers, 1u);  // no core count known: one worker
}

// On a terminal the progress line rewrites itself and is gone at the end;
// a refusal's line is written whole above it.
TEST(IconBatchRun, ProgressLineOnATerminal) {
  const BatchOutcome run = Convert({"/p/a.png", "/p/missing.png", "/p/b.png"}, 1, true);
  const std::vector<std::string> expected = {
      "\r\033[K0 / 3  a.png",
      "\r\033[K1 / 3  missing.png",
      "\r\033[K",
      "dotora-ico: /p/missing.png: ファイルが見つかりません。\n",
      "\r\033[K2 / 3  missing.png",
      "\r\033[K2 / 3  b.png",
      "\r\033[K",
  };
  EXPECT_EQ(run.output, expected);

  // One picture: nothing to count.
  EXPECT_TRUE(Convert({"/p/a.png"}, 1, true).output.empty());
}

}  // namespace
}  // namespace dotora::test
