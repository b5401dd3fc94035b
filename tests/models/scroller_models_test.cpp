#include "models/scroller_models.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gl_test_context.h"
#include "models/scroller_meshes.h"

namespace {

class ScrollerModelsGl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context_.ok()) GTEST_SKIP() << "no OpenGL context on $DISPLAY";
  }
  GlTestContext context_;
};

// Feedback may drop triangles that cover no area; then those of the mesh are skipped.
void ExpectReplayEquals(int name, const TriangleMesh& mesh) {
  const auto polygons = ReplayListInFeedback(static_cast<GLuint>(name));
  const bool keepsFlat = polygons.size() == mesh.size();
  size_t t = 0;
  for (const MeshTriangle& triangle : mesh) {
    if (!keepsFlat && triangle.normal == Vec3Tenths{0, 0, 0}) continue;
    ASSERT_LT(t, polygons.size());
    ASSERT_EQ(polygons[t].size(), 3u);
    for (size_t c = 0; c < 3; ++c) {
      const Vec3Tenths& want = triangle.corners[c];
      EXPECT_NEAR(polygons[t][c].x, want.x / 10.0, 0.01);
      EXPECT_NEAR(polygons[t][c].y, want.y / 10.0, 0.01);
      EXPECT_NEAR(polygons[t][c].z, want.z / 10.0, 0.01);
    }
    ++t;
  }
  EXPECT_EQ(t, polygons.size());
}

TEST_F(ScrollerModelsGl, CompilesThreeListsThatReplayTheirMeshes) {
  glNormal3f(0.25f, 0.5f, 0.75f);
  BuildScrollerModels();
  GLfloat normal[3];
  glGetFloatv(GL_CURRENT_NORMAL, normal);
  EXPECT_EQ(normal[0], 0.25f);  // compiling draws and sets nothing
  EXPECT_EQ(normal[1], 0.5f);
  EXPECT_EQ(normal[2], 0.75f);

  EXPECT_NE(listScrollText1, 0);
  EXPECT_EQ(listScrollTube, listScrollText1 + 1);
  EXPECT_EQ(listScrollText2, listScrollText1 + 2);

  const BuiltMesh tube = ScrollTubeMesh();
  ASSERT_TRUE(tube.ok()) << tube.error;
  {
    SCOPED_TRACE("first line");
    ExpectReplayEquals(listScrollText1, ScrollText1Mesh().mesh.Sequence());
  }
  {
    SCOPED_TRACE("tube");
    ExpectReplayEquals(listScrollTube, tube.triangles);
  }
  {
    SCOPED_TRACE("second line");
    ExpectReplayEquals(listScrollText2, ScrollText2Mesh().mesh.Sequence());
  }
  for (int name : {listScrollText1, listScrollText2}) {
    glNormal3f(0.25f, 0.5f, 0.75f);
    glCallList(static_cast<GLuint>(name));
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    EXPECT_EQ(normal[0], 0.0f);
    EXPECT_FALSE(std::signbit(normal[0]));
    EXPECT_EQ(normal[1], 0.0f);
    EXPECT_EQ(normal[2], 1.0f);
  }
}

}  // namespace
