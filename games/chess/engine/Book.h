// The opening book: position key to the moves played there, with a weighted random choice.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "games/chess/engine/BookPosition.h"
#include "games/chess/engine/Move.h"

namespace twelve::chess {

class Book {
 public:
  std::unordered_map<uint64_t, BookPosition> bookPositions;

  void Add(uint64_t positionKey, Move move, int numTimesPlayed = 1) {
    bookPositions[positionKey].AddMove(move.Value(), numTimesPlayed);
  }
  bool HasPosition(uint64_t positionKey) const { return bookPositions.count(positionKey) != 0; }
  // The position's entry; an empty one when the key is not in the book.
  const BookPosition& GetBookPosition(uint64_t positionKey) const;

  // A move of the position, the counts pulled halfway toward their mean, drawn with a new time-seeded
  // generator; the invalid move when the key is not in the book.
  Move GetRandomBookMoveWeighted(uint64_t positionKey) const;
  // The same with the draw r in [0, 1) given.
  Move GetRandomBookMoveWeighted(uint64_t positionKey, float r) const;
};

}  // namespace twelve::chess
