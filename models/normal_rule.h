// The one flat normal every primitive of every list carries.
#pragma once

#include "models/mesh_types.h"

// Unit normal of (p1 - p0) x (p2 - p0), each component rounded to the nearest tenth and not
// normalised again; (0, 0, 0) when the three corners lie on one line.
Vec3Tenths NormalRule(const Vec3Tenths& p0, const Vec3Tenths& p1, const Vec3Tenths& p2);

// A triangle whose normal comes from its own first three corners.
MeshTriangle RuledTriangle(const Vec3Tenths& a, const Vec3Tenths& b, const Vec3Tenths& c);

// The same for a textured triangle, from its corners' positions.
TexturedPrimitive RuledTriangle(const TexturedCorner& a, const TexturedCorner& b,
                                const TexturedCorner& c);
