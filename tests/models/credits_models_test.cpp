#include "models/credits_models.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gl_mesh_checks.h"
#include "mesh_checks.h"
#include "models/credits_meshes.h"
#include "models/normal_rule.h"

namespace {

struct ListRow {
  const char* name;
  const CreditsText& text;
  size_t walls, cap;
  Extent extent;
  // Cap triangles, by list index, wound the other way and so facing the other way.
  std::vector<size_t> turned;
};

const ListRow& Row(int list) {
  static const ListRow rows[] = {
      {"text 1", CreditsText1(), 2046, 963, {34, 27004, -166, 625}, {2353, 3316}},
      {"text 2", CreditsText2(), 1214, 579, {48, 15096, -170, 625}, {}},
  };
  return rows[list - 1];
}

TEST(CreditsMeshes, BlocksCountsExtentsAndNormals) {
  for (int list = 1; list <= 2; ++list) {
    const ListRow& row = Row(list);
    SCOPED_TRACE(row.name);
    const ExtrusionResult r = CreditsTextMesh(row.text);
    ASSERT_TRUE(r.ok()) << r.error;
    const ExtrudedMesh& m = r.mesh;
    EXPECT_EQ(m.walls.size(), row.walls);
    EXPECT_EQ(m.backCap.size(), row.cap);
    ASSERT_EQ(m.frontCap.size(), row.cap);
    const TriangleMesh all = m.Sequence();
    EXPECT_TRUE(IsClosed(all));
    EXPECT_EQ(ExtentOf(all), row.extent);
    for (size_t i = 0; i < all.size(); ++i) {
      const MeshTriangle& t = all[i];
      for (const Vec3Tenths& c : t.corners) ASSERT_TRUE(c.z == -150 || c.z == 150) << i;
      EXPECT_EQ(t.normal, NormalRule(t.corners[0], t.corners[1], t.corners[2])) << i;
    }
    ExpectWallPairs(m.walls);
    for (size_t i = 0; i < m.walls.size(); i += 2) {
      EXPECT_EQ(m.walls[i].corners[0].z, -150);
      EXPECT_EQ(m.walls[i].corners[2].z, 150);
    }
    for (size_t k = 0; k < row.cap; ++k) {
      EXPECT_EQ(m.frontCap[k].corners, MirroredCorners(m.backCap[k], 150)) << k;
      EXPECT_EQ(m.frontCap[k].normal, (Vec3Tenths{0, 0, -m.backCap[k].normal.z}));
    }
    for (size_t i = row.walls; i < all.size(); ++i) {
      const bool front = i >= row.walls + row.cap;
      const bool turned = std::find(row.turned.begin(), row.turned.end(), i) != row.turned.end();
      EXPECT_EQ(all[i].normal, (Vec3Tenths{0, 0, front != turned ? 10 : -10})) << i;
    }
  }
}

struct TellingRow {
  int list;
  size_t triangle;
  Vec3Tenths normal, c1, c2, c3;
};

TEST(CreditsMeshes, TellingRows) {
  const TellingRow rows[] = {
      // The y's foot, its first wall and first back and front cap triangles.
      {1, 0, {8, -5, 0}, {192, -166, -150}, {587, 451, -150}, {587, 451, 150}},
      {1, 1, {8, -5, 0}, {587, 451, 150}, {192, -166, 150}, {192, -166, -150}},
      {1, 2046, {0, 0, -10}, {149, 9, -150}, {192, -166, -150}, {34, -166, -150}},
      {1, 3009, {0, 0, 10}, {149, 9, 150}, {34, -166, 150}, {192, -166, 150}},
      // The last full stop closes both caps.
      {1, 3008, {0, 0, -10}, {26968, 0, -150}, {26817, 0, -150}, {26854, 158, -150}},
      {1, 3971, {0, 0, 10}, {26968, 0, 150}, {26854, 158, 150}, {26817, 0, 150}},
      // The H: its first wall, its first cap triangle and its sliver in both caps.
      {1, 664, {0, 10, 0}, {9349, 598, -150}, {9194, 598, -150}, {9194, 598, 150}},
      {1, 2350, {0, 0, -10}, {8917, 378, -150}, {8812, 598, -150}, {8967, 598, -150}},
      {1, 2353, {0, 0, 10}, {8917, 378, -150}, {8890, 264, -150}, {8829, 0, -150}},
      {1, 3316, {0, 0, -10}, {8917, 378, 150}, {8829, 0, 150}, {8890, 264, 150}},
      {1, 3322, {0, 0, 10}, {9194, 598, 150}, {9144, 378, 150}, {9349, 598, 150}},
      // The q opens the second line along the top of its stem.
      {2, 0, {0, 10, 0}, {579, 451, -150}, {434, 451, -150}, {434, 451, 150}},
      {2, 1, {0, 10, 0}, {434, 451, 150}, {579, 451, 150}, {579, 451, -150}},
      // The y of "yo": its first wall and first back and front cap triangles.
      {2, 602, {8, -5, 0}, {7908, -166, -150}, {8303, 451, -150}, {8303, 451, 150}},
      {2, 1505, {0, 0, -10}, {7865, 9, -150}, {7908, -166, -150}, {7750, -166, -150}},
      {2, 2084, {0, 0, 10}, {7865, 9, 150}, {7750, -166, 150}, {7908, -166, 150}},
  };
  const TriangleMesh lists[] = {CreditsTextMesh(CreditsText1()).mesh.Sequence(),
                                CreditsTextMesh(CreditsText2()).mesh.Sequence()};
  for (const TellingRow& row : rows) {
    SCOPED_TRACE("list " + std::to_string(row.list) + " triangle " + std::to_string(row.triangle));
    const TriangleMesh& mesh = lists[row.list - 1];
    ASSERT_LT(row.triangle, mesh.size());
    const MeshTriangle& t = mesh[row.triangle];
    EXPECT_EQ(t.normal, row.normal);
    EXPECT_EQ(t.corners[0], row.c1);
    EXPECT_EQ(t.corners[1], row.c2);
    EXPECT_EQ(t.corners[2], row.c3);
  }
}

// A letter the glyph set does not draw must fail the line, not leave a gap in it.
TEST(CreditsMeshes, ALetterWithoutAShapeFailsTheLine) {
  const CreditsText text{{"yz"}, {{'y', 0}, {'z', 600}}};
  const ExtrusionResult r = CreditsTextMesh(text);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("'z'"), std::string::npos) << r.error;
}

