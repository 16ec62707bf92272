// The named sound recipes of the app: the built-in effects and jingle, plus any that game code registers.
// Used from the main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace twelve {

class SoundLibrary {
 public:
  // The recipe of that name, or nothing (with a log line) when no such sound exists.
  static std::optional<SoundRecipe> Get(const std::string& name);
  static bool Has(const std::string& name);
  // Adds a sound, or replaces the one of the same name (clips made from the old recipe are rendered again).
  static void Register(const std::string& name, SoundRecipe recipe);
  // Every name, sorted.
  static std::vector<std::string> Names();
  // Grows each time the name is registered; 0 for an unknown name. Lets clip caches notice a replaced recipe.
  static unsigned Revision(const std::string& name);
};

}  // namespace twelve
