// Manager and player records as JSON files; change detection by last-write time.
#include "games/chess/versus/VersusFolder.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace twelve::chess {

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  // Written aside and renamed, so a reader never sees half a record.
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) std::cerr << "cannot write " << path << ": " << ec.message() << "\n";
}

std::optional<nlohmann::json> ParseObject(const std::string& text, const fs::path& path) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    std::cerr << "not a record: " << path << "\n";
    return std::nullopt;
  }
  return j;
}
}  // namespace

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

std::string VersusFolder::PlayerFileName(const PlayerInfo& info) {
  return "Player_" + info.playerName + "_" + std::to_string(info.id) + playerFileExtention;
}

void VersusFolder::WriteManagerFile(const VersusInfo& info) const {
  nlohmann::json j = {{"whiteID", info.whiteID},   {"blackID", info.blackID}, {"gameInProgress", info.gameInProgress},
                      {"gameNumber", info.gameNumber}, {"numPly", info.numPly}, {"lastMove", info.lastMove}};
  WriteAll(ManagerPath(), j.dump());
}

std::optional<VersusInfo> VersusFolder::ReadManagerFile() const {
  auto j = ParseObject(ReadAll(ManagerPath()), ManagerPath());
  if (!j) return std::nullopt;
  VersusInfo info;
  info.whiteID = j->value("whiteID", 0);
  info.blackID = j->value("blackID", 0);
  info.gameInProgress = j->value("gameInProgress", false);
  info.gameNumber = j->value("gameNumber", 0);
  info.numPly = j->value("numPly", 0);
  info.lastMove = static_cast<uint16_t>(j->value("lastMove", 0));
  return info;
}

void VersusFolder::CreateManagerFile() const { WriteManagerFile(VersusInfo()); }

bool VersusFolder::ManagerFileExists() const { return fs::exists(ManagerPath()); }

std::vector<fs::path> VersusFolder::GetPlayerFiles() const {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == playerFileExtention) files.push_back(entry.path());
  }
  return files;
}

std::optional<PlayerInfo> VersusFolder::GetPlayerInfo(const fs::path& path) const {
  std::string text = ReadAll(path);
  if (text.empty()) text = ReadAll(path);  // caught mid-write: try once more
  auto j = ParseObject(text, path);
  if (!j) return std::nullopt;
  PlayerInfo info;
  auto name = j->find("playerName");
  if (name != j->end() && name->is_string()) info.playerName = name->get<std::string>();
  info.id = j->value("id", 0);
  info.lastMovePly = j->value("lastMovePly", 0);
  info.lastMove = static_cast<uint16_t>(j->value("lastMove", 0));
  return info;
}

void VersusFolder::WritePlayerInfo(const PlayerInfo& playerInfo) const {
  nlohmann::json j = {{"playerName", playerInfo.playerName}, {"id", playerInfo.id},
                      {"lastMovePly", playerInfo.lastMovePly}, {"lastMove", playerInfo.lastMove}};
  WriteAll(folder_ / PlayerFileName(playerInfo), j.dump());
}

void VersusFolder::Update() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& path = entry.path();
    auto written = fs::last_write_time(path, ec);
    if (ec) continue;
    auto [it, isNew] = lastSeen_.try_emplace(path.filename().string(), written);
    if (!isNew && it->second == written) continue;
    it->second = written;
    if (path == ManagerPath()) {
      if (auto info = ReadManagerFile(); info && onManagerUpdated) onManagerUpdated(*info);
    } else if (path.extension() == playerFileExtention) {
      if (auto info = GetPlayerInfo(path); info && onPlayerUpdated) onPlayerUpdated(*info);
    }
  }
}

}  // namespace twelve::chess
