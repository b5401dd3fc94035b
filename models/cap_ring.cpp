/*
 * Shared steps for the bridging rules: a visibility test between a ring point and a hole point,
 * and builders that copy loops into ring entries and splice a hole in. Every new entry takes its
 * id from one counter threaded through the calls. JoinHolesInOrder starts it at 0 with the
 * outline, then hands each hole, with the holes not yet joined, to the rule's join function.
 */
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

Ring RingOf(const OutlineLoop& loop, int& nextId) {
  Ring ring;
  for (const PointTenths& p : loop) ring.push_back({nextId++, p});
  return ring;
}

void AppendFrom(const OutlineLoop& loop, size_t start, int& nextId, Ring& out) {
  // k runs up to the loop's size, so the start point is written twice: a four-point loop from
  // start 1 gives points 1, 2, 3, 0, 1.
  for (size_t k = 0; k <= loop.size(); ++k) {
    out.push_back({nextId++, loop[(start + k) % loop.size()]});
  }
}

void SpliceHole(Ring& ring, size_t r, const OutlineLoop& hole, size_t h, int& nextId) {
  // Example: ring A B C with r = 1 and a three-point hole from h = 0 becomes A B H0 H1 H2 H0 B C.
  Ring spliced(ring.begin(), ring.begin() + static_cast<long>(r) + 1);
  AppendFrom(hole, h, nextId, spliced);
  spliced.push_back({nextId++, ring[r].at});
  spliced.insert(spliced.end(), ring.begin() + static_cast<long>(r) + 1, ring.end());
  ring = std::move(spliced);
}

std::string JoinHolesInOrder(const ExtrusionPiece& piece, HoleOrder order, Ring& ring,
                             JoinOneHole join) {
  int nextId = 0;
  ring = RingOf(piece.outline, nextId);
  const std::vector<OutlineLoop>& holes = piece.holes;
  const bool firstToLast = order == HoleOrder::kFirstToLast;
  for (size_t k = 0; k < holes.size(); ++k) {
    const size_t h = firstToLast ? k : holes.size() - 1 - k;
    const auto joinedAt = holes.begin() + static_cast<long>(h);
    // In both orders these are the holes not yet joined: last to first, joining hole 2 of three
    // passes holes 0 and 1.
    const std::vector<OutlineLoop> later = firstToLast
                                               ? std::vector<OutlineLoop>(joinedAt + 1, holes.end())
                                               : std::vector<OutlineLoop>(holes.begin(), joinedAt);
    std::string error = join(ring, holes[h], later, nextId);
    if (!error.empty()) return error;
  }
  return {};
}
