// The one call sequence that turns a mesh into a display list: glGenLists(1) into the name
// global, glNewList(name, GL_COMPILE), one glBegin ... glEnd block, glEndList. Inside the
// block each primitive is one normal followed by its corners; nothing else is issued.
#pragma once

#include <GL/gl.h>

#include <functional>
#include <string>

#include "models/mesh_types.h"

// The single-precision value nearest to k tenths; zero is always +0.0.
inline float TenthsToFloat(int32_t k) { return static_cast<float>(k) / 10.0f; }

void EmitNormal(const Vec3Tenths& n);
void EmitVertex(const Vec3Tenths& p);
// Texture coordinates are tenths too (0..10 spans the image).
void EmitTexCoord(int32_t u, int32_t v);

// Takes a new list name into `name`, opens it in compile mode, wraps `primitives` in one
// glBegin(mode) ... glEnd block and closes the list.
void CompileList(int& name, GLenum mode, const std::function<void()>& primitives);

// A list of untextured triangles: normal, then three vertices, per triangle.
void CompileTriangleList(int& name, const TriangleMesh& triangles);

// The same for a mesh built at set-up from fixed data that the tests check. Should it ever
// fail to build (`error` not empty), the failure goes to stderr under `what` and the list is
// still taken but left empty, so that every later list keeps its name.
void CompileTriangleListOrEmpty(int& name, const std::string& what, const TriangleMesh& triangles,
                                const std::string& error);

// A list of textured primitives of `mode`: per primitive its normal, then for each of its
// first `cornersPerPrimitive` corners a texture coordinate and a vertex. Every corner gets
// its own texture coordinate, even where it repeats the one before.
void CompileTexturedList(int& name, GLenum mode, int cornersPerPrimitive,
                         const TexturedMesh& primitives);
