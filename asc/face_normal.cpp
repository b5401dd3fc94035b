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

// (x, y, z) divided by its length, all in double precision; each quotient is rounded once.
AscVector WideUnit(double x, double y, double z) {
  double length = std::sqrt(x * x + y * y + z * z);
  if (length == 0) length = 1;
  return {static_cast<float>(x / length), static_cast<float>(y / length),
          static_cast<float>(z / length)};
}

// Corners far enough apart overflow the single-precision product (or even the differences).
// Their normal then comes from the same product kept in double precision throughout, so
// that no corner that is a number yields a normal that is not.
void WideFaceNormal(const AscVector* p0, const AscVector* p1, const AscVector* p2,
                    AscVector* normal) {
  double ux = double{p0->x} - p1->x, uy = double{p0->y} - p1->y, uz = double{p0->z} - p1->z;
  double wx = double{p0->x} - p2->x, wy = double{p0->y} - p2->y, wz = double{p0->z} - p2->z;
  *normal = WideUnit(uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx);
}

}  // namespace

void NormalizeVector(AscVector* vector) {
  double squares =
      double{vector->x} * vector->x + double{vector->y} * vector->y + double{vector->z} * vector->z;
  float length = static_cast<float>(std::sqrt(squares));
  // A length beyond single precision would divide every component down to zero.
  if (std::isinf(length)) {
    *vector = WideUnit(vector->x, vector->y, vector->z);
    return;
  }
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
