#include "models/credits_models.h"

#include "models/credits_meshes.h"
#include "models/mesh_emit.h"

int listCreditsText1 = 0;
int listCreditsText2 = 0;

std::vector<ExtrusionPiece> CreditsTextPieces(const CreditsText& text) {
  std::vector<ExtrusionPiece> pieces;
  for (const GlyphPlacement& placed : text.placements) {
    for (const GlyphShape& shape : CreditsGlyphSet()) {
      if (shape.letter != placed.letter) continue;
      auto moved = [&placed](OutlineLoop loop) {
        for (PointTenths& p : loop) p.x += placed.x;
        return loop;
      };
      ExtrusionPiece piece{moved(shape.outer), {}, shape.capTriangles};
      for (const OutlineLoop& hole : shape.holes) piece.holes.push_back(moved(hole));
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

ExtrusionResult CreditsTextMesh(const CreditsText& text) {
  return Extrude(CreditsTextPieces(text), kCreditsBack, kCreditsFront, kCreditsRules);
}

namespace {

void CompileLine(int& name, const CreditsText& text, const char* what) {
  const ExtrusionResult line = CreditsTextMesh(text);
  CompileTriangleListOrEmpty(name, what, line.mesh.Sequence(), line.error);
}

}  // namespace

void BuildCreditsModels() {
  CompileLine(listCreditsText1, CreditsText1(), "credits text 1");
  CompileLine(listCreditsText2, CreditsText2(), "credits text 2");
}
