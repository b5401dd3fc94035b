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
    Ring spliced(ring.begin(), ring.begin() + static_cast<long>(r) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) {
      spliced.push_back({nextId++, hole[(h + k) % hole.size()]});
    }
    spliced.push_back({nextId++, ring[r].at});
    spliced.insert(spliced.end(), ring.begin() + static_cast<long>(r) + 1, ring.end());
    ring = std::move(spliced);
    return {};
  }
  return "no point of the outline sees the hole point " + Describe(hole[h]);
}

}  // namespace

std::string BridgeNearestHolePoint(const ExtrusionPiece& piece, Ring& ring) {
  int nextId = 0;
  ring.clear();
  for (const PointTenths& p : piece.outline) ring.push_back({nextId++, p});
  for (size_t h = 0; h < piece.holes.size(); ++h) {
    const std::vector<OutlineLoop> later(piece.holes.begin() + static_cast<long>(h) + 1,
                                         piece.holes.end());
    std::string error = JoinHole(ring, piece.holes[h], later, nextId);
    if (!error.empty()) return error;
  }
  return {};
}
