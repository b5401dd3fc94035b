// The two credits text lines as extruded meshes, before they are compiled.
#pragma once

#include <vector>

#include "models/credits_glyphs.h"
#include "models/extrusion.h"

inline constexpr int32_t kCreditsBack = -150, kCreditsFront = 150;

// The glyph regions of a line in placement order, each shape moved by its letter's x, extruded;
// a letter the set has no shape for fails the line.
ExtrusionResult CreditsTextMesh(const CreditsText& text);
