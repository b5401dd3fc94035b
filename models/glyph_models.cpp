/*
 * Compiles the 45 glyphs of the slanted block typeface into display lists and offers the same data
 * as meshes and cap triangles. Each glyph's pieces are extruded between kGlyphBack and kGlyphFront
 * under kGlyphRules. GlyphCap runs the same cut on a single piece, so its triangles match those
 * the list holds.
 */
#include "models/glyph_models.h"

#include <array>
#include <string>

#include "models/glyph_outlines.h"
#include "models/mesh_emit.h"

int listGlyph01 = 0;
int listGlyph02 = 0;
int listGlyph03 = 0;
int listGlyph04 = 0;
int listGlyph05 = 0;
int listGlyph06 = 0;
int listGlyph07 = 0;
int listGlyph08 = 0;
int listGlyph09 = 0;
int listGlyph10 = 0;
int listGlyph11 = 0;
int listGlyph12 = 0;
int listGlyph13 = 0;
int listGlyph14 = 0;
int listGlyph15 = 0;
int listGlyph16 = 0;
int listGlyph17 = 0;
int listGlyph18 = 0;
int listGlyph19 = 0;
int listGlyph20 = 0;
int listGlyph21 = 0;
int listGlyph22 = 0;
int listGlyph23 = 0;
int listGlyph24 = 0;
int listGlyph25 = 0;
int listGlyph26 = 0;
int listGlyph27 = 0;
int listGlyph28 = 0;
int listGlyph29 = 0;
int listGlyph30 = 0;
int listGlyph31 = 0;
int listGlyph32 = 0;
int listGlyph33 = 0;
int listGlyph34 = 0;
int listGlyph35 = 0;
int listGlyph36 = 0;
int listGlyph37 = 0;
int listGlyph38 = 0;
int listGlyph39 = 0;
int listGlyph40 = 0;
int listGlyph41 = 0;
int listGlyph42 = 0;
int listGlyph43 = 0;
int listGlyph44 = 0;
int listGlyph45 = 0;

namespace {

// Build position p is entry p - 1, so position 1 names listGlyph01 and position 45 names
// listGlyph45.
const std::array<int*, kGlyphCount> kGlyphLists{
    &listGlyph01, &listGlyph02, &listGlyph03, &listGlyph04, &listGlyph05, &listGlyph06,
    &listGlyph07, &listGlyph08, &listGlyph09, &listGlyph10, &listGlyph11, &listGlyph12,
    &listGlyph13, &listGlyph14, &listGlyph15, &listGlyph16, &listGlyph17, &listGlyph18,
    &listGlyph19, &listGlyph20, &listGlyph21, &listGlyph22, &listGlyph23, &listGlyph24,
    &listGlyph25, &listGlyph26, &listGlyph27, &listGlyph28, &listGlyph29, &listGlyph30,
    &listGlyph31, &listGlyph32, &listGlyph33, &listGlyph34, &listGlyph35, &listGlyph36,
    &listGlyph37, &listGlyph38, &listGlyph39, &listGlyph40, &listGlyph41, &listGlyph42,
    &listGlyph43, &listGlyph44, &listGlyph45};

}  // namespace

CapCut GlyphCap(int position, size_t piece) {
  // at() throws std::out_of_range for a piece index past the glyph's pieces, and GlyphAt throws
  // for any position outside 1 to 45.
  return CutCap(GlyphAt(position).pieces.at(piece), kGlyphRules);
}

ExtrusionResult GlyphMesh(int position) {
  return Extrude(GlyphAt(position).pieces, kGlyphBack, kGlyphFront, kGlyphRules);
}

void BuildGlyphModels() {
  for (int position = 1; position <= kGlyphCount; ++position) {
    const ExtrusionResult glyph = GlyphMesh(position);
    // A glyph that fails to extrude is reported under its character and keeps an empty list, so
    // the glyphs after it still get their own list names.
    CompileTriangleListOrEmpty(*kGlyphLists[static_cast<size_t>(position - 1)],
                               std::string("glyph '") + GlyphAt(position).character + "'",
                               glyph.mesh.Sequence(), glyph.error);
  }
}
