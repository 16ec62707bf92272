// The read-only streaming folder (assets/streaming/), read as plain files by name.
#pragma once

#include <optional>
#include <string>

namespace twelve {

class StreamingAssets {
 public:
  // The folder itself.
  static std::string Root();
  // The full path of a file there, or nothing when the name could leave the folder.
  static std::optional<std::string> Path(const std::string& name);
  // The whole file; false (with a log line) when refused or unreadable.
  static bool Read(const std::string& name, std::string& out);
};

}  // namespace twelve
