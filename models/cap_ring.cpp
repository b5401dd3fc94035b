#include "models/cap_ring.h"

#include "models/planar_geometry.h"

std::string Describe(const PointTenths& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") tenths";
}

bool Sees(const Ring& ring, size_t r, const OutlineLoop& hole, size_t h,
          const std::vector<OutlineLoop>& otherHoles) {
  const PointTenths a = ring[r].at, b = hole[h];
  auto blocks = [&](const PointTenths& e1, const PointTenths& e2) {
    if (e1 == a || e2 == a || e1 == b || e2 == b) return false;  // meets only at an end
    return SegmentsTouch(a, b, e1, e2);
  };
  for (size_t i = 0; i < ring.size(); ++i) {
    if (blocks(ring[i].at, ring[Next(ring, i)].at)) return false;
  }
  auto loopBlocks = [&](const OutlineLoop& loop) {
    for (size_t i = 0; i < loop.size(); ++i) {
      if (blocks(loop[i], loop[(i + 1) % loop.size()])) return true;
    }
    return false;
  };
  if (loopBlocks(hole)) return false;
  for (const OutlineLoop& other : otherHoles) {
    if (loopBlocks(other)) return false;
  }
  const size_t n = hole.size();
  return StrictlyInsideCorner(a, ring[Next(ring, r)].at, ring[Prev(ring, r)].at, b) &&
         StrictlyInsideCorner(b, hole[(h + 1) % n], hole[(h + n - 1) % n], a);
}
