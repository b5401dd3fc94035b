// The 45 glyphs of the slanted block typeface: lowercase a to z, the capitals N and Z, the
// signs : ! < > - % . and the digits 0 to 9. One table serves the glyph meshes and the
// scroller's letters, so a shape exists once.
#pragma once

#include <vector>

#include "models/extrusion.h"

// One glyph in its own frame: x extent centred on 0, baseline at y 0, in tenths. Each piece
// is an outline with its counters; walls and caps follow the pieces' order.
struct GlyphOutline {
  char character;
  std::vector<ExtrusionPiece> pieces;
};

inline constexpr int kGlyphCount = 45;

// The glyph at `position`, 1 to 45 in build order ("a" is 1, "9" is 45); throws
// std::out_of_range for any other position.
const GlyphOutline& GlyphAt(int position);

// The position of `character` in build order, or 0 when the typeface has no such glyph.
int GlyphPosition(char character);
