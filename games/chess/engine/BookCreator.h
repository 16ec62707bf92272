// Reads the book text, and builds it offline from a file of games (one game of move text a line).
#pragma once

#include <string>

#include "games/chess/engine/Book.h"

namespace twelve::chess {

class BookCreator {
 public:
  int maxPlyToRecord = 16;
  int minMovePlayCount = 10;

  // Lines "key: move (count), move (count)" until the first empty line. A line that does not read is
  // skipped with a log line.
  static Book LoadBookFromFile(const std::string& bookText);
  // Replays up to maxPlyToRecord moves of each game from the standard start, keyed by the position before
  // each move, and writes the positions having a move played at least minMovePlayCount times, with only
  // those moves. `illegalGames` (when given) counts the games that stopped at an illegal move.
  std::string CreateBook(const std::string& gamesText, int* illegalGames = nullptr) const;
};

}  // namespace twelve::chess
