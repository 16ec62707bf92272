// Move lists kept per ply and reused, so a node of a search neither allocates a list nor clears one.
#pragma once

#include <memory>
#include <vector>

#include "games/chess/engine/MoveList.h"

namespace twelve::chess {

class MoveListStack {
 public:
  static constexpr int preparedPlies = 64;

  MoveListStack() { Grow(preparedPlies); }
  // A copy starts with lists of its own: nothing in them is worth copying.
  MoveListStack(const MoveListStack&) : MoveListStack() {}
  MoveListStack& operator=(const MoveListStack&) { return *this; }

  // The list of this ply; deeper plies than prepared get a list the first time they are reached. Lists
  // stay where they are, so a list in use is never moved by a deeper ply's growth.
  MoveList& At(int ply) {
    if (ply < 0) ply = 0;
    if (ply >= static_cast<int>(lists_.size())) Grow(ply + 1);
    return *lists_[static_cast<size_t>(ply)];
  }

 private:
  void Grow(int count) {
    while (static_cast<int>(lists_.size()) < count) lists_.push_back(std::make_unique<MoveList>());
  }
  std::vector<std::unique_ptr<MoveList>> lists_;
};

}  // namespace twelve::chess
