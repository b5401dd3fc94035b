// The room, sphere and ring meshes as generated, in exact tenths.
#include "models/prop_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "mesh_checks.h"
#include "models/normal_rule.h"

namespace {

// Rounds a model-unit value to whole tenths with std::lround, which rounds halves away from zero.
// So 0.25 gives 2.5 and becomes 3, and -392.4 becomes -3924. The tables below are written in units
// and converted through it.
int Tenths(double value) { return static_cast<int>(std::lround(value * 10.0)); }

// A corner as (s, t) (x, y, z), in model units.
struct CornerRow {
  double s, t, x, y, z;
};

// One expected triangle: its index in the mesh, its normal in units, and its three corners in
// stored order, since ExpectTriangle pairs them by position.
struct TriangleRow {
  int triangle;
  double normal[3];
  CornerRow corners[3];
};

// Converts every expected value with Tenths and compares it with the stored triangle at
// want.triangle. The nested traces name the triangle and corner of any mismatch.
void ExpectTriangle(const TexturedMesh& mesh, const TriangleRow& want) {
  SCOPED_TRACE("triangle " + std::to_string(want.triangle));
  const TexturedPrimitive& got = mesh.at(static_cast<size_t>(want.triangle));
  EXPECT_EQ(got.normal,
            (Vec3Tenths{Tenths(want.normal[0]), Tenths(want.normal[1]), Tenths(want.normal[2])}));
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE("corner " + std::to_string(c));
    const CornerRow& w = want.corners[c];
    EXPECT_EQ(got.corners[c].u, Tenths(w.s));
    EXPECT_EQ(got.corners[c].v, Tenths(w.t));
    EXPECT_EQ(got.corners[c].position, (Vec3Tenths{Tenths(w.x), Tenths(w.y), Tenths(w.z)}));
  }
}

// Grid points keep one texture coordinate wherever they are used.
bool OneTextureCoordinatePerPosition(const TexturedMesh& mesh) {
  // Maps each position key to the first (u, v) pair met there. insert leaves an existing entry
  // untouched, so a later corner at the same position with a different pair makes the check fail.
  std::map<std::tuple<int, int, int>, std::pair<int, int>> seen;
  for (const TexturedPrimitive& t : mesh) {
    for (int c = 0; c < 3; ++c) {
      const auto [at, added] =
          seen.insert({Key(t.corners[c].position), {t.corners[c].u, t.corners[c].v}});
      if (!added && at->second != std::make_pair(t.corners[c].u, t.corners[c].v)) return false;
    }
  }
  return true;
}

// --- Room -------------------------------------------------------------------------------

TEST(PropRoom, NormalsAndTextureCoordinatesFollowFromThePositions) {
  const TexturedMesh room = PropRoomMesh();
  // The room mesh has 22 triangles; the two rows checked below are the first and the last.
  ASSERT_EQ(room.size(), 22u);
  for (size_t i = 0; i < room.size(); ++i) {
    SCOPED_TRACE("triangle " + std::to_string(i));
    const TexturedPrimitive& t = room[i];
    EXPECT_EQ(t.normal,
              NormalRule(t.corners[0].position, t.corners[1].position, t.corners[2].position));
    // Passes for a normal of one unit along an axis, such as {0, -10, 0}. It fails for a tilted
    // one such as {7, 7, 0}, whose magnitudes add to 14.
    EXPECT_EQ(std::abs(t.normal.x) + std::abs(t.normal.y) + std::abs(t.normal.z), 10);
    for (int c = 0; c < 3; ++c) {
      // s = (x + 300) / 600 and t = (z + 300) / 600, with x, z, s and t all in tenths.
      EXPECT_EQ(t.corners[c].u * 600, t.corners[c].position.x + 3000);
      EXPECT_EQ(t.corners[c].v * 600, t.corners[c].position.z + 3000);
    }
  }
  // Triangle 0 lies in the plane y = 300 with its normal along -y. Its s runs from 0 at x = -300
  // to 1 at x = 300.
  ExpectTriangle(
      room,
      {0, {0, -1, 0}, {{0, 1, -300, 300, 300}, {0, 0, -300, 300, -300}, {1, 1, 300, 300, 300}}});
  // The last triangle lies on x = -300 facing +x. Its t of 0.5 at z = 0 is (0 + 300) / 600.
  ExpectTriangle(
      room,
      {21, {1, 0, 0}, {{0, 1, -300, 300, 300}, {0, 0.5, -300, 0, 0}, {0, 0.5, -300, 100, 0}}});
}

