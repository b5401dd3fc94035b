// Geometry of a mesh display list, held as whole numbers of tenths so that every stored
// value is exact until it is handed to OpenGL.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Vec3Tenths {
  int32_t x, y, z;
  bool operator==(const Vec3Tenths& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const Vec3Tenths& o) const { return !(*this == o); }
};

struct MeshTriangle {
  Vec3Tenths normal;
  std::array<Vec3Tenths, 3> corners;
};

using TriangleMesh = std::vector<MeshTriangle>;

// A corner that carries a texture coordinate, also in tenths (0..10 spans the image).
struct TexturedCorner {
  int32_t u, v;
  Vec3Tenths position;
};

// One flat normal and its corners; the list it goes into says how many corners are used
// (three for triangles, four for quads).
struct TexturedPrimitive {
  Vec3Tenths normal;
  TexturedCorner corners[4];
};

using TexturedMesh = std::vector<TexturedPrimitive>;
