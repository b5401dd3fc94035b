// Holes joined from the outline's first point, the joined hole written after the whole
// outline; a second hole is joined to the first hole rather than to the outline.
#include <algorithm>

#include "models/cap_ring.h"

namespace {

// The first point of `hole`, walking from its first point, that `from[r]` sees past the
// group's other loops.
long FirstSeen(const Ring& from, size_t r, const OutlineLoop& hole,
               const std::vector<OutlineLoop>& others) {
  for (size_t h = 0; h < hole.size(); ++h) {
    if (Sees(from, r, hole, h, others)) return static_cast<long>(h);
  }
  return -1;
}

long RightmostX(const OutlineLoop& loop) {
  return std::max_element(loop.begin(), loop.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
}

}  // namespace

std::string BridgeHoleAfterOutline(const ExtrusionPiece& piece, Ring& ring) {
  if (piece.holes.size() > 2) return "a piece has more than two holes";
  int nextId = 0;
  const Ring outline = RingOf(piece.outline, nextId);
  ring = outline;
  if (piece.holes.empty()) return {};

  // The hole reaching further right is joined first; of two reaching as far, the first.
  size_t first = 0;
  if (piece.holes.size() == 2 && RightmostX(piece.holes[1]) > RightmostX(piece.holes[0])) first = 1;
  const OutlineLoop& joined = piece.holes[first];
  std::vector<OutlineLoop> others;
  for (size_t h = 0; h < piece.holes.size(); ++h) {
    if (h != first) others.push_back(piece.holes[h]);
  }

  const long j = FirstSeen(outline, 0, joined, others);
  if (j < 0)
    return "the outline's first point " + Describe(outline[0].at) + " sees no point of a hole";
  ring.push_back({nextId++, outline[0].at});
  AppendFrom(joined, static_cast<size_t>(j), nextId, ring);
  if (others.empty()) return {};

  // The second hole: its first point seen from the outline's first point, joined to the
  // first point of the joined hole that sees it back.
  const OutlineLoop& second = others[0];
  const std::vector<OutlineLoop> joinedAlone{joined}, outlineAlone{piece.outline};
  const long u = FirstSeen(outline, 0, second, joinedAlone);
  if (u < 0)
    return "the outline's first point " + Describe(outline[0].at) + " sees no point of a hole";
  int scratchId = 0;
  const Ring secondRing = RingOf(second, scratchId);
  const long r = FirstSeen(secondRing, static_cast<size_t>(u), joined, outlineAlone);
  if (r < 0)
    return "the hole point " + Describe(second[static_cast<size_t>(u)]) +
           " sees no point of the other hole";

  const PointTenths rPoint = joined[static_cast<size_t>(r)];
  const PointTenths rNext = joined[(static_cast<size_t>(r) + 1) % joined.size()];
  for (size_t e = 0; e < ring.size(); ++e) {
    if (ring[e].at != rPoint || ring[Next(ring, e)].at != rNext) continue;
    SpliceHole(ring, e, second, static_cast<size_t>(u), nextId);
    return {};
  }
  return "the joined hole's point " + Describe(rPoint) + " is missing from the ring";
}
