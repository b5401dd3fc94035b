// The credits lettering: 25 letters drawn as 26 flat shapes (the i is a stem and a dot), and
// the two lines of text set in them. Points are tenths of a unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/extrusion.h"

// One flat region of a letter in the letter's own frame: baseline y = 0, the letter's
// leftmost point at x = 0. Outer loop counter-clockwise, its hole (if any) clockwise.
struct GlyphShape {
  char letter;  // both shapes of the i carry 'i'; the full stop is '.'
  OutlineLoop outer;
  std::vector<OutlineLoop> holes;
  // Back-cap triangles kept with the shape; empty when its cap is cut from the loops.
  std::vector<StoredCapTriangle> capTriangles;
};

// Every shape of the set; the shapes of one letter stand in the order they are placed.
const std::vector<GlyphShape>& CreditsGlyphSet();

// One letter of a line and where its frame's origin lands along x.
struct GlyphPlacement {
  char letter;
  int32_t x;
};

// A line of text: its words, and one placement per letter in reading order (x increasing).
struct CreditsText {
  std::vector<std::string> words;
  std::vector<GlyphPlacement> placements;
};

const CreditsText& CreditsText1();  // "y sus inevitables CHORDS que los mete alli donde puede..."
const CreditsText& CreditsText2();  // "que vengo a ser yo mismamente"
