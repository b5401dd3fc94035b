// Checks of compiled model lists against the meshes they were built from, on a real context.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "gl_test_context.h"
#include "models/mesh_emit.h"
#include "models/mesh_types.h"

// A fresh context for each test; the test is skipped where the display offers none.
class GlModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context_.ok()) GTEST_SKIP() << "no OpenGL context on $DISPLAY";
  }
  GlTestContext context_;
};

// The show's view in an 800 x 600 window: 45 degrees high, near 1, far 900, the eye at the
// origin looking down -z.
inline void UseShowView() {
  glViewport(0, 0, 800, 600);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, 800.0 / 600.0, 1.0, 900.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

using GlVec3 = std::array<GLfloat, 3>;

// A normal no list sets: made current before building or calling lists, it shows whether
// they changed the current normal.
constexpr GlVec3 kProbeNormal{0.25f, 0.5f, 0.75f};
constexpr GlVec3 kFrontNormal{0, 0, 1};

inline void SetProbeNormal() { glNormal3fv(kProbeNormal.data()); }

inline GlVec3 CurrentNormal() {
  GlVec3 normal;
  glGetFloatv(GL_CURRENT_NORMAL, normal.data());
  return normal;
}

// A texture coordinate no list sets, for the same purpose.
constexpr std::array<GLfloat, 2> kProbeTexCoord{0.375f, 0.625f};

inline void SetProbeTexCoord() { glTexCoord2fv(kProbeTexCoord.data()); }

inline std::array<GLfloat, 4> CurrentTexCoord() {
  std::array<GLfloat, 4> texCoord;
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texCoord.data());
  return texCoord;
}

// Calls a list over the probe normal and returns the normal it leaves current.
inline GlVec3 NormalAfterCalling(int list) {
  SetProbeNormal();
  glCallList(static_cast<GLuint>(list));
  return CurrentNormal();
}

// Exactly equal, the sign of a zero included.
inline void ExpectNormal(const GlVec3& got, const GlVec3& want) {
  EXPECT_EQ(got, want);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(std::signbit(got[k]), std::signbit(want[k])) << "sign of component " << k;
  }
}

// Builds lists over the probe normal: compiling draws and sets nothing, so the normal stays.
inline void ExpectBuildingKeepsTheNormal(void (*build)()) {
  SetProbeNormal();
  build();
  ExpectNormal(CurrentNormal(), kProbeNormal);
}

// Lists built together are named in a row, from a first name that is not 0.
inline void ExpectNamedInARow(const std::vector<int>& names) {
  EXPECT_NE(names[0], 0);
  for (size_t i = 1; i < names.size(); ++i) {
    EXPECT_EQ(names[i], names[0] + static_cast<int>(i)) << "list " << i;
  }
}

// Draws lists white on black in the show's view, with depth test, moved to `at`, and counts
// the window's colour bytes that are not black. Other state is the caller's.
inline std::ptrdiff_t LitBytes(const GlTestContext& context, const std::vector<int>& lists,
                               const GlVec3& at) {
  UseShowView();
  glEnable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3ub(255, 255, 255);
  glTranslatef(at[0], at[1], at[2]);
  for (int list : lists) glCallList(static_cast<GLuint>(list));
  const std::vector<unsigned char> pixels = context.readPixels();
  return std::count_if(pixels.begin(), pixels.end(), [](unsigned char c) { return c != 0; });
}

// Called over the probe normal and texture coordinate, a textured list leaves current the
// normal and texture coordinate it sent last.
inline void ExpectCallingLeaves(int list, const GlVec3& normal, GLfloat s, GLfloat t) {
  SetProbeTexCoord();
  ExpectNormal(NormalAfterCalling(list), normal);
  const std::array<GLfloat, 4> texCoord = CurrentTexCoord();
  EXPECT_EQ(texCoord[0], s);
  EXPECT_EQ(texCoord[1], t);
}

inline void BuildNoListsEarlier() {}

