/*
 * Sends meshes into OpenGL display lists, converting tenths to floats only at the moment each
 * value is emitted. CompileList is the one place that takes a list name and wraps a glBegin/glEnd
 * block. The triangle and textured compilers differ only in what they send per primitive.
 */
#include "models/mesh_emit.h"

#include <cstdio>

void EmitNormal(const Vec3Tenths& n) {
  glNormal3f(TenthsToFloat(n.x), TenthsToFloat(n.y), TenthsToFloat(n.z));
}

void EmitVertex(const Vec3Tenths& p) {
  glVertex3f(TenthsToFloat(p.x), TenthsToFloat(p.y), TenthsToFloat(p.z));
}

void EmitTexCoord(int32_t u, int32_t v) { glTexCoord2f(TenthsToFloat(u), TenthsToFloat(v)); }

void CompileList(int& name, GLenum mode, const std::function<void()>& primitives) {
  // glGenLists runs even for an empty mesh, so each call uses up one list name.
  name = static_cast<int>(glGenLists(1));
  glNewList(static_cast<GLuint>(name), GL_COMPILE);
  glBegin(mode);
  primitives();
  glEnd();
  glEndList();
}

void CompileTriangleList(int& name, const TriangleMesh& triangles) {
  CompileList(name, GL_TRIANGLES, [&triangles] {
    for (const MeshTriangle& t : triangles) {
      EmitNormal(t.normal);
      for (const Vec3Tenths& corner : t.corners) EmitVertex(corner);
    }
  });
}

void CompileTriangleListOrEmpty(int& name, const std::string& what, const TriangleMesh& triangles,
                                const std::string& error) {
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", what.c_str(), error.c_str());
    CompileTriangleList(name, TriangleMesh{});
    return;
  }
  CompileTriangleList(name, triangles);
}

void CompileTexturedList(int& name, GLenum mode, int cornersPerPrimitive,
                         const TexturedMesh& primitives) {
  CompileList(name, mode, [&] {
    for (const TexturedPrimitive& primitive : primitives) {
      EmitNormal(primitive.normal);
      // Corners past cornersPerPrimitive are not sent. With GL_TRIANGLES and 3, each primitive
      // sends its normal followed by three texture-coordinate and vertex pairs.
      for (int i = 0; i < cornersPerPrimitive; ++i) {
        const TexturedCorner& corner = primitive.corners[i];
        EmitTexCoord(corner.u, corner.v);
        EmitVertex(corner.position);
      }
    }
  });
}
