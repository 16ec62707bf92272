/*
 * Stores the water as a vector with the bottom unit first, so pouring works at its back, and the
 * constructor and Push keep it within capacity.
 */
#include "games/watersort/rules/Bottle.h"

#include <algorithm>

namespace twelve::watersort {

Bottle::Bottle(std::vector<int> unitsFromBottom) : units_(std::move(unitsFromBottom)) {
  // Surplus units are dropped from the top end.
  if (units_.size() > static_cast<size_t>(kBottleCapacity)) units_.resize(kBottleCapacity);
}

int Bottle::TopRun() const {
  int run = 0;
  // {2, 1, 1} gives 2; an empty bottle ends the loop before back() is read.
  for (auto it = units_.rbegin(); it != units_.rend() && *it == units_.back(); ++it) ++run;
  return run;
}

bool Bottle::IsDone() const { return Empty() || (Full() && SingleColour()); }

bool Bottle::SingleColour() const {
  return std::all_of(units_.begin(), units_.end(), [this](int c) { return c == units_.front(); });
}

bool Bottle::Push(int colour) {
  if (Full()) return false;
  units_.push_back(colour);
  return true;
}

int Bottle::Pop() {
  if (units_.empty()) return -1;
  int top = units_.back();
  units_.pop_back();
  return top;
}

}  // namespace twelve::watersort
