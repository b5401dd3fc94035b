// The meshes of the show's first part, as triangles, before they are compiled.
#pragma once

#include <vector>

#include "models/extrusion.h"
#include "models/mesh_types.h"

// The logo word: five glyphs, left to right, the fourth with one hole.
const std::vector<ExtrusionPiece>& IntroCorePieces();
inline constexpr int32_t kIntroCoreBack = -49, kIntroCoreFront = 79;
ExtrusionResult IntroCoreMesh();

// Bar 1 upper left, 2 upper right, 3 lower right, 4 lower left.
TriangleMesh IntroCornerBar(int bar);
