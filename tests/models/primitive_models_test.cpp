// The cube, backdrop and ball lists as OpenGL stores them: positions and texture
// coordinates replayed in feedback mode, normals read back through lighting.
#include "models/primitive_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "gl_mesh_checks.h"

namespace {

// Texture u and v come first, then the position, matching the order of the tables below.
struct ExpectedCorner {
  float u, v, x, y, z;
};

struct ExpectedPrimitive {
  GlVec3 normal;
  std::vector<ExpectedCorner> corners;
};

// Every float comparison on positions, texture coordinates and lit normals uses this one bound.
constexpr float kTolerance = 2e-3f;

// Rounds to the nearest tenth so that float noise cannot split equal values in the sets below; for
// example, 28.3 becomes 283.
int Tenths(float value) { return static_cast<int>(std::lround(value * 10.0f)); }

// Replays a list in feedback with three directional lights along +x, +y and +z (times
// sign) feeding red, green and blue, so that each vertex's colour is the positive part of
// its normal's components along those directions. Returns the first vertex's colour of
// each polygon.
std::vector<GlVec3> LitReplay(GLuint list, float sign) {
  // With colour material, ambient, specular and emission off, each light adds only its diffuse
  // term, max(0, n·L), to its own channel. w = 0 in the position makes the light directional, and
  // GL_NORMALIZE off leaves the stored normal unscaled.
  const auto polygons = ReplayListInFeedback(list, [sign] {
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    const GLfloat none[] = {0, 0, 0, 1}, white[] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    for (int axis = 0; axis < 3; ++axis) {
      const GLenum light = GL_LIGHT0 + axis;
      GLfloat diffuse[] = {0, 0, 0, 1}, direction[] = {0, 0, 0, 0};
      diffuse[axis] = 1;
      direction[axis] = sign;
      glEnable(light);
      glLightfv(light, GL_AMBIENT, none);
      glLightfv(light, GL_SPECULAR, none);
      glLightfv(light, GL_DIFFUSE, diffuse);
      glLightfv(light, GL_POSITION, direction);
    }
  });
  std::vector<GlVec3> colours;
  // Only the first vertex is read, because every expected primitive carries one normal.
  for (const auto& polygon : polygons)
    colours.push_back({polygon[0].r, polygon[0].g, polygon[0].b});
  return colours;
}

std::vector<GlVec3> ReplayNormals(GLuint list) {
  // Each pass keeps only the positive part of a component, so the difference restores its sign.
  // For nx = −0.7, the + pass gives red 0 and the − pass gives 0.7, so the difference is −0.7.
  const std::vector<GlVec3> positive = LitReplay(list, 1), negative = LitReplay(list, -1);
  std::vector<GlVec3> normals(positive.size());
  for (size_t i = 0; i < positive.size(); ++i) {
    for (int a = 0; a < 3; ++a) normals[i][a] = positive[i][a] - negative[i][a];
  }
  return normals;
}

void ExpectCorner(const FeedbackVertex& got, const ExpectedCorner& want, int primitive,
                  int corner) {
  SCOPED_TRACE(testing::Message() << "primitive " << primitive << " corner " << corner);
  EXPECT_NEAR(got.s, want.u, kTolerance);
  EXPECT_NEAR(got.t, want.v, kTolerance);
  EXPECT_NEAR(got.x, want.x, kTolerance);
  EXPECT_NEAR(got.y, want.y, kTolerance);
  EXPECT_NEAR(got.z, want.z, kTolerance);
}

void ExpectNormalNear(const GlVec3& got, const GlVec3& want, int primitive) {
  SCOPED_TRACE(testing::Message() << "primitive " << primitive);
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[a], want[a], kTolerance);
}

// The first lists set-up builds, on one fresh context for the whole suite.
class PrimitiveModels : public ListsBuiltOnce<BuildPrimitiveModels> {};

// The names follow from build order on a fresh context.
TEST_F(PrimitiveModels, BuildingOnAFreshContextNamesTheListsOneToThreeAndDrawsNothing) {
  EXPECT_EQ(listCube, 1);
  EXPECT_EQ(listBackdrop, 2);
  EXPECT_EQ(listBall, 3);
  ExpectBuildingLeftNoTrace();
}

