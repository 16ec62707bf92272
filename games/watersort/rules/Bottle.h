// One bottle's contents: up to four units of water, each a colour id, listed from the bottom up.
#pragma once

#include <vector>

namespace twelve::watersort {

inline constexpr int kBottleCapacity = 4;
// The game owns this many bottles; a level never has more in play.
inline constexpr int kMaxBottles = 15;

class Bottle {
 public:
  Bottle() = default;
  explicit Bottle(std::vector<int> unitsFromBottom);

  int Count() const { return static_cast<int>(units_.size()); }
  bool Empty() const { return units_.empty(); }
  bool Full() const { return Count() >= kBottleCapacity; }
  int FreeSpace() const { return Count() >= kBottleCapacity ? 0 : kBottleCapacity - Count(); }
  // The top unit's colour; -1 for an empty bottle.
  int Top() const { return units_.empty() ? -1 : units_.back(); }
  // How many units of the top colour lie on top, counted down from the top.
  int TopRun() const;
  // Empty, or full with four units of one colour.
  bool IsDone() const;
  // Every unit the same colour (an empty bottle too).
  bool SingleColour() const;

  // Adds a unit on top; refused (false) when the bottle is full.
  bool Push(int colour);
  // Takes the top unit off and returns its colour; -1 when empty.
  int Pop();

  const std::vector<int>& Units() const { return units_; }
  bool operator==(const Bottle&) const = default;

 private:
  std::vector<int> units_;
};

}  // namespace twelve::watersort
