// The scene's tables (the colour of each colour id, the bottle skins) and the level store, which is
// filled once per run from the level resource and kept across visits to the scene.
#pragma once

#include <vector>

#include "games/watersort/rules/LevelStore.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"

namespace twelve::watersort {

class Data : public Component {
 public:
  std::vector<SpritePtr> ListSpriteCube;  // bottle skins (the glass)
  std::vector<Color> ListColor;           // by colour id

  // One list of colour ids per resource line; cleared when the engine resets (tests start clean).
  static std::vector<LevelLine> Levels;
  static Ref<Data> Instance;

  // The colour of an id; grey, with a log line, for an id outside the table.
  Color ColourOf(int id) const;
  // The skin at `index`, or the first one when there is no such skin.
  SpritePtr Skin(int index) const;

  void Awake() override;
};

}  // namespace twelve::watersort
