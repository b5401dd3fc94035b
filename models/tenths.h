// Rounding of exact values to the whole tenths that every mesh stores.
#pragma once

#include <cmath>
#include <cstdint>

// The nearest whole count of tenths. Held as an integer, a small negative value that rounds
// to zero is +0 once converted, never -0.
inline int32_t RoundToTenths(double value) {
  return static_cast<int32_t>(std::lround(value * 10.0));
}
