/*
 * Checks the intro models end to end: the five core glyph pieces (point counts, extents, the one
 * hole, cap sizes), the core mesh extruded from them, the four corner bars sampled through telling
 * rows, and the five display lists built from those meshes. The layout test fixes the counts the
 * core mesh test adds up: 426 outline points plus 16 hole points give 442 loop edges. The GL test
 * needs the primitive and glyph lists built first, because list names are handed out in build
 * order.
 */
#include "models/intro_models.h"

#include <gtest/gtest.h>

#include "gl_mesh_checks.h"
#include "mesh_checks.h"
#include "models/glyph_models.h"
#include "models/intro_meshes.h"
#include "models/primitive_models.h"

namespace {

TEST(IntroCore, LayoutCountsAndExtents) {
  const std::vector<ExtrusionPiece>& pieces = IntroCorePieces();
  const struct {
    size_t points;
    Extent extent;
    size_t capTriangles;
  } glyphs[] = {
      {92, {-847, -567, 104, 483}, 90}, {62, {-546, -316, 97, 353}, 60},
      {92, {-318, -14, 99, 355}, 90},   {72, {10, 384, 100, 474}, 88},
      {108, {378, 776, 98, 478}, 106},
  };
  // Glyph 4, index 3, is the only one with a hole; its cap count of 88 is 72 + 16 + 2 bridge
  // points − 2.
  ASSERT_EQ(pieces.size(), 5u);
  for (size_t g = 0; g < 5; ++g) {
    SCOPED_TRACE("glyph " + std::to_string(g + 1));
    const OutlineLoop& outline = pieces[g].outline;
    EXPECT_EQ(outline.size(), glyphs[g].points);
    EXPECT_EQ(pieces[g].holes.size(), g == 3 ? 1u : 0u);
    EXPECT_EQ(ExtentOf(outline), glyphs[g].extent);
    // Cap counts follow the bridged-loop rule, for example glyph 1: 92 points, no hole, 90
    // triangles.
    const CapCut cut = CutCap(pieces[g], kScrollerRules);
    ASSERT_TRUE(cut.error.empty()) << cut.error;
    EXPECT_EQ(cut.triangles.size(), glyphs[g].capTriangles);
  }
  const OutlineLoop& hole = pieces[3].holes[0];
  ASSERT_EQ(hole.size(), 16u);
  EXPECT_EQ(ExtentOf(hole), (Extent{143, 241, 222, 343}));
}

TEST(IntroCore, BlocksFollowTheExtrudedLayout) {
  const ExtrusionResult core = IntroCoreMesh();
  ASSERT_TRUE(core.ok()) << core.error;
  // 442 loop edges at two wall triangles each give 884; each cap holds 90 + 60 + 90 + 88 + 106 =
  // 434 triangles.
  EXPECT_EQ(core.mesh.walls.size(), 884u);
  EXPECT_EQ(core.mesh.backCap.size(), 434u);
  EXPECT_EQ(core.mesh.frontCap.size(), 434u);
  const TriangleMesh all = core.mesh.Sequence();
  EXPECT_EQ(all.size(), 1752u);
  // Every one of the 442 loop points appears once on each of the two planes, giving 884 corners.
  EXPECT_EQ(DistinctPositions(all), 884u);
  EXPECT_TRUE(IsClosed(all));
  // The y range takes its low end from glyph 2 (97) and its high end from glyph 1 (483).
  EXPECT_EQ(ExtentOf(all), (Extent{-847, 776, 97, 483}));
  ExpectCornersOnPlanes(all, -49, 79);
  // It opens on the first edge of the first glyph's outline.
  const PointTenths first = IntroCorePieces()[0].outline[0];
  // z = −49 is the back plane from the check above, so the first corner is the first outline point
  // at the back.
  EXPECT_EQ(all[0].corners[0], (Vec3Tenths{first.x, first.y, -49}));
}

// Triangle numbers count from 1, corners in tenths.
struct TellingRow {
  int bar, triangle;
  Vec3Tenths normal, c1, c2, c3;
};

TEST(IntroCornerBars, TellingRowsCountsAndExtents) {
  const TellingRow rows[] = {
      {1, 1, {0, 0, 10}, {-150, 649, 72}, {-150, 677, 72}, {-663, 634, 72}},
      {1, 2, {0, 0, 10}, {-663, 634, 72}, {-657, 605, 72}, {-150, 649, 72}},
      {1, 5, {-1, 10, 0}, {-150, 706, 72}, {-150, 706, 15}, {-669, 664, 15}},
      {1, 49, {10, 0, 0}, {-150, 677, -42}, {-150, 649, 15}, {-150, 649, -42}},
      {1, 60, {-7, -7, 0}, {-950, 392, 72}, {-929, 372, 15}, {-929, 372, 72}},
      {2, 1, {0, 0, 10}, {79, 649, 72}, {587, 605, 72}, {592, 634, 72}},
      {2, 5, {1, 10, 0}, {79, 706, 72}, {598, 664, 72}, {598, 664, 15}},
      {2, 49, {-10, 0, 0}, {79, 677, -42}, {79, 649, -42}, {79, 649, 15}},
      {3, 5, {1, -10, 0}, {79, -113, 72}, {79, -113, 15}, {598, -71, 15}},
      {4, 55, {-7, 7, 0}, {-950, 201, -42}, {-929, 221, 15}, {-929, 221, -42}},
  };
  for (const TellingRow& row : rows) {
    SCOPED_TRACE("bar " + std::to_string(row.bar) + " triangle " + std::to_string(row.triangle));
    // Triangle numbers count from 1, hence the − 1 index.
    const MeshTriangle t = IntroCornerBar(row.bar)[static_cast<size_t>(row.triangle - 1)];
    EXPECT_EQ(t.normal, row.normal);
    EXPECT_EQ(t.corners[0], row.c1);
    EXPECT_EQ(t.corners[1], row.c2);
    EXPECT_EQ(t.corners[2], row.c3);
  }
  // Bars 1 and 4 lie at negative x, 2 and 3 at positive x; bars 1 and 2 are the upper pair.
  const Extent extents[] = {
      {-971, -150, 372, 706}, {79, 900, 372, 706}, {79, 900, -113, 221}, {-971, -150, -113, 221}};
  const Vec3Tenths startNormals[] = {{10, 0, 0}, {-10, 0, 0}, {-10, 0, 0}, {10, 0, 0}};
  const Vec3Tenths endNormals[] = {{-7, -7, 0}, {7, -7, 0}, {7, 7, 0}, {-7, 7, 0}};
  for (int bar = 1; bar <= 4; ++bar) {
    SCOPED_TRACE("bar " + std::to_string(bar));
    const TriangleMesh mesh = IntroCornerBar(bar);
    ASSERT_EQ(mesh.size(), 60u);
    // Eight ring points at four joints: the middle rail never reaches the middle level.
    EXPECT_EQ(DistinctPositions(mesh), 32u);
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_EQ(ExtentOf(mesh), extents[bar - 1]);
    // Triangles 49 to 54 (1-based) cap the start of the bar and 55 to 60 its end, where the
    // normals lie diagonal, ±7 tenths per axis.
    for (size_t i = 48; i < 54; ++i) EXPECT_EQ(mesh[i].normal, startNormals[bar - 1]);
    for (size_t i = 54; i < 60; ++i) EXPECT_EQ(mesh[i].normal, endNormals[bar - 1]);
  }
}

using IntroModelsGl = GlModelsTest;

TEST_F(IntroModelsGl, CompilesFiveListsThatReplayTheirMeshes) {
  // As set-up builds them: the three primitives and the 45 glyphs come first.
  BuildPrimitiveModels();
  BuildGlyphModels();
  ExpectBuildingKeepsTheNormal(BuildIntroModels);

  const int names[] = {listIntroCore, listIntroCorner1, listIntroCorner2, listIntroCorner3,
                       listIntroCorner4};
  // Three primitive lists and 45 glyph lists take names 1 to 48, so the intro lists follow at 49
  // to 53.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(names[i], 49 + i);

  const TriangleMesh meshes[] = {IntroCoreMesh().mesh.Sequence(), IntroCornerBar(1),
                                 IntroCornerBar(2), IntroCornerBar(3), IntroCornerBar(4)};
  // The bar values are the end normals above in tenths, scaled to units; the core list ends on a
  // triangle facing front.
  const GlVec3 lastNormals[] = {
      kFrontNormal, {-0.7f, -0.7f, 0}, {0.7f, -0.7f, 0}, {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("list " + std::to_string(i));
    ExpectListReplaysMesh(names[i], meshes[i]);
    ExpectNormal(NormalAfterCalling(names[i]), lastNormals[i]);
  }
}

}  // namespace
