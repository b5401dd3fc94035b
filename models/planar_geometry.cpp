/*
 * Exact integer tests on outline points: loop area and orientation, point in triangle, segment
 * contact and angle ordering. StrictlyInsideCorner builds on SweptAngle and the AngleKey ordering.
 */
#include "models/planar_geometry.h"

#include <algorithm>

int64_t TwiceSignedArea(const OutlineLoop& loop) {
  int64_t sum = 0;
  for (size_t i = 0; i < loop.size(); ++i) {
    const PointTenths& a = loop[i];
    // The modulo closes the loop from the last point back to the first; an empty loop sums to 0.
    const PointTenths& b = loop[(i + 1) % loop.size()];
    sum += static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y;
  }
  return sum;
}

bool InTriangleOrOnEdge(const PointTenths& m, const PointTenths& a, const PointTenths& b,
                        const PointTenths& c) {
  // The corners must run counter-clockwise; the >= 0 tests count edges and corners as inside.
  return Cross(a, b, m) >= 0 && Cross(b, c, m) >= 0 && Cross(c, a, m) >= 0;
}

namespace {

int Sign(int64_t v) { return (v > 0) - (v < 0); }

bool WithinBox(const PointTenths& p, const PointTenths& a, const PointTenths& b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

}  // namespace

bool SegmentsTouch(const PointTenths& p1, const PointTenths& p2, const PointTenths& q1,
                   const PointTenths& q2) {
  const int d1 = Sign(Cross(q1, q2, p1)), d2 = Sign(Cross(q1, q2, p2));
  const int d3 = Sign(Cross(p1, p2, q1)), d4 = Sign(Cross(p1, p2, q2));
  // Each segment's ends lie strictly on opposite sides of the other, so they cross properly.
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  // Otherwise contact needs an end on the other segment's line and within its bounding box.
  return (d1 == 0 && WithinBox(p1, q1, q2)) || (d2 == 0 && WithinBox(p2, q1, q2)) ||
         (d3 == 0 && WithinBox(q1, p1, p2)) || (d4 == 0 && WithinBox(q2, p1, p2));
}

AngleKey SweptAngle(const PointTenths& apex, const PointTenths& from, const PointTenths& to) {
  const int64_t ax = from.x - apex.x, ay = from.y - apex.y;
  const int64_t bx = to.x - apex.x, by = to.y - apex.y;
  const int64_t dot = ax * bx + ay * by;
  const int64_t cross = ax * by - ay * bx;
  // Half 1 takes cross < 0 and the exact reversal (cross 0, dot < 0), so 180 degrees falls in the
  // second half.
  const int half = (cross < 0 || (cross == 0 && dot < 0)) ? 1 : 0;
  return {half, dot, cross};
}

bool operator<(const AngleKey& a, const AngleKey& b) {
  if (a.half != b.half) return a.half < b.half;
  // Within one half turn the earlier angle is the one the later lies counter-clockwise of.
  const __int128 turn =
      static_cast<__int128>(a.dot) * b.cross - static_cast<__int128>(a.cross) * b.dot;
  return turn > 0;
}

bool StrictlyInsideCorner(const PointTenths& apex, const PointTenths& next, const PointTenths& prev,
                          const PointTenths& target) {
  const AngleKey toTarget = SweptAngle(apex, next, target);
  const AngleKey toPrev = SweptAngle(apex, next, prev);
  // The zero key is apex->next itself, so strict comparisons exclude targets along either edge.
  const AngleKey zero{0, 1, 0};
  return zero < toTarget && toTarget < toPrev;
}
