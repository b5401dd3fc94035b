// Holes joined from the last to the first, each by the first pair of points that see each
// other, found by walking the loop built so far and then the hole, both from their starts.
#include "models/cap_ring.h"

namespace {

// Rebuilds the ring as: the hole from its bridge point round to that point again, then the
// ring from its bridge point round to that point again.
std::string JoinHole(Ring& ring, const OutlineLoop& hole,
                     const std::vector<OutlineLoop>& holesStillToJoin, int& nextId) {
  for (size_t r = 0; r < ring.size(); ++r) {
    for (size_t h = 0; h < hole.size(); ++h) {
      if (!Sees(ring, r, hole, h, holesStillToJoin)) continue;
      Ring joined;
      AppendFrom(hole, h, nextId, joined);
      for (size_t k = 0; k < ring.size(); ++k) joined.push_back(ring[(r + k) % ring.size()]);
      joined.push_back({nextId++, ring[r].at});
      ring = std::move(joined);
      return {};
    }
  }
  return "no point of the loop sees the hole starting at " + Describe(hole[0]);
}

}  // namespace

std::string BridgeLastHoleFirst(const ExtrusionPiece& piece, Ring& ring) {
  return JoinHolesInOrder(piece, HoleOrder::kLastToFirst, ring, JoinHole);
}