using CreditsModelsGl = GlModelsTest;

TEST_F(CreditsModelsGl, CompilesTwoListsThatReplayTheirMeshes) {
  ExpectBuildingKeepsTheNormal(BuildCreditsModels);
  const std::vector<int> names = {listCreditsText1, listCreditsText2};
  ExpectNamedInARow(names);
  for (int list = 1; list <= 2; ++list) {
    SCOPED_TRACE(Row(list).name);
    ExpectListReplaysMesh(names[list - 1], CreditsTextMesh(Row(list).text).mesh.Sequence());
    ExpectNormal(NormalAfterCalling(names[list - 1]), kFrontNormal);
  }
}

// Whether any pixel shows when a line is drawn as the fourth part draws it: 500 in front of
// the camera, raised by 30, moved along x.
bool LineShows(const GlTestContext& context, int list, float x) {
  glEnable(GL_CULL_FACE);
  return LitBytes(context, {list}, {x, 30, -500}) > 0;
}

TEST_F(CreditsModelsGl, EachLineEntersAndLeavesTheViewWhereItsScrollSaysSo) {
  BuildCreditsModels();
  const struct {
    int list;
    float lastHidden, firstShown, lastShown, firstGone;
  } lines[] = {
      // Moving 3 a frame from 1400 and 1000: frames 375 to 1462 of the first phase, and 242
      // to 932 of the second, both before the phase's own end.
      {listCreditsText1, 281, 278, -2983, -2986},
      {listCreditsText2, 280, 277, -1793, -1796},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE("list " + std::to_string(line.list));
    EXPECT_FALSE(LineShows(context_, line.list, line.lastHidden));
    EXPECT_TRUE(LineShows(context_, line.list, line.firstShown));
    EXPECT_TRUE(LineShows(context_, line.list, line.lastShown));
    EXPECT_FALSE(LineShows(context_, line.list, line.firstGone));
  }
}

}  // namespace
