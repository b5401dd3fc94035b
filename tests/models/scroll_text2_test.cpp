/*
 * Checks the second scroller line on three levels: the face's own glyph loops, the layout that
 * places 34 of them as ExtrusionPieces, and the closed mesh that ScrollText2Mesh builds from that
 * layout. LayOutScrollLine2 lays the glyphs out left to right and then shifts the line by -13535
 * tenths to centre it. CutCap with kScrollLine2Rules triangulates one piece's cap. The mesh holds
 * walls and two caps, and the tests check its wall order against the layout's loops: every counter
 * of every piece first, then the outlines in piece order.
 */
#include <gtest/gtest.h>

#include "mesh_checks.h"
#include "models/decagonal_face.h"
#include "models/planar_geometry.h"
#include "models/scroller_meshes.h"
#include "outline_checks.h"

namespace {

// Where the middle run "- 1a demo de la historia de" starts once the line is centred: the
// title and its word space take 675.0, the whole line 2707.0.
constexpr int32_t kMiddleRunStart = 6750 - 13535;
// Pieces 0 to 7 are the title, 8 to 28 the middle run, and 29 to 33 the last five glyphs. These
// constants index layout.pieces directly.
constexpr size_t kTitleGlyphs = 8, kMiddleRunGlyphs = 21, kLineGlyphs = 34;

// Searches the face's glyphs linearly and returns the first one with this letter. On a miss it
// records a non-fatal failure and returns the first glyph, so callers keep a valid reference and
// the test goes on.
const DecagonalGlyph& Glyph(char letter) {
  for (const DecagonalGlyph& g : DecagonalGlyphs()) {
    if (g.letter == letter) return g;
  }
  ADD_FAILURE() << "no glyph " << letter;
  return DecagonalGlyphs()[0];
}

TEST(ScrollLine2, MiddleRunAsLaidOut) {
  // Pen and ink are in tenths, relative to kMiddleRunStart. outline and counter are vertex counts.
  // walls is 2 * (outline + counter); for 'd' that is 2 * (16 + 12) = 56. cap is the expected
  // triangle count from CutCap.
  struct Row {
    char glyph;
    int32_t pen, inkLeft, inkRight, inkBottom, inkTop;
    size_t outline, counter, walls, cap;
  };
  const Row rows[] = {
      {'-', 0, -2, 608, 223, 295, 11, 0, 22, 9},
      {'1', 1039, 1034, 1336, -24, 567, 13, 0, 26, 11},
      {'a', 1450, 1454, 2063, -12, 559, 26, 0, 52, 24},
      {'d', 2489, 2489, 3102, -12, 729, 16, 12, 56, 28},
      {'e', 3228, 3228, 3839, -16, 555, 27, 0, 54, 25},
      {'m', 3967, 3967, 5094, -35, 555, 41, 0, 82, 39},
      {'o', 5244, 5244, 5857, -16, 555, 12, 12, 48, 24},
      {'d', 6283, 6283, 6896, -12, 729, 16, 12, 56, 28},
      {'e', 7022, 7022, 7633, -16, 555, 27, 0, 54, 25},
      {'l', 8061, 8061, 8673, -20, 723, 16, 0, 32, 14},
      {'a', 8800, 8804, 9413, -12, 559, 26, 0, 52, 24},
      {'h', 9839, 9839, 10452, -30, 729, 27, 0, 54, 25},
      {'i', 10578, 10578, 10653, -34, 571, 14, 0, 28, 12},
      {'s', 10778, 10778, 11391, -16, 555, 23, 0, 46, 21},
      {'t', 11517, 11517, 12116, -12, 729, 25, 0, 50, 23},
      {'o', 12256, 12256, 12869, -16, 555, 12, 12, 48, 24},
      {'r', 12995, 12995, 13610, -22, 555, 19, 0, 38, 17},
      {'i', 13734, 13734, 13809, -34, 571, 14, 0, 28, 12},
      {'a', 13934, 13938, 14547, -12, 559, 26, 0, 52, 24},
      {'d', 14973, 14973, 15586, -12, 729, 16, 12, 56, 28},
      {'e', 15712, 15712, 16323, -16, 555, 27, 0, 54, 25},
  };
  const ScrollLine2Layout layout = LayOutScrollLine2();
  ASSERT_TRUE(layout.error.empty()) << layout.error;
  ASSERT_EQ(layout.pieces.size(), kLineGlyphs);
  // Running totals over the 21 rows, checked against 988 and 462 after the loop.
  size_t walls = 0, cap = 0;
  for (size_t i = 0; i < kMiddleRunGlyphs; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("middle run glyph " + std::to_string(i + 1) + " '" + row.glyph + "'");
    // The title's pieces come first, so the run's pieces start at kTitleGlyphs.
    const ExtrusionPiece& piece = layout.pieces[kTitleGlyphs + i];
    const Extent e = ExtentOf(piece.outline);
    // Subtracting kMiddleRunStart (-6785) turns centred coordinates into run-relative ones. For
    // '-', minX = -6787 gives -2.
    EXPECT_EQ(e.minX - kMiddleRunStart, row.inkLeft);
    EXPECT_EQ(e.maxX - kMiddleRunStart, row.inkRight);
    EXPECT_EQ(e.minY, row.inkBottom);
    EXPECT_EQ(e.maxY, row.inkTop);
    EXPECT_EQ(piece.outline.size(), row.outline);
    // Only the first hole is compared, since a face glyph carries a single counter loop.
    EXPECT_EQ(piece.holes.empty() ? 0 : piece.holes[0].size(), row.counter);
    // The same loops as the face's, moved along x only.
    const DecagonalGlyph& glyph = Glyph(row.glyph);
    // The shift comes from the first vertex only. The loop below then checks that every vertex
    // moved by that same dx and kept its y.
    const int32_t dx = piece.outline[0].x - glyph.outline[0].x;
    for (size_t k = 0; k < glyph.outline.size(); ++k) {
      EXPECT_EQ(piece.outline[k], (PointTenths{glyph.outline[k].x + dx, glyph.outline[k].y}));
    }
    // A glyph's frame origin can sit left of its pen. For '1', pen 1039 minus 5 gives origin 1034,
    // which equals its inkLeft. For '-' the offset is 2. Every other letter's origin is at its
    // pen.
    const int32_t originFromPen = row.glyph == '1' ? -5 : row.glyph == '-' ? -2 : 0;
    EXPECT_EQ(dx - kMiddleRunStart, row.pen + originFromPen);
    const CapCut cut = CutCap(piece, kScrollLine2Rules);
    ASSERT_TRUE(cut.error.empty()) << cut.error;
    EXPECT_EQ(cut.triangles.size(), row.cap);
    // Each loop vertex starts one wall edge, which becomes two triangles.
    walls += 2 * (row.outline + row.counter), cap += cut.triangles.size();
  }
  EXPECT_EQ(walls, 988u);
  EXPECT_EQ(cap, 462u);
}

// Pens here are measured before centring, so each expected shift is pen - 13535. For example, the
// title's 'o' gives 1277 - 13535 = -12258.
TEST(ScrollLine2, TitleAndNamePens) {
  const ScrollLine2Layout layout = LayOutScrollLine2();
  ASSERT_EQ(layout.pieces.size(), kLineGlyphs);
  // Every glyph of the title and of "Pelux" has its cell's left edge at its pen.
  const struct {
    size_t index;
    char glyph;
    int32_t pen;  // before centring
  } rows[] = {{0, 'm', 0},      {1, 'o', 1277},   {2, 'r', 2016},   {3, 'v', 2755},
              {4, 'a', 3494},   {5, 'n', 4233},   {6, 't', 4972},   {7, 's', 5711},
              {29, 'p', 23501}, {30, 'e', 24240}, {31, 'l', 24979}, {32, 'u', 25718},
              {33, 'x', 26457}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("glyph '") + row.glyph + "'");
    const OutlineLoop& placed = layout.pieces[row.index].outline;
    EXPECT_EQ(placed[0].x - Glyph(row.glyph).outline[0].x, row.pen - 13535);
  }
}

