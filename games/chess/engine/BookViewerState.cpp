// Book-move weights and the viewer's move stack.
#include "games/chess/engine/BookViewerState.h"

#include <algorithm>
#include <climits>

namespace twelve::chess {

// Steps a board through moves and turns the play counts of its current position into arrow
// weights. The book is looked up by the board's Zobrist key, so BookMoves follows whatever
// OnMoveChosen and Undo did last. Those two keep moves_ in step with the board: a made move is
// pushed, and Undo unmakes the last one before popping it.
BookViewerState::BookViewerState(Book book) : book_(std::move(book)) { board_.LoadStartPosition(); }

std::vector<std::pair<Move, float>> BookViewerState::ArrowWeights(const BookPosition& position) {
  int leastPlayed = INT_MAX, mostPlayed = 0;
  for (const auto& [move, count] : position.numTimesMovePlayed) {
    leastPlayed = std::min(leastPlayed, count);
    mostPlayed = std::max(mostPlayed, count);
  }
  std::vector<std::pair<Move, float>> weights;
  for (const auto& [move, count] : position.numTimesMovePlayed) {
    // Equal counts would divide by zero, so they get 1 directly. Counts 10, 30 and 50 give 0, 0.5
    // and 1.
    float t = leastPlayed == mostPlayed ? 1.0f
                                        : std::clamp(static_cast<float>(count - leastPlayed) / static_cast<float>(mostPlayed - leastPlayed), 0.0f, 1.0f);
    weights.emplace_back(Move(move), t);
  }
  return weights;
}

std::vector<std::pair<Move, float>> BookViewerState::BookMoves() const {
  if (!book_.HasPosition(board_.ZobristKey)) return {};
  return ArrowWeights(book_.GetBookPosition(board_.ZobristKey));
}

void BookViewerState::OnMoveChosen(Move move) {
  board_.MakeMove(move);
  moves_.push_back(move);
}

bool BookViewerState::Undo() {
  if (moves_.empty()) return false;
  board_.UnmakeMove(moves_.back());
  moves_.pop_back();
  return true;
}

}  // namespace twelve::chess
