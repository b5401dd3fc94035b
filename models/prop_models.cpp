/*
 * Holds the four prop display-list names and fills each from its mesh, compiled as triangles with
 * three corners per primitive.
 */
#include "models/prop_models.h"

#include <GL/gl.h>

#include "models/mesh_emit.h"
#include "models/prop_meshes.h"

int listPropRoom = 0;
int listPropSphere = 0;
int listPropRing1 = 0;
int listPropRing2 = 0;

void BuildPropModels() {
  CompileTexturedList(listPropRoom, GL_TRIANGLES, 3, PropRoomMesh());
  CompileTexturedList(listPropSphere, GL_TRIANGLES, 3, PropSphereMesh());
  CompileTexturedList(listPropRing1, GL_TRIANGLES, 3, PropRingMesh(1));
  CompileTexturedList(listPropRing2, GL_TRIANGLES, 3, PropRingMesh(2));
}
