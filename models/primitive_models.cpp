#include "models/primitive_models.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "models/mesh_emit.h"
#include "models/normal_rule.h"
#include "models/tenths.h"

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

constexpr int kMeridians = 32;
constexpr int kLatitudeSteps = 16;
constexpr double kBallRadius = 40.0;

// Texture coordinates belong to the grid vertex, in tenths: u by meridian, v by ring.
constexpr int kMeridianU[kMeridians] = {10, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5,
                                        5,  5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 10};
constexpr int kRingV[kLatitudeSteps + 1] = {10, 9, 9, 8, 8, 7, 6, 6, 5, 4, 4, 3, 2, 2, 1, 1, 0};
// Three vertices of ring 12 carry the v of ring 11 instead of their own.
constexpr int kOddRing = 12;
constexpr int kOddRingMeridians[] = {20, 22, 26};
constexpr int kOddRingV = 3;
constexpr int kPoleU = 10;

TexturedCorner BallVertex(int ring, int meridian) {
  const double step = 11.25 * M_PI / 180.0;
  const double theta = ring * step, phi = (meridian % kMeridians) * step;
  TexturedCorner c;
  c.position = {RoundToTenths(-kBallRadius * std::sin(theta) * std::sin(phi)),
                RoundToTenths(-kBallRadius * std::cos(theta)),
                RoundToTenths(kBallRadius * std::sin(theta) * std::cos(phi))};
  if (ring == 0 || ring == kLatitudeSteps) {
    c.u = kPoleU;
  } else {
    c.u = kMeridianU[meridian % kMeridians];
  }
  c.v = kRingV[ring];
  if (ring == kOddRing) {
    for (int odd : kOddRingMeridians) {
      if (meridian % kMeridians == odd) c.v = kOddRingV;
    }
  }
  return c;
}

// Normals come from the rounded corners, not from the sphere they were taken from.
TexturedMesh BallPrimitives() {
  const TexturedCorner south = BallVertex(0, 0), north = BallVertex(kLatitudeSteps, 0);
  TexturedMesh primitives;
  for (int j = 0; j < kMeridians; ++j) {
    primitives.push_back(RuledTriangle(south, BallVertex(1, j), BallVertex(1, j + 1)));
  }
  for (int i = 1; i < kLatitudeSteps - 1; ++i) {
    for (int j = 0; j < kMeridians; ++j) {
      const TexturedCorner here = BallVertex(i, j), above = BallVertex(i + 1, j);
      const TexturedCorner aboveNext = BallVertex(i + 1, j + 1), next = BallVertex(i, j + 1);
      primitives.push_back(RuledTriangle(here, above, aboveNext));
      primitives.push_back(RuledTriangle(here, aboveNext, next));
    }
  }
  for (int j = 0; j < kMeridians; ++j) {
    const int top = kLatitudeSteps - 1;
    primitives.push_back(RuledTriangle(north, BallVertex(top, j + 1), BallVertex(top, j)));
  }
  return primitives;
}

}  // namespace

void BuildPrimitiveModels() {
  CompileTexturedList(listCube, GL_TRIANGLES, 3, CubePrimitives());
  CompileTexturedList(listBackdrop, GL_QUADS, 4, kBackdrop);
  CompileTexturedList(listBall, GL_TRIANGLES, 3, BallPrimitives());
}
