// The level entry a level plays, the map layers in drawing order and the icon dealing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/tilematch/rules/LevelDealing.h"
#include "tests/games/tilematch/Fixtures.h"

namespace twelve::tilematch::test {
namespace {

// Checks how a level is prepared before play: which list entry it uses, how map layers become
// sorted positions, and how icons are dealt in triples. Exact results come from a ScriptedRandom
// with draws worked out by hand; rules that must hold for other draws run over many seeds.
// LevelWith builds the levels to deal, and Counts turns a dealt list into tiles per icon.
TEST(LevelEntryTest, LevelsPastTheListReplayItsLastThirdDrawnAnewEachTime) {
  common::SeededRandom rng(7);
  EXPECT_EQ(PickEntryIndex(29, 30, rng), 29);
  EXPECT_EQ(PickEntryIndex(0, 30, rng), 0);
  EXPECT_EQ(PickEntryIndex(-4, 30, rng), 0) << "a damaged stored level plays the first entry";
  EXPECT_EQ(PickEntryIndex(3, 0, rng), -1) << "an empty list has no entry";
  std::set<int> seen;
  // With 30 entries the last third is 20 to 29, and 400 draws are plenty for all ten to turn up.
  for (int i = 0; i < 400; ++i) {
    const int e = PickEntryIndex(45, 30, rng);
    ASSERT_GE(e, 20);
    ASSERT_LE(e, 29);
    seen.insert(e);
  }
  EXPECT_EQ(seen.size(), 10u) << "every entry of the last third comes up";
}

TEST(RandomNumbersTest, DrawsAndRemovesFromTheRemainingValues) {
  ScriptedRandom scripted({2, 0, 2});
  // Draw 2 from 0 1 2 3 4 takes 2, draw 0 from 0 1 3 4 takes 0, and draw 2 from 1 3 4 takes 4. The
  // range shrinks by one each time, so no value repeats.
  EXPECT_EQ(RandomNumbers(3, 5, scripted), (std::vector<int>{2, 0, 4}));
  EXPECT_EQ(scripted.ranges, (std::vector<int>{5, 4, 3}));
  common::SeededRandom rng(3);
  EXPECT_TRUE(RandomNumbers(0, 5, rng).empty());
  EXPECT_TRUE(RandomNumbers(-2, 5, rng).empty());
  std::vector<int> all = RandomNumbers(44, 44, rng);
  std::sort(all.begin(), all.end());
  for (int i = 0; i < 44; ++i) EXPECT_EQ(all[static_cast<size_t>(i)], i);
}

TEST(LoadMapDataTest, AddsTheOffsetsSortsEachLayerAndCountsThePositions) {
  MapData map;
  map.p = {10, 20, 0};
  map.l.push_back({{50, 50, 1}, {{200, 0, 0}, {0, 0, 0}, {0, 100, 0}, {100, 0, 0}}});
  map.l.push_back({{0, 0, 0}, {{0, 0, 0}, {0, 0, 7}}});  // equal positions keep their file order
  int total = -1;
  std::vector<LayerInfo> layers = LoadMapData(map, total);
  EXPECT_EQ(total, 6);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].LayerId, 0);
  EXPECT_EQ(layers[0].LayerPosition, (Position{60, 70, 1}));
  // Sorted by rising x and, for equal x, falling y: (0, 100) comes before (0, 0). The offsets go
  // into LayerPosition and leave these values alone.
  EXPECT_EQ(layers[0].TilePosition,
            (std::vector<Position>{{0, 100, 0}, {0, 0, 0}, {100, 0, 0}, {200, 0, 0}}));
  EXPECT_EQ(layers[1].TilePosition, (std::vector<Position>{{0, 0, 0}, {0, 0, 7}}));
  EXPECT_TRUE(LoadMapData(MapData{}, total).empty());
  EXPECT_EQ(total, 0);
}

// A level with `layer0` positions in layer 0 (x = 0, 100, ...) and the rest in layer 1.
LevelInfo LevelWith(int positions, int layer0, int difficulty) {
  LevelInfo level;
  level.Difficulty = difficulty;
  level.LayerInfos.resize(2);
  level.LayerInfos[1].LayerId = 1;
  // x keeps counting across the layers: with 6 positions and 3 in layer 0, layer 1 gets 300, 400
  // and 500.
  for (int i = 0; i < positions; ++i) level.LayerInfos[i < layer0 ? 0 : 1].TilePosition.push_back({i * 100, 0, 0});
  return level;
}

std::map<int, int> Counts(const std::vector<int>& icons) {
  std::map<int, int> counts;
  // An icon that was not dealt has no entry, so the map's size is the number of icons in use.
  for (int icon : icons) ++counts[icon];
  return counts;
}

