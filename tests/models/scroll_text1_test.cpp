/*
 * Checks the extruded mesh of the first scroller line, both against a per-character table and
 * against the glyph meshes it is built from. kLayout holds each drawn character's extent in tenths
 * and its wall and cap triangle counts. RunStarts turns those counts into running totals, so a
 * test can find a character's run inside the line's walls, backCap and frontCap blocks. Layout and
 * Line each build their result once in a function-local static and report its error text in every
 * caller. The tests cover counts, extents, end triangles, comma caps, moved glyph corners and the
 * final piece's cap cut.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "mesh_checks.h"
#include "models/glyph_models.h"
#include "models/glyph_outlines.h"
#include "models/scroller_meshes.h"

namespace {

// walls is twice the number of outline and hole points, checked at LayoutTable. cap is the number
// of triangles in one cap.
struct LayoutRow {
  char character;
  int left, right, bottom, top;
  size_t walls, cap;
};
// Every drawn character of the line, in tenths, in reading order.
constexpr LayoutRow kLayout[] = {
    {'A', 150, 1070, -415, 373, 46, 23},    {'t', 732, 1096, -100, 373, 26, 11},
    {'e', 1110, 1569, -100, 215, 32, 16},   {'n', 1573, 2031, -100, 215, 22, 9},
    {'c', 2071, 2531, -100, 215, 24, 10},   {'i', 2527, 2870, -100, 373, 16, 4},
    {'o', 2836, 3272, -100, 215, 36, 18},   {'n', 3291, 3749, -100, 215, 22, 9},
    {',', 3775, 3984, -179, -21, 8, 2},     {'e', 4398, 4857, -100, 215, 32, 16},
    {'s', 4619, 5351, -415, 215, 44, 20},   {'t', 5429, 5793, -100, 373, 26, 11},
    {'a', 5808, 6267, -100, 215, 32, 16},   {'d', 6585, 7095, -100, 373, 30, 15},
    {'e', 7062, 7521, -100, 215, 32, 16},   {'m', 7525, 8173, -100, 215, 30, 13},
    {'o', 8214, 8650, -100, 215, 36, 18},   {'e', 8990, 9449, -100, 215, 32, 16},
    {'s', 9211, 9943, -415, 215, 44, 20},   {'a', 10322, 10781, -100, 215, 32, 16},
    {'s', 10540, 11272, -415, 215, 44, 20}, {'i', 11331, 11674, -100, 373, 16, 4},
    {'d', 11937, 12447, -100, 373, 30, 15}, {'e', 12414, 12873, -100, 215, 32, 16},
    {'c', 13195, 13655, -100, 215, 24, 10}, {'u', 13672, 14130, -100, 215, 26, 11},
    {'t', 14152, 14516, -100, 373, 26, 11}, {'r', 14504, 14890, -100, 215, 16, 6},
    {'e', 14886, 15345, -100, 215, 32, 16}, {',', 15353, 15562, -179, -21, 8, 2},
    {'E', 15947, 16551, -100, 373, 34, 15}, {'S', 16289, 17135, -415, 373, 46, 21},
    {'T', 17116, 17833, -415, 373, 30, 13}, {'A', 17486, 18406, -415, 373, 46, 23},
    {'I', 18049, 18392, -100, 373, 8, 2},   {'S', 18109, 18955, -415, 373, 46, 21},
    {'A', 19213, 20133, -415, 373, 46, 23}, {'V', 19831, 20363, -100, 373, 14, 5},
    {'I', 20312, 20655, -100, 373, 8, 2},   {'S', 20372, 21218, -415, 373, 46, 21},
    {'A', 21176, 22096, -415, 373, 46, 23}, {'D', 21737, 22342, -100, 373, 26, 13},
    {'O', 22338, 22921, -100, 373, 34, 17}, {'S', 22657, 23503, -415, 373, 46, 21},
    {'!', 23482, 23850, -179, 373, 16, 4}};
constexpr size_t kCharacters = std::size(kLayout);

const ScrollLine1Layout& Layout() {
  // Built on the first call and reused afterwards. The EXPECT runs on every call, so a layout
  // error fails each test that uses it.
  static const ScrollLine1Layout layout = LayOutScrollLine1();
  EXPECT_TRUE(layout.error.empty()) << layout.error;
  return layout;
}

const ExtrudedMesh& Line() {
  // As with Layout, the mesh is built once; the ok() check reports a failed extrusion in every
  // caller.
  static const ExtrusionResult line = ScrollText1Mesh();
  EXPECT_TRUE(line.ok()) << line.error;
  return line.mesh;
}

// Where each character's runs start in the walls block and in each cap block.
struct Runs {
  // Entry i is where character i's run starts, and entry kCharacters is the block's total. For
  // example, walls[1] is 46, after 'A', and walls[2] is 72.
  size_t walls[kCharacters + 1], cap[kCharacters + 1];
};
Runs RunStarts() {
  // Value-initialisation zeroes both arrays, so each run of sums starts from walls[0] = cap[0] =
  // 0.
  Runs runs{};
  for (size_t i = 0; i < kCharacters; ++i) {
    runs.walls[i + 1] = runs.walls[i] + kLayout[i].walls;
    runs.cap[i + 1] = runs.cap[i] + kLayout[i].cap;
  }
  return runs;
}

TEST(ScrollLine1, LayoutTable) {
  const ScrollLine1Layout& layout = Layout();
  ASSERT_EQ(layout.characterPieces.size(), kCharacters);
  // There are more pieces than characters. characterPieces[i] says how many consecutive pieces
  // belong to character i, and piece walks them in order.
  EXPECT_EQ(layout.pieces.size(), 48u);
  size_t piece = 0, loops = 0, vertices = 0;
  for (size_t i = 0; i < kCharacters; ++i) {
    const LayoutRow& row = kLayout[i];
    SCOPED_TRACE("character " + std::to_string(i + 1) + " '" + row.character + "'");
    Extent e;
    size_t points = 0, cap = 0;
    for (size_t k = 0; k < layout.characterPieces[i]; ++k, ++piece) {
      const ExtrusionPiece& p = layout.pieces[piece];
      e.Include(p.outline);
      points += p.outline.size();
      for (const OutlineLoop& hole : p.holes) points += hole.size();
      // Each piece is one outer loop plus its holes, which gives 66 loops over the line.
      loops += 1 + p.holes.size();
      cap += p.storedCap.size();
    }
    vertices += points;
    EXPECT_EQ(e, (Extent{row.left, row.right, row.bottom, row.top}));
    // Every loop point starts one edge, and each edge gives two wall triangles. 'A', with 23
    // points, gives 46.
    EXPECT_EQ(2 * points, row.walls);
    EXPECT_EQ(cap, row.cap);
  }
  EXPECT_EQ(loops, 66u);
  // 674 points give the 1348 wall triangles checked next. Adding two caps of 614 gives 2576.
  EXPECT_EQ(vertices, 674u);
}

TEST(ScrollLine1, BlocksFirstAndLastTriangles) {
  const ExtrudedMesh& line = Line();
  EXPECT_EQ(line.walls.size(), 1348u);
  EXPECT_EQ(line.backCap.size(), 614u);
  EXPECT_EQ(line.frontCap.size(), 614u);
  // The first triangle spans z = -150 to 150, as a wall of 'A' does. The last lies at z = 150
  // facing +z, in the front cap of '!'.
  const TriangleMesh all = line.Sequence();
  ASSERT_EQ(all.size(), 2576u);
  const MeshTriangle& first = all.front();
  EXPECT_EQ(first.normal, (Vec3Tenths{10, -3, 0}));
  EXPECT_EQ(first.corners[0], (Vec3Tenths{993, -415, -150}));
  EXPECT_EQ(first.corners[1], (Vec3Tenths{1070, -178, -150}));
  EXPECT_EQ(first.corners[2], (Vec3Tenths{1070, -178, 150}));
  const MeshTriangle& last = all.back();
  EXPECT_EQ(last.normal, (Vec3Tenths{0, 0, 10}));
  EXPECT_EQ(last.corners[0], (Vec3Tenths{23482, -179, 150}));
  EXPECT_EQ(last.corners[1], (Vec3Tenths{23670, -179, 150}));
  EXPECT_EQ(last.corners[2], (Vec3Tenths{23507, -100, 150}));

  // The extent runs from 'A''s left edge to '!''s right edge, and from the lowest descender to the
  // tallest top in kLayout.
  EXPECT_EQ(ExtentOf(all), (Extent{150, 23850, -415, 373}));
  ExpectNormalsFollowTheRule(all);
  // Every corner must lie on one of the two cap planes, z = -150 or z = 150.
  ExpectCornersOnPlanes(all, -150, 150);
  EXPECT_TRUE(IsClosed(all));
}

TEST(ScrollLine1, FrontCapMirrorsBackCap) { ExpectFrontMirrorsBack(Line(), 150); }

TEST(ScrollLine1, CommaRows) {
  const ExtrudedMesh& line = Line();
  const Runs runs = RunStarts();
  // Rows 8 and 29 of kLayout are the two commas.
  for (size_t row : {8u, 29u}) {
    SCOPED_TRACE("comma at " + std::to_string(kLayout[row].left));
    const int x = kLayout[row].left;
    // A comma has four points, so it has eight wall triangles. Each edge's two triangles share the
    // normal normals[k / 2].
    const Vec3Tenths normals[] = {{-10, 1, 0}, {0, -10, 0}, {9, -5, 0}, {0, 10, 0}};
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(line.walls[runs.walls[row] + k].normal, normals[k / 2]);
    }
    // The comma's four back-cap points relative to its left x. Its two cap triangles both start at
    // v3.
    const Vec3Tenths v1{x + 19, -21, -150}, v2{x, -179, -150}, v3{x + 126, -179, -150},
        v4{x + 209, -21, -150};
    const MeshTriangle& cap1 = line.backCap[runs.cap[row]];
    const MeshTriangle& cap2 = line.backCap[runs.cap[row] + 1];
    EXPECT_EQ(cap1.corners[0], v3);
    EXPECT_EQ(cap1.corners[1], v1);
    EXPECT_EQ(cap1.corners[2], v4);
    EXPECT_EQ(cap2.corners[0], v3);
    EXPECT_EQ(cap2.corners[1], v2);
    EXPECT_EQ(cap2.corners[2], v1);
  }
}

// The x fix of a glyph point in the line, beyond the letter's move.
int Correction(char letter, int x, int y) {
  const struct {
    char letter;
    int x, y, dx;
  } fixes[] = {{'e', -175, 237, 1}, {'e', -157, 0, 1},   {'e', -128, 291, 1}, {'e', -55, 315, 1},
               {'e', 14, 236, 1},   {'e', 126, 0, 1},    {'e', 202, 236, 1},  {'a', -229, 58, -1},
               {'a', -226, 79, -1}, {'a', -204, 14, -1}, {'a', -37, 0, -1},   {'a', -11, 158, -1},
               {'a', 109, 236, -1}, {'d', -81, 315, -1}, {'d', 66, 473, -1},  {'s', 140, -315, -1},
               {'i', 171, 473, 1}};
  for (const auto& f : fixes) {
    if (f.letter == letter && f.x == x && f.y == y) return f.dx;
  }
  return 0;
}

TEST(ScrollLine1, GlyphLettersAreTheGlyphsMoved) {
  // The move of each lower-case letter, in reading order.
  const int moves[] = {914,   1339,  1802,  2301,  2698,  3054,  3520,  4627,  4985,
                       5611,  6038,  6840,  7291,  7849,  8432,  9219,  9577,  10552,
                       10906, 11502, 12192, 12643, 13425, 13901, 14334, 14697, 15115};
  const ExtrudedMesh& line = Line();
  const Runs runs = RunStarts();
  size_t occurrence = 0;
  for (size_t row = 0; row < kCharacters; ++row) {
    const char letter = kLayout[row].character;
    if (letter < 'a' || letter > 'z') continue;
    const int dx = moves[occurrence++];
    SCOPED_TRACE(std::string("'") + letter + "' moved by " + std::to_string(dx));
    // The 27th lower-case letter is the last 'e' before the second comma. Its point (202, 236)
    // goes to y 137, one tenth above the 136 that the general rule gives.
    const bool cutre = occurrence == 27;
    auto moved = [&](const Vec3Tenths& p) {
      const int y = cutre && p.x == 202 && p.y == 236 ? 137 : p.y - 100;
      // Each glyph point moves right by dx plus any correction and down by 100, and its z is
      // scaled by 3/2. So z = -100 becomes -150.
      return Vec3Tenths{p.x + dx + Correction(letter, p.x, p.y), y, p.z * 3 / 2};
    };
    const ExtrusionResult glyph = GlyphMesh(GlyphPosition(letter));
    ASSERT_TRUE(glyph.ok()) << glyph.error;
    ASSERT_EQ(glyph.mesh.walls.size(), kLayout[row].walls);
    ASSERT_EQ(glyph.mesh.backCap.size(), kLayout[row].cap);
    int changedNormals = 0;
    for (size_t k = 0; k < glyph.mesh.walls.size(); ++k) {
      const MeshTriangle& want = glyph.mesh.walls[k];
      const MeshTriangle& got = line.walls[runs.walls[row] + k];
      for (int c = 0; c < 3; ++c) EXPECT_EQ(got.corners[c], moved(want.corners[c]));
      changedNormals += got.normal != want.normal;
    }
    // Only the shifted points of 'e' and 'a' tilt wall normals: six for each 'e', four for each
    // 'a', none for the other letters.
    EXPECT_EQ(changedNormals, letter == 'e' ? 6 : letter == 'a' ? 4 : 0);
    for (size_t k = 0; k < glyph.mesh.backCap.size(); ++k) {
      const MeshTriangle& back = line.backCap[runs.cap[row] + k];
      const MeshTriangle& front = line.frontCap[runs.cap[row] + k];
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(back.corners[c], moved(glyph.mesh.backCap[k].corners[c]));
        EXPECT_EQ(front.corners[c], moved(glyph.mesh.frontCap[k].corners[c]));
      }
    }
  }
  // All 27 entries of moves must be used, one per lower-case letter in kLayout.
  EXPECT_EQ(occurrence, 27u);
}

TEST(ScrollLine1, ClosingSignKeepsTheGlyphsCutWhichTheLinesRuleAlsoGives) {
  const ScrollLine1Layout& layout = Layout();
  ASSERT_EQ(layout.pieces.size(), 48u);
  const ExtrusionPiece& dot = layout.pieces.back();
  // The copy has its storedCap emptied. The test requires CutCap under kScrollerRules to give the
  // same two triangles, in the same order, with the stored cap and without it.
  ExtrusionPiece recut = dot;
  recut.storedCap.clear();
  const CapCut held = CutCap(dot, kScrollerRules);
  const CapCut cut = CutCap(recut, kScrollerRules);
  ASSERT_TRUE(held.error.empty() && cut.error.empty());
  ASSERT_EQ(held.triangles.size(), 2u);
  ASSERT_EQ(cut.triangles.size(), 2u);
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(held.triangles[k], cut.triangles[k]);
  // Its first ear is the corner of 71.8 degrees at the upper right.
  EXPECT_EQ(held.triangles[0][2], (PointTenths{23696, -100}));
}

}  // namespace
