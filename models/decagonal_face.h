// The letters of the scroller's second line: a one-case face drawn from a ten-cornered ring.
#pragma once

#include <vector>

#include "models/extrusion.h"

struct DecagonalGlyph {
  char letter;          // lower case; the face draws capitals the same way
  OutlineLoop outline;  // counter-clockwise, the cell's left edge at x = 0
  OutlineLoop counter;  // clockwise; empty unless it is a ring letter
};

const std::vector<DecagonalGlyph>& DecagonalGlyphs();
