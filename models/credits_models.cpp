/*
 * Builds the two credits text lines into display lists. Each placement's letter shapes are
 * gathered, shifted by the placement's x, extruded between kCreditsBack and kCreditsFront under
 * kCreditsRules, then compiled. A letter with no shape stops its line with an error, and that
 * line's list is still taken but left empty.
 */
#include "models/credits_models.h"

#include <string>
#include <vector>

#include "models/credits_meshes.h"
#include "models/mesh_emit.h"

int listCreditsText1 = 0;
int listCreditsText2 = 0;

namespace {

// Appends the shapes of the placed letter, moved to its place; false when the set has none.
bool AppendPlaced(const GlyphPlacement& placed, std::vector<ExtrusionPiece>& pieces) {
  bool found = false;
  // Every matching shape is appended, not just the first, so an i gives two pieces here: its stem
  // and its dot.
  for (const GlyphShape& shape : CreditsGlyphSet()) {
    if (shape.letter != placed.letter) continue;
    pieces.push_back(Moved({shape.outer, shape.holes, shape.capTriangles}, placed.x));
    found = true;
  }
  return found;
}

void CompileLine(int& name, const CreditsText& text, const char* what) {
  const ExtrusionResult line = CreditsTextMesh(text);
  CompileTriangleListOrEmpty(name, what, line.mesh.Sequence(), line.error);
}

}  // namespace

ExtrusionResult CreditsTextMesh(const CreditsText& text) {
  std::vector<ExtrusionPiece> pieces;
  for (const GlyphPlacement& placed : text.placements) {
    if (!AppendPlaced(placed, pieces)) {
      return FailedExtrusion(std::string("the glyph set has no shape for '") + placed.letter + "'");
    }
  }
  return Extrude(pieces, kCreditsBack, kCreditsFront, kCreditsRules);
}

void BuildCreditsModels() {
  CompileLine(listCreditsText1, CreditsText1(), "credits text 1");
  CompileLine(listCreditsText2, CreditsText2(), "credits text 2");
}
