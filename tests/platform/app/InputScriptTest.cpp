#include <gtest/gtest.h>

#include "platform/app/InputScript.h"

namespace twelve {
namespace {

TEST(InputScriptTest, ReadsEveryStepKindAndSkipsComments) {
  std::string error;
  auto steps = ParseInputScript(
      "# a comment\n"
      "wait 0.5\nframes 3\ntap 10 20\ndrag 1 2 3 4 0.5\ndrag 1 2 3 4\n"
      "down 1 5 6\nmove 1 7 8\nup 1 7 8   # trailing comment\n"
      "key escape\ntext hello world\nscreenshot out.png\nfocus 0\npause 1\n\n",
      error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 13u);
  using K = ScriptStep::Kind;
  EXPECT_EQ((*steps)[0].kind, K::Wait);
  EXPECT_DOUBLE_EQ((*steps)[0].seconds, 0.5);
  EXPECT_EQ((*steps)[3].seconds, 0.5);
  EXPECT_DOUBLE_EQ((*steps)[4].seconds, 0.3) << "drag has a default length";
  EXPECT_EQ((*steps)[5].pointer, 1);
  EXPECT_EQ((*steps)[9].text, "hello world");
  EXPECT_EQ((*steps)[10].text, "out.png");
  EXPECT_EQ((*steps)[12].kind, K::Pause);
}

TEST(InputScriptTest, NamesTheBadLine) {
  for (const char* text : {"wait\n", "tap 1\n", "jump 1 2\n", "focus 2\n", "frames -1\n"}) {
    std::string error;
    EXPECT_FALSE(ParseInputScript(std::string("wait 1\n") + text, error)) << text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace twelve
