#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "mesh_checks.h"
#include "models/normal_rule.h"
#include "models/scroller_meshes.h"

namespace {

const TriangleMesh& Tube() {
  static const BuiltMesh tube = ScrollTubeMesh();
  EXPECT_TRUE(tube.ok()) << tube.error;
  return tube.triangles;
}

TEST(ScrollTube, ClosedWithItsExtents) {
  const TriangleMesh& tube = Tube();
  ASSERT_EQ(tube.size(), 690u);
  EXPECT_TRUE(IsClosed(tube));
  EXPECT_EQ(ExtentOf(tube), (Extent{-420, 24580, -591, 591}));
  int minZ = 0, maxZ = 0;
  for (const MeshTriangle& t : tube) {
    for (const Vec3Tenths& c : t.corners) minZ = std::min(minZ, c.z), maxZ = std::max(maxZ, c.z);
  }
  EXPECT_EQ(minZ, -433);
  EXPECT_EQ(maxZ, 435);
}

TEST(ScrollTube, CountsByFaceNormal) {
  std::map<std::tuple<int, int, int>, int> byNormal;
  for (const MeshTriangle& t : Tube()) {
    EXPECT_EQ(t.normal, NormalRule(t.corners[0], t.corners[1], t.corners[2]));
    ++byNormal[Key(t.normal)];
  }
  // 18 face normals and the zero normal of the three collinear triangles.
  EXPECT_EQ(byNormal.size(), 19u);
  // 44 triangles in the front plane and 45 in the back one, less the collinear ones.
  EXPECT_EQ((byNormal[{0, 0, 10}]), 44 - 2);
  EXPECT_EQ((byNormal[{0, 0, -10}]), 45 - 1);
  EXPECT_EQ((byNormal[{-10, 0, 0}]), 107);
  EXPECT_EQ((byNormal[{10, 0, 0}]), 110);
  EXPECT_EQ((byNormal[{0, 0, 0}]), 3);
  // Each strip of each band has 2 triangles per length piece, 8 pieces in all; mirrored,
  // some strips of the upper band share a normal with the lower band.
  const std::tuple<int, int, int> lowerStrips[] = {
      {0, 5, 9},  {0, 8, 6},  {0, 9, 3},  {0, 10, 0},  {0, 9, -3},  {0, 8, -6},
      {0, 5, -9}, {0, -8, 6}, {0, -9, 3}, {0, -10, 0}, {0, -9, -3}, {0, -8, -6}};
  std::map<std::tuple<int, int, int>, int> strips;
  for (const auto& [x, y, z] : lowerStrips) strips[{x, y, z}] += 16, strips[{x, -y, z}] += 16;
  for (const auto& [normal, count] : strips) {
    EXPECT_EQ(byNormal[normal], count) << std::get<1>(normal) << ", " << std::get<2>(normal);
  }
  EXPECT_EQ(strips.size() + 5, byNormal.size());
}

TEST(ScrollTube, ZeroAreaTrianglesRunAlongTheCutFaces) {
  std::vector<MeshTriangle> collinear;
  for (const MeshTriangle& t : Tube()) {
    if (t.normal == Vec3Tenths{0, 0, 0}) collinear.push_back(t);
  }
  ASSERT_EQ(collinear.size(), 3u);
  const std::array<Vec3Tenths, 3> expected[] = {
      {{{14580, -344, 435}, {9580, -344, 435}, {7528, -344, 435}}},
      {{{7528, -406, 435}, {9580, -406, 435}, {14580, -406, 435}}},
      {{{17558, -347, -433}, {19580, -347, -433}, {24580, -347, -433}}}};
  for (size_t i = 0; i < 3; ++i) {
    // Same three corners in the same cyclic order.
    const auto& c = collinear[i].corners;
    const auto first = std::find(c.begin(), c.end(), expected[i][0]);
    ASSERT_NE(first, c.end()) << "triangle " << i;
    const size_t k = static_cast<size_t>(first - c.begin());
    for (size_t j = 0; j < 3; ++j) EXPECT_EQ(c[(k + j) % 3], expected[i][j]);
  }
  EXPECT_NE(Tube().back().normal, (Vec3Tenths{0, 0, 0}));
}

double DistanceToAxis(const Vec3Tenths& a, const Vec3Tenths& b) {
  const double ay = a.y, az = a.z, dy = b.y - a.y, dz = b.z - a.z;
  const double length2 = dy * dy + dz * dz;
  const double t = length2 == 0 ? 0 : std::clamp(-(ay * dy + az * dz) / length2, 0.0, 1.0);
  return std::hypot(ay + t * dy, az + t * dz) / 10.0;
}

TEST(ScrollTube, KeepsClearOfTheAxisAndOfTheGaps) {
  double nearest = 1e9;
  const int gaps[][2] = {{3101, 3748}, {6881, 7528}, {16911, 17558}};
  for (const MeshTriangle& t : Tube()) {
    // No triangle contains the axis, so its nearest point lies on one of its edges.
    for (int i = 0; i < 3; ++i) {
      nearest = std::min(nearest, DistanceToAxis(t.corners[i], t.corners[(i + 1) % 3]));
    }
    const auto [lo, hi] = std::minmax({t.corners[0].x, t.corners[1].x, t.corners[2].x});
    for (const auto& gap : gaps) EXPECT_TRUE(hi <= gap[0] || lo >= gap[1]) << lo << " " << hi;
  }
  EXPECT_GE(nearest, 54.8);
  EXPECT_LT(nearest, 54.9);
}

}  // namespace
