// The cue record of a player; the match writes id 0 and zero levels, so the scene's cue stays in use.
#pragma once

#include <string>

namespace twelve::pool {

struct CCueInfo {
  int Id = 0;
  std::string Name;
  int LevelForce = 0;
  int LevelAim = 0;
  int LevelSpin = 0;
  int LevelTime = 0;
  bool Owned = false;
  bool Selected = false;
  double Cost = 0;
};

}  // namespace twelve::pool
