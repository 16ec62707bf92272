// The board themes (see Localize.h).
#include "games/chess/scene/Localize.h"

#include <filesystem>
#include <map>

#include "games/chess/scene/LocalizeImage.h"
#include "games/chess/scene/LocalizeSpriteRender.h"
#include "platform/core/Log.h"
#include "platform/store/Assets.h"
#include "platform/store/Prefs.h"

namespace twelve::chess {

// Turns a theme id and a sprite key into a loaded sprite, and a themed sprite back into its key.
// Theme is static state shared by the themed components: SelectTheme sets it and then has images
// and sprite renderers call Reload, which takes the key from the sprite now shown, builds the path
// for the new theme and loads it. Text colours come through ThemeColor instead, from lists held by
// the Instance that Awake sets.
int Localize::Theme = 0;
Ref<Localize> Localize::Instance;

namespace {
constexpr const char* kPrefix = "Image/";
constexpr const char* kAssetFolder = "chess/";
constexpr const char* kExtension = ".svg";
}  // namespace

void Localize::Awake() {
  Instance = this;
  Theme = Prefs::GetInt("Theme", 0);
}

void Localize::SelectTheme(int id) {
  if (id == Theme) return;
  // Set before the two updates, because Reload builds its path from Theme; the other way round
  // they would load the old theme's sprites again.
  Theme = id;
  Prefs::SetInt("Theme", id);
  LocalizeImage::UpdateImage();
  LocalizeSpriteRender::UpdateSpriteRender();
}

std::string Localize::ThemeFolder(int theme) {
  return theme >= 0 && theme < kThemeCount ? kFolders[theme] : "";
}

std::string Localize::SpritePath(const std::string& key) { return kPrefix + ThemeFolder(Theme) + "/" + key; }

SpritePtr Localize::LoadSprite(const std::string& path) {
  // Sprites are immutable, so one per file serves every image and every scene.
  static std::map<std::string, SpritePtr> loaded;
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  if (path.rfind(kPrefix, 0) != 0) return nullptr;
  std::string rest = path.substr(std::char_traits<char>::length(kPrefix));
  size_t slash = rest.find('/');
  // The empty folder that ThemeFolder gives for an unknown theme makes "Image//key", so rest is
  // "/key" and slash is 0.
  if (slash == 0 || slash == std::string::npos || slash + 1 == rest.size()) return nullptr;
  std::string asset = kAssetFolder + rest + kExtension;
  auto full = Assets::FullPath(asset);
  std::error_code error;
  if (!full || !std::filesystem::is_regular_file(*full, error)) return nullptr;
  SpritePtr sprite = Sprite::FromFile(asset);
  loaded[path] = sprite;
  return sprite;
}

std::string Localize::KeyOf(const SpritePtr& sprite) {
  if (!sprite || sprite->source() != Sprite::Source::Image) return "";
  const std::string& name = sprite->name();
  for (const char* folder : kFolders) {
    std::string start = std::string(kAssetFolder) + folder + "/";
    // For "chess/Wood/board.svg" start has 11 characters and end is 16, which leaves "board". With
    // a name shorter than the extension end wraps round to a huge value, so the prefix and size
    // tests must stay ahead of compare, which throws on a position past the end.
    size_t end = name.size() - std::char_traits<char>::length(kExtension);
    if (name.rfind(start, 0) == 0 && name.size() > start.size() + 4 && name.compare(end, std::string::npos, kExtension) == 0)
      return name.substr(start.size(), end - start.size());
  }
  return "";
}

SpritePtr Localize::Reload(std::string& key, const SpritePtr& current) {
  // The caller's key is overwritten here, so it follows the sprite shown; an unthemed or null
  // sprite leaves the stored key in use.
  if (std::string shown = KeyOf(current); !shown.empty()) key = shown;
  if (key.empty()) return current;
  SpritePtr themed = LoadSprite(SpritePath(key));
  return themed ? themed : current;
}

std::optional<twelve::Color> Localize::ThemeColor(int id) const {
  if (Theme < 0 || Theme >= static_cast<int>(ListColors.size())) {
    Log::Warning("Chess theme: no colour list for theme " + std::to_string(Theme));
    return std::nullopt;
  }
  const auto& list = ListColors[Theme].Color;
  if (id < 0 || id >= static_cast<int>(list.size())) {
    Log::Warning("Chess theme: colour id " + std::to_string(id) + " is beyond theme " + std::to_string(Theme) +
                 "'s " + std::to_string(list.size()) + " colours");
    return std::nullopt;
  }
  return list[id];
}

}  // namespace twelve::chess
