#include "models/glyph_models.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gl_mesh_checks.h"
#include "models/glyph_outlines.h"
#include "models/primitive_models.h"

namespace {

enum Block { kWalls, kBack, kFront, kList };

const TriangleMesh& BlockOf(const ExtrudedMesh& mesh, const TriangleMesh& list, Block block) {
  switch (block) {
    case kWalls:
      return mesh.walls;
    case kBack:
      return mesh.backCap;
    case kFront:
      return mesh.frontCap;
    case kList:
      break;
  }
  return list;
}

TEST(GlyphMesh, TellingRows) {
  const struct {
    char glyph;
    Block block;
    size_t index;
    Vec3Tenths normal, p, q, r;
  } rows[] = {
      // The whole list of "l": walls, then its back and front caps, (-17.1, 0) cut first.
      {'l', kList, 0, {10, -3, 0}, {18, 0, -100}, {171, 473, -100}, {171, 473, 100}},
      {'l', kList, 1, {10, -3, 0}, {171, 473, 100}, {18, 0, 100}, {18, 0, -100}},
      {'l', kList, 2, {0, 10, 0}, {171, 473, -100}, {-18, 473, -100}, {-18, 473, 100}},
      {'l', kList, 3, {0, 10, 0}, {-18, 473, 100}, {171, 473, 100}, {171, 473, -100}},
      {'l', kList, 4, {-10, 3, 0}, {-18, 473, -100}, {-171, 0, -100}, {-171, 0, 100}},
      {'l', kList, 5, {-10, 3, 0}, {-171, 0, 100}, {-18, 473, 100}, {-18, 473, -100}},
      {'l', kList, 6, {0, -10, 0}, {-171, 0, -100}, {18, 0, -100}, {18, 0, 100}},
      {'l', kList, 7, {0, -10, 0}, {18, 0, 100}, {-171, 0, 100}, {-171, 0, -100}},
      {'l', kList, 8, {0, 0, -10}, {-18, 473, -100}, {18, 0, -100}, {-171, 0, -100}},
      {'l', kList, 9, {0, 0, -10}, {-18, 473, -100}, {171, 473, -100}, {18, 0, -100}},
      {'l', kList, 10, {0, 0, 10}, {-18, 473, 100}, {-171, 0, 100}, {18, 0, 100}},
      {'l', kList, 11, {0, 0, 10}, {-18, 473, 100}, {18, 0, 100}, {171, 473, 100}},
      // The first triangle of the first list: the stem wall of "a", whose slant rounds to 1.0
      // where the bowl wall of "b" rounds to 0.9.
      {'a', kList, 0, {10, -3, 0}, {126, 0, -100}, {229, 315, -100}, {229, 315, 100}},
      {'b', kWalls, 0, {9, -3, 0}, {174, 79, -100}, {226, 236, -100}, {226, 236, 100}},
      // The top edge of "a" and its two baseline edges.
      {'a', kWalls, 2, {0, 10, 0}, {229, 315, -100}, {-55, 315, -100}, {-55, 315, 100}},
      {'a', kWalls, 16, {0, -10, 0}, {-158, 0, -100}, {-37, 0, -100}, {-37, 0, 100}},
      {'a', kWalls, 22, {0, -10, 0}, {28, 0, -100}, {126, 0, -100}, {126, 0, 100}},
      // The first cut of "a" takes the bridge's outer end.
      {'a', kBack, 0, {0, 0, -10}, {82, 158, -100}, {229, 315, -100}, {126, 0, -100}},
      // A glyph without holes: the first back and front triangles of "c".
      {'c', kBack, 0, {0, 0, -10}, {204, 236, -100}, {-54, 315, -100}, {230, 315, -100}},
      {'c', kFront, 0, {0, 0, 10}, {204, 236, 100}, {230, 315, 100}, {-54, 315, 100}},
      // Pieces keep their order: the dot of "i" before its stem, in the walls and in each cap.
      {'i', kWalls, 0, {9, -3, 0}, {145, 394, -100}, {171, 473, -100}, {171, 473, 100}},
      {'i', kWalls, 8, {10, -3, 0}, {18, 0, -100}, {119, 315, -100}, {119, 315, 100}},
      {'i', kBack, 2, {0, 0, -10}, {-69, 315, -100}, {18, 0, -100}, {-171, 0, -100}},
      // "8": its outline's walls, then its upper counter's, then its lower counter's.
      {'8', kWalls, 40, {0, 10, 0}, {72, 315, -100}, {-22, 315, -100}, {-22, 315, 100}},
      {'8', kWalls, 48, {0, 10, 0}, {21, 158, -100}, {-73, 158, -100}, {-73, 158, 100}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("glyph '") + row.glyph + "' triangle " + std::to_string(row.index));
    const ExtrusionResult r = GlyphMesh(GlyphPosition(row.glyph));
    ASSERT_TRUE(r.ok()) << r.error;
    const TriangleMesh list = r.mesh.Sequence();
    const TriangleMesh& block = BlockOf(r.mesh, list, row.block);
    ASSERT_LT(row.index, block.size());
    EXPECT_EQ(block[row.index].normal, row.normal);
    EXPECT_EQ(block[row.index].corners[0], row.p);
    EXPECT_EQ(block[row.index].corners[1], row.q);
    EXPECT_EQ(block[row.index].corners[2], row.r);
  }
}

TEST(GlyphMesh, BlockSizes) {
  const struct {
    char glyph;
    size_t walls, cap;
  } rows[] = {{'a', 32, 16}, {'c', 24, 10}, {'l', 8, 2}, {'i', 16, 4}, {'8', 56, 30}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("glyph '") + row.glyph + "'");
    const ExtrusionResult r = GlyphMesh(GlyphPosition(row.glyph));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.mesh.walls.size(), row.walls);
    EXPECT_EQ(r.mesh.backCap.size(), row.cap);
    EXPECT_EQ(r.mesh.frontCap.size(), row.cap);
  }
}

