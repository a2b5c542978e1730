// `--help`, `-h` and `--version` answer on standard output instead of
// opening the window; every other command line starts the editor.
#include "app/CommandLineHelp.h"

#include <gtest/gtest.h>

namespace dotora::test {
namespace {

TEST(CommandLineReply, HelpAndVersionAnswerOthersStart) {
  const auto version = CommandLineReply("--version");
  ASSERT_TRUE(version);
  EXPECT_EQ(*version,
            "dotora " + std::to_string(DOTORA_VERSION_MAJOR) + "." + std::to_string(DOTORA_VERSION_MINOR) + "\n");
  for (const char* help : {"--help", "-h"}) {
    const auto reply = CommandLineReply(help);
    ASSERT_TRUE(reply) << help;
    EXPECT_EQ(reply->rfind(*version, 0), 0u) << help;
    EXPECT_NE(reply->find("使い方: dotora [画像ファイル | qmap]"), std::string::npos) << help;
  }
  for (const char* starts : {"", "qmap", "picture.png", "--help x", "-help", "--HELP", "\"--help\""})
    EXPECT_FALSE(CommandLineReply(starts)) << starts;
}

}  // namespace
}  // namespace dotora::test
