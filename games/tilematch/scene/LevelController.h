// Turns a level number into a dealt level: the level list (read once), the level's map file and the
// icon dealing. A list or map that cannot be read is logged and replaced, so a level always starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/tilematch/rules/LevelInfo.h"
#include "games/tilematch/scene/DATA_RESOURCES.h"
#include "platform/core/Component.h"

namespace twelve {
class Text;
}

namespace twelve::tilematch {

// The level list and map files as text; nothing (with the reason in `error`) when they do not read.
std::optional<std::vector<LevelEntry>> ParseLevelList(const std::string& text, std::string& error);
std::optional<MapData> ParseMapData(const std::string& text, const std::string& source, std::string& error);

class PlayController;

class LevelController : public Component {
 public:
  static constexpr const char* kListPath = DATA_RESOURCES::LEVEL_LIST;
  std::string _filePath = DATA_RESOURCES::MAP_DATA;

  Ref<PlayController> playController;
  Ref<Text> TextLevel;

  // The entry of `level` (or of the list's last third past its end), its map, the label and the
  // record's CurrentLevel.
  LevelInfo LoadLevel(int level, common::RandomSource& rng);
  std::vector<LayerInfo> LoadMapData(int map, int& totalTile);
  const std::vector<LevelEntry>& ListLevel();

 private:
  std::optional<MapData> ReadMap(int map);
  std::optional<std::vector<LevelEntry>> _listLevel;
};

}  // namespace twelve::tilematch
