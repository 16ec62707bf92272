// The game table: scene names and ids are fixed (stored play times and medals are indexed by id).
#include "shell/GameScenes.h"

namespace twelve {

// Holds the fixed table that links a game id to its scene name, texts and icon. The id is the
// row's position, so GameScenes()[5] is Chess, and GameIdOfScene searches the same rows in the
// other direction. Moving a row would change what stored ids mean.
const std::array<GameScene, kGameCount>& GameScenes() {
  static const std::array<GameScene, kGameCount> kGames = {{
      {"TicTacToe", "Tic-Tac-Toe", "Three in a row, or five on a big board", "common/icons/tictactoe.svg"},
      {"WaterSort", "Water Sort", "Pour until every bottle is one colour", "common/icons/watersort.svg"},
      {"Hockey", "Air Hockey", "Fast pucks for one or two players", "common/icons/hockey.svg"},
      {"HexaFall", "Hexa Fall", "Break the blocks, land the ball", "common/icons/hexafall.svg"},
      {"PoolGame", "8 Ball Pool", "Pot your set, then the eight", "common/icons/pool.svg"},
      {"Chess", "Chess", "Play the computer or solve puzzles", "common/icons/chess.svg"},
      {"GameArrow", "Knife Thrower", "Stick every knife in the log", "common/icons/knife.svg"},
      {"BlockPuzzle", "Block Puzzle", "Fill rows and columns to clear them", "common/icons/blockpuzzle.svg"},
      {"Krestal", "Dice Merge", "Match three dice to merge them", "common/icons/dicemerge.svg"},
      {"Morvix", "Tile Match", "Collect three alike to clear them", "common/icons/tilematch.svg"},
      {"Ludo", "Ludo", "Race your tokens home", "common/icons/ludo.svg"},
      {"Carrom", "Carrom", "Flick the striker, pocket the pieces", "common/icons/carrom.svg"},
  }};
  // The table is a function-local static, built on the first call, so the returned reference stays
  // valid for later callers.
  return kGames;
}

int GameIdOfScene(const std::string& sceneName) {
  const auto& games = GameScenes();
  for (int id = 0; id < kGameCount; ++id)
    if (sceneName == games[id].scene) return id;
  // Controller::LoadScene records a last game only for ids of 0 or more, so this result leaves the
  // stored one unchanged.
  return -1;
}

}  // namespace twelve