TEST(PropRoom, IsClosedButForTheSlotsBorder) {
  using Point = std::tuple<int, int, int>;
  // Counts each edge in winding order, corner c to c + 1, with % 3 closing the triangle. With
  // consistent winding, an edge between two triangles appears once in each direction.
  std::map<std::pair<Point, Point>, int> uses;  // directed edges
  for (const TexturedPrimitive& t : PropRoomMesh()) {
    for (int c = 0; c < 3; ++c) {
      ++uses[{Key(t.corners[c].position), Key(t.corners[(c + 1) % 3].position)}];
    }
  }
  std::set<std::pair<Point, Point>> shared, border;  // undirected, smaller end first
  for (const auto& [edge, count] : uses) {
    // A count of 2 or more means two triangles run an edge the same way, so their windings
    // disagree.
    ASSERT_EQ(count, 1) << "an edge runs twice the same way";
    const auto undirected = std::minmax(edge.first, edge.second);
    (uses.count({edge.second, edge.first}) ? shared : border).insert(undirected);
  }
  // Of 37 distinct edges, 29 are shared, which leaves the 8 open edges compared below.
  EXPECT_EQ(shared.size() + border.size(), 37u);
  EXPECT_EQ(shared.size(), 29u);
  // The open border as one closed loop, in tenths. It runs along the side walls x = ±300 and
  // across z = -300 at heights 0 and 100, and vertical edges at z = 0 close it.
  const Point loop[] = {{-3000, 0, 0},        {-3000, 0, -3000}, {3000, 0, -3000},
                        {3000, 0, 0},         {3000, 1000, 0},   {3000, 1000, -3000},
                        {-3000, 1000, -3000}, {-3000, 1000, 0}};
  std::set<std::pair<Point, Point>> slot;
  for (size_t i = 0; i < 8; ++i) slot.insert(std::minmax(loop[i], loop[(i + 1) % 8]));
  // The sets hold undirected edges, so the border must match the loop edge for edge, whatever
  // direction the triangles run it in.
  EXPECT_EQ(border, slot);
}

// --- Sphere -----------------------------------------------------------------------------

