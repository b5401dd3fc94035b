// The meshes of the scroller's lists, as triangles, before they are compiled.
#pragma once

#include <string>

#include "models/extrusion.h"
#include "models/mesh_types.h"

// The z levels of the scroller's text lines.
inline constexpr int32_t kScrollerBack = -150, kScrollerFront = 150;

struct BuiltMesh {
  TriangleMesh triangles;
  std::string error;  // empty when the mesh was built
  bool ok() const { return error.empty(); }
};

// Two bands of a thick 18-sided tube about the x axis, in four segments: eight closed solids.
BuiltMesh ScrollTubeMesh();

// The first line, "Atencion, esta demo es asi de cutre, ESTAIS AVISADOS!": the glyph parts
// of its 45 drawn characters in reading order, placed, each holding its shape's cut.
struct ScrollLine1Layout {
  std::vector<ExtrusionPiece> pieces;
  std::vector<size_t> characterPieces;  // how many of the pieces each character has
  std::string error;
};
ScrollLine1Layout LayOutScrollLine1();
ExtrusionResult ScrollText1Mesh();

// The second line, "MORVANTS - 1a demo de la historia de Pelux": its glyphs in reading
// order, each placed at its pen and the whole line centred on x = 0.
struct ScrollLine2Layout {
  std::vector<ExtrusionPiece> pieces;
  std::string error;  // names a character the face does not draw
};
ScrollLine2Layout LayOutScrollLine2();
ExtrusionResult ScrollText2Mesh();
