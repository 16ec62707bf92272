// Where the tile scene's content lives, as paths under the asset folder: the level list, the map files,
// the tile icons and the art of the board, the HUD and the popups.
#pragma once

#include <array>

namespace twelve::tilematch {

struct DATA_RESOURCES {
  static constexpr const char* LEVEL_LIST = "tilematch/LevelsMorvix/Level.json";
  // A level's map is MAP_DATA + its map number + ".json".
  static constexpr const char* MAP_DATA = "tilematch/LevelsMorvix/MapData/";
  // Tile icon i is ICON_PREFIX + i + ICON_SUFFIX, for i in [0, ICON_COUNT).
  static constexpr const char* ICON_PREFIX = "tilematch/icons/icon_";
  static constexpr const char* ICON_SUFFIX = ".svg";
  static constexpr int ICON_COUNT = 44;

  static constexpr const char* TILE = "tilematch/tile.svg";
  static constexpr const char* SLOT = "tilematch/slot.svg";
  static constexpr const char* TRAY_FULL = "tilematch/tray_full.svg";
  static constexpr const char* HAND = "tilematch/hand.svg";
  static constexpr const char* HAND_CLICK = "tilematch/hand_click.svg";
  static constexpr const char* STAR_ON = "tilematch/star_on.svg";
  static constexpr const char* STAR_OFF = "tilematch/star_off.svg";
  static constexpr const char* BUTTON_BACK = "tilematch/back.svg";
  static constexpr const char* BUTTON_PAUSE = "tilematch/pause.svg";
  static constexpr const char* BUTTON_UNDO = "tilematch/undo.svg";
  static constexpr const char* BUTTON_HELP = "tilematch/help.svg";
  static constexpr const char* BUTTON_SHUFFLE = "tilematch/shuffle.svg";
  static constexpr const char* GIFT = "tilematch/gift.svg";
  static constexpr const char* VIDEO = "tilematch/video.svg";
  static constexpr const char* LEVEL_DONE = "tilematch/check.svg";
  static constexpr const char* LEVEL_LOCK = "tilematch/lock.svg";
  static constexpr std::array<const char*, 3> ANIMALS = {"tilematch/animal_bear.svg", "tilematch/animal_bunny.svg",
                                                         "tilematch/animal_cat.svg"};

  // The single files above, for checks that the content is all there.
  static constexpr std::array<const char*, 17> FILES = {
      LEVEL_LIST,  TILE,        SLOT,        TRAY_FULL,      HAND, HAND_CLICK, STAR_ON,    STAR_OFF,  BUTTON_BACK,
      BUTTON_PAUSE, BUTTON_UNDO, BUTTON_HELP, BUTTON_SHUFFLE, GIFT, VIDEO,      LEVEL_DONE, LEVEL_LOCK};
};

}  // namespace twelve::tilematch
