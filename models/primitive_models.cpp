#include "models/primitive_models.h"

#include <GL/gl.h>

#include <vector>

#include "models/lat_long_sphere.h"
#include "models/mesh_emit.h"

int listCube = 0;
int listBackdrop = 0;
int listBall = 0;

namespace {

// --- Cube -------------------------------------------------------------------------------

// A face: its outward normal and its corners counter-clockwise seen from outside, in tenths.
struct CubeFace {
  int normal[3];
  int q[4][3];
};

constexpr int kHalf = 500;  // half the edge of 100, in tenths
constexpr int L = -kHalf, H = kHalf;

// clang-format off
constexpr CubeFace kCubeFaces[] = {
    {{0, 10, 0},  {{L, H, L}, {L, H, H}, {H, H, H}, {H, H, L}}},
    {{0, -10, 0}, {{L, L, L}, {H, L, L}, {H, L, H}, {L, L, H}}},
    {{0, 0, -10}, {{L, H, L}, {H, H, L}, {H, L, L}, {L, L, L}}},
    {{10, 0, 0},  {{H, H, L}, {H, H, H}, {H, L, H}, {H, L, L}}},
    {{0, 0, 10},  {{H, H, H}, {L, H, H}, {L, L, H}, {H, L, H}}},
    {{-10, 0, 0}, {{L, H, H}, {L, H, L}, {L, L, L}, {L, L, H}}},
};
// clang-format on

// One projection along y for every face: u follows x and v follows z across the cube.
TexturedCorner CubeCorner(const int (&q)[3]) {
  return {(q[0] + kHalf) / 100, (q[2] + kHalf) / 100, {q[0], q[1], q[2]}};
}

TexturedMesh CubePrimitives() {
  TexturedMesh primitives;
  for (const CubeFace& f : kCubeFaces) {
    const auto& n = f.normal;
    const Vec3Tenths normal{n[0], n[1], n[2]};
    primitives.push_back({normal, {CubeCorner(f.q[0]), CubeCorner(f.q[1]), CubeCorner(f.q[2])}});
    primitives.push_back({normal, {CubeCorner(f.q[2]), CubeCorner(f.q[3]), CubeCorner(f.q[0])}});
  }
  return primitives;
}

// --- Backdrop ---------------------------------------------------------------------------

// The back quad mirrors u so that each side, seen from its own side, shows the image the
// same way round.
// clang-format off
const TexturedMesh kBackdrop = {
    {{0, 0, 10},  {{0, 0, {-1500, -1500, -500}}, {10, 0, {1500, -1500, -500}},
                   {10, 10, {1500, 1500, -500}}, {0, 10, {-1500, 1500, -500}}}},
    {{0, 0, -10}, {{10, 0, {-1500, -1500, -510}}, {10, 10, {-1500, 1500, -510}},
                   {0, 10, {1500, 1500, -510}}, {0, 0, {1500, -1500, -510}}}},
};
// clang-format on

// --- Ball -------------------------------------------------------------------------------

constexpr LatLongSphere kBall = {0, 0, 0, 40, 16, 32};

// Texture coordinates belong to the grid point, in tenths: u by meridian, v by ring.
constexpr int kMeridianU[kBall.meridians] = {10, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5,
                                             5,  5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 10};
constexpr int kRingV[kBall.latitudeSteps + 1] = {10, 9, 9, 8, 8, 7, 6, 6, 5,
                                                 4,  4, 3, 2, 2, 1, 1, 0};
// Three points of ring 12 carry the v of ring 11 instead of their own.
constexpr int kOddRing = 12;
constexpr int kOddRingMeridians[] = {20, 22, 26};
constexpr int kOddRingV = 3;
constexpr int kPoleU = 10;

TexCoordTenths BallTexture(int ring, int meridian) {
  const bool pole = ring == 0 || ring == kBall.latitudeSteps;
  TexCoordTenths uv{pole ? kPoleU : kMeridianU[meridian], kRingV[ring]};
  if (ring == kOddRing) {
    for (int odd : kOddRingMeridians) {
      if (meridian == odd) uv.v = kOddRingV;
    }
  }
  return uv;
}

}  // namespace

void BuildPrimitiveModels() {
  CompileTexturedList(listCube, GL_TRIANGLES, 3, CubePrimitives());
  CompileTexturedList(listBackdrop, GL_QUADS, 4, kBackdrop);
  CompileTexturedList(listBall, GL_TRIANGLES, 3, LatLongSphereMesh(kBall, BallTexture));
}
