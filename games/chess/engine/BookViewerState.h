// The book viewer's non-visual part: the board it steps through and how strongly each book move is drawn.
#pragma once

#include <utility>
#include <vector>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/Book.h"

namespace twelve::chess {

class BookViewerState {
 public:
  explicit BookViewerState(Book book);

  // Each book move of the board's position with t in [0, 1]: 0 for the rarest, 1 for the most played
  // (1 for all when the counts are equal). Arrows mix their colour by t and lie at depth -1 - t.
  std::vector<std::pair<Move, float>> BookMoves() const;
  static std::vector<std::pair<Move, float>> ArrowWeights(const BookPosition& position);

  // A move played on the viewer's board, and the key U's take-back.
  void OnMoveChosen(Move move);
  bool Undo();
  const Board& GetBoard() const { return board_; }
  Move LastMadeMove() const { return moves_.empty() ? Move() : moves_.back(); }

 private:
  Book book_;
  Board board_;
  std::vector<Move> moves_;
};

}  // namespace twelve::chess
