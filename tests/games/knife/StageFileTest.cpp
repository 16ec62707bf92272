/*
 * Checks the text format that describes targets, one per line in five fields split by bars: kind,
 * name, knife count, turns and layouts. ParseStageFile sorts the lines into stages and bosses and
 * collects an error for a refused line without giving up on the others. FormatStageLine goes the
 * other way, and its output must parse back to the same template.
 */
#include <gtest/gtest.h>

#include "games/knife/rules/StageFile.h"

namespace twelve::knife {
namespace {

TEST(KnifeStageFile, ReadsStagesAndBosses) {
  // Commas separate turns, each a time, an angle and a curve; semicolons separate layouts. In the
  // first layout 0.5 is the apple chance, with apples at 30 and 210 and a knife at 90. Comment and
  // blank lines yield nothing.
  StageCatalogue c = ParseStageFile(
      "# targets\n"
      "stage | Ring 01 | 6 | 2.5 360 linear, 1.2 -140 easeInOutSine | 0.5 a: 30 210 k: 90 ; 0.2 a: k: 0 180\n"
      "\n"
      "boss | Oak King | 9 |  | 1 a: 45 k:\n");
  // The message after the macro is evaluated only on failure, so front() is not called on an empty
  // list.
  ASSERT_TRUE(c.errors.empty()) << c.errors.front();
  ASSERT_EQ(c.stages.size(), 1u);
  const TargetTemplate& t = c.stages[0];
  EXPECT_EQ(t.name, "Ring 01");
  EXPECT_EQ(t.totalKnife, 6);
  ASSERT_EQ(t.RandomRotation.size(), 2u);
  EXPECT_FLOAT_EQ(t.RandomRotation[1].z, -140);
  EXPECT_EQ(t.RandomRotation[1].curve, "easeInOutSine");
  ASSERT_EQ(t.RandomLevels.size(), 2u);
  EXPECT_EQ(t.RandomLevels[0].AppleAngles, (std::vector<float>{30, 210}));
  EXPECT_EQ(t.RandomLevels[0].KnifeAngles, (std::vector<float>{90}));
  EXPECT_EQ(t.RandomLevels[1].KnifeAngles, (std::vector<float>{0, 180}));
  ASSERT_EQ(c.bosses.size(), 1u);
  EXPECT_EQ(c.bosses[0].Bossname, "Oak King");
  // The turns field may be left empty, unlike the layouts field.
  EXPECT_TRUE(c.bosses[0].target.RandomRotation.empty());
}

TEST(KnifeStageFile, BadLinesAreRefusedWithTheirNumberAndTheRestKept) {
  struct Row {
    const char* line;
    // Only a fragment of the message, so the wording around it can change.
    const char* why;
  } rows[] = {
      {"stage | A | 5 | 1 90 linear", "expected 5 fields"},
      {"stage | A | five | 1 90 linear | 0.5 a: k:", "not a whole number"},
      {"stage | A | 5 | 1 linear | 0.5 a: k:", "a turn is"},
      {"stage | A | 5 | 0 90 linear | 0.5 a: k:", "time above 0"},
      {"stage | A | 5 | 1 90 linear | ", "at least one layout"},
      {"stage | A | 0 | 1 90 linear | 0.5 a: k:", "at least one knife"},
      {"stage | A | 5 | 1 90 linear | 0.5 10 k:", "an angle after"},
      {"stage | A | 5 | 1 90 linear | 0.5 a: x1", "an angle after"},
      {"ring | A | 5 | 1 90 linear | 0.5 a: k:", "neither stage nor boss"},
  };
  for (const Row& r : rows) {
    StageCatalogue c = ParseStageFile(std::string("stage | Good | 5 | | 0.5 a: k:\n") + r.line + "\n");
    SCOPED_TRACE(r.line);
    EXPECT_EQ(c.stages.size(), 1u);
    ASSERT_EQ(c.errors.size(), 1u);
    EXPECT_NE(c.errors[0].find("line 2: "), std::string::npos) << c.errors[0];
    EXPECT_NE(c.errors[0].find(r.why), std::string::npos) << c.errors[0];
  }
}

TEST(KnifeStageFile, FormatReadsBack) {
  TargetTemplate t;
  t.name = "Spinner 12";
  t.totalKnife = 8;
  // The fractions are exact in binary, so the angle lists can be compared for equality after the
  // trip through text.
  t.RandomRotation = {{1.5f, 270, "easeInOutQuad"}, {0.75f, -45.5f, "linear"}};
  t.RandomLevels = {{0.25f, {15, 195.5f}, {}}, {1, {}, {0, 120, 240}}};
  // The kind is passed in because the template does not hold it; "boss" makes the line come back
  // among the bosses.
  StageCatalogue c = ParseStageFile(FormatStageLine(t, "boss"));
  ASSERT_TRUE(c.errors.empty()) << c.errors.front();
  ASSERT_EQ(c.bosses.size(), 1u);
  const TargetTemplate& back = c.bosses[0].target;
  EXPECT_EQ(back.name, t.name);
  EXPECT_EQ(back.totalKnife, 8);
  ASSERT_EQ(back.RandomRotation.size(), 2u);
  EXPECT_FLOAT_EQ(back.RandomRotation[1].z, -45.5f);
  EXPECT_EQ(back.RandomRotation[0].curve, "easeInOutQuad");
  ASSERT_EQ(back.RandomLevels.size(), 2u);
  EXPECT_EQ(back.RandomLevels[0].AppleAngles, t.RandomLevels[0].AppleAngles);
  EXPECT_EQ(back.RandomLevels[1].KnifeAngles, t.RandomLevels[1].KnifeAngles);
  EXPECT_FLOAT_EQ(back.RandomLevels[0].applePosibility, 0.25f);
}

}  // namespace
}  // namespace twelve::knife
