// Hash of a double shared by the vector types: equal for +0 and -0, one value for every NaN.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace twelve::detail {

inline int32_t HashDouble(double v) {
  uint64_t bits = std::bit_cast<uint64_t>(v);
  if (v == 0.0) bits = 0;
  else if (std::isnan(v)) bits = 0x7FF0000000000000ULL;
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

// Component equality in which two NaNs count as equal.
inline bool SameComponent(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Shifts on 32-bit signed values as the combined hashes need them (arithmetic right shift).
inline int32_t Shl(int32_t v, int n) { return static_cast<int32_t>(static_cast<uint32_t>(v) << n); }
inline int32_t Shr(int32_t v, int n) { return v >> n; }

}  // namespace twelve::detail
