// The four board arts, the free-game pages, the campaign table and the difficulty helpers.
#pragma once

#include <string>

namespace twelve::tictactoe {

inline constexpr int MARK_O = 1;  // the human against the computer, "PLAYER 1" between two players
inline constexpr int MARK_X = 2;  // the computer, or "PLAYER 2"

inline constexpr int kArtCount = 4;
inline constexpr int kCampaignLevels = 30;

// What a match is played on: the art index (board sprite and layout), the side and the win length.
struct BoardSetup {
  int Board = 3;
  int cellNumber = 11;
  int numberToWin = 5;

  friend bool operator==(const BoardSetup&, const BoardSetup&) = default;
};

// A campaign level: its board and the difficulty it sets.
struct CampaignLevel {
  BoardSetup board;
  int mode = 2;

  friend bool operator==(const CampaignLevel&, const CampaignLevel&) = default;
};

// Side of the board drawn by an art index (3, 6, 9, 11); arts outside 0..3 draw the 11x11 board.
int ArtSide(int art);

// A free game from menu page p: 3x3/3, 6x6/4, 9x9/5, and 11x11/6 for page 3 (or beyond).
BoardSetup FreeGameSetup(int page);

// The campaign table; any level outside 0..29 plays the 11x11 board, win length 5, hard.
CampaignLevel CampaignLevelSetup(int level);

// The last level of each band of three runs a move timer.
bool IsTimedLevel(int level);

// Difficulty the computer plays at: the chosen mode, one step easier while the easing flag is on (-1..2).
int EffectiveDifficulty(int mode, int bonusCountLose);

// Search depth of the minimax opponent for an effective difficulty: 2, 2, 3, 4 for -1, 0, 1, 2.
int MinimaxDepth(int difficulty);

// The board caption: "LEVEL n" in the campaign, else the difficulty ("HARD MODE", ...).
std::string BoardCaption(bool isCampain, int levelCampain, int mode);

}  // namespace twelve::tictactoe
