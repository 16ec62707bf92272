/*
 * Looks up colours and bottle skins by index, with a fallback for an unknown one, and holds a
 * static level store that outlives the scene until the engine's reset hook empties it.
 */
#include "games/watersort/scene/Data.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twelve::watersort {

std::vector<LevelLine> Data::Levels;
Ref<Data> Data::Instance;

namespace {

void ClearLevelsOnReset() {
  // The static local installs the hook once, however often this is called.
  static const bool installed = [] {
    Engine::AddHook(Engine::Hook::Reset, [] { Data::Levels.clear(); });
    return true;
  }();
  (void)installed;
}

// Installed at start-up too, so a store filled before any scene opened is cleared as well.
const bool kClearedOnReset = (ClearLevelsOnReset(), true);

}  // namespace

void Data::Awake() {
  ClearLevelsOnReset();
  // A live instance keeps its place; one about to be destroyed gives way to the newcomer.
  if (!Instance || Instance->IsDestroyPending()) Instance = this;
}

Color Data::ColourOf(int id) const {
  if (id >= 0 && id < static_cast<int>(ListColor.size())) return ListColor[id];
  Log::Warning("Water sort: colour id " + std::to_string(id) + " is not in the colour table");
  return Color(0.6f, 0.6f, 0.6f, 1);
}

SpritePtr Data::Skin(int index) const {
  if (ListSpriteCube.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(ListSpriteCube.size())) return ListSpriteCube.front();
  return ListSpriteCube[index];
}

}  // namespace twelve::watersort
