// The chips of a broken block: points on half-circles about the block's centre that fall inside it.
#pragma once

#include <functional>
#include <vector>

namespace twelve::hexafall {

struct Point {
  float x = 0, y = 0;
};

// `rings` half-circles of radius 1.5 i / rings above (and, mirrored, below) the centre; a point is kept
// when one of the block's shapes holds it, tried in order (`inside(k, p)` for shape k of `shapes`).
std::vector<Point> BurstPoints(int rings, float cx, float cy, int shapes, const std::function<bool(int, Point)>& inside);

}  // namespace twelve::hexafall
