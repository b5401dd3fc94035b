// The four prop lists as OpenGL holds them, and the room as the third part shows it.
#include "models/prop_models.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gl_test_context.h"
#include "models/glyph_models.h"
#include "models/intro_models.h"
#include "models/mesh_emit.h"
#include "models/primitive_models.h"
#include "models/prop_meshes.h"

namespace {

using Vec3 = std::array<float, 3>;

// Builds the model lists in set-up order on one fresh context for the whole suite.
class PropModelsGl : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    context_ = new GlTestContext();
    if (!context_->ok()) return;
    BuildPrimitiveModels();
    BuildGlyphModels();
    BuildIntroModels();
    glClearColor(0.25f, 0.5f, 0.75f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glNormal3f(0.5f, 0.25f, 0.125f);
    glTexCoord2f(0.375f, 0.625f);
    pixelsBefore_ = context_->readPixels();
    BuildPropModels();
    pixelsAfter_ = context_->readPixels();
    glGetFloatv(GL_CURRENT_NORMAL, normalAfterBuild_.data());
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texCoordAfterBuild_.data());
  }
  static void TearDownTestSuite() { delete context_; }
  void SetUp() override {
    if (!context_->ok()) GTEST_SKIP() << "no OpenGL context on $DISPLAY";
  }

  static GlTestContext* context_;
  static std::vector<unsigned char> pixelsBefore_, pixelsAfter_;
  static Vec3 normalAfterBuild_;
  static std::array<float, 4> texCoordAfterBuild_;
};

GlTestContext* PropModelsGl::context_ = nullptr;
std::vector<unsigned char> PropModelsGl::pixelsBefore_, PropModelsGl::pixelsAfter_;
Vec3 PropModelsGl::normalAfterBuild_;
std::array<float, 4> PropModelsGl::texCoordAfterBuild_;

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
  EXPECT_EQ(pixelsBefore_, pixelsAfter_);
  EXPECT_EQ(normalAfterBuild_, (Vec3{0.5f, 0.25f, 0.125f}));
  EXPECT_EQ(texCoordAfterBuild_[0], 0.375f);
  EXPECT_EQ(texCoordAfterBuild_[1], 0.625f);
}

TEST_F(PropModelsGl, ListsReplayTheirMeshesCornerByCorner) {
  for (const PropList& list : PropLists()) {
    SCOPED_TRACE(list.name);
    const auto polygons = ReplayListInFeedback(static_cast<GLuint>(*list.id));
    ASSERT_EQ(polygons.size(), list.mesh.size());
    for (size_t t = 0; t < polygons.size(); ++t) {
      ASSERT_EQ(polygons[t].size(), 3u);
      for (int c = 0; c < 3; ++c) {
        const FeedbackVertex& got = polygons[t][static_cast<size_t>(c)];
        const TexturedCorner& want = list.mesh[t].corners[c];
        SCOPED_TRACE("triangle " + std::to_string(t) + " corner " + std::to_string(c));
        EXPECT_EQ(got.s, TenthsToFloat(want.u));
        EXPECT_EQ(got.t, TenthsToFloat(want.v));
        EXPECT_NEAR(got.x, want.position.x / 10.0, 0.01);
        EXPECT_NEAR(got.y, want.position.y / 10.0, 0.01);
        EXPECT_NEAR(got.z, want.position.z / 10.0, 0.01);
      }
    }
  }
}

// The normal and texture coordinate a list leaves current are its last ones, as stored.
TEST_F(PropModelsGl, CallingAListLeavesItsLastNormalAndTextureCoordinate) {
  for (const PropList& list : PropLists()) {
    SCOPED_TRACE(list.name);
    const TexturedPrimitive& last = list.mesh.back();
    glNormal3f(0.3f, 0.3f, 0.3f);
    glTexCoord2f(0.7f, 0.7f);
    glCallList(static_cast<GLuint>(*list.id));
    Vec3 normal;
    GLfloat texCoord[4];
    glGetFloatv(GL_CURRENT_NORMAL, normal.data());
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texCoord);
    EXPECT_EQ(normal, (Vec3{TenthsToFloat(last.normal.x), TenthsToFloat(last.normal.y),
                            TenthsToFloat(last.normal.z)}));
    EXPECT_EQ(texCoord[0], TenthsToFloat(last.corners[2].u));
    EXPECT_EQ(texCoord[1], TenthsToFloat(last.corners[2].v));
  }
}

// Drawn as the third part draws it, 600 in front of the eye with the shell's perspective,
// the front wall is culled and the side walls' slots show through to the black behind.
TEST_F(PropModelsGl, TheRoomSeenFromItsFrontShowsTheSlotsInItsSideWalls) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glViewport(0, 0, 800, 600);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, 800.0 / 600.0, 1.0, 900.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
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
  const struct {
    int x, y;
    bool wall;
  } samples[] = {{700, 340, false}, {700, 260, true}, {100, 340, false}, {100, 260, true}};
  for (const auto& sample : samples) {
    const unsigned char* rgb = &pixels[3 * static_cast<size_t>(sample.y * 800 + sample.x)];
    SCOPED_TRACE("pixel " + std::to_string(sample.x) + ", " + std::to_string(sample.y));
    for (int channel = 0; channel < 3; ++channel) {
      if (sample.wall) {
        EXPECT_GT(rgb[channel], 80);
      } else {
        EXPECT_EQ(rgb[channel], 0);
      }
    }
  }
}

}  // namespace
