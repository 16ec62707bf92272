// The twelve games as the shell knows them: scene name, game id (its place in the home list, the
// play-time list and the medal rows), the title shown to the player and the home-list icon.
#pragma once

#include <array>
#include <string>

namespace twelve {

struct GameScene {
  const char* scene;  // the scene name, compared exactly
  const char* title;
  const char* tagline;
  const char* icon;  // under assets/
};

inline constexpr int kGameCount = 12;
inline constexpr const char* kHomeScene = "Home";

// Indexed by game id.
const std::array<GameScene, kGameCount>& GameScenes();
// The game id of a scene name; -1 for "Home" and any other name.
int GameIdOfScene(const std::string& sceneName);

}  // namespace twelve
