// Holes joined in their given order, each at its point nearest the outline's first point.
#include "models/cap_ring.h"

namespace {

// Splices `hole` into the ring right after the ring point that sees the hole point nearest
// the ring's first point; the two ends of the bridge then stand twice in the ring.
std::string JoinHole(Ring& ring, const OutlineLoop& hole,
                     const std::vector<OutlineLoop>& otherHoles, int& nextId) {
  const PointTenths anchor = ring[0].at;
  auto squaredDistance = [&anchor](const PointTenths& p) {
    const int64_t dx = p.x - anchor.x, dy = p.y - anchor.y;
    return dx * dx + dy * dy;
  };
  size_t h = 0;
  for (size_t i = 1; i < hole.size(); ++i) {
    if (squaredDistance(hole[i]) < squaredDistance(hole[h])) h = i;
  }
  for (size_t r = 0; r < ring.size(); ++r) {
    if (!Sees(ring, r, hole, h, otherHoles)) continue;
    SpliceHole(ring, r, hole, h, nextId);
    return {};
  }
  return "no point of the outline sees the hole point " + Describe(hole[h]);
}

}  // namespace

std::string BridgeNearestHolePoint(const ExtrusionPiece& piece, Ring& ring) {
  return JoinHolesInOrder(piece, HoleOrder::kFirstToLast, ring, JoinHole);
}
