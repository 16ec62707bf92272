// Level list, map files and the label (see LevelController.h).
#include "games/tilematch/scene/LevelController.h"

#include <charconv>

#include "games/tilematch/rules/DataGame.h"
#include "games/tilematch/rules/LevelDealing.h"
#include "games/tilematch/scene/Preference.h"
#include "platform/core/Log.h"
#include "platform/store/JsonDocument.h"
#include "platform/store/Resources.h"
#include "platform/ui/Text.h"

namespace twelve::tilematch {

namespace {

// A whole number, or a string holding one (both forms are content the list may carry).
int ReadInt(const JsonNode& node) {
  // The string has to be a number from end to end: "12" gives 12, while "12a", " 12" or a value
  // too big for int fails the node. The 0 returned then is only a filler; the callers learn of the
  // failure from the document.
  if (const nlohmann::json* v = node.value(); v && v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    int out = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return out;
    node.Fail("expected an integer, found \"" + s + "\"");
    return 0;
  }
  return node.Int();
}

Position ReadPosition(const JsonNode& node) {
  const std::vector<JsonNode> xyz = node.Elements();
  if (xyz.size() != 3) {
    node.Fail("expected three numbers");
    return {};
  }
  return {ReadInt(xyz[0]), ReadInt(xyz[1]), ReadInt(xyz[2])};
}

// A small board for when no map file can be read: three rows of three, one triple of each of three icons.
MapData StandInMap() {
  MapData map;
  MapLayer layer;
  // The loops give the drawing order, x ascending and then y descending: x -100 takes y 100, 0 and
  // -100, then x 0 and x 100 do the same.
  for (int x = -100; x <= 100; x += 100)
    for (int y = 100; y >= -100; y -= 100) layer.t.push_back({x, y, 0});
  map.l.push_back(layer);
  return map;
}

}  // namespace

std::optional<std::vector<LevelEntry>> ParseLevelList(const std::string& text, std::string& error) {
  JsonDocument doc;
  if (!doc.Parse(text, "level list")) {
    error = doc.error();
    return std::nullopt;
  }
  std::vector<LevelEntry> list;
  for (const JsonNode& e : doc.Root().Elements()) {
    LevelEntry entry;
    entry.Map = ReadInt(e["Map"]);
    entry.Difficulty = ReadInt(e["Difficulty"]);
    entry.MapID = ReadInt(e["MapID"]);
    list.push_back(entry);
  }
  // Reading goes on past a bad field and the outcome is checked once here, so a single wrong entry
  // rejects the whole list rather than leaving a level with filler zeros.
  if (!doc.ok()) {
    error = doc.error();
    return std::nullopt;
  }
  return list;
}

std::optional<MapData> ParseMapData(const std::string& text, const std::string& source, std::string& error) {
  JsonDocument doc;
  if (!doc.Parse(text, source)) {
    error = doc.error();
    return std::nullopt;
  }
  MapData map;
  JsonNode root = doc.Root();
  map.p = ReadPosition(root["p"]);
  for (const JsonNode& l : root["l"].Elements()) {
    MapLayer layer;
    layer.p = ReadPosition(l["p"]);
    for (const JsonNode& t : l["t"].Elements()) layer.t.push_back(ReadPosition(t));
    map.l.push_back(std::move(layer));
  }
  if (!doc.ok()) {
    error = doc.error();
    return std::nullopt;
  }
  return map;
}

const std::vector<LevelEntry>& LevelController::ListLevel() {
  // A list that could not be read is replaced by one entry and stored too, so the file is tried
  // once per component and the result is never empty. LoadLevel relies on that when it indexes the
  // list.
  if (!_listLevel) {
    std::string error = "missing";
    std::optional<std::string> text = Resources::LoadText(kListPath);
    if (text) _listLevel = ParseLevelList(*text, error);
    if (!_listLevel || _listLevel->empty()) {
      Log::Error("Tile match: the level list cannot be read (" + error + "); every level plays the first map");
      _listLevel = std::vector<LevelEntry>{LevelEntry{0, 3, 0}};
    }
  }
  return *_listLevel;
}

std::optional<MapData> LevelController::ReadMap(int map) {
  const std::string path = _filePath + std::to_string(map) + ".json";
  std::optional<std::string> text = Resources::LoadText(path);
  // A missing file gives nothing and no log line here; LoadMapData warns about it, unless the map
  // is 0. A file that does not parse logs its reason below.
  if (!text) return std::nullopt;
  std::string error;
  std::optional<MapData> data = ParseMapData(*text, path, error);
  if (!data) Log::Error("Tile match: map " + std::to_string(map) + " cannot be read: " + error);
  return data;
}

std::vector<LayerInfo> LevelController::LoadMapData(int map, int& totalTile) {
  std::optional<MapData> data = ReadMap(map);
  // Map 0 is its own fallback, so it is not tried twice; if it fails as well, the built-in board
  // steps in.
  if (!data && map != 0) {
    Log::Warning("Tile match: map " + std::to_string(map) + " is missing or unreadable; the first map plays instead");
    data = ReadMap(0);
  }
  if (!data) data = StandInMap();
  return tilematch::LoadMapData(*data, totalTile);
}

LevelInfo LevelController::LoadLevel(int level, common::RandomSource& rng) {
  const std::vector<LevelEntry>& list = ListLevel();
  const int index = PickEntryIndex(level, static_cast<int>(list.size()), rng);
  const LevelEntry entry = list[static_cast<size_t>(index)];
  LevelInfo info;
  info.Level = level;
  info.Map = entry.Map;
  info.Difficulty = entry.Difficulty;
  info.MapID = entry.MapID;
  int total = 0;
  info.LayerInfos = LoadMapData(entry.Map, total);
  // Levels count from 0 in the code and from 1 on the label, so level 0 reads as 1. The label is
  // optional.
  if (TextLevel) TextLevel->text = TextData::Format(TextData::TEXT_LEVEL, level + 1);
  // Only the record in memory changes here; saving it is left to a later SaveData call.
  Preference::Instance().dataGame.CurrentLevel = level;
  return info;
}

}  // namespace twelve::tilematch
