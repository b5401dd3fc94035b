// Spheres cut into rings of latitude and meridians, as flat textured triangles.
#pragma once

#include <functional>

#include "models/mesh_types.h"

struct LatLongSphere {
  double centreX, centreY, centreZ;
  double radius;
  int latitudeSteps;  // ring 0 is the bottom pole, ring latitudeSteps the top pole
  int meridians;      // points on every ring between the poles
};

struct TexCoordTenths {
  int32_t u, v;
};

// The texture coordinate of grid point (ring, meridian), meridian in 0..meridians - 1; each
// pole is asked for as meridian 0.
using SphereTexture = std::function<TexCoordTenths(int ring, int meridian)>;

// Point (ring, meridian) lies at polar angle ring * 180 / latitudeSteps degrees from the
// bottom and longitude meridian * 360 / meridians degrees, starting on the +z side and
// turning towards -x; each coordinate is rounded to tenths. The triangles run from the
// bottom cap through the bands to the top cap, counter-clockwise seen from outside, and
// every normal follows from the rounded corners. The last step round a ring closes onto
// its meridian 0, so no point is stored twice.
TexturedMesh LatLongSphereMesh(const LatLongSphere& sphere, const SphereTexture& texture);
