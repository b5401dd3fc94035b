#include <array>
#include <cmath>

#include "models/normal_rule.h"
#include "models/prop_meshes.h"
#include "models/tenths.h"

namespace {

struct Axis {
  double x, y, z;
};

// A torus: the tube's centre circle of radius `major` lies round `centre` in the plane of
// e1 and e2; the tube of radius `minor` turns round it towards e3 = e1 x e2.
struct Torus {
  Axis centre, e1, e2, e3;
  double major, minor;
};

// Two links of a chain: the second hangs through the first, a quarter turn about x.
constexpr std::array<Torus, 2> kRings{{
    {{129.785, -168.71, -124.337}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 28.417, 6.394},
    {{183.261, -168.71, -124.337}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 49.344, 4.132},
}};

constexpr int kRingSteps = 24;  // round the ring, from the +e2 side towards +e1
constexpr int kTubeSteps = 12;  // round the tube, from its outer equator towards +e3

// The image is read as a grid 13 points wide by a vertex number that counts 12 per ring
// step, so the texture runs on across ring steps rather than along them.
constexpr int kImageColumns = 13;
constexpr int kImageRows = 24;

TexturedCorner TorusPoint(const Torus& torus, int i, int j) {
  i %= kRingSteps;
  j %= kTubeSteps;
  const double phi = i * (360.0 / kRingSteps) * M_PI / 180.0;
  const double theta = j * (360.0 / kTubeSteps) * M_PI / 180.0;
  const double out = torus.major + torus.minor * std::cos(theta);
  const double across = torus.minor * std::sin(theta);
  auto coordinate = [&](double centre, double e1, double e2, double e3) {
    return RoundToTenths(centre + out * (std::sin(phi) * e1 + std::cos(phi) * e2) + across * e3);
  };
  const int n = kTubeSteps * i + j;
  return {FractionToTenths(n % kImageColumns, kImageColumns - 1),
          FractionToTenths(n / kImageColumns, kImageRows),
          {coordinate(torus.centre.x, torus.e1.x, torus.e2.x, torus.e3.x),
           coordinate(torus.centre.y, torus.e1.y, torus.e2.y, torus.e3.y),
           coordinate(torus.centre.z, torus.e1.z, torus.e2.z, torus.e3.z)}};
}

// Quad (i, j) is cut from (i, j) to (i + 1, j + 1); both its triangles start there and run
// counter-clockwise seen from outside the tube.
TexturedMesh TorusMesh(const Torus& torus) {
  TexturedMesh triangles;
  for (int i = 0; i < kRingSteps; ++i) {
    for (int j = 0; j < kTubeSteps; ++j) {
      const TexturedCorner p00 = TorusPoint(torus, i, j), p10 = TorusPoint(torus, i + 1, j);
      const TexturedCorner p11 = TorusPoint(torus, i + 1, j + 1), p01 = TorusPoint(torus, i, j + 1);
      triangles.push_back(RuledTriangle(p00, p11, p10));
      triangles.push_back(RuledTriangle(p00, p01, p11));
    }
  }
  return triangles;
}

}  // namespace

TexturedMesh PropRingMesh(int ring) { return TorusMesh(kRings.at(static_cast<size_t>(ring - 1))); }
