// A fixed-capacity list of moves, so generating moves allocates nothing.
#pragma once

#include <array>
#include <cstddef>

#include "games/chess/engine/Move.h"

namespace twelve::chess {

class MoveList {
 public:
  // More than any legal position has (218); additions beyond it are dropped rather than overflow.
  static constexpr int capacity = 256;

  void Add(Move m) {
    if (count_ < capacity) moves_[count_++] = m;
  }
  // Slots behind the capacity that a generator writing straight into the list may overshoot into: more
  // than one piece's moves.
  static constexpr int spare = 64;
  // For a generator that wrote moves from begin() on: the count, cut to the capacity.
  void SetCount(int count) { count_ = count < 0 ? 0 : count < capacity ? count : capacity; }
  void Clear() { count_ = 0; }
  int Count() const { return count_; }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Move& operator[](int i) { return moves_[i]; }
  const Move& operator[](int i) const { return moves_[i]; }
  Move* begin() { return moves_.data(); }
  Move* end() { return moves_.data() + count_; }
  const Move* begin() const { return moves_.data(); }
  const Move* end() const { return moves_.data() + count_; }

 private:
  std::array<Move, capacity + spare> moves_;
  int count_ = 0;
};

}  // namespace twelve::chess
