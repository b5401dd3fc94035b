#include "models/lat_long_sphere.h"
#include "models/prop_meshes.h"
#include "models/tenths.h"

namespace {

constexpr LatLongSphere kSphere = {0, -300, 300, 100, 8, 16};

// Grid points are numbered from the bottom pole up, ring by ring, and the image is read as
// a grid 17 points wide in that order. The rings have 16 points, so from ring to ring the
// texture slides one column back.
constexpr int kImageColumns = 17;
constexpr int kImageRowsDown = 8;  // rows are read from the top of the image down

int VertexNumber(int ring, int meridian) {
  if (ring == 0) return 0;
  if (ring == kSphere.latitudeSteps) return 1 + kSphere.meridians * (kSphere.latitudeSteps - 1);
  return 1 + kSphere.meridians * (ring - 1) + meridian;
}

TexCoordTenths PropSphereTexture(int ring, int meridian) {
  const int n = VertexNumber(ring, meridian);
  const int column = n % kImageColumns, row = n / kImageColumns;
  return {FractionToTenths(column, kImageColumns - 1),
          FractionToTenths(kImageRowsDown - row, kImageRowsDown)};
}

}  // namespace

TexturedMesh PropSphereMesh() { return LatLongSphereMesh(kSphere, PropSphereTexture); }
