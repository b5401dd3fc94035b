// The four prop lists as OpenGL holds them, and the room as the third part shows it.
#include "models/prop_models.h"

#include <gtest/gtest.h>

#include <vector>

#include "gl_mesh_checks.h"
#include "models/glyph_models.h"
#include "models/intro_models.h"
#include "models/mesh_emit.h"
#include "models/primitive_models.h"
#include "models/prop_meshes.h"
#include "tests/support/wall_samples.h"

namespace {

void BuildListsBeforeProps() {
  BuildPrimitiveModels();
  BuildGlyphModels();
  BuildIntroModels();
}

// The model lists built in set-up order on one fresh context for the whole suite.
class PropModelsGl : public ListsBuiltOnce<BuildPropModels, BuildListsBeforeProps> {};

struct PropList {
  const char* name;
  int* id;
  TexturedMesh mesh;
};

std::vector<PropList> PropLists() {
  return {{"room", &listPropRoom, PropRoomMesh()},
          {"sphere", &listPropSphere, PropSphereMesh()},
          {"ring 1", &listPropRing1, PropRingMesh(1)},
          {"ring 2", &listPropRing2, PropRingMesh(2)}};
}

TEST_F(PropModelsGl, ListsFollowTheIntroListsAndBuildingDrawsNothing) {
  EXPECT_EQ(listPropRoom, 54);  // three primitives, 45 glyphs and five intro lists before it
  EXPECT_EQ(listPropRoom, listIntroCorner4 + 1);
  EXPECT_EQ(listPropSphere, listPropRoom + 1);
  EXPECT_EQ(listPropRing1, listPropSphere + 1);
  EXPECT_EQ(listPropRing2, listPropRing1 + 1);
  ExpectBuildingLeftNoTrace();
}

TEST_F(PropModelsGl, ListsReplayTheirMeshesCornerByCorner) {
  for (const PropList& list : PropLists()) {
    SCOPED_TRACE(list.name);
    ExpectListReplaysMesh(*list.id, list.mesh);
  }
}

// The normal and texture coordinate a list leaves current are its last ones, as stored.
TEST_F(PropModelsGl, CallingAListLeavesItsLastNormalAndTextureCoordinate) {
  for (const PropList& list : PropLists()) {
    SCOPED_TRACE(list.name);
    const TexturedPrimitive& last = list.mesh.back();
    ExpectCallingLeaves(
        *list.id,
        {TenthsToFloat(last.normal.x), TenthsToFloat(last.normal.y), TenthsToFloat(last.normal.z)},
        TenthsToFloat(last.corners[2].u), TenthsToFloat(last.corners[2].v));
  }
}

// Drawn as the third part draws it, 600 in front of the eye with the shell's perspective,
// the front wall is culled and the side walls' slots show through to the black behind.
TEST_F(PropModelsGl, TheRoomSeenFromItsFrontShowsTheSlotsInItsSideWalls) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  UseShowView();
  const GLfloat lightPosition[] = {-50.0f, 50.0f, 100.0f, 1.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glTranslatef(0, 0, -600);
  glColor3ub(212, 210, 212);
  glCallList(static_cast<GLuint>(listPropRoom));
  const std::vector<unsigned char> pixels = context_->readPixels();
  glPopAttrib();

  // Window pixels, bottom row first. At x 700 and 100 the view meets the side walls about
  // 125 behind the box's centre: at height 40 inside the slot, at height -40 below it. A
  // wall seen on its front side takes the light; a back face would show ambient light only.
  ExpectWallsAndSlots(
      pixels, 800, {{700, 340, false}, {700, 260, true}, {100, 340, false}, {100, 260, true}}, 80);
}

}  // namespace
