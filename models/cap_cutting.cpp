// Cutting a piece's cap: holes are bridged into the outline to make one loop, which is then
// clipped ear by ear.
#include <algorithm>
#include <string>

#include "models/extrusion.h"
#include "models/planar_geometry.h"

namespace {

struct RingEntry {
  int id;  // stable across cuts, for the ear list
  PointTenths at;
};
using Ring = std::vector<RingEntry>;

size_t Next(const Ring& ring, size_t i) { return (i + 1) % ring.size(); }
size_t Prev(const Ring& ring, size_t i) { return (i + ring.size() - 1) % ring.size(); }

std::string Describe(const PointTenths& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") tenths";
}

std::string CheckLoops(const ExtrusionPiece& piece) {
  if (piece.outline.size() < 3) return "an outline has fewer than three points";
  if (TwiceSignedArea(piece.outline) <= 0) {
    return "the outline starting at " + Describe(piece.outline[0]) + " is not counter-clockwise";
  }
  for (const OutlineLoop& hole : piece.holes) {
    if (hole.size() < 3) return "a hole has fewer than three points";
    if (TwiceSignedArea(hole) >= 0) {
      return "the hole starting at " + Describe(hole[0]) + " is not clockwise";
    }
  }
  return {};
}

// The segment ring[r] - hole[h] crosses or touches no edge away from its own two ends and
// leaves both ends into the solid.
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

class EarClipper {
 public:
  EarClipper(Ring ring, const ExtrusionRules& rules) : ring_(std::move(ring)), rules_(rules) {}

  std::string Run(std::vector<CapTriangle>& out) {
    if (rules_.choice == EarChoice::kLastInEarList) ListEarsInRingOrder();
    size_t scanStart = 0;
    while (ring_.size() >= 3) {
      const long ear = rules_.choice == EarChoice::kFirstFromScanStart ? FirstSmallest(scanStart)
                                                                       : LastSmallestListed();
      if (ear < 0) {
        return "no ear is left in a loop of " + std::to_string(ring_.size()) +
               " points, one of them at " + Describe(ring_[0].at);
      }
      const size_t k = static_cast<size_t>(ear);
      out.push_back({ring_[Prev(ring_, k)].at, ring_[Next(ring_, k)].at, ring_[k].at});
      const int afterId = ring_[Next(ring_, k)].id, beforeId = ring_[Prev(ring_, k)].id;
      Unlist(ring_[k].id);
      ring_.erase(ring_.begin() + ear);
      scanStart = k == 0 ? ring_.size() - 1 : k - 1;
      if (rules_.choice == EarChoice::kLastInEarList && ring_.size() >= 3) {
        Relist(afterId);
        Relist(beforeId);
        if (earList_.empty()) ListEarsInRingOrder();
      }
    }
    return {};
  }

 private:
  bool IsEar(size_t k) const {
    const PointTenths p = ring_[Prev(ring_, k)].at, c = ring_[k].at, q = ring_[Next(ring_, k)].at;
    const int64_t turn = Cross(p, c, q);
    const bool closed = rules_.ear == EarTest::kStrictlyConvexClosed;
    if (closed ? turn <= 0 : turn < 0) return false;
    for (const RingEntry& other : ring_) {
      if (other.at == p || other.at == c || other.at == q) continue;
      if (InTriangle(other.at, p, c, q, closed)) return false;
    }
    return true;
  }

  AngleKey Angle(size_t k) const {
    return SweptAngle(ring_[k].at, ring_[Next(ring_, k)].at, ring_[Prev(ring_, k)].at);
  }

  long FirstSmallest(size_t scanStart) const {
    long best = -1;
    AngleKey bestAngle{};
    for (size_t step = 0; step < ring_.size(); ++step) {
      const size_t k = (scanStart + step) % ring_.size();
      if (!IsEar(k)) continue;
      const AngleKey angle = Angle(k);
      if (best < 0 || angle < bestAngle) best = static_cast<long>(k), bestAngle = angle;
    }
    return best;
  }

  long IndexOf(int id) const {
    for (size_t k = 0; k < ring_.size(); ++k) {
      if (ring_[k].id == id) return static_cast<long>(k);
    }
    return -1;
  }

  long LastSmallestListed() const {
    long best = -1;
    AngleKey bestAngle{};
    for (int id : earList_) {
      const long k = IndexOf(id);
      const AngleKey angle = Angle(static_cast<size_t>(k));
      if (best < 0 || !(bestAngle < angle)) best = k, bestAngle = angle;
    }
    return best;
  }

  void ListEarsInRingOrder() {
    earList_.clear();
    for (size_t k = 0; k < ring_.size(); ++k) {
      if (IsEar(k)) earList_.push_back(ring_[k].id);
    }
  }

  void Unlist(int id) {
    earList_.erase(std::remove(earList_.begin(), earList_.end(), id), earList_.end());
  }

  void Relist(int id) {
    Unlist(id);
    if (IsEar(static_cast<size_t>(IndexOf(id)))) earList_.push_back(id);
  }

  Ring ring_;
  const ExtrusionRules& rules_;
  std::vector<int> earList_;
};

CapCut StoredCap(const ExtrusionPiece& piece) {
  std::vector<PointTenths> points = piece.outline;
  for (const OutlineLoop& hole : piece.holes) points.insert(points.end(), hole.begin(), hole.end());
  CapCut cut;
  for (const StoredCapTriangle& t : piece.storedCap) {
    for (int i : {t.a, t.b, t.c}) {
      if (i < 0 || static_cast<size_t>(i) >= points.size()) {
        cut.error = "a stored cap triangle names point " + std::to_string(i) + " of " +
                    std::to_string(points.size());
        return cut;
      }
    }
    cut.triangles.push_back({points[t.a], points[t.b], points[t.c]});
  }
  return cut;
}

}  // namespace

CapCut CutCap(const ExtrusionPiece& piece, const ExtrusionRules& rules) {
  CapCut cut;
  cut.error = CheckLoops(piece);
  if (!cut.error.empty()) return cut;
  if (!piece.storedCap.empty()) return StoredCap(piece);

  Ring ring;
  int nextId = 0;
  for (const PointTenths& p : piece.outline) ring.push_back({nextId++, p});
  for (size_t h = 0; h < piece.holes.size(); ++h) {
    const std::vector<OutlineLoop> later(piece.holes.begin() + static_cast<long>(h) + 1,
                                         piece.holes.end());
    cut.error = JoinHole(ring, piece.holes[h], later, nextId);
    if (!cut.error.empty()) return cut;
  }
  cut.error = EarClipper(std::move(ring), rules).Run(cut.triangles);
  return cut;
}
