// Content looked up by path (text assets) or by name (object templates registered at start-up).
#pragma once

#include <optional>
#include <string>

#include "platform/core/GameObject.h"

namespace twelve {

class Resources {
 public:
  // A text asset under the asset folder, e.g. "watersort/levels.txt"; nothing (with a log line) when
  // the path is refused or the file is missing.
  static std::optional<std::string> LoadText(const std::string& path);
  // Registers (or replaces) the template known by `name`.
  static void RegisterPrefab(const std::string& name, Prefab prefab);
  // The template registered under `name`, or an empty one (false in a test) with a log line.
  static Prefab LoadPrefab(const std::string& name);
};

}  // namespace twelve