TEST_F(PrimitiveModels, CubeHoldsTheTwelveTrianglesInStoredOrder) {
  const std::vector<ExpectedPrimitive> cube = {
      {{0, 1, 0}, {{0, 0, -50, 50, -50}, {0, 1, -50, 50, 50}, {1, 1, 50, 50, 50}}},
      {{0, 1, 0}, {{1, 1, 50, 50, 50}, {1, 0, 50, 50, -50}, {0, 0, -50, 50, -50}}},
      {{0, -1, 0}, {{0, 0, -50, -50, -50}, {1, 0, 50, -50, -50}, {1, 1, 50, -50, 50}}},
      {{0, -1, 0}, {{1, 1, 50, -50, 50}, {0, 1, -50, -50, 50}, {0, 0, -50, -50, -50}}},
      {{0, 0, -1}, {{0, 0, -50, 50, -50}, {1, 0, 50, 50, -50}, {1, 0, 50, -50, -50}}},
      {{0, 0, -1}, {{1, 0, 50, -50, -50}, {0, 0, -50, -50, -50}, {0, 0, -50, 50, -50}}},
      {{1, 0, 0}, {{1, 0, 50, 50, -50}, {1, 1, 50, 50, 50}, {1, 1, 50, -50, 50}}},
      {{1, 0, 0}, {{1, 1, 50, -50, 50}, {1, 0, 50, -50, -50}, {1, 0, 50, 50, -50}}},
      {{0, 0, 1}, {{1, 1, 50, 50, 50}, {0, 1, -50, 50, 50}, {0, 1, -50, -50, 50}}},
      {{0, 0, 1}, {{0, 1, -50, -50, 50}, {1, 1, 50, -50, 50}, {1, 1, 50, 50, 50}}},
      {{-1, 0, 0}, {{0, 1, -50, 50, 50}, {0, 0, -50, 50, -50}, {0, 0, -50, -50, -50}}},
      {{-1, 0, 0}, {{0, 0, -50, -50, -50}, {0, 1, -50, -50, 50}, {0, 1, -50, 50, 50}}},
  };
  // Feedback returns the triangles in stored order, so entry p of the table is compared with
  // primitive p.
  const auto triangles = ReplayListInFeedback(listCube);
  const auto normals = ReplayNormals(listCube);
  ASSERT_EQ(triangles.size(), cube.size());
  ASSERT_EQ(normals.size(), cube.size());
  for (size_t p = 0; p < cube.size(); ++p) {
    ASSERT_EQ(triangles[p].size(), 3u);
    // p + 1 counts primitives from 1 in failure messages.
    ExpectNormalNear(normals[p], cube[p].normal, p + 1);
    for (int c = 0; c < 3; ++c) ExpectCorner(triangles[p][c], cube[p].corners[c], p + 1, c + 1);
  }
}

// The front quad lies at z = −50 facing +z, and the back quad lies at z = −51 facing −z with u
// mirrored.
TEST_F(PrimitiveModels, BackdropHoldsTwoQuadsBackToBack) {
  // Feedback reports each quad as the two triangles OpenGL splits it into.
  const ExpectedCorner f1{0, 0, -150, -150, -50}, f2{1, 0, 150, -150, -50}, f3{1, 1, 150, 150, -50},
      f4{0, 1, -150, 150, -50};
  const ExpectedCorner b1{1, 0, -150, -150, -51}, b2{1, 1, -150, 150, -51}, b3{0, 1, 150, 150, -51},
      b4{0, 0, 150, -150, -51};
  const auto polygons = ReplayListInFeedback(listBackdrop);
  const auto normals = ReplayNormals(listBackdrop);
  std::vector<ExpectedCorner> got;
  for (const auto& polygon : polygons) {
    for (const FeedbackVertex& v : polygon) got.push_back({v.s, v.t, v.x, v.y, v.z});
  }
  const std::vector<ExpectedCorner> quads[2] = {{f1, f2, f3, f4}, {b1, b2, b3, b4}};
  const GlVec3 quadNormals[2] = {{0, 0, 1}, {0, 0, -1}};
  ASSERT_EQ(polygons.size(), normals.size());
  ASSERT_EQ(polygons.size() % 2, 0u);
  // This assumes both quads split into the same number of triangles, so the first half of the
  // polygons belongs to the front quad.
  const size_t perQuad = polygons.size() / 2;
  for (size_t p = 0; p < polygons.size(); ++p) {
    const size_t quad = p / perQuad;
    ExpectNormalNear(normals[p], quadNormals[quad], static_cast<int>(p) + 1);
    for (size_t c = 0; c < polygons[p].size(); ++c) {
      const FeedbackVertex& v = polygons[p][c];
      bool found = false;
      // A corner is matched against any of its quad's four corners on all five values, since the
      // split does not fix corner order.
      for (const ExpectedCorner& want : quads[quad]) {
        found = found ||
                (std::fabs(v.x - want.x) < kTolerance && std::fabs(v.y - want.y) < kTolerance &&
                 std::fabs(v.z - want.z) < kTolerance && std::fabs(v.s - want.u) < kTolerance &&
                 std::fabs(v.t - want.v) < kTolerance);
      }
      EXPECT_TRUE(found) << "polygon " << p << " corner " << c;
    }
  }
}

