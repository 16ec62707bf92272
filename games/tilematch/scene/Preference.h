// The one saved record of the tile game, kept as XML under the settings key "Morvix": created with the
// defaults (and stored at once) on first use, read tolerantly, written back by SaveData.
#pragma once

#include <string>

#include "games/tilematch/rules/DataGame.h"

namespace twelve::tilematch {

class Preference {
 public:
  static constexpr const char* DATA = "Morvix";
  static Preference& Instance();
  // Forgets the record so the next Instance() reads the store again (a new data folder in tests).
  static void Reset();

  DataGame dataGame;

  void LoadData();
  // Writes the record under "Morvix" once it has been loaded or created.
  void SaveData();
  void FixData() {}
  bool IsLoaded() const { return isLoad_; }

 private:
  bool isLoad_ = false;
};

}  // namespace twelve::tilematch
