// Unit face normals of the loaded triangles.
#pragma once

#include "asc/asc_scene.h"

// Scales `vector` to unit length in place; the zero vector stays zero.
void NormalizeVector(AscVector* vector);

// Writes to `normal` the unit normal of the triangle p0, p1, p2: (p0 - p1) x (p0 - p2),
// so that the corners run counter-clockwise seen from where it points.
void FaceNormal(const AscVector* p0, const AscVector* p1, const AscVector* p2, AscVector* normal);
