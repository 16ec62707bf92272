// The board themes "Default", "Flat" and "Wood". A themed sprite is found by the path "Image/" + the
// theme's folder + "/" + its key, which names our assets/chess/<folder>/<key>.svg; a themed text takes
// its colour from the theme's colour list. The chosen theme is stored under "Theme".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/gfx/Sprite.h"

namespace twelve::chess {

// One theme's text colours, indexed by a text's colour id.
struct Colors {
  std::vector<twelve::Color> Color;
};

class Localize : public Component {
 public:
  static constexpr const char* kFolders[] = {"Default", "Flat", "Wood"};
  static constexpr int kThemeCount = 3;
  // The theme in use; it outlives the scene and is read again from "Theme" when the scene opens.
  static int Theme;
  static Ref<Localize> Instance;
  // Scene values: one colour list per theme.
  std::vector<Colors> ListColors;

  void Awake() override;
  // A new theme id is stored and every themed image and sprite renderer reloaded; the one in use
  // changes nothing. Texts keep their colours until their screen is made again.
  static void SelectTheme(int id);

  // "Default", "Flat" or "Wood"; empty for an id outside the three.
  static std::string ThemeFolder(int theme);
  // "Image/<folder>/<key>" in the current theme.
  static std::string SpritePath(const std::string& key);
  // The sprite of a resource path "Image/<folder>/<key>"; null when there is none (an empty folder
  // names none either).
  static SpritePtr LoadSprite(const std::string& path);
  // The key of a themed sprite (its file name without folder and extension); empty for any other sprite.
  static std::string KeyOf(const SpritePtr& sprite);
  // What a themed image or renderer shows after a theme change: the sprite of `key` in the current
  // theme, or `current` when that theme has none. A pooled target given another themed sprite since
  // follows that sprite's key.
  static SpritePtr Reload(std::string& key, const SpritePtr& current);
  // Colour `id` of the current theme; nothing (logged) when the theme or its list has no such entry.
  std::optional<twelve::Color> ThemeColor(int id) const;
};

}  // namespace twelve::chess
