// The app's persistent folder: where the settings store, saved files and the log live.
#pragma once

#include <optional>
#include <string>

namespace twelve {

class DataFolder {
 public:
  // The folder given on the command line (--data-dir); empty goes back to the usual lookup.
  static void SetOverride(const std::string& path);
  // The override, else $TWELVE_DATA_DIR, else $XDG_DATA_HOME/twelve, else ~/.local/share/twelve.
  // The folder is created when missing; a failure is logged and the path is still returned.
  static std::string Path();
  // The full path of a stored name ("history.bytes", "saves/slot1.bytes"), or nothing when the name
  // could leave the folder (absolute, "..", ".", empty parts, backslashes).
  static std::optional<std::string> Resolve(const std::string& name);
};

}  // namespace twelve
