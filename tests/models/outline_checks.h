// Properties of outline loops in tenths, shared by the tests of the faces we draw.
#pragma once

#include "models/extrusion.h"
#include "models/planar_geometry.h"

// No point twice and no two edges meeting but neighbours at their shared point.
inline bool IsSimple(const OutlineLoop& loop) {
  const size_t n = loop.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      if (loop[i] == loop[j]) return false;
      const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
      if (!neighbours && SegmentsTouch(loop[i], loop[(i + 1) % n], loop[j], loop[(j + 1) % n])) {
        return false;
      }
    }
  }
  return true;
}

// Whether any edge of one loop touches any edge of the other.
inline bool LoopsTouch(const OutlineLoop& a, const OutlineLoop& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t k = 0; k < b.size(); ++k) {
      if (SegmentsTouch(a[i], a[(i + 1) % a.size()], b[k], b[(k + 1) % b.size()])) return true;
    }
  }
  return false;
}
