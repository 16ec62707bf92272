// Where the bottles of a level stand: by the number in play, one to three rows centred on x = 0, each
// bottle at a local position under the bottles' parent with one scale for all.
#pragma once

#include <vector>

namespace twelve::watersort {

struct BottlePlace {
  float x = 0, y = 0;
  float scale = 1;
  bool operator==(const BottlePlace&) const = default;
};

// The places of bottles 0 to count - 1, rows filled in id order from the top; empty for a count below 1
// or above the 15 bottles.
std::vector<BottlePlace> LayoutFor(int count);

}  // namespace twelve::watersort
