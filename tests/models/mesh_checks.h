// Properties every closed mesh of the show must have, shared by the model tests.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "models/mesh_types.h"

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

struct Extent {
  int minX, maxX, minY, maxY;
};

inline Extent ExtentOf(const TriangleMesh& mesh) {
  Extent e{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
  for (const MeshTriangle& t : mesh) {
    for (const Vec3Tenths& c : t.corners) {
      e.minX = std::min(e.minX, c.x), e.maxX = std::max(e.maxX, c.x);
      e.minY = std::min(e.minY, c.y), e.maxY = std::max(e.maxY, c.y);
    }
  }
  return e;
}
