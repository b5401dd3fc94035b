// The meshes of the scroller's lists, as triangles, before they are compiled.
#pragma once

#include <string>

#include "models/mesh_types.h"

struct BuiltMesh {
  TriangleMesh triangles;
  std::string error;  // empty when the mesh was built
  bool ok() const { return error.empty(); }
};

// Two bands of a thick 18-sided tube about the x axis, in four segments: eight closed solids.
BuiltMesh ScrollTubeMesh();
