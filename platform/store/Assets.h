// The read-only content folder (assets/): level lists, puzzle sets, books, images and sounds.
#pragma once

#include <optional>
#include <string>

namespace twelve {

class Assets {
 public:
  // $TWELVE_ASSET_DIR, else the source tree's assets folder named at build time, else "assets" beside
  // the executable.
  static std::string Root();
  // Root() + "/" + relativePath, or nothing when the path could leave the folder.
  static std::optional<std::string> FullPath(const std::string& relativePath);
  // The whole file; false (with a log line) when refused or unreadable.
  static bool ReadText(const std::string& relativePath, std::string& out);
};

}  // namespace twelve
