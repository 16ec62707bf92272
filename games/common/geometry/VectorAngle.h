// The unsigned angle rule shared by the 2D and 3D vectors: the cosine is clamped in single precision.
#pragma once

#include <algorithm>
#include <cmath>

namespace twelve::detail {

inline constexpr double kRad2Deg = 57.29577951308232;
inline constexpr double kDeg2Rad = 0.017453292519943295;

// dot: the dot product; sqrProduct: the product of the two squared lengths.
inline double AngleDegrees(double dot, double sqrProduct) {
  double d = std::sqrt(sqrProduct);
  if (d < 1e-15) return 0.0;
  // Narrowing to float is deliberate: near 0 and 180 degrees the result has single-precision resolution.
  float c = static_cast<float>(dot / d);
  c = std::clamp(c, -1.0f, 1.0f);
  return std::acos(static_cast<double>(c)) * kRad2Deg;
}

inline double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

}  // namespace twelve::detail
