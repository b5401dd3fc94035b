// Rounding of exact values to the whole tenths that every mesh stores.
#pragma once

#include <cmath>
#include <cstdint>

// The nearest whole count of tenths. Held as an integer, a small negative value that rounds
// to zero is +0 once converted, never -0.
inline int32_t RoundToTenths(double value) {
  return static_cast<int32_t>(std::lround(value * 10.0));
}

// num / den (both >= 0, den > 0) in tenths, a value halfway between two tenths going to the
// larger one: 1/4 gives 3 and 3/4 gives 8.
inline int32_t FractionToTenths(int32_t num, int32_t den) { return (20 * num + den) / (2 * den); }
