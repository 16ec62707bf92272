/*
 * Lists the points, at most (rings + 1) squared, where the chips of a broken block appear.
 */
#include "games/hexafall/rules/Burst.h"

#include <cmath>
#include <cstdlib>

namespace twelve::hexafall {

std::vector<Point> BurstPoints(int rings, float cx, float cy, int shapes, const std::function<bool(int, Point)>& inside) {
  std::vector<Point> out;
  if (rings <= 0) return out;
  float n = static_cast<float>(rings);
  for (int i = 0; i <= rings; ++i)
    for (int j = -i; j <= i; ++j) {
      // By Pythagoras, the height at which column j meets circle i: with 5 rings, i = 5 and j = 3
      // give 4, so offsets of 0.9 and 1.2 on a radius of 1.5.
      float h = std::sqrt(static_cast<float>(std::abs(i * i - j * j)));
      Point p{cx + 1.5f * j / n, cy + 1.5f * h / n};
      for (int k = 0; k < shapes; ++k) {
        if (inside(k, p)) {
          out.push_back(p);
          break;
        }
        if (i * i != j * j) {
          p = {cx + 1.5f * j / n, cy - 1.5f * h / n};
          if (inside(k, p)) {
            out.push_back(p);
            break;
          }
        }
      }
    }
  return out;
}

}  // namespace twelve::hexafall
