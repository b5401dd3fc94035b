// The four bent bars that frame the logo: an eight-point ring swept along four joints.
#include <array>

#include "models/intro_meshes.h"
#include "models/normal_rule.h"

namespace {

constexpr int32_t kBack = -42, kMiddle = 15, kFront = 72;

struct Joint {
  PointTenths inner, middle, outer;
};
using BarJoints = std::array<Joint, 4>;

// clang-format off
constexpr std::array<BarJoints, 4> kBars{{
    {{{{-150, 649}, {-150, 677}, {-150, 706}},
      {{-657, 605}, {-663, 634}, {-669, 664}},
      {{-830, 478}, {-851, 498}, {-871, 518}},
      {{-929, 372}, {-950, 392}, {-971, 411}}}},
    {{{{79, 649}, {79, 677}, {79, 706}},
      {{587, 605}, {592, 634}, {598, 664}},
      {{760, 478}, {780, 498}, {801, 518}},
      {{858, 372}, {879, 392}, {900, 411}}}},
    {{{{79, -56}, {79, -84}, {79, -113}},
      {{587, -12}, {592, -42}, {598, -71}},
      {{760, 115}, {780, 95}, {801, 74}},
      {{858, 221}, {879, 201}, {900, 182}}}},
    {{{{-150, -56}, {-150, -84}, {-150, -113}},
      {{-657, -12}, {-663, -42}, {-669, -71}},
      {{-830, 115}, {-851, 95}, {-871, 74}},
      {{-929, 221}, {-950, 201}, {-971, 182}}}},
}};
// clang-format on

// Cross-section: the front face from the inner to the outer rail, down the outer side, the
// back face back to the inner rail and up the inner side; the middle rail at the middle
// level is not part of it.
std::array<Vec3Tenths, 8> Ring(const Joint& j) {
  auto at = [](const PointTenths& p, int32_t z) { return Vec3Tenths{p.x, p.y, z}; };
  return {at(j.inner, kFront), at(j.middle, kFront), at(j.outer, kFront), at(j.outer, kMiddle),
          at(j.outer, kBack),  at(j.middle, kBack),  at(j.inner, kBack),  at(j.inner, kMiddle)};
}

// An end cap over the ring points, as (C5, C7, C6), (C3, C5, C4), ... .
constexpr std::array<std::array<int, 3>, 6> kEndCap{
    {{5, 7, 6}, {3, 5, 4}, {3, 7, 5}, {2, 7, 3}, {1, 7, 2}, {1, 0, 7}}};

void AddEndCap(const std::array<Vec3Tenths, 8>& ring, bool swapped, TriangleMesh& mesh) {
  for (const auto& t : kEndCap) {
    const Vec3Tenths a = ring[t[0]], b = ring[t[1]], c = ring[t[2]];
    mesh.push_back(swapped ? RuledTriangle(a, c, b) : RuledTriangle(a, b, c));
  }
}

}  // namespace

TriangleMesh IntroCornerBar(int bar) {
  const BarJoints& joints = kBars[static_cast<size_t>(bar - 1)];
  // Bars 2 and 4 are mirror images of 1 and 3, so their quads run the other way round.
  const bool mirrored = bar == 2 || bar == 4;
  TriangleMesh mesh;
  for (size_t k = 0; k < 3; ++k) {
    const auto here = Ring(joints[k]), there = Ring(joints[k + 1]);
    for (size_t j = 0; j < 8; ++j) {
      const size_t j1 = (j + 1) % 8;
      const Vec3Tenths p = here[j];
      const Vec3Tenths q = mirrored ? there[j] : here[j1];
      const Vec3Tenths r = there[j1];
      const Vec3Tenths s = mirrored ? here[j1] : there[j];
      mesh.push_back(RuledTriangle(p, q, r));
      mesh.push_back(RuledTriangle(r, s, p));
    }
  }
  AddEndCap(Ring(joints[0]), mirrored, mesh);
  AddEndCap(Ring(joints[3]), !mirrored, mesh);
  return mesh;
}
