// Holes joined in their given order, each by the first outline-hole pair whose bridge is
// clear: walking the ring from its first point and, for each ring point, the hole from its
// first point.
#include "models/cap_ring.h"
#include "models/planar_geometry.h"

namespace {

// Whether m lies closer than one tenth to the inside of the segment a-b. Points are whole
// tenths, so a point distinct from both ends is never closer than that to either end.
bool PassesCloserThanATenth(const PointTenths& a, const PointTenths& b, const PointTenths& m) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  const int64_t along = (m.x - a.x) * dx + (m.y - a.y) * dy;
  const int64_t lengthSquared = dx * dx + dy * dy;
  if (along <= 0 || along >= lengthSquared) return false;
  const __int128 across = Cross(a, b, m);
  return across * across < static_cast<__int128>(lengthSquared);
}

bool Clear(const Ring& ring, size_t r, const OutlineLoop& hole, size_t h,
           const std::vector<OutlineLoop>& otherHoles) {
  if (!Sees(ring, r, hole, h, otherHoles)) return false;
  const PointTenths a = ring[r].at, b = hole[h];
  auto near = [&](const PointTenths& m) {
    return m != a && m != b && PassesCloserThanATenth(a, b, m);
  };
  for (const RingEntry& e : ring) {
    if (near(e.at)) return false;
  }
  for (const PointTenths& m : hole) {
    if (near(m)) return false;
  }
  for (const OutlineLoop& other : otherHoles) {
    for (const PointTenths& m : other) {
      if (near(m)) return false;
    }
  }
  return true;
}

// Splices the hole in at the first clear pair.
std::string JoinHole(Ring& ring, const OutlineLoop& hole,
                     const std::vector<OutlineLoop>& otherHoles, int& nextId) {
  for (size_t r = 0; r < ring.size(); ++r) {
    for (size_t h = 0; h < hole.size(); ++h) {
      if (!Clear(ring, r, hole, h, otherHoles)) continue;
      SpliceHole(ring, r, hole, h, nextId);
      return {};
    }
  }
  return "no clear bridge reaches the hole starting at " + Describe(hole[0]);
}

}  // namespace

std::string BridgeFirstClearPair(const ExtrusionPiece& piece, Ring& ring) {
  return JoinHolesInOrder(piece, HoleOrder::kFirstToLast, ring, JoinHole);
}
