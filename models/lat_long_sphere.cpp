/*
 * Builds a textured sphere from latitude rings and meridians: a fan of triangles round each pole,
 * with two triangles per cell in the bands between. One lambda computes each point when it is
 * needed, rounding it to tenths and asking the texture callback for its coordinate.
 */
#include "models/lat_long_sphere.h"

#include <cmath>

#include "models/normal_rule.h"
#include "models/tenths.h"

TexturedMesh LatLongSphereMesh(const LatLongSphere& sphere, const SphereTexture& texture) {
  const double thetaStep = (180.0 / sphere.latitudeSteps) * M_PI / 180.0;
  const double phiStep = (360.0 / sphere.meridians) * M_PI / 180.0;
  auto point = [&](int ring, int meridian) {
    // Wrapping k + 1 back to 0 closes each ring; with 8 meridians, the step from meridian 7 lands
    // on meridian 0.
    meridian %= sphere.meridians;
    const double theta = ring * thetaStep, phi = meridian * phiStep;
    const double r = sphere.radius;
    const TexCoordTenths uv = texture(ring, meridian);
    return TexturedCorner{uv.u,
                          uv.v,
                          {RoundToTenths(sphere.centreX - r * std::sin(theta) * std::sin(phi)),
                           RoundToTenths(sphere.centreY - r * std::cos(theta)),
                           RoundToTenths(sphere.centreZ + r * std::sin(theta) * std::cos(phi))}};
  };

  const int top = sphere.latitudeSteps - 1;  // the last ring below the top pole
  const TexturedCorner south = point(0, 0), north = point(sphere.latitudeSteps, 0);
  TexturedMesh triangles;
  for (int k = 0; k < sphere.meridians; ++k) {
    triangles.push_back(RuledTriangle(south, point(1, k), point(1, k + 1)));
  }
  // With latitudeSteps 4, top is 3. The bottom fan uses ring 1, the bands run from ring 1 to ring
  // 2 and from ring 2 to ring 3, and the top fan uses ring 3.
  for (int j = 1; j < top; ++j) {
    for (int k = 0; k < sphere.meridians; ++k) {
      const TexturedCorner here = point(j, k), above = point(j + 1, k);
      const TexturedCorner aboveNext = point(j + 1, k + 1), next = point(j, k + 1);
      triangles.push_back(RuledTriangle(here, above, aboveNext));
      triangles.push_back(RuledTriangle(here, aboveNext, next));
    }
  }
  for (int k = 0; k < sphere.meridians; ++k) {
    triangles.push_back(RuledTriangle(north, point(top, k + 1), point(top, k)));
  }
  return triangles;
}
