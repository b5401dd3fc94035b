#include "models/prop_meshes.h"

namespace {

// In model units; each triangle runs counter-clockwise seen from inside the box. The faces
// follow one another interleaved, not grouped.
struct RoomTriangle {
  int normal[3];
  int corners[3][3];
};

// clang-format off
constexpr RoomTriangle kRoom[] = {
    {{0, -1, 0}, {{-300, 300, 300}, {-300, 300, -300}, {300, 300, 300}}},     // ceiling
    {{0, -1, 0}, {{300, 300, -300}, {300, 300, 300}, {-300, 300, -300}}},     // ceiling
    {{0, 1, 0},  {{300, -300, -300}, {-300, -300, -300}, {300, -300, 300}}},  // floor
    {{0, 1, 0},  {{-300, -300, 300}, {300, -300, 300}, {-300, -300, -300}}},  // floor
    {{0, 0, 1},  {{-300, 0, -300}, {-300, -300, -300}, {300, 0, -300}}},      // back, below the slot
    {{0, 0, 1},  {{300, -300, -300}, {300, 0, -300}, {-300, -300, -300}}},    // back, below the slot
    {{-1, 0, 0}, {{300, 300, 300}, {300, 300, -300}, {300, 100, 0}}},         // right
    {{-1, 0, 0}, {{300, 100, -300}, {300, 100, 0}, {300, 300, -300}}},        // right
    {{0, 0, -1}, {{-300, 300, 300}, {300, 300, 300}, {-300, -300, 300}}},     // front
    {{0, 0, -1}, {{300, -300, 300}, {-300, -300, 300}, {300, 300, 300}}},     // front
    {{1, 0, 0},  {{-300, 0, 0}, {-300, -300, 300}, {-300, -300, -300}}},      // left
    {{1, 0, 0},  {{-300, -300, -300}, {-300, 0, -300}, {-300, 0, 0}}},        // left
    {{-1, 0, 0}, {{300, 0, -300}, {300, -300, -300}, {300, 0, 0}}},           // right
    {{-1, 0, 0}, {{300, -300, 300}, {300, 0, 0}, {300, -300, -300}}},         // right
    {{1, 0, 0},  {{-300, 300, 300}, {-300, -300, 300}, {-300, 0, 0}}},        // left
    {{-1, 0, 0}, {{300, -300, 300}, {300, 300, 300}, {300, 0, 0}}},           // right
    {{0, 0, 1},  {{300, 100, -300}, {300, 300, -300}, {-300, 100, -300}}},    // back, above the slot
    {{0, 0, 1},  {{-300, 300, -300}, {-300, 100, -300}, {300, 300, -300}}},   // back, above the slot
    {{1, 0, 0},  {{-300, 100, -300}, {-300, 300, -300}, {-300, 100, 0}}},     // left
    {{1, 0, 0},  {{-300, 300, 300}, {-300, 100, 0}, {-300, 300, -300}}},      // left
    {{-1, 0, 0}, {{300, 0, 0}, {300, 300, 300}, {300, 100, 0}}},              // right
    {{1, 0, 0},  {{-300, 300, 300}, {-300, 0, 0}, {-300, 100, 0}}},           // left
};
// clang-format on

constexpr int kHalfEdge = 300;

// The whole box is projected along y onto the image: u follows x, v follows z.
TexturedCorner RoomCorner(const int (&p)[3]) {
  auto tenthsAcross = [](int coordinate) {
    return (coordinate + kHalfEdge) * 10 / (2 * kHalfEdge);
  };
  return {tenthsAcross(p[0]), tenthsAcross(p[2]), {p[0] * 10, p[1] * 10, p[2] * 10}};
}

}  // namespace

TexturedMesh PropRoomMesh() {
  TexturedMesh triangles;
  for (const RoomTriangle& t : kRoom) {
    const auto& n = t.normal;
    triangles.push_back(
        {{n[0] * 10, n[1] * 10, n[2] * 10},
         {RoomCorner(t.corners[0]), RoomCorner(t.corners[1]), RoomCorner(t.corners[2])}});
  }
  return triangles;
}
