// The meshes of the scroller's lists, as triangles, before they are compiled.
#pragma once

#include <string>

#include "models/extrusion.h"
#include "models/mesh_types.h"

struct BuiltMesh {
  TriangleMesh triangles;
  std::string error;  // empty when the mesh was built
  bool ok() const { return error.empty(); }
};

// Two bands of a thick 18-sided tube about the x axis, in four segments: eight closed solids.
BuiltMesh ScrollTubeMesh();

// The second line, "MORVANTS - 1a demo de la historia de Pelux": its glyphs in reading
// order, each placed at its pen and the whole line centred on x = 0.
struct ScrollLine2Layout {
  std::vector<ExtrusionPiece> pieces;
  std::string error;  // names a character the face does not draw
};
ScrollLine2Layout LayOutScrollLine2();
ExtrusionResult ScrollText2Mesh();