TEST(GlyphMesh, SharedCutIsTheMeshCap) {
  // The scroller takes the caps piece by piece; they must be the list's own, in its order.
  for (int position = 1; position <= kGlyphCount; ++position) {
    SCOPED_TRACE(std::string("glyph '") + GlyphAt(position).character + "'");
    const ExtrusionResult r = GlyphMesh(position);
    ASSERT_TRUE(r.ok()) << r.error;
    size_t next = 0;
    for (size_t piece = 0; piece < GlyphAt(position).pieces.size(); ++piece) {
      const CapCut cut = GlyphCap(position, piece);
      ASSERT_TRUE(cut.error.empty()) << cut.error;
      for (const CapTriangle& t : cut.triangles) {
        ASSERT_LT(next, r.mesh.backCap.size());
        for (int c = 0; c < 3; ++c) {
          EXPECT_EQ(r.mesh.backCap[next].corners[c], (Vec3Tenths{t[c].x, t[c].y, kGlyphBack}));
        }
        ++next;
      }
    }
    EXPECT_EQ(next, r.mesh.backCap.size());
  }
}

const std::array<int*, kGlyphCount> kGlyphLists{
    &listGlyph01, &listGlyph02, &listGlyph03, &listGlyph04, &listGlyph05, &listGlyph06,
    &listGlyph07, &listGlyph08, &listGlyph09, &listGlyph10, &listGlyph11, &listGlyph12,
    &listGlyph13, &listGlyph14, &listGlyph15, &listGlyph16, &listGlyph17, &listGlyph18,
    &listGlyph19, &listGlyph20, &listGlyph21, &listGlyph22, &listGlyph23, &listGlyph24,
    &listGlyph25, &listGlyph26, &listGlyph27, &listGlyph28, &listGlyph29, &listGlyph30,
    &listGlyph31, &listGlyph32, &listGlyph33, &listGlyph34, &listGlyph35, &listGlyph36,
    &listGlyph37, &listGlyph38, &listGlyph39, &listGlyph40, &listGlyph41, &listGlyph42,
    &listGlyph43, &listGlyph44, &listGlyph45};

// The glyph lists built after the primitives, as set-up builds them.
class GlyphModelsGl : public ListsBuiltOnce<BuildGlyphModels, BuildPrimitiveModels> {};

TEST_F(GlyphModelsGl, FollowThePrimitivesAndReplayTheirMeshes) {
  // GL keeps an error until it is asked for, so one from building still shows here.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // Compiling draws nothing and leaves the current normal.
  EXPECT_TRUE(pixelsAfter_ == pixelsBefore_);
  ExpectNormal(normalAfterBuild_, kProbeNormal);
  EXPECT_EQ(listGlyph01, 4);
  EXPECT_EQ(listGlyph27, 30);
  EXPECT_EQ(listGlyph45, 48);

  for (int position = 1; position <= kGlyphCount; ++position) {
    SCOPED_TRACE(std::string("glyph '") + GlyphAt(position).character + "'");
    const int list = *kGlyphLists[static_cast<size_t>(position - 1)];
    EXPECT_EQ(list, position + 3);
    ExpectListReplaysMesh(list, GlyphMesh(position).mesh.Sequence());
  }
}

}  // namespace
