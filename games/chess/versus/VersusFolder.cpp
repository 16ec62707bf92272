// Manager and player records as JSON files; change detection by last-write time.
#include "games/chess/versus/VersusFolder.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/JsonDocument.h"

namespace twelve::chess {

namespace fs = std::filesystem;

namespace {
// A record is a few dozen bytes; anything much larger is not one.
constexpr size_t kMaxRecordBytes = 64 * 1024;

// False means no usable document; the callers then pass the same doc to Checked, which logs its
// error. Reads are capped at kMaxRecordBytes.
bool Parse(JsonDocument& doc, const fs::path& path) {
  std::string text;
  Files::ReadAll(path.string(), text, kMaxRecordBytes);
  if (text.empty()) Files::ReadAll(path.string(), text, kMaxRecordBytes);  // caught mid-write: try once more
  return doc.Parse(text, path.string(), kMaxRecordBytes);
}

// A record with a field of the wrong type is refused whole: half a record would drive the match wrongly.
template <class T>
std::optional<T> Checked(const JsonDocument& doc, const T& info) {
  if (doc.ok()) return info;
  Log::Warning(Log::Cat("Refused a match record: ", doc.error()));
  return std::nullopt;
}

// An absent move reads as 0, which VersusEngine takes as no move to apply. The range is bounded
// before the cast, so 65537 cannot wrap round to 1.
uint16_t MoveField(const JsonNode& node) { return node.Exists() ? static_cast<uint16_t>(node.IntIn(0, 0xffff)) : 0; }
}  // namespace

// Seeds lastSeen_ so that Update compares against it: a Manager.json already here with time T
// raises nothing until its time differs from T. A manager must therefore write its record after
// this object exists to be noticed.
VersusFolder::VersusFolder(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // Like a folder watcher, report only what is created or changed from now on: files left by an earlier
  // match are taken as seen.
  for (const auto& entry : fs::directory_iterator(folder_, ec))
    if (entry.is_regular_file()) {
      auto written = fs::last_write_time(entry.path(), ec);
      if (!ec) lastSeen_[entry.path().filename().string()] = written;
    }
}

fs::path VersusFolder::ManagerPath() const {
  return folder_ / (std::string(managerFileName) + managerExtension);
}

// Name "Bot" with id 2 gives "Player_Bot_2.player"; the id keeps players of the same name apart.
// The name goes in unaltered, so callers must pass one fit for a file name, as VersusEngine does.
std::string VersusFolder::PlayerFileName(const PlayerInfo& info) {
  return "Player_" + info.playerName + "_" + std::to_string(info.id) + playerFileExtention;
}

// The keys must match those in ReadManagerFile, where a missing one silently becomes a default.
// lastSeen_ is not touched, so this object's own next Update reports the write as a change too.
void VersusFolder::WriteManagerFile(const VersusInfo& info) const {
  nlohmann::json j = {{"whiteID", info.whiteID},   {"blackID", info.blackID}, {"gameInProgress", info.gameInProgress},
                      {"gameNumber", info.gameNumber}, {"numPly", info.numPly}, {"lastMove", info.lastMove}};
  Files::WriteAtomic(ManagerPath().string(), j.dump());
}

std::optional<VersusInfo> VersusFolder::ReadManagerFile() const {
  JsonDocument doc;
  if (!Parse(doc, ManagerPath())) return Checked(doc, VersusInfo());
  JsonNode j = doc.Root();
  VersusInfo info;
  info.whiteID = j["whiteID"].IntOr(0);
  info.blackID = j["blackID"].IntOr(0);
  info.gameInProgress = j["gameInProgress"].BoolOr(false);
  info.gameNumber = j["gameNumber"].IntOr(0);
  info.numPly = j["numPly"].IntOr(0);
  info.lastMove = MoveField(j["lastMove"]);
  // Checked comes after the last field is read, because a wrong type shows up in doc only once
  // that field has been asked for.
  return Checked(doc, info);
}

// Replaces an existing manager file. The default record has gameInProgress false, so an engine
// that sees it starts nothing.
void VersusFolder::CreateManagerFile() const { WriteManagerFile(VersusInfo()); }

bool VersusFolder::ManagerFileExists() const { return fs::exists(ManagerPath()); }

// The order is whatever the directory gives, and a folder that cannot be opened yields an empty
// list.
std::vector<fs::path> VersusFolder::GetPlayerFiles() const {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == playerFileExtention) files.push_back(entry.path());
  }
  return files;
}

std::optional<PlayerInfo> VersusFolder::GetPlayerInfo(const fs::path& path) const {
  JsonDocument doc;
  if (!Parse(doc, path)) return Checked(doc, PlayerInfo());
  JsonNode j = doc.Root();
  PlayerInfo info;
  info.playerName = j["playerName"].StringOr("");
  info.id = j["id"].IntOr(0);
  info.lastMovePly = j["lastMovePly"].IntOr(0);
  info.lastMove = MoveField(j["lastMove"]);
  return Checked(doc, info);
}

void VersusFolder::WritePlayerInfo(const PlayerInfo& playerInfo) const {
  nlohmann::json j = {{"playerName", playerInfo.playerName}, {"id", playerInfo.id},
                      {"lastMovePly", playerInfo.lastMovePly}, {"lastMove", playerInfo.lastMove}};
  Files::WriteAtomic((folder_ / PlayerFileName(playerInfo)).string(), j.dump());
}

void VersusFolder::Update() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& path = entry.path();
    auto written = fs::last_write_time(path, ec);
    // The file may have vanished since it was listed; its entry stays as it was and the next poll
    // tries again.
    if (ec) continue;
    auto [it, isNew] = lastSeen_.try_emplace(path.filename().string(), written);
    // Tests for a different time, not a later one, so a file replaced by an older copy is reported
    // as well.
    if (!isNew && it->second == written) continue;
    // Stored before the record is read, so a refused record is not tried again until its file
    // changes. Several writes between two polls arrive as one event with the latest content.
    it->second = written;
    if (path == ManagerPath()) {
      if (auto info = ReadManagerFile(); info && onManagerUpdated) onManagerUpdated(*info);
    } else if (path.extension() == playerFileExtention) {
      if (auto info = GetPlayerInfo(path); info && onPlayerUpdated) onPlayerUpdated(*info);
    }
  }
}

}  // namespace twelve::chess
