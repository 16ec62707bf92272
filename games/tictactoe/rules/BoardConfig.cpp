// Board arts, free pages and the campaign table.
#include "games/tictactoe/rules/BoardConfig.h"

#include <algorithm>
#include <array>

namespace twelve::tictactoe {

int ArtSide(int art) {
  static constexpr std::array<int, kArtCount> kSides = {3, 6, 9, 11};
  return art >= 0 && art < kArtCount ? kSides[art] : 11;
}

BoardSetup FreeGameSetup(int page) {
  page = std::max(page, 0);  // a pager never reports a negative page; a side below 3 would make no board
  if (page < 3) return {page, 3 * page + 3, page + 3};
  return {3, 11, 6};
}

CampaignLevel CampaignLevelSetup(int level) {
  // One row per band of three levels: {mode, art, side, win length}.
  static constexpr std::array<std::array<int, 4>, 10> kBands = {{
      {0, 0, 3, 3},
      {1, 1, 6, 4},
      {1, 2, 9, 5},
      {1, 3, 11, 5},
      {0, 3, 11, 6},
      {2, 3, 11, 4},
      {2, 3, 11, 5},
      {1, 0, 3, 3},
      {2, 1, 6, 4},
      {1, 3, 11, 6},
  }};
  if (level < 0 || level >= kCampaignLevels) return {{3, 11, 5}, 2};
  const auto& band = kBands[level / 3];
  return {{band[1], band[2], band[3]}, band[0]};
}

bool IsTimedLevel(int level) { return level % 3 == 2; }

int EffectiveDifficulty(int mode, int bonusCountLose) { return mode - bonusCountLose; }

int MinimaxDepth(int difficulty) { return 2 + std::max(0, difficulty); }

std::string BoardCaption(bool isCampain, int levelCampain, int mode) {
  if (isCampain) return "LEVEL " + std::to_string(static_cast<long long>(levelCampain) + 1);
  if (mode == 2) return "HARD MODE";
  if (mode == 1) return "MEDIUM MODE";
  return "EASY MODE";
}

}  // namespace twelve::tictactoe
