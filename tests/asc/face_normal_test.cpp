#include "asc/face_normal.h"

#include <gtest/gtest.h>

#include <limits>

#include "asc_fixture.h"

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

struct NormalCase {
  const char* name;
  AscVector p0, p1, p2;
  AscVector normal;
};

TEST(FaceNormal, TurnsTowardsTheCounterClockwiseSideWithUnitLength) {
  const NormalCase cases[] = {
      {"counter-clockwise", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"clockwise", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {"rotated corners", {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}},
      {"long sides", {0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 1}},
      {"two equal corners", {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {0, 0, 0}},
      {"corners on one line", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}},
      {"slanted", {0, 0, 0}, {0, 3, 0}, {0, 0, 4}, {1, 0, 0}},
      // The single-precision cross product of these overflows; its direction does not.
      {"product beyond single precision", {0, 0, 0}, {1e20f, 0, 0}, {0, 1e20f, 0}, {0, 0, 1}},
      {"differences beyond single precision",
       {-3e38f, 0, 0},
       {3e38f, 0, 0},
       {-3e38f, 3e38f, 0},
       {0, 0, 1}},
      // The product fits single precision but its length does not.
      {"length beyond single precision",
       {0, 0, 0},
       {-0x1p62f, 0, 0},
       {0, -15 * 0x1p62f, -8 * 0x1p62f},
       {0, -static_cast<float>(8.0 / 17), static_cast<float>(15.0 / 17)}},
  };
  for (const NormalCase& c : cases) {
    SCOPED_TRACE(c.name);
    AscVector normal = {kNan, kNan, kNan};  // what it held before must not matter
    FaceNormal(&c.p0, &c.p1, &c.p2, &normal);
    ExpectVector(normal, c.normal);
  }
}

TEST(NormalizeVector, DividesByTheSinglePrecisionLength) {
  const struct {
    const char* name;
    AscVector vector;
    AscVector unit;
  } cases[] = {
      {"zero stays zero", {0, 0, 0}, {0, 0, 0}},
      {"3-4-5", {3, 4, 0}, {0.6f, 0.8f, 0}},
      {"unit x", {1, 0, 0}, {1, 0, 0}},
      {"unit minus y", {0, -1, 0}, {0, -1, 0}},
      {"already unit", {0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
      {"length just under one", {1 - 0x1p-24f, 0, 0}, {1, 0, 0}},
      // Its square underflows in single precision but not in double.
      {"very short", {1e-30f, 0, 0}, {1, 0, 0}},
      // Its length rounds to infinity in single precision; the direction is that of (8, 15, 0).
      {"very long",
       {8 * 0x1p124f, 15 * 0x1p124f, 0},
       {static_cast<float>(8.0 / 17), static_cast<float>(15.0 / 17), 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AscVector vector = c.vector;
    NormalizeVector(&vector);
    ExpectVector(vector, c.unit);
  }
}

}  // namespace
