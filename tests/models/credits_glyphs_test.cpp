/*
 * Checks the credits glyph set against a table of expected shapes, and checks the two credits
 * texts against per-word totals built from those shapes. The first test walks CreditsGlyphSet() in
 * step with kShapes, so the set's order must match the table's. It checks each glyph's counts,
 * first points, winding and extent, then cuts its cap with kCreditsRules and checks that the cap
 * covers the shape. The second test checks the glyphs that carry kept cap triangles. The third
 * test walks each text's placements letter by letter across all its words, summing what every
 * matching glyph shape contributes.
 */
#include "models/credits_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mesh_checks.h"
#include "models/planar_geometry.h"

namespace {

// One expected glyph shape; a hole count of 0 means the shape has no hole, and holeStart is then
// left empty.
struct ShapeRow {
  const char* name;
  char letter;
  size_t outer, hole;
  // Ordered minX, maxX, minY, maxY and covering the hole as well; a negative minY such as the g's
  // -170 is a descent below the baseline.
  Extent extent;
  PointTenths start, holeStart;
};

// The set in its order, every value in tenths.
const ShapeRow kShapes[] = {
    {"a", 'a', 27, 9, {0, 501, -12, 464}, {293, 48}, {331, 213}},
    {"b", 'b', 15, 9, {0, 533, -9, 625}, {533, 307}, {380, 281}},
    {"d", 'd', 17, 11, {0, 572, -12, 625}, {572, 625}, {362, 346}},
    {"e", 'e', 21, 7, {0, 498, -12, 465}, {242, -12}, {353, 284}},
    {"g", 'g', 26, 9, {0, 561, -170, 464}, {561, 451}, {391, 347}},
    {"i stem", 'i', 4, 0, {0, 251, 0, 451}, {251, 451}, {}},
    {"i dot", 'i', 4, 0, {116, 295, 515, 625}, {295, 625}, {}},
    {"l", 'l', 4, 0, {0, 290, 0, 625}, {290, 625}, {}},
    {"m", 'm', 33, 0, {0, 814, 0, 464}, {814, 351}, {}},
    {"n", 'n', 20, 0, {0, 529, 0, 464}, {529, 349}, {}},
    {"o", 'o', 12, 12, {0, 506, -14, 465}, {506, 286}, {318, 138}},
    {"p", 'p', 15, 11, {0, 570, -166, 464}, {570, 307}, {382, 148}},
    {"q", 'q', 17, 11, {0, 531, -166, 464}, {531, 451}, {362, 346}},
    {"r", 'r', 15, 0, {0, 432, 0, 453}, {400, 314}, {}},
    {"s", 's', 30, 0, {0, 489, -12, 464}, {196, -12}, {}},
    {"t", 't', 25, 0, {0, 362, -9, 580}, {143, -9}, {}},
    {"u", 'u', 22, 0, {0, 528, -12, 451}, {528, 451}, {}},
    {"v", 'v', 7, 0, {0, 511, 0, 451}, {511, 451}, {}},
    {"y", 'y', 8, 0, {0, 553, -166, 451}, {158, -166}, {}},
    {"C", 'C', 24, 0, {0, 587, -12, 610}, {254, -12}, {}},
    {"D", 'D', 11, 15, {0, 645, 0, 598}, {645, 365}, {483, 350}},
    {"H", 'H', 12, 0, {0, 675, 0, 598}, {675, 598}, {}},
    {"O", 'O', 12, 12, {0, 639, -12, 610}, {639, 375}, {419, 172}},
    {"R", 'R', 12, 7, {0, 601, 0, 598}, {601, 447}, {435, 421}},
    {"S", 'S', 36, 0, {0, 598, -12, 610}, {241, -12}, {}},
    {"full stop", '.', 4, 0, {0, 187, 0, 158}, {151, 0}, {}},
};

// The shapes whose caps are kept with the data, as point indices.
const struct {
  // Index into both kShapes and CreditsGlyphSet(), which share one order.
  size_t shape;
  // Indices into the shape's outer loop only, so only hole-free shapes can appear here; the cut
  // must give these triangles in this order and with these corner orders.
  std::vector<StoredCapTriangle> cap;
} kStoredCaps[] = {
    {5, {{1, 3, 2}, {1, 0, 3}}},
    {6, {{1, 3, 2}, {0, 3, 1}}},
    {7, {{1, 3, 2}, {1, 0, 3}}},
    {17, {{6, 1, 0}, {6, 2, 1}, {5, 2, 6}, {4, 2, 5}, {4, 3, 2}}},
    {18, {{6, 0, 7}, {6, 1, 0}, {4, 6, 5}, {3, 6, 4}, {3, 1, 6}, {2, 1, 3}}},
    {21,
     {{3, 5, 4},
      {3, 6, 5},
      {3, 7, 6},
      {3, 8, 7},
      {9, 11, 10},
      {9, 0, 11},
      {3, 9, 8},
      {2, 9, 3},
      {2, 0, 9},
      {1, 0, 2}}},
    {25, {{0, 2, 1}, {0, 3, 2}}},
};

// Carries the glyph's kept cap triangles into the piece, so CutCap sees them exactly as the mesh
// builder would.
ExtrusionPiece PieceOf(const GlyphShape& shape) {
  return {shape.outer, shape.holes, shape.capTriangles};
}

TEST(CreditsGlyphSet, EveryShapeMatchesItsRowAndFillsItsCap) {
  const std::vector<GlyphShape>& shapes = CreditsGlyphSet();
  ASSERT_EQ(shapes.size(), std::size(kShapes));
  for (size_t s = 0; s < shapes.size(); ++s) {
    const ShapeRow& row = kShapes[s];
    const GlyphShape& shape = shapes[s];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(shape.letter, row.letter);
    // Checked fatally before holes[0] is read below.
    ASSERT_EQ(shape.holes.size(), row.hole ? 1u : 0u);
    EXPECT_EQ(shape.outer.size(), row.outer);
    EXPECT_EQ(shape.outer[0], row.start);
    // The outer loop must be counter-clockwise (positive) and a hole clockwise (negative), so
    // adding the hole's area below leaves the twice area of outer less hole, the total the cap
    // must cover.
    EXPECT_GT(TwiceSignedArea(shape.outer), 0);
    int64_t twiceArea = TwiceSignedArea(shape.outer);
    Extent e = ExtentOf(shape.outer);
    if (row.hole) {
      const OutlineLoop& hole = shape.holes[0];
      EXPECT_EQ(hole.size(), row.hole);
      EXPECT_EQ(hole[0], row.holeStart);
      EXPECT_LT(TwiceSignedArea(hole), 0);
      twiceArea += TwiceSignedArea(hole);
      // The row's extent spans both loops, so the hole is folded in before the comparison.
      e.Include(hole);
    }
    EXPECT_EQ(e, row.extent);

    // Our own shapes are cut at start-up; none may leave a sliver or a reversed triangle.
    const ExtrusionPiece piece = PieceOf(shape);
    // Stops at the first shape whose cap fails fatally, naming it through the trace.
    ASSERT_NO_FATAL_FAILURE(ExpectCapCovers(CutCap(piece, kCreditsRules), piece, twiceArea));
  }
}

TEST(CreditsGlyphSet, KeptCapsAreTheGivenTriangles) {
  const std::vector<GlyphShape>& shapes = CreditsGlyphSet();
  size_t kept = 0;
  // Counts shapes with kept triangles, so a glyph that gains or loses one breaks this count even
  // when no row in kStoredCaps names it.
  for (const GlyphShape& shape : shapes) kept += !shape.capTriangles.empty();
  EXPECT_EQ(kept, std::size(kStoredCaps));
  for (const auto& stored : kStoredCaps) {
    const GlyphShape& shape = shapes[stored.shape];
    SCOPED_TRACE(kShapes[stored.shape].name);
    const CapCut cut = CutCap(PieceOf(shape), kCreditsRules);
    ASSERT_TRUE(cut.error.empty()) << cut.error;
    ASSERT_EQ(cut.triangles.size(), stored.cap.size());
    for (size_t t = 0; t < stored.cap.size(); ++t) {
      const StoredCapTriangle& want = stored.cap[t];
      // Compares by point, so both the triangle order and each triangle's corner order must match.
      EXPECT_EQ(cut.triangles[t],
                (CapTriangle{shape.outer[want.a], shape.outer[want.b], shape.outer[want.c]}));
    }
  }
  // The H keeps its sliver on the left stem's inner side, wound the other way.
  const CapTriangle sliver = CutCap(PieceOf(shapes[21]), kCreditsRules).triangles[3];
  // Index 3 is the stored triangle {3, 8, 7}; a positive Cross is the sign this test expects of
  // its opposite winding.
  EXPECT_GT(Cross(sliver[0], sliver[1], sliver[2]), 0);
}

struct WordRow {
  const char* word;
  int inkLast;  // largest x of the word's ink, in tenths
  size_t loops, edges, capTriangles;
};

// Worked row: "y" is one glyph with one loop, 8 edges and 6 cap triangles; placed at x 34 with the
// y's largest outer x of 553, its ink ends at 587.
const WordRow kText1Words[] = {
    {"y", 587, 1, 8, 6},
    {"sus", 2405, 3, 82, 76},
    {"inevitables", 7750, 17, 218, 200},
    {"CHORDS", 11967, 9, 141, 135},
    {"que", 13940, 5, 78, 76},
    {"los", 15588, 4, 58, 54},
    {"mete", 18213, 6, 114, 110},
    {"alli", 19955, 6, 52, 44},
    {"donde", 23053, 9, 128, 126},
    {"puede...", 27004, 12, 144, 136},
};
// Here the single "a" gives 2 loops and 36 edges: 27 outer points plus 9 in its hole.
const WordRow kText2Words[] = {
    {"que", 1709, 5, 78, 76}, {"vengo", 4806, 8, 114, 110}, {"a", 5643, 2, 36, 36},
    {"ser", 7467, 4, 73, 69}, {"yo", 8800, 3, 32, 30},      {"mismamente", 15096, 14, 274, 258},
};

// Loops, edges and cap triangles per word: a dropped, doubled or misplaced glyph shows here.
TEST(CreditsTexts, WordsAddUpShapeByShape) {
  // placements is the text's total glyph count, and firstX is the expected x of its first
  // placement.
  const struct {
    const CreditsText& text;
    const WordRow* words;
    size_t wordCount, placements, firstX;
  } texts[] = {
      {CreditsText1(), kText1Words, std::size(kText1Words), 48, 34},
      {CreditsText2(), kText2Words, std::size(kText2Words), 24, 48},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text.words[0]);
    ASSERT_EQ(t.text.words.size(), t.wordCount);
    ASSERT_EQ(t.text.placements.size(), t.placements);
    EXPECT_EQ(t.text.placements[0].x, static_cast<int32_t>(t.firstX));
    // Shared across words, because placements hold every word's letters back to back with none for
    // spaces; for text 1 the lengths 1+3+11+6+3+3+4+4+5+8 sum to 48.
    size_t next = 0;
    for (size_t w = 0; w < t.wordCount; ++w) {
      const WordRow& row = t.words[w];
      SCOPED_TRACE(row.word);
      EXPECT_EQ(t.text.words[w], row.word);
      size_t loops = 0, edges = 0, caps = 0;
      int inkLast = 0;
      for (char letter : std::string(row.word)) {
        ASSERT_LT(next, t.text.placements.size());
        const GlyphPlacement& placed = t.text.placements[next++];
        EXPECT_EQ(placed.letter, letter);
        // Every placement must lie strictly right of the one before, across word boundaries too.
        if (next > 1) {
          EXPECT_GT(placed.x, t.text.placements[next - 2].x);
        }
        // Every shape with the letter adds in, so an i counts its stem and its dot; a letter with
        // no shape adds nothing, which the totals then catch.
        for (const GlyphShape& shape : CreditsGlyphSet()) {
          if (shape.letter != letter) continue;
          const ExtrusionPiece piece = PieceOf(shape);
          loops += 1 + piece.holes.size();
          edges += PointCount(piece);
          caps += CapTriangleCount(piece);
          // Only outer points feed the largest ink x.
          for (const PointTenths& p : shape.outer) inkLast = std::max(inkLast, placed.x + p.x);
        }
      }
      EXPECT_EQ(loops, row.loops);
      EXPECT_EQ(edges, row.edges);
      EXPECT_EQ(caps, row.capTriangles);
      EXPECT_EQ(inkLast, row.inkLast);
    }
    // Every placement must have been consumed by some word's letter.
    EXPECT_EQ(next, t.placements);
  }
}

}  // namespace
