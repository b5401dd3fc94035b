/*
 * Computes a triangle's flat normal exactly in integers and attaches it to plain or textured
 * triangles, always from their first three corners in the order given, so corner order sets which
 * way it points.
 */
#include "models/normal_rule.h"

#include <cmath>

#include "models/tenths.h"

Vec3Tenths NormalRule(const Vec3Tenths& p0, const Vec3Tenths& p1, const Vec3Tenths& p2) {
  const int64_t ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
  const int64_t vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
  const int64_t cx = uy * vz - uz * vy;
  const int64_t cy = uz * vx - ux * vz;
  const int64_t cz = ux * vy - uy * vx;
  // Collinear corners give a zero cross product; returning early avoids dividing by a zero length.
  if (cx == 0 && cy == 0 && cz == 0) return {0, 0, 0};
  const double length = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy +
                                  static_cast<double>(cz) * cz);
  // For corners (0,0,0), (10,0,0), (0,10,0), c is (0,0,100) and length 100, so z is 1.0 before
  // rounding.
  auto tenths = [length](int64_t c) { return RoundToTenths(static_cast<double>(c) / length); };
  return {tenths(cx), tenths(cy), tenths(cz)};
}

MeshTriangle RuledTriangle(const Vec3Tenths& a, const Vec3Tenths& b, const Vec3Tenths& c) {
  return {NormalRule(a, b, c), {a, b, c}};
}

TexturedPrimitive RuledTriangle(const TexturedCorner& a, const TexturedCorner& b,
                                const TexturedCorner& c) {
  return {NormalRule(a.position, b.position, c.position), {a, b, c}};
}
