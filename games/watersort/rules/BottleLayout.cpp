/*
 * Picks spacing, scale and row heights from the bottle count, then deals the bottles into those
 * rows and centres each row on its own.
 */
#include "games/watersort/rules/BottleLayout.h"

#include "games/watersort/rules/Bottle.h"

namespace twelve::watersort {

namespace {

struct RowPlan {
  float step, scale;
  std::vector<float> heights;  // top row first
};

RowPlan PlanFor(int count) {
  if (count <= 5) return {150, 0.9f, {0}};
  if (count <= 10) return {150, 0.9f, {180, -180}};
  if (count <= 12) return {120, 0.8f, {180, -180}};
  return {130, 0.73f, {350, 50, -250}};
}

}  // namespace

std::vector<BottlePlace> LayoutFor(int count) {
  std::vector<BottlePlace> places;
  if (count < 1 || count > kMaxBottles) return places;
  const RowPlan plan = PlanFor(count);
  const int rows = static_cast<int>(plan.heights.size());
  // Rounding up puts the shortage in the last row: 7 bottles in two rows stand 4 and 3, and 13 in
  // three rows stand 5, 5 and 3.
  const int perRow = (count + rows - 1) / rows;  // every row but the last holds ceil(count / rows)
  int left = count;
  for (int row = 0; row < rows && left > 0; ++row) {
    const int inRow = row == rows - 1 ? left : (perRow < left ? perRow : left);
    // Offsets are taken from the row's middle index, so 4 bottles with step 150 stand at -225,
    // -75, 75 and 225.
    for (int j = 0; j < inRow; ++j)
      places.push_back({(j - (inRow - 1) / 2.0f) * plan.step, plan.heights[row], plan.scale});
    left -= inRow;
  }
  return places;
}

}  // namespace twelve::watersort
