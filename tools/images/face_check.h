// Cairo's toy font API letters in whatever face fontconfig finds nearest: where the weight or
// slant asked for is not installed, fontconfig has cairo embolden or slant the roman file, and
// the pictures come out different without a word. So every face the pictures letter in is
// checked against the file cairo really draws with, and the faces that are missing are kept
// here until the program reports them.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

struct MissingFace {
  std::string asked;  // e.g. "DejaVu Serif Bold Italic"
  // What fontconfig gives instead, as a report names it: the face of the file in quotes, e.g.
  // "\"DejaVu Serif Bold\"", or why there is no face at all.
  std::string given;
};

// Notes the face that `cr` letters in now when it is not `family`'s own face in the weight and
// slant asked for, as its PostScript name tells: a condensed face of the family, or its roman
// file emboldened or slanted, is not.
void CheckFace(cairo_t* cr, const char* family, bool bold, bool italic);

// Every face found missing so far, each once, in the order they were first asked for.
const std::vector<MissingFace>& MissingFaces();