// One fresh context for a whole suite. `BuildEarlier`, when given, builds the lists set-up
// builds before the suite's own; then `Build` builds those over a cleared window, the probe
// normal and the probe texture coordinate, and the suite's tests read what building left
// behind. `BuildEarlier` defaults to a builder of nothing rather than to null: whether a
// function defined in another file is null is no constant expression, so such a builder
// could not be given.
template <void (*Build)(), void (*BuildEarlier)() = BuildNoListsEarlier>
class ListsBuiltOnce : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    context_ = new GlTestContext();
    if (!context_->ok()) return;
    BuildEarlier();
    glClearColor(0.25f, 0.5f, 0.75f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SetProbeNormal();
    SetProbeTexCoord();
    pixelsBefore_ = context_->readPixels();
    Build();
    pixelsAfter_ = context_->readPixels();
    normalAfterBuild_ = CurrentNormal();
    texCoordAfterBuild_ = CurrentTexCoord();
  }
  static void TearDownTestSuite() {
    delete context_;
    context_ = nullptr;
  }
  void SetUp() override {
    if (!context_->ok()) GTEST_SKIP() << "no OpenGL context on $DISPLAY";
  }

  // Building drew nothing and left the current normal and texture coordinate alone.
  static void ExpectBuildingLeftNoTrace() {
    EXPECT_EQ(pixelsBefore_, pixelsAfter_);
    ExpectNormal(normalAfterBuild_, kProbeNormal);
    EXPECT_EQ(texCoordAfterBuild_[0], kProbeTexCoord[0]);
    EXPECT_EQ(texCoordAfterBuild_[1], kProbeTexCoord[1]);
  }

  inline static GlTestContext* context_ = nullptr;
  inline static std::vector<unsigned char> pixelsBefore_, pixelsAfter_;
  inline static GlVec3 normalAfterBuild_;
  inline static std::array<GLfloat, 4> texCoordAfterBuild_;
};

inline void ExpectCornerAt(const FeedbackVertex& got, const Vec3Tenths& want, size_t triangle,
                           size_t corner) {
  EXPECT_NEAR(got.x, want.x / 10.0, 0.01) << "triangle " << triangle << " corner " << corner;
  EXPECT_NEAR(got.y, want.y / 10.0, 0.01) << "triangle " << triangle << " corner " << corner;
  EXPECT_NEAR(got.z, want.z / 10.0, 0.01) << "triangle " << triangle << " corner " << corner;
}

// Whether feedback mode may leave out the mesh's triangles that cover no area.
enum class ZeroAreaTriangles { kKept, kMayBeDropped };

// Replays a list in feedback mode and checks it draws the mesh's triangles, corner by corner,
// in order.
inline void ExpectListReplaysMesh(int list, const TriangleMesh& mesh,
                                  ZeroAreaTriangles zeroArea = ZeroAreaTriangles::kKept) {
  const auto polygons = ReplayListInFeedback(static_cast<GLuint>(list));
  if (zeroArea == ZeroAreaTriangles::kKept) {
    ASSERT_EQ(polygons.size(), mesh.size());
  }
  const bool keepsZeroArea = polygons.size() == mesh.size();
  size_t t = 0;
  for (const MeshTriangle& triangle : mesh) {
    if (!keepsZeroArea && triangle.normal == Vec3Tenths{0, 0, 0}) continue;
    ASSERT_LT(t, polygons.size());
    ASSERT_EQ(polygons[t].size(), 3u) << "triangle " << t;
    for (size_t c = 0; c < 3; ++c) ExpectCornerAt(polygons[t][c], triangle.corners[c], t, c);
    ++t;
  }
  EXPECT_EQ(t, polygons.size());
}

// The same for a textured mesh, whose texture coordinates must come back exactly as stored.
inline void ExpectListReplaysMesh(int list, const TexturedMesh& mesh) {
  const auto polygons = ReplayListInFeedback(static_cast<GLuint>(list));
  ASSERT_EQ(polygons.size(), mesh.size());
  for (size_t t = 0; t < polygons.size(); ++t) {
    ASSERT_EQ(polygons[t].size(), 3u) << "triangle " << t;
    for (size_t c = 0; c < 3; ++c) {
      const FeedbackVertex& got = polygons[t][c];
      const TexturedCorner& want = mesh[t].corners[c];
      EXPECT_EQ(got.s, TenthsToFloat(want.u)) << "triangle " << t << " corner " << c;
      EXPECT_EQ(got.t, TenthsToFloat(want.v)) << "triangle " << t << " corner " << c;
      ExpectCornerAt(got, want.position, t, c);
    }
  }
}
