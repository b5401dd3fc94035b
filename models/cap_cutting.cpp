// Cutting a piece's cap: holes are bridged into the outline to make one loop, which is then
// clipped ear by ear.
#include <algorithm>
#include <string>

#include "models/cap_ring.h"
#include "models/extrusion.h"
#include "models/planar_geometry.h"

namespace {

// Orientation is read from the sign of twice the signed area, so a loop of zero area passes as
// neither; the first failing loop, outline before holes in their order, names the error.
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

// Clips ears off its own copy of the ring, one per pass, until fewer than three points remain, so
// a ring of n entries gives n - 2 triangles.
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
      // Listed as previous, next, then the ear: the reverse of the ring's left turn, so triangles
      // come out clockwise like stored ones.
      out.push_back({ring_[Prev(ring_, k)].at, ring_[Next(ring_, k)].at, ring_[k].at});
      // Ids, not indices, are kept because erasing the ear shifts every later index down by one.
      const int afterId = ring_[Next(ring_, k)].id, beforeId = ring_[Prev(ring_, k)].id;
      Unlist(ring_[k].id);
      ring_.erase(ring_.begin() + ear);
      // The ear's former predecessor now sits at k - 1, or at the last index when k was 0: with
      // six points and the ear at 0, the scan resumes at new index 4, the old index 5.
      scanStart = k == 0 ? ring_.size() - 1 : k - 1;
      if (rules_.choice == EarChoice::kLastInEarList && ring_.size() >= 3) {
        Relist(afterId);
        Relist(beforeId);
        // Only the two neighbours are re-examined and moved to the list's end; the whole ring is
        // rescanned only when the list is empty.
        if (earList_.empty()) ListEarsInRingOrder();
      }
    }
    return {};
  }

 private:
  // An ear turns strictly left, with no other point inside it or on its edges.
  bool IsEar(size_t k) const {
    const PointTenths p = ring_[Prev(ring_, k)].at, c = ring_[k].at, q = ring_[Next(ring_, k)].at;
    if (Cross(p, c, q) <= 0) return false;
    for (const RingEntry& other : ring_) {
      // Points are skipped by position, not id, since bridge ends stand twice in the ring and
      // their second entries would otherwise sit on the ear's own corners.
      if (other.at == p || other.at == c || other.at == q) continue;
      if (InTriangleOrOnEdge(other.at, p, c, q)) return false;
    }
    return true;
  }

  AngleKey Angle(size_t k) const {
    return SweptAngle(ring_[k].at, ring_[Next(ring_, k)].at, ring_[Prev(ring_, k)].at);
  }

  // Scans every point once, starting at scanStart and wrapping; among ears the strictly smallest
  // angle key wins, so of equal keys the first met in scan order is kept.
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
      // Replacing on equal keys makes the last listed of the smallest keys win.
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

std::string BuildRing(const ExtrusionPiece& piece, BridgeRule bridge, Ring& ring) {
  switch (bridge) {
    case BridgeRule::kNearestHolePoint:
      return BridgeNearestHolePoint(piece, ring);
    case BridgeRule::kLastHoleFirst:
      return BridgeLastHoleFirst(piece, ring);
    case BridgeRule::kHoleAfterOutline:
      return BridgeHoleAfterOutline(piece, ring);
    case BridgeRule::kFirstClearPair:
      return BridgeFirstClearPair(piece, ring);
  }
  return "unknown bridge rule";
}

// Stored triangles must cover the piece exactly once: n + 2h - 2 of them (n points, h holes),
// whose clockwise areas add up to the outline's area less the holes'.
CapCut StoredCap(const ExtrusionPiece& piece) {
  // Stored indices count the outline's points first, then each hole's points in the piece's order.
  std::vector<PointTenths> points = piece.outline;
  int64_t twiceArea = TwiceSignedArea(piece.outline);
  for (const OutlineLoop& hole : piece.holes) {
    points.insert(points.end(), hole.begin(), hole.end());
    twiceArea += TwiceSignedArea(hole);
  }
  // For an outline of four points with one hole of four: 8 + 2 - 2 gives 8 triangles.
  const size_t expected = points.size() + 2 * piece.holes.size() - 2;
  if (piece.storedCap.size() != expected) {
    return {{},
            "the stored cap has " + std::to_string(piece.storedCap.size()) +
                " triangles where its piece needs " + std::to_string(expected)};
  }
  CapCut cut;
  int64_t twiceCovered = 0;
  for (const StoredCapTriangle& t : piece.storedCap) {
    for (int i : {t.a, t.b, t.c}) {
      if (i < 0 || static_cast<size_t>(i) >= points.size()) {
        return {{},
                "a stored cap triangle names point " + std::to_string(i) + " of " +
                    std::to_string(points.size())};
      }
    }
    // Subtracting the cross product counts a clockwise triangle's area as positive, matching the
    // outline's positive area plus each hole's negative one.
    twiceCovered -= Cross(points[t.a], points[t.b], points[t.c]);
    cut.triangles.push_back({points[t.a], points[t.b], points[t.c]});
  }
  if (twiceCovered != twiceArea) {
    return {{},
            "the stored cap's triangles add up to twice " + std::to_string(twiceCovered) +
                " square tenths where its piece has twice " + std::to_string(twiceArea)};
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
  cut.error = BuildRing(piece, rules.bridge, ring);
  if (!cut.error.empty()) return cut;
  // When clipping stops early, the triangles already clipped stay in the result beside the error.
  cut.error = EarClipper(std::move(ring), rules).Run(cut.triangles);
  return cut;
}