// x spans ±13535 from the centring. y runs from the 'p' descender at -36 to the tallest ink at
// 729. Every corner must lie on one of the planes z = -150 or z = 150, and the last triangle in
// the sequence must face +z.
TEST(ScrollLine2, CentredWithItsHeights) {
  const ExtrusionResult line = ScrollText2Mesh();
  ASSERT_TRUE(line.ok()) << line.error;
  const TriangleMesh all = line.mesh.Sequence();
  EXPECT_EQ(ExtentOf(all), (Extent{-13535, 13535, -36, 729}));
  EXPECT_TRUE(IsClosed(all));
  ExpectNormalsFollowTheRule(all);
  ExpectCornersOnPlanes(all, -150, 150);
  EXPECT_EQ(all.back().normal, (Vec3Tenths{0, 0, 10}));
}

// Rebuilds the expected wall order from the layout. It first collects every hole of every piece,
// then every outline, and also derives the wall and cap counts.
TEST(ScrollLine2, CountersFirstThenOutlinesThenCaps) {
  const ScrollLine2Layout layout = LayOutScrollLine2();
  const ExtrusionResult line = ScrollText2Mesh();
  ASSERT_TRUE(line.ok()) << line.error;
  // Walls: twice the vertices; caps: the glyphs' own counts, glyph after glyph.
  size_t vertices = 0, cap = 0;
  std::vector<const OutlineLoop*> wallLoops;
  for (const ExtrusionPiece& piece : layout.pieces) {
    for (const OutlineLoop& hole : piece.holes) wallLoops.push_back(&hole);
  }
  for (const ExtrusionPiece& piece : layout.pieces) {
    wallLoops.push_back(&piece.outline);
    // Only the first hole adds to the vertex count, matching how the walls count one counter per
    // piece.
    vertices += piece.outline.size() + (piece.holes.empty() ? 0 : piece.holes[0].size());
    cap += CapTriangleCount(piece);
  }
  EXPECT_EQ(line.mesh.walls.size(), 2 * vertices);
  EXPECT_EQ(line.mesh.backCap.size(), cap);
  EXPECT_EQ(line.mesh.frontCap.size(), cap);
  EXPECT_EQ(line.mesh.Sequence().size(), 2 * vertices + 2 * cap);
  // 2,872 from the glyphs the face gives, then our 'p' (124), 'v' (32) and 'x' (60).
  EXPECT_EQ(line.mesh.Sequence().size(), 3088u);
  // The first wall is the first edge of the counter of the title's 'o'.
  const OutlineLoop& firstCounter = layout.pieces[1].holes.at(0);
  EXPECT_EQ(line.mesh.walls[0].corners[0],
            (Vec3Tenths{firstCounter[0].x, firstCounter[0].y, -150}));
  size_t wall = 0;
  for (const OutlineLoop* loop : wallLoops) {
    // wall steps by 2 because each edge's two triangles sit next to each other. Only the first of
    // each pair is checked, by its first corner on the back plane.
    for (size_t k = 0; k < loop->size(); ++k, wall += 2) {
      const PointTenths& a = (*loop)[k];
      ASSERT_EQ(line.mesh.walls[wall].corners[0], (Vec3Tenths{a.x, a.y, -150})) << wall;
    }
  }
}

