// The two credits text lines as extruded meshes, before they are compiled.
#pragma once

#include <vector>

#include "models/credits_glyphs.h"
#include "models/extrusion.h"

inline constexpr int32_t kCreditsBack = -150, kCreditsFront = 150;

// The glyph regions of a line in placement order, each shape moved by its letter's x.
std::vector<ExtrusionPiece> CreditsTextPieces(const CreditsText& text);
ExtrusionResult CreditsTextMesh(const CreditsText& text);
