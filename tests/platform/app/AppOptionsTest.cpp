// The command line and the input-script grammar.
#include <gtest/gtest.h>

#include "platform/app/AppOptions.h"

namespace twelve {
namespace {

TEST(AppOptionsTest, ParsesEveryFlag) {
  std::string error;
  auto o = AppOptions::Parse({"--headless", "--data-dir", "/tmp/x", "--scene", "Chess", "--frames", "12", "--dt",
                              "0.02", "--seed", "7", "--script", "s.txt", "--screenshot", "a.png"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->scene, "Chess");
  EXPECT_EQ(o->frames, 12);
  // The step and the seed are held as optional values, hence the dereference.
  EXPECT_FLOAT_EQ(*o->fixedDt, 0.02f);
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->screenshot, "a.png");
}

TEST(AppOptionsTest, RefusesBadFlagsWithAReason) {
  // One kind of refusal per row: a missing value, a word for a number, a zero or negative step, an
  // unknown flag, a negative seed, a size of 10 by 10.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--dt", "0"}, {"--dt", "-1"}, {"--bogus"}, {"--seed", "-3"},
      {"--width", "10", "--height", "10"}};
  for (auto& args : bad) {
    // Declared anew for each row, so that a message left by an earlier row cannot satisfy the
    // check below.
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace twelve
