// Properties every closed mesh of the show must have, shared by the model tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>

#include "models/extrusion.h"
#include "models/mesh_types.h"
#include "models/normal_rule.h"
#include "models/planar_geometry.h"

inline std::tuple<int, int, int> Key(const Vec3Tenths& p) { return {p.x, p.y, p.z}; }

// Every edge runs once in each direction, so each is shared by exactly two triangles.
inline bool IsClosed(const TriangleMesh& mesh) {
  std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> uses;
  for (const MeshTriangle& t : mesh) {
    for (int i = 0; i < 3; ++i) ++uses[{Key(t.corners[i]), Key(t.corners[(i + 1) % 3])}];
  }
  for (const auto& [edge, count] : uses) {
    const auto reverse = uses.find({edge.second, edge.first});
    if (count != 1 || reverse == uses.end() || reverse->second != 1) return false;
  }
  return true;
}

// The positions of a textured mesh's triangles, for the checks above and below.
inline TriangleMesh PositionsOf(const TexturedMesh& mesh) {
  TriangleMesh positions;
  for (const TexturedPrimitive& t : mesh) {
    positions.push_back(
        {t.normal, {t.corners[0].position, t.corners[1].position, t.corners[2].position}});
  }
  return positions;
}

inline size_t DistinctPositions(const TriangleMesh& mesh) {
  std::set<std::tuple<int, int, int>> positions;
  for (const MeshTriangle& t : mesh) {
    for (const Vec3Tenths& c : t.corners) positions.insert(Key(c));
  }
  return positions.size();
}

// The corners a back-cap triangle gives the front cap: moved to z = zFront, wound the other way.
inline std::array<Vec3Tenths, 3> MirroredCorners(const MeshTriangle& back, int32_t zFront) {
  const auto& c = back.corners;
  return {{{c[0].x, c[0].y, zFront}, {c[2].x, c[2].y, zFront}, {c[1].x, c[1].y, zFront}}};
}

// Wall triangles come in pairs, two to a loop edge; the second reuses the first's normal,
// which lies flat (z = 0) and is the normal rule's for the corners of either triangle.
inline void ExpectWallPairs(const TriangleMesh& walls) {
  for (size_t i = 0; i < walls.size(); i += 2) {
    const MeshTriangle &first = walls[i], &second = walls[i + 1];
    EXPECT_EQ(second.normal, first.normal) << "wall triangle " << i;
    EXPECT_EQ(first.normal.z, 0) << "wall triangle " << i;
    EXPECT_EQ(first.normal, NormalRule(first.corners[0], first.corners[1], first.corners[2]))
        << "wall triangle " << i;
    EXPECT_EQ(first.normal, NormalRule(second.corners[0], second.corners[1], second.corners[2]))
        << "wall triangle " << i;
  }
}

// Each front-cap triangle is its back-cap twin at zFront wound the other way; the back cap
// faces -z and the front cap +z.
inline void ExpectFrontMirrorsBack(const ExtrudedMesh& mesh, int32_t zFront) {
  ASSERT_EQ(mesh.frontCap.size(), mesh.backCap.size());
  for (size_t i = 0; i < mesh.backCap.size(); ++i) {
    EXPECT_EQ(mesh.backCap[i].normal, (Vec3Tenths{0, 0, -10})) << "cap triangle " << i;
    EXPECT_EQ(mesh.frontCap[i].normal, (Vec3Tenths{0, 0, 10})) << "cap triangle " << i;
    EXPECT_EQ(mesh.frontCap[i].corners, MirroredCorners(mesh.backCap[i], zFront))
        << "cap triangle " << i;
  }
}

// The points of a piece's outline and holes together: one wall edge each.
inline size_t PointCount(const ExtrusionPiece& piece) {
  size_t points = piece.outline.size();
  for (const OutlineLoop& hole : piece.holes) points += hole.size();
  return points;
}

// Each bridge joining a hole to the loop stands its two ends in the loop twice.
inline size_t BridgedLoopSize(const ExtrusionPiece& piece) {
  return PointCount(piece) + 2 * piece.holes.size();
}

// A piece of n points with h holes, bridged into one loop of n + 2h points, is cut into that
// many triangles less two.
inline size_t CapTriangleCount(const ExtrusionPiece& piece) { return BridgedLoopSize(piece) - 2; }

// Twice the area a back-cap triangle covers, positive as back-cap triangles run clockwise seen
// from +z.
inline int64_t TwiceBackCapArea(const CapTriangle& t) { return -Cross(t[0], t[1], t[2]); }
inline int64_t TwiceBackCapArea(const MeshTriangle& t) {
  const auto& [p, q, r] = t.corners;
  return TwiceBackCapArea(CapTriangle{{{p.x, p.y}, {q.x, q.y}, {r.x, r.y}}});
}

// A cap cut from the piece covers exactly the outline less its holes (`twiceArea`, twice that
// area), with as many triangles as the bridged loop allows and none a sliver or wound the
// wrong way. A stored cap is taken as the data gives it and may keep such a triangle, so only
// its count and covered area are checked. Call through ASSERT_NO_FATAL_FAILURE: a failed cut
// stops the test.
inline void ExpectCapCovers(const CapCut& cut, const ExtrusionPiece& piece, int64_t twiceArea) {
  ASSERT_EQ(cut.error, "");
  EXPECT_EQ(cut.triangles.size(), CapTriangleCount(piece));
  int64_t sum = 0;
  for (size_t i = 0; i < cut.triangles.size(); ++i) {
    const int64_t twice = TwiceBackCapArea(cut.triangles[i]);
    if (piece.storedCap.empty()) {
      EXPECT_GT(twice, 0) << "cap triangle " << i;
    }
    sum += twice;
  }
  EXPECT_EQ(sum, twiceArea);
}

// Every corner lies on the back plane or the front plane.
inline void ExpectCornersOnPlanes(const TriangleMesh& mesh, int32_t zBack, int32_t zFront) {
  for (size_t i = 0; i < mesh.size(); ++i) {
    for (const Vec3Tenths& c : mesh[i].corners) {
      EXPECT_TRUE(c.z == zBack || c.z == zFront) << "triangle " << i;
    }
  }
}

// Every triangle carries the normal the normal rule gives its corners.
inline void ExpectNormalsFollowTheRule(const TriangleMesh& mesh) {
  for (size_t i = 0; i < mesh.size(); ++i) {
    const auto& [p, q, r] = mesh[i].corners;
    EXPECT_EQ(mesh[i].normal, NormalRule(p, q, r)) << "triangle " << i;
  }
}

// The smallest box holding some points; it starts empty, holding none.
struct Extent {
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);

  void Include(int x, int y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  void Include(const OutlineLoop& loop) {
    for (const PointTenths& p : loop) Include(p.x, p.y);
  }
  bool operator==(const Extent& o) const {
    return minX == o.minX && maxX == o.maxX && minY == o.minY && maxY == o.maxY;
  }
};

inline void PrintTo(const Extent& e, std::ostream* os) {
  *os << "x " << e.minX << " to " << e.maxX << ", y " << e.minY << " to " << e.maxY;
}

inline Extent ExtentOf(const OutlineLoop& loop) {
  Extent e;
  e.Include(loop);
  return e;
}

inline Extent ExtentOf(const TriangleMesh& mesh) {
  Extent e;
  for (const MeshTriangle& t : mesh) {
    for (const Vec3Tenths& c : t.corners) e.Include(c.x, c.y);
  }
  return e;
}
