// The 45 glyph meshes of the slanted block typeface, compiled once at set-up, and the same
// meshes as triangles for anyone who builds letters from them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/extrusion.h"

// One list per glyph, in the build order of the glyph table ("a" first, "9" last).
extern int listGlyph01;
extern int listGlyph02;
extern int listGlyph03;
extern int listGlyph04;
extern int listGlyph05;
extern int listGlyph06;
extern int listGlyph07;
extern int listGlyph08;
extern int listGlyph09;
extern int listGlyph10;
extern int listGlyph11;
extern int listGlyph12;
extern int listGlyph13;
extern int listGlyph14;
extern int listGlyph15;
extern int listGlyph16;
extern int listGlyph17;
extern int listGlyph18;
extern int listGlyph19;
extern int listGlyph20;
extern int listGlyph21;
extern int listGlyph22;
extern int listGlyph23;
extern int listGlyph24;
extern int listGlyph25;
extern int listGlyph26;
extern int listGlyph27;
extern int listGlyph28;
extern int listGlyph29;
extern int listGlyph30;
extern int listGlyph31;
extern int listGlyph32;
extern int listGlyph33;
extern int listGlyph34;
extern int listGlyph35;
extern int listGlyph36;
extern int listGlyph37;
extern int listGlyph38;
extern int listGlyph39;
extern int listGlyph40;
extern int listGlyph41;
extern int listGlyph42;
extern int listGlyph43;
extern int listGlyph44;
extern int listGlyph45;

// The glyphs stand 20 deep, centred on z = 0.
inline constexpr int32_t kGlyphBack = -100, kGlyphFront = 100;

// The cap triangles of piece `piece` of the glyph at `position` (1 to 45), in the order the
// glyph's list sends them.
CapCut GlyphCap(int position, size_t piece);

// The glyph at `position` (1 to 45) extruded from the back to the front level.
ExtrusionResult GlyphMesh(int position);

// Compiles the 45 glyph lists in build order, with the context current.
void BuildGlyphModels();