TEST(DealingTest, EveryIconComesInThreesOverTheKeptPositions) {
  struct Case {
    const char* name;
    int positions, layer0, difficulty;
    int dealt, iconsUsed, difficultyAfter;
    std::vector<int> layer0Xs;  // layer 0's positions kept (x / 100), when checked
  };
  // Dropping makes the count a multiple of three: 41 leaves 2 over, so layer 0 loses two and 39
  // remain. Nine positions hold three triples, so just three of the five icons fit. In the last
  // row 5 positions call for two drops but layer 0 has one, so 4 remain and 3 are dealt.
  const Case cases[] = {
      {"a multiple of three keeps every position", 6, 3, 2, 6, 2, 2, {0, 1, 2}},
      {"one too many drops layer 0's first", 40, 5, 4, 39, 4, 4, {1, 2, 3, 4}},
      {"two too many drop its first and third", 41, 5, 4, 39, 4, 4, {1, 3, 4}},
      {"a difficulty above 44 deals 44 icons", 132, 20, 60, 132, 44, 44, {}},
      {"36 positions with four icons use all four", 36, 12, 4, 36, 4, 4, {}},
      {"9 positions with five icons use the first three", 9, 3, 5, 9, 3, 5, {}},
      {"a difficulty of 0 deals one icon", 6, 3, 0, 6, 1, 1, {}},
      {"a layer 0 too small for the drop gives up what it has", 5, 1, 1, 3, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      common::SeededRandom rng(seed);
      // Built again for every seed, because dealing trims the level's positions and caps its
      // difficulty.
      LevelInfo level = LevelWith(c.positions, c.layer0, c.difficulty);
      const std::vector<int> icons = RandomListTile(level, rng);
      ASSERT_EQ(static_cast<int>(icons.size()), c.dealt);
      EXPECT_EQ(DealtTileCount(level), c.dealt);
      EXPECT_EQ(level.Difficulty, c.difficultyAfter);
      const std::map<int, int> counts = Counts(icons);
      EXPECT_EQ(static_cast<int>(counts.size()), c.iconsUsed);
      for (auto [icon, n] : counts) {
        EXPECT_GE(icon, 0);
        EXPECT_LT(icon, kMaxIcons);
        EXPECT_EQ(n % 3, 0) << "icon " << icon;
      }
      if (!c.layer0Xs.empty()) {
        std::vector<int> xs;
        for (const Position& p : level.LayerInfos[0].TilePosition) xs.push_back(p.x / 100);
        EXPECT_EQ(xs, c.layer0Xs);
      }
    }
  }
}

TEST(DealingTest, ExtraTriplesAlternateAroundTheShareAndTheListIsCutFromTheEnd) {
  // 36 positions, 3 icons: 4 triples each on average (b = 3). The draws: icons 0, 1, 2; n starts at 1,
  // then e = 1 twice; every shuffle draw takes the first remaining entry, so the list stays in order.
  ScriptedRandom scripted({0, 0, 0, 1, 1, 1});
  LevelInfo level = LevelWith(36, 12, 3);
  // The plan of 5 + 3 + 5 makes 13 triples for 12 places. The list stays in order and ends with
  // icon 2, so the three entries cut are its own: 15 + 9 + 12 = 36.
  const std::vector<int> icons = RandomListTile(level, scripted);
  // Icon 0: 1 + (1 + 3) triples; icon 1: 1 + (3 - 1); icon 2: 1 + (3 + 1), less the triple cut off.
  EXPECT_EQ(Counts(icons), (std::map<int, int>{{0, 15}, {1, 9}, {2, 12}}));
  EXPECT_EQ(std::vector<int>(icons.begin(), icons.begin() + 9), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}))
      << "the first pass deals one triple of each icon in order";
}

TEST(DealingTest, ASeededDealIsTheSameEachTimeAndDiffersBetweenSeeds) {
  auto deal = [](uint64_t seed) {
    common::SeededRandom rng(seed);
    LevelInfo level = LevelWith(45, 15, 6);
    return RandomListTile(level, rng);
  };
  EXPECT_EQ(deal(11), deal(11));
  // Both seeds are fixed, so this cannot fail by chance.
  EXPECT_NE(deal(11), deal(12));
}

TEST(DealingTest, TheFirstLevelsFixedIconsAreNineOfEachOfThree) {
  // Nine is three triples of an icon, so the 27 tiles leave none over.
  EXPECT_EQ(FirstLevelIcons().size(), 27u);
  EXPECT_EQ(Counts(FirstLevelIcons()), (std::map<int, int>{{0, 9}, {1, 9}, {2, 9}}));
}

}  // namespace
}  // namespace twelve::tilematch::test