TEST_F(PrimitiveModels, BallMatchesItsTellingRowsAndGrid) {
  struct Row {
    int triangle;
    ExpectedPrimitive want;
  };
  const Row rows[] = {
      {1,
       {{0, -1, 0.1f},
        {{1, 1, 0, -40, 0}, {1, 0.9f, 0, -39.2f, 7.8f}, {0, 0.9f, -1.5f, -39.2f, 7.7f}}}},
      {33,
       {{0, -1, 0.3f},
        {{1, 0.9f, 0, -39.2f, 7.8f}, {1, 0.9f, 0, -37, 15.3f}, {0, 0.9f, -3, -37, 15}}}},
      {711,
       {{0.5f, 0.6f, -0.6f},
        {{0.6f, 0.3f, 18.5f, 22.2f, -27.7f},
         {0.6f, 0.2f, 15.7f, 28.3f, -23.5f},
         {0.6f, 0.3f, 20, 28.3f, -20}}}},
      {929,
       {{0, 1, 0.1f},
        {{1, 0, 0, 40, 0}, {0, 0.1f, -1.5f, 39.2f, 7.7f}, {1, 0.1f, 0, 39.2f, 7.8f}}}},
      {960,
       {{0, 1, 0.1f}, {{1, 0, 0, 40, 0}, {1, 0.1f, 0, 39.2f, 7.8f}, {1, 0.1f, 1.5f, 39.2f, 7.7f}}}},
  };
  const auto triangles = ReplayListInFeedback(listBall);
  const auto normals = ReplayNormals(listBall);
  // Five sampled rows are checked exactly; the grid checks below cover the rest.
  ASSERT_EQ(triangles.size(), 960u);
  ASSERT_EQ(normals.size(), 960u);
  for (const Row& row : rows) {
    const size_t p = row.triangle - 1;
    ExpectNormalNear(normals[p], row.want.normal, row.triangle);
    for (int c = 0; c < 3; ++c)
      ExpectCorner(triangles[p][c], row.want.corners[c], row.triangle, c + 1);
  }

  // A vertex keeps one texture coordinate wherever it is used, and ring 12 carries the
  // ring above's v on exactly three meridians.
  std::set<std::tuple<int, int, int>> positions;
  std::set<std::tuple<int, int, int, int, int>> texturedPositions;
  int ring12AtV3 = 0, ring12AtV2 = 0;
  for (const auto& triangle : triangles) {
    for (const FeedbackVertex& v : triangle) {
      positions.insert({Tenths(v.x), Tenths(v.y), Tenths(v.z)});
      // A textured key is counted only the first time it is seen. Equal set sizes at the end mean
      // each position carries exactly one texture coordinate. Ring 12 is the ring at y = 28.3, and
      // any v other than 0.3 there is counted as the lower value.
      if (texturedPositions
              .insert({Tenths(v.x), Tenths(v.y), Tenths(v.z), Tenths(v.s), Tenths(v.t)})
              .second &&
          Tenths(v.y) == 283) {
        (Tenths(v.t) == 3 ? ring12AtV3 : ring12AtV2) += 1;
      }
    }
  }
  EXPECT_EQ(positions.size(), 482u);
  EXPECT_EQ(texturedPositions.size(), 482u);
  EXPECT_EQ(ring12AtV3, 3);
  // Together, 3 + 29 gives the 32 distinct textured vertices on ring 12.
  EXPECT_EQ(ring12AtV2, 29);
}

// Every primitive of the three lists runs counter-clockwise seen from where its normal
// points, so back-face culling keeps the outside of the cube and ball and one side of
// each backdrop quad.
TEST_F(PrimitiveModels, WindingAgreesWithTheNormalEverywhere) {
  for (int list : {listCube, listBackdrop, listBall}) {
    const auto polygons = ReplayListInFeedback(list);
    const auto normals = ReplayNormals(list);
    ASSERT_EQ(polygons.size(), normals.size());
    for (size_t p = 0; p < polygons.size(); ++p) {
      const FeedbackVertex &a = polygons[p][0], &b = polygons[p][1], &c = polygons[p][2];
      const float e1[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
      const float e2[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
      // (b − a) × (c − a) must point along the normal. For cube triangle 9, a = (50, 50, 50), b =
      // (−50, 50, 50) and c = (−50, −50, 50), so the cross product's z is (−100)(−100) = 10000,
      // which is positive against normal (0, 0, 1).
      const float cross[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                              e1[0] * e2[1] - e1[1] * e2[0]};
      const GlVec3& n = normals[p];
      EXPECT_GT(cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2], 0.0f)
          << "list " << list << " primitive " << p;
    }
  }
}

TEST_F(PrimitiveModels, CallingAListLeavesItsLastNormalAndTextureCoordinate) {
  struct Case {
    int* list;
    GlVec3 normal;
    float s, t;
  };
  // The expected values are each list's final vertex: cube triangle 12 ends at (0, 1) with normal
  // −x, the backdrop ends on b4 facing −z, and ball triangle 960 ends at (1, 0.1).
  const Case cases[] = {
      {&listCube, {-1, 0, 0}, 0, 1},
      {&listBackdrop, {0, 0, -1}, 0, 0},
      {&listBall, {0, 1, 0.1f}, 1, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("list " + std::to_string(*c.list));
    ExpectCallingLeaves(*c.list, c.normal, c.s, c.t);
  }
}

}  // namespace