// For every piece with a counter, a point inside the counter must fall outside every cap triangle,
// so the cut leaves the hole open. Coordinates are doubled so that 306.5 tenths becomes the whole
// number 613.
TEST(ScrollLine2, RingLettersKeepTheirCountersOpen) {
  const ScrollLine2Layout layout = LayOutScrollLine2();
  for (const ExtrusionPiece& piece : layout.pieces) {
    if (piece.holes.empty()) continue;
    // (30.65, 27.0) in the glyph's own frame, doubled to stay on whole numbers.
    const int32_t originX = ExtentOf(piece.outline).minX;
    // The glyph frame is taken at the outline's leftmost ink, and 270 tenths doubled gives 540.
    const PointTenths centre2{2 * originX + 613, 540};
    const CapCut cut = CutCap(piece, kScrollLine2Rules);
    ASSERT_TRUE(cut.error.empty()) << cut.error;
    for (const CapTriangle& t : cut.triangles) {
      // Passing the corners as a, c, b reverses the clockwise back-cap order before the point
      // test.
      const PointTenths a{2 * t[0].x, 2 * t[0].y}, b{2 * t[1].x, 2 * t[1].y},
          c{2 * t[2].x, 2 * t[2].y};
      // Back-cap triangles run clockwise.
      EXPECT_FALSE(InTriangleOrOnEdge(centre2, a, c, b)) << "glyph at " << originX;
    }
  }
}

// 'p', 'v' and 'x' must fit the face's proportions. Each starts at x = 0, is 599 to 615 tenths
// wide and sits between -36 and 571 in y. Only 'p' has a counter, and it must not touch the
// outline.
TEST(DecagonalFace, OurLettersDrawnInTheFacesMeasures) {
  const struct {
    char letter;
    bool ring;
  } ours[] = {{'p', true}, {'v', false}, {'x', false}};
  for (const auto& own : ours) {
    SCOPED_TRACE(std::string("glyph '") + own.letter + "'");
    const DecagonalGlyph& g = Glyph(own.letter);
    EXPECT_EQ(g.counter.empty(), !own.ring);
    if (own.ring) {
      EXPECT_FALSE(LoopsTouch(g.outline, g.counter));
    }
    const Extent e = ExtentOf(g.outline);
    EXPECT_EQ(e.minX, 0);
    EXPECT_GE(e.maxX, 599);
    EXPECT_LE(e.maxX, 615);
    EXPECT_GE(e.minY, -36);
    EXPECT_LE(e.maxY, 571);
  }
  EXPECT_EQ(ExtentOf(Glyph('x').outline).maxX, 613);
  EXPECT_EQ(ExtentOf(Glyph('p').outline).minY, -36);
}

// Outlines must wind counterclockwise, giving a positive signed area. Counters must wind the
// opposite way, giving a negative area, and every loop must be free of self-crossings.
TEST(DecagonalFace, EveryLoopSimpleAndWound) {
  for (const DecagonalGlyph& g : DecagonalGlyphs()) {
    SCOPED_TRACE(std::string("glyph '") + g.letter + "'");
    EXPECT_TRUE(IsSimple(g.outline));
    EXPECT_GT(TwiceSignedArea(g.outline), 0);
    if (!g.counter.empty()) {
      EXPECT_TRUE(IsSimple(g.counter));
      EXPECT_LT(TwiceSignedArea(g.counter), 0);
    }
  }
}

}  // namespace
