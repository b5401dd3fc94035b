// The projection that ResizeScene sets for a window size.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "gl_test_context.h"
#include "shell/scene.h"
#include "shell/settings.h"

namespace {

// The viewport as x, y, width and height, and the projection matrix in OpenGL's column-major
// order, so [0] and [5] are the x and y scales and [10] and [14] the depth terms.
struct Projection {
  GLint viewport[4];
  GLfloat matrix[16];
};

// ResizeScene works on the current context, so the viewport and matrix are read back from there
// right after it.
Projection Apply(int width, int height) {
  ResizeScene(width, height);
  Projection result;
  glGetIntegerv(GL_VIEWPORT, result.viewport);
  glGetFloatv(GL_PROJECTION_MATRIX, result.matrix);
  return result;
}

class ResizeSceneTest : public ::testing::Test {
 protected:
  // The projection switch is shared state that the tests change, so it goes back to 1 for a test
  // that relies on the perspective branch without setting it.
  void TearDown() override { perspective = 1; }
  GlTestContext gl{64, 64};
};

struct PerspectiveCase {
  int width, height;
  GLint viewportHeight;
  float aspect;
};

TEST_F(ResizeSceneTest, PerspectiveFitsTheWindow) {
  ASSERT_TRUE(gl.ok());
  // The y scale is the cotangent of half a 45 degree field of view, about 2.414; at 800 x 600 the
  // x scale is 2.414 / 1.333, about 1.811. The depth terms fit a near plane at 1 and a far plane
  // at 900.
  const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
  for (const PerspectiveCase& c : {PerspectiveCase{800, 600, 600, 800.0f / 600.0f},
                                   // A missing height is taken as 1, so the aspect is the width.
                                   PerspectiveCase{800, 0, 1, 800.0f},
                                   // So is a missing width: the projection stays finite.
                                   PerspectiveCase{0, 0, 1, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Projection p = Apply(c.width, c.height);
    EXPECT_EQ(p.viewport[3], c.viewportHeight);
    EXPECT_NEAR(p.matrix[5], f, 1e-5);
    EXPECT_NEAR(p.matrix[0], f / c.aspect, 1e-5 * f / c.aspect);
    EXPECT_NEAR(p.matrix[10], (900.0 + 1.0) / (1.0 - 900.0), 1e-6);
    EXPECT_NEAR(p.matrix[14], 2.0 * 900.0 * 1.0 / (1.0 - 900.0), 1e-5);
    GLint mode;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
  }
}

// At 800 x 600 the height spans -125 to 125 and the width 125 * 4 / 3 = 166.67 each way, so
// matrix[0] is 1 / 166.67 = 0.006. A depth term of -1 / 125 means a depth range 250 deep.
TEST_F(ResizeSceneTest, OrthographicBranchKeepsTheShorterSideAt125) {
  ASSERT_TRUE(gl.ok());
  perspective = 0;
  struct Case {
    int width, height;
    double halfX, halfY;
  };
  for (const Case& c : {Case{800, 600, 125.0 * 800 / 600, 125.0},
                        Case{600, 800, 125.0, 125.0 * 800 / 600}, Case{500, 500, 125.0, 125.0}}) {
    Projection p = Apply(c.width, c.height);
    EXPECT_NEAR(p.matrix[0], 1.0 / c.halfX, 1e-7);
    EXPECT_NEAR(p.matrix[5], 1.0 / c.halfY, 1e-7);
    EXPECT_NEAR(p.matrix[10], -1.0 / 125.0, 1e-7);
  }
}

// A switch value other than 0 or 1 leaves the viewport and projection from the previous call, here
// the 800 x 600 perspective.
TEST_F(ResizeSceneTest, AnyOtherProjectionSwitchChangesNothing) {
  ASSERT_TRUE(gl.ok());
  Projection before = Apply(800, 600);
  perspective = 2;
  Projection after = Apply(300, 200);
  EXPECT_EQ(after.viewport[2], before.viewport[2]);
  EXPECT_EQ(after.viewport[3], before.viewport[3]);
  EXPECT_FLOAT_EQ(after.matrix[0], before.matrix[0]);
}

}  // namespace