TEST(PropSphere, CountsAndTextureValues) {
  const TexturedMesh sphere = PropSphereMesh();
  ASSERT_EQ(sphere.size(), 224u);
  // The counts fit a closed surface: 224 faces have 336 edges, and 114 - 336 + 224 = 2.
  EXPECT_EQ(DistinctPositions(PositionsOf(sphere)), 114u);
  EXPECT_TRUE(IsClosed(PositionsOf(sphere)));
  EXPECT_TRUE(OneTextureCoordinatePerPosition(sphere));
  std::set<int> s, t;
  for (const TexturedPrimitive& p : sphere) {
    // The comma operator inserts u into s and v into t in one statement.
    for (int c = 0; c < 3; ++c) s.insert(p.corners[c].u), t.insert(p.corners[c].v);
  }
  EXPECT_EQ(s, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // t never takes 0, 1, 2 or 7 tenths, unlike s, which takes every value from 0 to 10.
  EXPECT_EQ(t, (std::set<int>{3, 4, 5, 6, 8, 9, 10}));
}

TEST(PropSphere, TellingTriangles) {
  const TexturedMesh sphere = PropSphereMesh();
  // Poles and ring points that the rows reuse. Each lies 100 from (0, -300, 300): ring 2's point 0
  // is offset by (0, -70.7, 70.7). Ring 1's points 0 and 1 lie 22.5 degrees apart around that
  // centre.
  const CornerRow bottomPole{0, 1, 0, -400, 300}, topPole{0.7, 0.3, 0, -200, 300};
  const CornerRow ring1k0{0.1, 1, 0, -392.4, 338.3}, ring1k1{0.1, 1, -14.6, -392.4, 335.4};
  const CornerRow ring1k15{1, 1, 14.6, -392.4, 335.4}, ring2k0{0, 0.9, 0, -370.7, 370.7};
  const CornerRow ring2k1{0.1, 0.9, -27.1, -370.7, 365.3};
  // Triangle k of the bottom cap fans from the pole to ring-1 points k and k + 1, and triangle 15
  // wraps back to point 0. Band 1 follows at 16, with two triangles per column.
  const TriangleRow rows[] = {
      {0, {0, -1, 0.2}, {bottomPole, ring1k0, ring1k1}},
      {15, {0, -1, 0.2}, {bottomPole, ring1k15, ring1k0}},
      {16, {-0.1, -0.8, 0.6}, {ring1k0, ring2k0, ring2k1}},
      {17, {-0.1, -0.8, 0.6}, {ring1k0, ring2k1, ring1k1}},
      {47, {0.1, -0.8, 0.6}, {ring1k15, ring2k0, ring1k0}},
      {80,
       {-0.2, -0.2, 1},
       {{1, 0.9, 0, -338.3, 392.4}, {0.9, 0.8, 0, -300, 400}, {1, 0.8, -38.3, -300, 392.4}}},
      {208, {0, 1, 0.2}, {topPole, {0.8, 0.4, -14.6, -207.6, 335.4}, {0.8, 0.4, 0, -207.6, 338.3}}},
      {223, {0, 1, 0.2}, {topPole, {0.8, 0.4, 0, -207.6, 338.3}, {0.6, 0.3, 14.6, -207.6, 335.4}}},
  };
  for (const TriangleRow& row : rows) ExpectTriangle(sphere, row);

  // Both caps start at their pole; the top cap's normals mirror the bottom cap's in y.
  const Vec3Tenths bottomCap[16] = {{0, -10, 2},  {-1, -10, 2},  {-2, -10, 1},  {-2, -10, 0},
                                    {-2, -10, 0}, {-2, -10, -1}, {-1, -10, -2}, {0, -10, -2},
                                    {0, -10, -2}, {1, -10, -2},  {2, -10, -1},  {2, -10, 0},
                                    {2, -10, 0},  {2, -10, 1},   {1, -10, 2},   {0, -10, 2}};
  for (size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE("cap step " + std::to_string(k));
    const TexturedPrimitive &bottom = sphere[k], &top = sphere[208 + k];
    EXPECT_EQ(bottom.normal, bottomCap[k]);
    // The top cap's triangles start at 208, and each one's normal is the bottom one's with y set
    // to +10.
    EXPECT_EQ(top.normal, (Vec3Tenths{bottomCap[k].x, 10, bottomCap[k].z}));
    EXPECT_EQ(bottom.corners[0].position, (Vec3Tenths{0, -4000, 3000}));
    EXPECT_EQ(top.corners[0].position, (Vec3Tenths{0, -2000, 3000}));
    EXPECT_EQ(std::make_pair(top.corners[0].u, top.corners[0].v), std::make_pair(7, 3));
  }
}

TEST(PropSphere, NearTiesRoundTheRightWay) {
  const TexturedMesh sphere = PropSphereMesh();
  // The y of the normals of bands 2 and 5 lies just short of 0.55 in magnitude.
  for (size_t i = 48; i < 80; ++i) EXPECT_EQ(sphere[i].normal.y, -5) << "triangle " << i;
  for (size_t i = 144; i < 176; ++i) EXPECT_EQ(sphere[i].normal.y, 5) << "triangle " << i;
  // Vertex number 4 sits in column 4 of 16: s = 0.25 goes up to 0.3.
  const Vec3Tenths vertex4{-354, -3924, 3146};
  // Cap triangles 2 and 3 and band-1 triangles 21 to 23 each use that point. Each must hold it
  // exactly once, with (u, v) = (3, 10).
  for (size_t i : {2, 3, 21, 22, 23}) {
    int found = 0;
    for (int c = 0; c < 3; ++c) {
      const TexturedCorner& corner = sphere[i].corners[c];
      if (corner.position != vertex4) continue;
      ++found;
      EXPECT_EQ(std::make_pair(corner.u, corner.v), std::make_pair(3, 10)) << "triangle " << i;
    }
    EXPECT_EQ(found, 1) << "triangle " << i;
  }
}

// --- Rings ------------------------------------------------------------------------------

TEST(PropRings, TellingTriangles) {
  // Pairs a ring number with a row from that ring's mesh. Ring r is rings[r - 1].
  struct RingRow {
    int ring;
    TriangleRow row;
  };
  // clang-format off
  const RingRow rows[] = {
      {1, {0, {0.1, -0.2, 1.0}, {{0.0, 0.0, 129.8, -168.7, -89.5}, {0.0, 0.0, 138.6, -171.9, -91.5}, {1.0, 0.0, 138.8, -168.7, -90.7}}}},
      {1, {1, {0.1, -0.3, 1.0}, {{0.0, 0.0, 129.8, -168.7, -89.5}, {0.1, 0.0, 129.8, -171.9, -90.4}, {0.0, 0.0, 138.6, -171.9, -91.5}}}},
      {1, {23, {0.1, 0.3, 1.0}, {{0.9, 0.0, 129.8, -165.5, -90.4}, {0.0, 0.0, 129.8, -168.7, -89.5}, {1.0, 0.0, 138.8, -168.7, -90.7}}}},
      {1, {156, {-1.0, 0.3, 0.1}, {{0.0, 0.3, 151.8, -168.7, -124.3}, {0.0, 0.3, 151.9, -165.5, -130.3}, {1.0, 0.3, 151.1, -168.7, -130.0}}}},
      {1, {552, {-0.1, -0.3, 1.0}, {{0.3, 0.9, 120.8, -168.7, -90.7}, {0.1, 0.0, 129.8, -171.9, -90.4}, {0.0, 0.0, 129.8, -168.7, -89.5}}}},
      {1, {575, {-0.1, 0.2, 1.0}, {{0.1, 0.9, 121.0, -165.5, -91.5}, {0.3, 0.9, 120.8, -168.7, -90.7}, {0.0, 0.0, 129.8, -168.7, -89.5}}}},
      {2, {0, {0.1, 1.0, 0.2}, {{0.0, 0.0, 183.3, -115.2, -124.3}, {0.0, 0.0, 197.0, -117.6, -122.3}, {1.0, 0.0, 197.1, -117.1, -124.3}}}},
      {2, {1, {0.1, 1.0, 0.3}, {{0.0, 0.0, 183.3, -115.2, -124.3}, {0.1, 0.0, 183.3, -115.8, -122.3}, {0.0, 0.0, 197.0, -117.6, -122.3}}}},
      {2, {23, {0.1, 1.0, -0.3}, {{0.9, 0.0, 183.3, -115.8, -126.4}, {0.0, 0.0, 183.3, -115.2, -124.3}, {1.0, 0.0, 197.1, -117.1, -124.3}}}},
      {2, {156, {-1.0, 0.1, -0.3}, {{0.0, 0.3, 228.5, -168.7, -124.3}, {0.0, 0.3, 227.5, -180.6, -126.4}, {1.0, 0.3, 226.9, -180.4, -124.3}}}},
      {2, {552, {-0.1, 0.9, 0.3}, {{0.3, 0.9, 169.4, -117.1, -124.3}, {0.1, 0.0, 183.3, -115.8, -122.3}, {0.0, 0.0, 183.3, -115.2, -124.3}}}},
      {2, {575, {-0.1, 1.0, -0.2}, {{0.1, 0.9, 169.6, -117.6, -126.4}, {0.3, 0.9, 169.4, -117.1, -124.3}, {0.0, 0.0, 183.3, -115.2, -124.3}}}},
  };
  // clang-format on
  const TexturedMesh rings[] = {PropRingMesh(1), PropRingMesh(2)};
  for (const RingRow& r : rows) {
    SCOPED_TRACE("ring " + std::to_string(r.ring));
    ExpectTriangle(rings[r.ring - 1], r.row);
  }
  // Its x, about -0.037, is stored as +0.
  EXPECT_EQ(rings[0][6].normal, (Vec3Tenths{0, -10, -3}));
}

TEST(PropRings, OnlyRingsOneAndTwoExist) {
  // Only rings 1 and 2 are defined; 0 and 3 must throw std::out_of_range.
  EXPECT_THROW(PropRingMesh(0), std::out_of_range);
  EXPECT_THROW(PropRingMesh(3), std::out_of_range);
}

TEST(PropRings, ClosedGridsOfSixTrianglesAPoint) {
  for (int ring : {1, 2}) {
    SCOPED_TRACE("ring " + std::to_string(ring));
    const TexturedMesh mesh = PropRingMesh(ring);
    // 576 triangles make 1728 corners. Spread over 288 positions, that is 6 uses each, the count a
    // closed triangle grid gives every vertex.
    ASSERT_EQ(mesh.size(), 576u);
    EXPECT_TRUE(IsClosed(PositionsOf(mesh)));
    EXPECT_TRUE(OneTextureCoordinatePerPosition(mesh));
    std::map<std::tuple<int, int, int>, int> uses;
    int largestT = 0;
    for (const TexturedPrimitive& t : mesh) {
      for (int c = 0; c < 3; ++c) {
        ++uses[Key(t.corners[c].position)];
        largestT = std::max(largestT, t.corners[c].v);
      }
    }
    // 288 = 24 × 12 grid points, with two triangles each.
    EXPECT_EQ(uses.size(), 288u);
    for (const auto& [position, count] : uses) EXPECT_EQ(count, 6);
    EXPECT_EQ(largestT, 9);

    // Grid point v(i, j) opens triangle 24 i + 2 j. Halfway texture values go up.
    auto point = [&mesh](int i, int j) {
      return mesh[static_cast<size_t>(24 * i + 2 * j)].corners[0];
    };
    const struct {
      int i, j, u, v;
    } ties[] = {{0, 3, 3, 0}, {0, 9, 8, 0}, {6, 6, 0, 3}, {19, 6, 0, 8}};
    for (const auto& tie : ties) {
      EXPECT_EQ(std::make_pair(point(tie.i, tie.j).u, point(tie.i, tie.j).v),
                std::make_pair(tie.u, tie.v))
          << "v(" << tie.i << ", " << tie.j << ")";
    }
  }
}

TEST(PropRings, FramesHangTheRingsThroughEachOther) {
  const TexturedMesh ring1 = PropRingMesh(1), ring2 = PropRingMesh(2);
  auto point = [](const TexturedMesh& mesh, int i, int j) {
    return mesh[static_cast<size_t>(24 * i + 2 * j)].corners[0].position;
  };
  // Round the tube the third axis changes with j alone: ring 1 towards -y, ring 2 towards +z.
  const int ring1Y[12] = {-1687, -1719, -1742, -1751, -1742, -1719,
                          -1687, -1655, -1632, -1623, -1632, -1655};
  // Ring 2's z is centred on -124.3, reaching -120.2 at j = 3 and -128.5 at j = 9.
  const int ring2Z[12] = {-1243, -1223, -1208, -1202, -1208, -1223,
                          -1243, -1264, -1279, -1285, -1279, -1264};
  for (int i = 0; i < 24; ++i) {
    for (int j = 0; j < 12; ++j) {
      EXPECT_EQ(point(ring1, i, j).y, ring1Y[j]) << "v(" << i << ", " << j << ")";
      EXPECT_EQ(point(ring2, i, j).z, ring2Z[j]) << "v(" << i << ", " << j << ")";
    }
  }
  // Ring 2's point nearest ring 1 lies at ring 1's centre.
  EXPECT_EQ(point(ring2, 18, 0), (Vec3Tenths{1298, -1687, -1243}));
  EXPECT_EQ(point(ring1, 6, 0), (Vec3Tenths{1646, -1687, -1243}));
}

}  // namespace
