#include "asc/face_normal.h"

#include <cmath>

namespace {

// The products are exact in double precision; only the difference is rounded.
float CrossComponent(float a, float b, float c, float d) {
  return static_cast<float>(static_cast<double>(a) * b - static_cast<double>(c) * d);
}

bool IsFinite(const AscVector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Corners far enough apart overflow the single-precision product (or even the differences).
// Their normal then comes from the same product kept in double precision throughout, so
// that no corner that is a number yields a normal that is not.
void WideFaceNormal(const AscVector* p0, const AscVector* p1, const AscVector* p2,
                    AscVector* normal) {
  double ux = double{p0->x} - p1->x, uy = double{p0->y} - p1->y, uz = double{p0->z} - p1->z;
  double wx = double{p0->x} - p2->x, wy = double{p0->y} - p2->y, wz = double{p0->z} - p2->z;
  double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
  double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (length == 0) length = 1;
  *normal = {static_cast<float>(nx / length), static_cast<float>(ny / length),
             static_cast<float>(nz / length)};
}

}  // namespace

void NormalizeVector(AscVector* vector) {
  double squares =
      double{vector->x} * vector->x + double{vector->y} * vector->y + double{vector->z} * vector->z;
  float length = static_cast<float>(std::sqrt(squares));
  if (length == 0) length = 1;
  vector->x = vector->x / length;
  vector->y = vector->y / length;
  vector->z = vector->z / length;
}

void FaceNormal(const AscVector* p0, const AscVector* p1, const AscVector* p2, AscVector* normal) {
  const AscVector u = {p0->x - p1->x, p0->y - p1->y, p0->z - p1->z};
  const AscVector w = {p0->x - p2->x, p0->y - p2->y, p0->z - p2->z};
  AscVector cross = {CrossComponent(u.y, w.z, u.z, w.y), CrossComponent(u.z, w.x, u.x, w.z),
                     CrossComponent(u.x, w.y, u.y, w.x)};
  if (!IsFinite(cross)) return WideFaceNormal(p0, p1, p2, normal);
  NormalizeVector(&cross);
  *normal = cross;
}
