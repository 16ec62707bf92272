/*
 * Runs short scripts through the parser and checks either the steps or the message that comes
 * back. A good script gives its steps in the order written; a bad one gives no result and fills
 * the error text with the line, counted from 1, and the reason.
 */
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
  // The comment line and the blank line at the end give no step, so the indexes below count only
  // real steps: 5 is the down, 9 the text, 12 the pause.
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
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"wait\n", "line 2: wait needs seconds"},
      {"tap 1\n", "line 2: tap needs X Y"},
      {"jump 1 2\n", "line 2: unknown step"},
      {"focus 2\n", "line 2: focus needs 0 or 1"},
      {"frames -1\n", "line 2: frames needs a count"},
      {"wait 1abc\n", "line 2: unexpected \"abc\" after the wait step"},
      {"tap 360 266 extra\n", "line 2: unexpected \"extra\""},
      {"frames 3.5\n", "line 2: unexpected \".5\""},
      {"drag 1 2 3 4 soon\n", "line 2: drag takes seconds"},
      {"drag 1 2 3 4 0.5 x\n", "line 2: unexpected \"x\""},
      {"focus 1 # a comment is fine\npause 0 0\n", "line 3: unexpected \"0\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseInputScript(std::string("wait 1\n") + c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(InputScriptTest, ALeadingByteOrderMarkIsSkipped) {
  std::string error;
  // A hex escape takes in every hex digit after it, so the word after the mark must not start with
  // a to f; "drag" here would change the last byte.
  auto steps = ParseInputScript("\xEF\xBB\xBFwait 1\ntap 1 2\n", error);
  ASSERT_TRUE(steps) << error;
  EXPECT_EQ(steps->size(), 2u);
  EXPECT_FALSE(ParseInputScript("\xEF\xBB\xBFjump\n", error));
  EXPECT_EQ(error, "script line 1: unknown step \"jump\"") << "no invisible character in the message";
}

}  // namespace
}  // namespace twelve
