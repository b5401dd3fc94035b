/*
 * Tests the nine greetings blocks: their texts, placement and loop counts against kRows; the shape
 * and order of their outline loops; repeated letters being exact translates with translated caps;
 * and the counts, extent, closure and planes of their extruded meshes. The layout test checks the
 * blocks' three rows and the frame they fill. CutRetestingEveryEntry is a second ear cutter that
 * re-tests every ring entry after each cut, and its caps must equal CutCap's for every group. The
 * GL test compiles the nine lists and checks that they are named in a row and replay their meshes.
 * It also checks that they leave the front normal current and draw nothing at the two ends of the
 * scroll but plenty in between.
 */
#include "models/greetings_models.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "gl_mesh_checks.h"
#include "mesh_checks.h"
#include "models/cap_ring.h"
#include "models/greetings_blocks.h"
#include "models/planar_geometry.h"

namespace {

// Splits on whitespace, so runs of spaces give no empty words and an empty text gives no words.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// What every text must hold, and where every block stands whatever its text; tenths.
struct BlockRow {
  // Letters per word. {5, 6} is a two-word block of 11 glyphs, matching its 11-character caseMix.
  std::vector<size_t> glyphsPerWord;
  const char* caseMix;  // per glyph: C capital, l lower case, 9 digit
  // left is also the box's least x. The front plane is zBack + 300.
  int32_t left, baseline, zBack;
  // Compared only when caseMix starts with C; for other blocks the test expects 0.
  int32_t capitalTop;  // the block's capital height, 61.0 for a curved top; 0 without one
  // The box from the baseline: curved bottoms 1.0 to 1.2 below, the digit's 1.2, a tail 17.0;
  // flat capitals 59.8 up, tall lower-case letters 62.5.
  int32_t below, above;
  // edges is the point count over all loops, since a loop of n points has n edges. outlines is the
  // group count and holes the counter count.
  int edges, outlines, holes;
};

// In the order GreetingsBlocks() returns them.
const BlockRow kRows[9] = {
    {{6}, "Clllll", 2111, 401, -11, 610, -11, 625, 144, 6, 2},
    {{7}, "Cllllll", 3349, -795, 484, 598, -170, 625, 190, 7, 5},
    {{2}, "C9", -3174, 749, 475, 598, -12, 598, 36, 2, 0},
    {{9}, "Cllllllll", -7415, 319, 551, 598, -170, 625, 233, 10, 4},
    {{5}, "Cllll", -960, 310, 121, 598, -10, 625, 62, 5, 2},
    {{6}, "Clllll", -993, -664, 396, 610, -11, 625, 126, 6, 2},
    {{3}, "CCC", 1671, -1757, -317, 598, 0, 598, 42, 3, 2},
    {{5, 6}, "lllllllllll", -4767, -1682, 0, 0, -10, 625, 182, 12, 4},
    {{4, 4}, "ClllClll", -5741, -869, -209, 598, -170, 598, 205, 8, 5},
};

// Spaces are skipped, so the mix of a two-word text has one character per glyph. Anything that is
// not upper case or a digit counts as l. The unsigned char cast keeps negative chars valid for
// <cctype>.
std::string CaseMix(const std::string& text) {
  std::string mix;
  for (char c : text) {
    if (c == ' ') continue;
    mix += std::isupper(static_cast<unsigned char>(c))   ? 'C'
           : std::isdigit(static_cast<unsigned char>(c)) ? '9'
                                                         : 'l';
  }
  return mix;
}

// Highest y of any point; the loop must not be empty.
template <typename Loop>
int32_t MaxY(const Loop& loop) {
  return std::max_element(loop.begin(), loop.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

TEST(GreetingsBlocks, TextsPlacesAndCounts) {
  const auto& blocks = GreetingsBlocks();
  for (size_t b = 0; b < 9; ++b) {
    const GreetingsBlock& block = blocks[b];
    const BlockRow& row = kRows[b];
    SCOPED_TRACE(block.text);
    std::vector<size_t> lengths;
    for (const std::string& w : Words(block.text)) lengths.push_back(w.size());
    EXPECT_EQ(lengths, row.glyphsPerWord);
    EXPECT_EQ(CaseMix(block.text), row.caseMix);
    EXPECT_EQ(block.left, row.left);
    EXPECT_EQ(block.baseline, row.baseline);
    EXPECT_EQ(block.zBack, row.zBack);

    int edges = 0, holes = 0;
    int32_t capitalTop = 0;
    for (const ExtrusionPiece& group : block.groups) {
      edges += static_cast<int>(group.outline.size());
      for (const OutlineLoop& hole : group.holes) edges += static_cast<int>(hole.size());
      holes += static_cast<int>(group.holes.size());
    }
    // The first glyph of every block with capitals is a capital; its top is the capital height.
    if (row.caseMix[0] == 'C') capitalTop = MaxY(block.groups[0].outline) - block.baseline;
    EXPECT_EQ(capitalTop, row.capitalTop);
    EXPECT_EQ(block.box.minX, row.left);
    EXPECT_EQ(block.box.minY - block.baseline, row.below);
    EXPECT_EQ(block.box.maxY - block.baseline, row.above);
    EXPECT_EQ(edges, row.edges);
    EXPECT_EQ(static_cast<int>(block.groups.size()), row.outlines);
    EXPECT_EQ(holes, row.holes);
    EXPECT_EQ(block.edges, row.edges);
    EXPECT_EQ(block.outlines, row.outlines);
    EXPECT_EQ(block.holes, row.holes);
    // Walls are 2 per edge, and each cap is edges - 2*outlines + 2*holes. Block 1: 288 + 2*136 =
    // 560 = 4*(144 - 6 + 2).
    EXPECT_EQ(block.triangles, 4 * (row.edges - row.outlines + row.holes));
  }
  // x-height: the stem of block 8's i ends on it.
  const GreetingsBlock& friendly = blocks[7];
  EXPECT_EQ(MaxY(friendly.groups[8].outline) - friendly.baseline, 449);
  // The one glyph with two holes in the two-word block with capitals.
  EXPECT_EQ(blocks[8].groups[0].holes.size(), 2u);
}

// Size between 4 and 34 points. An outline must not have negative area, and a hole must.
void ExpectWellFormedLoop(const OutlineLoop& loop, bool hole) {
  ASSERT_GE(loop.size(), 4u);
  ASSERT_LE(loop.size(), 34u);
  // Starts at its greatest x, of two such the lower.
  for (const PointTenths& p : loop) {
    // Example: with (5,2) and (5,7) both at the greatest x, the loop must start at (5,2); starting
    // at (5,7) would fail on (5,2).
    EXPECT_TRUE(p.x < loop[0].x || (p.x == loop[0].x && p.y >= loop[0].y));
  }
  EXPECT_EQ(TwiceSignedArea(loop) < 0, hole);
  for (size_t i = 0; i < loop.size(); ++i) {
    // Adding size before subtracting 1 keeps the unsigned index from wrapping at i = 0.
    const PointTenths& prev = loop[(i + loop.size() - 1) % loop.size()];
    const PointTenths& next = loop[(i + 1) % loop.size()];
    EXPECT_NE(loop[i], next);
    // A zero cross product means prev, point i and next lie on one line, the wrap-around triples
    // included.
    EXPECT_NE(Cross(prev, loop[i], next), 0) << "collinear point " << i;
  }
}

// Least x of the group's outline, used to check that groups run left to right.
int32_t LeastX(const ExtrusionPiece& group) {
  return std::min_element(group.outline.begin(), group.outline.end(),
                          [](auto& a, auto& b) { return a.x < b.x; })
      ->x;
}

TEST(GreetingsBlocks, OutlinesFollowTheOutlineRules) {
  for (const GreetingsBlock& block : GreetingsBlocks()) {
    SCOPED_TRACE(block.text);
    for (size_t g = 0; g < block.groups.size(); ++g) {
      SCOPED_TRACE("group " + std::to_string(g));
      const ExtrusionPiece& group = block.groups[g];
      ExpectWellFormedLoop(group.outline, false);
      EXPECT_LE(group.holes.size(), 2u);
      for (const OutlineLoop& hole : group.holes) ExpectWellFormedLoop(hole, true);
      EXPECT_TRUE(group.storedCap.empty());
      if (g > 0) {
        // Strict, so two groups may not share their leftmost x.
        EXPECT_LT(LeastX(block.groups[g - 1]), LeastX(group));
      }
      // The upper hole first.
      if (group.holes.size() == 2) {
        // Upper is judged by each hole's highest point.
        EXPECT_GT(MaxY(group.holes[0]), MaxY(group.holes[1]));
      }
    }
  }
}

// The same letter wherever it stands: every loop moved by one whole offset, from the same
// start, in the same order.
TEST(GreetingsBlocks, RepeatedLettersAreExactTranslates) {
  // Block and group indices are zero-based.
  const struct {
    size_t blockA, groupA, blockB, groupB;
    const char* letter;
  } copies[] = {
      {0, 2, 0, 3, "e in Cheers"},         {3, 3, 3, 4, "s in Blessings"},
      {3, 3, 3, 9, "s in Blessings"},      {4, 2, 4, 3, "l in Hello"},
      {7, 2, 7, 3, "l in hello"},          {0, 2, 7, 1, "e of block 1 and block 8"},
      {3, 0, 8, 0, "B of blocks 4 and 9"}, {1, 2, 8, 6, "g of blocks 2 and 9"},
      {2, 0, 4, 0, "H of blocks 3 and 5"},
  };
  const auto& blocks = GreetingsBlocks();
  for (const auto& c : copies) {
    SCOPED_TRACE(c.letter);
    const ExtrusionPiece& a = blocks[c.blockA].groups[c.groupA];
    const ExtrusionPiece& b = blocks[c.blockB].groups[c.groupB];
    // The first points give the offset; this works because both copies start from the same point
    // under the loop start rule.
    const int32_t dx = b.outline[0].x - a.outline[0].x, dy = b.outline[0].y - a.outline[0].y;
    // Copies sit at the same height above their own baselines.
    EXPECT_EQ(dy, blocks[c.blockB].baseline - blocks[c.blockA].baseline);
    auto expectMoved = [&](const OutlineLoop& from, const OutlineLoop& to) {
      ASSERT_EQ(from.size(), to.size());
      for (size_t i = 0; i < from.size(); ++i) {
        EXPECT_EQ(to[i], (PointTenths{from[i].x + dx, from[i].y + dy}));
      }
    };
    expectMoved(a.outline, b.outline);
    ASSERT_EQ(a.holes.size(), b.holes.size());
    for (size_t h = 0; h < a.holes.size(); ++h) expectMoved(a.holes[h], b.holes[h]);
    // And they cut into the same cap triangles, moved.
    const CapCut capA = CutCap(a, kGreetingsRules), capB = CutCap(b, kGreetingsRules);
    ASSERT_EQ(capA.triangles.size(), capB.triangles.size());
    for (size_t t = 0; t < capA.triangles.size(); ++t) {
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(capB.triangles[t][k],
                  (PointTenths{capA.triangles[t][k].x + dx, capA.triangles[t][k].y + dy}));
      }
    }
  }
}

TEST(GreetingsMeshes, LayoutCountsAndNormals) {
  for (const GreetingsBlock& block : GreetingsBlocks()) {
    SCOPED_TRACE(block.text);
    const ExtrusionResult result = GreetingsMesh(block);
    ASSERT_TRUE(result.ok()) << result.error;
    const ExtrudedMesh& m = result.mesh;
    // See the kRows example: block 1 has 136 triangles per cap.
    const size_t caps = static_cast<size_t>(block.edges - 2 * block.outlines + 2 * block.holes);
    EXPECT_EQ(m.walls.size(), 2u * static_cast<size_t>(block.edges));
    EXPECT_EQ(m.backCap.size(), caps);
    ASSERT_EQ(m.frontCap.size(), caps);
    const TriangleMesh all = m.Sequence();
    EXPECT_EQ(all.size(), static_cast<size_t>(block.triangles));
    EXPECT_TRUE(IsClosed(all));

    const int32_t zFront = block.zBack + 300;
    EXPECT_EQ(ExtentOf(all),
              (Extent{block.box.minX, block.box.maxX, block.box.minY, block.box.maxY}));
    ExpectCornersOnPlanes(all, block.zBack, zFront);
    // A cross product of the two edges from corner 0 that is zero in all three components means a
    // flat triangle. int64 keeps the products of tenths from overflowing.
    for (const MeshTriangle& t : all) {
      const int64_t ux = t.corners[1].x - t.corners[0].x, uy = t.corners[1].y - t.corners[0].y,
                    uz = t.corners[1].z - t.corners[0].z;
      const int64_t vx = t.corners[2].x - t.corners[0].x, vy = t.corners[2].y - t.corners[0].y,
                    vz = t.corners[2].z - t.corners[0].z;
      EXPECT_TRUE(uy * vz - uz * vy != 0 || uz * vx - ux * vz != 0 || ux * vy - uy * vx != 0)
          << "degenerate triangle";
    }
    ExpectWallPairs(m.walls);
    ExpectFrontMirrorsBack(m, zFront);
    // The list opens on the first edge of the first outline.
    const PointTenths first = block.groups[0].outline[0];
    // All[0] is a wall triangle on the back plane at the first outline point.
    EXPECT_EQ(all[0].corners[0], (Vec3Tenths{first.x, first.y, block.zBack}));
  }
}

TEST(GreetingsMeshes, GroupLayoutLeavesRowsClearAndFitsTheFrame) {
  const auto& blocks = GreetingsBlocks();
  // Rows, left to right, by block number.
  const std::vector<std::vector<size_t>> rows = {{4, 3, 5, 1}, {9, 6, 2}, {8, 7}};
  for (const auto& row : rows) {
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      // Neighbours in a row must be at least 300 tenths apart.
      EXPECT_LE(blocks[row[i] - 1].box.maxX + 300, blocks[row[i + 1] - 1].box.minX)
          << "blocks " << row[i] << " and " << row[i + 1];
    }
  }
  for (size_t a = 0; a < 9; ++a) {
    for (size_t b = a + 1; b < 9; ++b) {
      const auto &p = blocks[a].box, &q = blocks[b].box;
      // Closed intervals, so boxes that only touch count as overlapping.
      const bool overlap =
          p.minX <= q.maxX && q.minX <= p.maxX && p.minY <= q.maxY && q.minY <= p.maxY;
      EXPECT_FALSE(overlap) << "blocks " << a + 1 << " and " << b + 1;
    }
  }
  int32_t left = 1 << 30, right = -(1 << 30), zLow = 1 << 30, zHigh = -(1 << 30);
  for (const GreetingsBlock& block : blocks) {
    left = std::min(left, block.box.minX), right = std::max(right, block.box.maxX);
    // zHigh uses the front plane: the greatest zBack, 551, plus 300 gives 851.
    zLow = std::min(zLow, block.zBack), zHigh = std::max(zHigh, block.zBack + 300);
  }
  EXPECT_EQ(left, -7415);
  EXPECT_LE(right, 7350);
  EXPECT_EQ(zLow, -317);
  EXPECT_EQ(zHigh, 851);
}

// The cap rule re-tests only the two neighbours of a cut ear. This cutter re-tests every
// entry after each cut; on our blocks both must give the same caps.
std::vector<CapTriangle> CutRetestingEveryEntry(const ExtrusionPiece& piece) {
  Ring ring;
  // An empty string is success; the call fills ring with the outline and its bridged holes.
  EXPECT_EQ(BridgeHoleAfterOutline(piece, ring), "");
  // Returns ring.size() when no entry has that id.
  auto index = [&ring](int id) {
    for (size_t k = 0; k < ring.size(); ++k) {
      if (ring[k].id == id) return k;
    }
    return ring.size();
  };
  // An ear is a convex corner with no other ring point inside its triangle or on its edges. Points
  // at the same spot as a corner are skipped, so a repeated point does not block its own ear.
  auto isEar = [&ring](size_t k) {
    const PointTenths p = ring[Prev(ring, k)].at, c = ring[k].at, q = ring[Next(ring, k)].at;
    if (Cross(p, c, q) <= 0) return false;
    for (const RingEntry& other : ring) {
      if (other.at == p || other.at == c || other.at == q) continue;
      if (InTriangleOrOnEdge(other.at, p, c, q)) return false;
    }
    return true;
  };
  auto angle = [&ring](size_t k) {
    return SweptAngle(ring[k].at, ring[Next(ring, k)].at, ring[Prev(ring, k)].at);
  };
  std::vector<int> ears;
  for (size_t k = 0; k < ring.size(); ++k) {
    if (isEar(k)) ears.push_back(ring[k].id);
  }
  auto relist = [&](int id) {
    ears.erase(std::remove(ears.begin(), ears.end(), id), ears.end());
    if (isEar(index(id))) ears.push_back(id);
  };
  std::vector<CapTriangle> out;
  while (ring.size() >= 3) {
    if (ears.empty()) {
      ADD_FAILURE() << "the ear list ran empty";
      break;
    }
    // Picks the ear with the smallest swept angle. A tie moves best to the ear listed later, so
    // the order of ears matters for matching CutCap.
    size_t best = index(ears[0]);
    for (int id : ears) {
      if (!(angle(best) < angle(index(id)))) best = index(id);
    }
    // Corner order is prev, next, ear, and it is compared exactly with CutCap's.
    out.push_back({ring[Prev(ring, best)].at, ring[Next(ring, best)].at, ring[best].at});
    // The neighbours' ids are taken before the erase shifts indices.
    const int after = ring[Next(ring, best)].id, before = ring[Prev(ring, best)].id;
    ears.erase(std::remove(ears.begin(), ears.end(), ring[best].id), ears.end());
    ring.erase(ring.begin() + static_cast<long>(best));
    if (ring.size() < 3) break;
    // The neighbours are relisted first, after then before, so they go to the back of the list in
    // that order.
    relist(after);
    relist(before);
    // Every other entry whose ear status changed is then relisted. Matching CutCap shows that
    // re-testing only the neighbours missed nothing on these blocks.
    for (const RingEntry& e : ring) {
      if (e.id == after || e.id == before) continue;
      const bool listed = std::find(ears.begin(), ears.end(), e.id) != ears.end();
      if (listed != isEar(index(e.id))) relist(e.id);
    }
  }
  return out;
}

TEST(GreetingsMeshes, ReTestingEveryEntryGivesTheSameCaps) {
  for (const GreetingsBlock& block : GreetingsBlocks()) {
    SCOPED_TRACE(block.text);
    for (size_t g = 0; g < block.groups.size(); ++g) {
      SCOPED_TRACE("group " + std::to_string(g));
      const CapCut cut = CutCap(block.groups[g], kGreetingsRules);
      ASSERT_EQ(cut.error, "");
      EXPECT_EQ(CutRetestingEveryEntry(block.groups[g]), cut.triangles);
    }
  }
}

using GreetingsModelsGl = GlModelsTest;

TEST_F(GreetingsModelsGl, CompilesNineListsThatReplayTheirMeshesAndCross) {
  // Building must not change the current normal.
  ExpectBuildingKeepsTheNormal(BuildGreetingsModels);
  const std::vector<int> names = {listGreet1, listGreet2, listGreet3, listGreet4, listGreet5,
                                  listGreet6, listGreet7, listGreet8, listGreet9};
  ExpectNamedInARow(names);

  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(GreetingsBlocks()[i].text);
    ExpectListReplaysMesh(names[i], GreetingsMesh(GreetingsBlocks()[i]).mesh.Sequence());
    // Each list leaves the front normal (0, 0, 1) current.
    ExpectNormal(NormalAfterCalling(names[i]), kFrontNormal);
  }

  // With lighting off the lists draw in the flat white that LitBytes sets.
  glDisable(GL_LIGHTING);
  // Lists are moved by groupX, 30 up and 800 deep in the show's view.
  auto litPixels = [&](float groupX) { return LitBytes(context_, names, {groupX, 30, -800}); };
  // At x 1500 and x -1199 every block lies outside the view, so no byte is lit.
  EXPECT_EQ(litPixels(1500.0f), 0) << "first frame";
  EXPECT_EQ(litPixels(-1199.0f), 0) << "last frame";
  EXPECT_GT(litPixels(0.0f), 10000) << "in the middle";
}

}  // namespace
