// The heavy slanted capitals E, S, T, A, V and D of the scroller's first line.
#pragma once

#include <vector>

#include "models/extrusion.h"

// One capital in its letter frame: leftmost point at x = 0, base line at y = 0, in tenths.
struct DisplayCapital {
  char letter;
  ExtrusionPiece shape;
};

const std::vector<DisplayCapital>& DisplayCapitals();
