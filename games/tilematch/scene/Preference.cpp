// The saved record (see Preference.h).
#include "games/tilematch/scene/Preference.h"

#include <memory>

#include "games/tilematch/scene/DataGameXml.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace twelve::tilematch {

namespace {
std::unique_ptr<Preference>& Slot() {
  // Held by pointer so that Reset can empty it and the next Instance() builds a new record.
  static std::unique_ptr<Preference> instance;
  return instance;
}
}  // namespace

Preference& Preference::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<Preference>();
    slot->LoadData();
  }
  return *slot;
}

// A reference kept from an earlier Instance() call dangles after this, so callers should fetch the
// record anew.
void Preference::Reset() { Slot().reset(); }

void Preference::LoadData() {
  if (!Prefs::HasKey(DATA)) {
    // Must be set before SaveData, which returns without writing while the flag is false; the
    // defaults would then not be stored on first use.
    isLoad_ = true;
    SaveData();
    return;
  }
  std::string problems;
  if (!FromXml(Prefs::GetString(DATA), dataGame, problems)) {
    // The game starts on the defaults; the next save replaces the unreadable text.
    Log::Warning("Tile match: the saved record \"Morvix\" is unreadable (" + problems + "); starting from the defaults");
  } else if (!problems.empty()) {
    Log::Warning("Tile match: the saved record kept its defaults for " + problems);
  }
  isLoad_ = true;
}

void Preference::SaveData() {
  if (!isLoad_) return;
  Prefs::SetString(DATA, ToXml(dataGame));
}

}  // namespace twelve::tilematch
