// Exact predicates on points in tenths: orientation, containment, segment contact and the
// ordering of angles, all in integer arithmetic so that equal angles compare equal.
#pragma once

#include <cstdint>

#include "models/extrusion.h"

inline int64_t Cross(const PointTenths& o, const PointTenths& a, const PointTenths& b) {
  return static_cast<int64_t>(a.x - o.x) * (b.y - o.y) -
         static_cast<int64_t>(a.y - o.y) * (b.x - o.x);
}

// Twice the signed area: positive for a counter-clockwise loop.
int64_t TwiceSignedArea(const OutlineLoop& loop);

// Whether m lies inside the counter-clockwise triangle (a, b, c) or on its edges.
bool InTriangleOrOnEdge(const PointTenths& m, const PointTenths& a, const PointTenths& b,
                        const PointTenths& c);

// Whether the closed segments p1-p2 and q1-q2 share any point.
bool SegmentsTouch(const PointTenths& p1, const PointTenths& p2, const PointTenths& q1,
                   const PointTenths& q2);

// The angle swept counter-clockwise from direction `from` (at `apex`) to `to`, kept exact.
struct AngleKey {
  int half;  // 0 for [0, 180), 1 for [180, 360)
  int64_t dot, cross;
};
AngleKey SweptAngle(const PointTenths& apex, const PointTenths& from, const PointTenths& to);
bool operator<(const AngleKey& a, const AngleKey& b);
inline bool operator>(const AngleKey& a, const AngleKey& b) { return b < a; }

// Whether the direction apex->target lies strictly inside the corner that runs
// counter-clockwise from apex->next round to apex->prev (the solid's side of a loop point).
bool StrictlyInsideCorner(const PointTenths& apex, const PointTenths& next, const PointTenths& prev,
                          const PointTenths& target);
