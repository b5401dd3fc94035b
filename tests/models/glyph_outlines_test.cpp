/*
 * Checks each glyph's outline against a transcribed table of loop sizes, triangle counts and
 * extents in tenths, and checks the mesh extruded from it. LoopsOf flattens a glyph's pieces into
 * one list of loops, each outline followed by its holes, so that ExpectNoLoopTouches can compare
 * every pair of edges in the glyph. The transcription test walks positions 1 to kGlyphCount, reads
 * row position-1 of kTable, and adds up triangles, edges and cap triangles so the totals can be
 * checked once at the end.
 */
#include "models/glyph_outlines.h"

#include <gtest/gtest.h>

#include <string>

#include "mesh_checks.h"
#include "models/glyph_models.h"
#include "models/planar_geometry.h"

namespace {

// Per piece: the outline's point count, then each counter's.
using LoopSizes = std::vector<std::vector<size_t>>;

// One row of kTable; extent is compared whole against ExtentOf of the glyph's full triangle list.
struct GlyphRow {
  char character;
  LoopSizes loops;
  size_t triangles;
  Extent extent;  // tenths
};

// The typeface's own table of its glyphs, in build order.
const GlyphRow kTable[] = {
    {'a', {{12, 4}}, 64, {-229, 229, 0, 315}},    {'b', {{11, 4}}, 60, {-230, 230, 0, 473}},
    {'c', {{12}}, 44, {-230, 230, 0, 315}},       {'d', {{11, 4}}, 60, {-255, 255, 0, 473}},
    {'e', {{13, 3}}, 64, {-229, 230, 0, 315}},    {'f', {{12}}, 44, {-219, 219, 0, 473}},
    {'g', {{16, 4}}, 80, {-434, 434, -315, 315}}, {'h', {{12}}, 44, {-229, 229, 0, 473}},
    {'i', {{4}, {4}}, 24, {-171, 171, 0, 473}},   {'j', {{4}, {9}}, 44, {-459, 459, -315, 473}},
    {'k', {{11}}, 40, {-242, 242, 0, 473}},       {'l', {{4}}, 12, {-171, 171, 0, 473}},
    {'m', {{15}}, 56, {-324, 324, 0, 315}},       {'n', {{11}}, 40, {-229, 229, 0, 315}},
    {'o', {{14, 4}}, 72, {-218, 218, 0, 315}},    {'p', {{15, 4}}, 76, {-517, 517, -315, 315}},
    {'q', {{17, 4}}, 84, {-401, 401, -315, 315}}, {'r', {{8}}, 28, {-193, 193, 0, 315}},
    {'s', {{22}}, 84, {-366, 366, -315, 315}},    {'t', {{13}}, 48, {-182, 182, 0, 473}},
    {'u', {{13}}, 48, {-229, 229, 0, 315}},       {'v', {{7}}, 24, {-193, 193, 0, 315}},
    {'w', {{13}}, 48, {-335, 335, 0, 315}},       {'x', {{12}}, 44, {-225, 225, 0, 315}},
    {'y', {{17}}, 64, {-434, 434, -315, 315}},    {'z', {{10}}, 36, {-201, 201, 0, 315}},
    {'N', {{17}}, 64, {-508, 508, -315, 473}},    {'Z', {{10}}, 36, {-266, 266, 0, 473}},
    {':', {{4}, {4}}, 24, {-133, 133, 79, 315}},  {'!', {{4}, {4}}, 24, {-184, 184, -79, 473}},
    {'<', {{8}}, 28, {-174, 174, 118, 434}},      {'>', {{8}}, 28, {-174, 174, 118, 434}},
    {'-', {{4}}, 12, {-202, 202, 237, 315}},      {'%', {{6}, {4}, {6}}, 52, {-290, 290, 0, 473}},
    {'.', {{4}}, 12, {-108, 108, -79, 0}},        {'0', {{13, 4}}, 68, {-292, 292, 0, 473}},
    {'1', {{8}}, 28, {-162, 162, 0, 473}},        {'2', {{24}}, 92, {-392, 392, -315, 473}},
    {'3', {{20}}, 76, {-304, 304, 0, 473}},       {'4', {{14}}, 52, {-249, 249, 0, 473}},
    {'5', {{19}}, 72, {-424, 424, -315, 473}},    {'6', {{16, 4}}, 80, {-266, 266, 0, 473}},
    {'7', {{7}}, 24, {-266, 266, 0, 473}},        {'8', {{20, 4, 4}}, 116, {-291, 291, 0, 473}},
    {'9', {{18, 4}}, 88, {-303, 303, 0, 473}},
};

// The pointers point into glyph's own pieces, so they are only valid while glyph lives. A loop's
// index in the result counts across pieces, and failure messages use that index.
std::vector<const OutlineLoop*> LoopsOf(const GlyphOutline& glyph) {
  std::vector<const OutlineLoop*> loops;
  for (const ExtrusionPiece& piece : glyph.pieces) {
    loops.push_back(&piece.outline);
    for (const OutlineLoop& hole : piece.holes) loops.push_back(&hole);
  }
  return loops;
}

// No two edges of a glyph meet, save neighbours of one loop at their shared corner.
void ExpectNoLoopTouches(const GlyphOutline& glyph) {
  // Each edge keeps its loop's index and size so neighbours can be told apart, including the pair
  // that closes the loop.
  struct Edge {
    PointTenths a, b;
    size_t loop, index, loopSize;
  };
  std::vector<Edge> edges;
  const auto loops = LoopsOf(glyph);
  for (size_t l = 0; l < loops.size(); ++l) {
    const OutlineLoop& loop = *loops[l];
    for (size_t i = 0; i < loop.size(); ++i) {
      // Edge i runs from point i to point i+1; the modulo closes the last edge back to point 0.
      edges.push_back({loop[i], loop[(i + 1) % loop.size()], l, i, loop.size()});
    }
  }
  for (size_t i = 0; i < edges.size(); ++i) {
    for (size_t j = i + 1; j < edges.size(); ++j) {
      const Edge &e = edges[i], &f = edges[j];
      // Because j > i, f can only neighbour e as its next edge, or as the last edge when e is edge
      // 0. For a 4-point loop, edges 0 and 3 are neighbours and share loop[0].
      const bool neighbours = e.loop == f.loop && (f.index == e.index + 1 ||
                                                   (e.index == 0 && f.index == e.loopSize - 1));
      if (neighbours) {
        // Meeting at their corner only: the far end of each stays off the other.
        const PointTenths shared = f.index == e.index + 1 ? e.b : e.a;
        const PointTenths eFar = shared == e.a ? e.b : e.a, fFar = shared == f.a ? f.b : f.a;
        // Each far end is passed as a zero-length segment, so this asks whether that point lies on
        // the other edge. This catches an edge that doubles back along its neighbour.
        EXPECT_FALSE(SegmentsTouch(eFar, eFar, f.a, f.b) || SegmentsTouch(fFar, fFar, e.a, e.b))
            << "loop " << e.loop << " folds back at edge " << f.index;
      } else {
        // Any other pair, in one loop or in two, must not touch at all. So loops neither cross nor
        // share a point.
        EXPECT_FALSE(SegmentsTouch(e.a, e.b, f.a, f.b))
            << "loop " << e.loop << " edge " << e.index << " meets loop " << f.loop << " edge "
            << f.index;
      }
    }
  }
}

TEST(GlyphOutlines, TranscriptionMatchesTheTypefaceTable) {
  // One row per glyph, so kTable[position - 1] below stays in bounds.
  ASSERT_EQ(std::size(kTable), static_cast<size_t>(kGlyphCount));
  size_t triangles = 0, edges = 0, capTriangles = 0;
  for (int position = 1; position <= kGlyphCount; ++position) {
    const GlyphRow& row = kTable[position - 1];
    const GlyphOutline& glyph = GlyphAt(position);
    SCOPED_TRACE(std::string("glyph '") + row.character + "'");
    EXPECT_EQ(glyph.character, row.character);
    EXPECT_EQ(GlyphPosition(row.character), position);

    LoopSizes sizes;
    // Outlines add positive area and counters subtract it, so the sum is the glyph's net filled
    // area. It is doubled to stay an integer.
    int64_t twiceArea = 0;
    for (const ExtrusionPiece& piece : glyph.pieces) {
      sizes.push_back({piece.outline.size()});
      EXPECT_GT(TwiceSignedArea(piece.outline), 0) << "outline not counter-clockwise";
      twiceArea += TwiceSignedArea(piece.outline);
      for (const OutlineLoop& hole : piece.holes) {
        sizes.back().push_back(hole.size());
        EXPECT_LT(TwiceSignedArea(hole), 0) << "counter not clockwise";
        twiceArea += TwiceSignedArea(hole);
      }
      EXPECT_TRUE(piece.storedCap.empty());
    }
    EXPECT_EQ(sizes, row.loops);
    ExpectNoLoopTouches(glyph);

    const ExtrusionResult r = GlyphMesh(position);
    ASSERT_TRUE(r.ok()) << r.error;
    const TriangleMesh all = r.mesh.Sequence();
    EXPECT_EQ(all.size(), row.triangles);
    EXPECT_EQ(ExtentOf(all), row.extent);
    EXPECT_TRUE(IsClosed(all));
    ExpectCornersOnPlanes(all, -100, 100);
    ExpectNormalsFollowTheRule(r.mesh.walls);
    // Each back-cap triangle must have positive area, and together they must add up to the net
    // area. A cap that skipped or doubled a region would give a different sum.
    int64_t capArea = 0;
    for (const MeshTriangle& t : r.mesh.backCap) {
      EXPECT_GT(TwiceBackCapArea(t), 0);
      capArea += TwiceBackCapArea(t);
    }
    EXPECT_EQ(capArea, twiceArea);

    triangles += all.size();
    // Walls come two triangles per edge: "l" has 4 edges and 8 wall triangles.
    edges += r.mesh.walls.size() / 2;
    capTriangles += r.mesh.backCap.size();
  }
  // Totals over every glyph in the table.
  EXPECT_EQ(triangles, 2308u);
  EXPECT_EQ(edges, 615u);
  EXPECT_EQ(capTriangles, 539u);
}

TEST(GlyphOutlines, LookUpByCharacterOrPosition) {
  EXPECT_EQ(GlyphPosition('a'), 1);
  EXPECT_EQ(GlyphPosition('N'), 27);
  EXPECT_EQ(GlyphPosition('9'), 45);
  // 0 means the character has no glyph; only positions 1 to kGlyphCount are valid for GlyphAt.
  EXPECT_EQ(GlyphPosition('A'), 0);
  EXPECT_EQ(GlyphPosition('\0'), 0);
  EXPECT_THROW(GlyphAt(0), std::out_of_range);
  EXPECT_THROW(GlyphAt(kGlyphCount + 1), std::out_of_range);
}

}  // namespace
