// The file-based match harness between engine processes: a manager file and one file a player in a shared
// folder, noticed by polling their last-write times. A developer tool; the app never uses it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace twelve::chess {

struct VersusInfo {
  int whiteID = 0;
  int blackID = 0;
  bool gameInProgress = false;
  int gameNumber = 0;
  int numPly = 0;
  uint16_t lastMove = 0;
};

struct PlayerInfo {
  std::string playerName;
  int id = 0;
  int lastMovePly = 0;
  uint16_t lastMove = 0;
};

class VersusFolder {
 public:
  static constexpr const char* folderName = "Communication";
  static constexpr const char* playerFileExtention = ".player";
  static constexpr const char* managerFileName = "Manager";
  static constexpr const char* managerExtension = ".json";

  std::function<void(const PlayerInfo&)> onPlayerUpdated;
  std::function<void(const VersusInfo&)> onManagerUpdated;

  // Creates the folder (the working directory's "Communication" by default).
  explicit VersusFolder(std::filesystem::path folder = folderName);

  // Looks for created or changed files and raises the events; called once a frame.
  void Update();

  void WriteManagerFile(const VersusInfo& info) const;
  // Nothing (with a log line) when the file is missing or not a manager record.
  std::optional<VersusInfo> ReadManagerFile() const;
  void CreateManagerFile() const;
  bool ManagerFileExists() const;
  std::vector<std::filesystem::path> GetPlayerFiles() const;
  std::optional<PlayerInfo> GetPlayerInfo(const std::filesystem::path& path) const;
  void WritePlayerInfo(const PlayerInfo& playerInfo) const;

  static std::string PlayerFileName(const PlayerInfo& info);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path ManagerPath() const;
  std::filesystem::path folder_;
  std::map<std::string, std::filesystem::file_time_type> lastSeen_;
};

}  // namespace twelve::chess
