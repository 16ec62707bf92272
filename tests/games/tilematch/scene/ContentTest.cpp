// The generated content as the game reads it: the level list, every map file and the tile icons.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "games/tilematch/rules/LevelDealing.h"
#include "games/tilematch/scene/LevelController.h"
#include "platform/store/Resources.h"

namespace twelve::tilematch {
namespace {

// Reads the shipped files through Resources and the game's own parsers, so content the game can't
// load fails here. The path runs from the level list to the map each entry names, then through
// LoadMapData, which returns the layers and writes the tile count into its second argument.
// Further tests tie the first map to its fixed icons, compare the icon files and feed the parsers
// broken text.
TEST(ContentTest, EveryLevelHasAReadableMapOfWholeTriplesThatTheDealingKeepsWhole) {
  std::string error;
  std::optional<std::string> text = Resources::LoadText(LevelController::kListPath);
  ASSERT_TRUE(text);
  std::optional<std::vector<LevelEntry>> list = ParseLevelList(*text, error);
  ASSERT_TRUE(list) << error;
  ASSERT_GE(list->size(), 200u);
  int previousTiles = 0, grew = 0;
  for (size_t level = 0; level < list->size(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelEntry& e = (*list)[level];
    EXPECT_GE(e.Difficulty, 1);
    EXPECT_LE(e.Difficulty, kMaxIcons);
    const std::string path = "tilematch/LevelsMorvix/MapData/" + std::to_string(e.Map) + ".json";
    std::optional<std::string> mapText = Resources::LoadText(path);
    ASSERT_TRUE(mapText) << path;
    std::optional<MapData> map = ParseMapData(*mapText, path, error);
    ASSERT_TRUE(map) << error;
    int total = 0;
    LoadMapData(*map, total);
    EXPECT_EQ(total % 3, 0);
    ASSERT_FALSE(map->l.empty());
    EXPECT_GE(map->l[0].t.size(), 3u);
    // Icons come in threes, so a map of 27 tiles has room for at most 27 / 3 = 9 different ones.
    EXPECT_LE(e.Difficulty, total / 3) << "every icon of the level can appear";
    EXPECT_LE(total, 150);
    // Counts the rises from one level to the next. A level may have fewer tiles than the one
    // before; only the number of rises is held to a minimum.
    if (total > previousTiles) ++grew;
    previousTiles = total;
  }
  EXPECT_GE(grew, 20) << "levels grow";
}

TEST(ContentTest, TheFirstLevelHoldsTheTutorialsThreeTilesOfIconZeroInLayerOne) {
  std::string error;
  std::optional<MapData> map =
      ParseMapData(*Resources::LoadText("tilematch/LevelsMorvix/MapData/0.json"), "map 0", error);
  ASSERT_TRUE(map) << error;
  int total = 0;
  std::vector<LayerInfo> layers = LoadMapData(*map, total);
  ASSERT_EQ(total, 27);
  ASSERT_GE(layers.size(), 2u);
  int tutorialTiles = 0;
  // FirstLevelIcons is indexed across the whole board, so this index also advances over the tiles
  // of other layers. With 9 tiles in the first layer, the second would start at index 9.
  size_t board = 0;
  for (const LayerInfo& layer : layers)
    for (size_t k = 0; k < layer.TilePosition.size(); ++k, ++board)
      if (layer.LayerId == 1 && FirstLevelIcons()[board] == 0) ++tutorialTiles;
  EXPECT_EQ(tutorialTiles, 3);
}

TEST(ContentTest, FortyFourTileIconsAllDifferent) {
  std::set<std::string> seen;
  for (int i = 0; i < kMaxIcons; ++i) {
    std::optional<std::string> svg = Resources::LoadText("tilematch/icons/icon_" + std::to_string(i) + ".svg");
    ASSERT_TRUE(svg) << i;
    EXPECT_NE(svg->find("<svg"), std::string::npos);
    // The set keeps one copy of equal texts, so two identical files would leave it smaller than
    // kMaxIcons.
    seen.insert(*svg);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kMaxIcons));
}

TEST(ContentTest, ABrokenMapOrListIsRefusedWithThePlaceOfTheFault) {
  std::string error;
  EXPECT_FALSE(ParseMapData("{\"p\": [0, 0], \"l\": []}", "m", error));
  EXPECT_NE(error.find("$.p"), std::string::npos) << error;
  // Both origins have their three numbers here, which leaves the fractional tile position 1.5 as
  // the reason for the refusal.
  EXPECT_FALSE(ParseMapData("{\"p\": [0, 0, 0], \"l\": [{\"p\": [0,0,0], \"t\": [[1.5, 0, 0]]}]}", "m", error));
  EXPECT_FALSE(ParseLevelList("[{\"Map\": 0, \"Difficulty\": \"x\", \"MapID\": 0}]", error));
  std::optional<std::vector<LevelEntry>> list =
      ParseLevelList("[{\"Map\": \"4\", \"Difficulty\": 6, \"MapID\": 2}]", error);
  ASSERT_TRUE(list) << "a numeric string counts as its number";
  EXPECT_EQ((*list)[0].Map, 4);
}

}  // namespace
}  // namespace twelve::tilematch
