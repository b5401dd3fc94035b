/*
 * Tests the display capitals in three ways. A table test checks each capital's point counts, first
 * points, extent and cap triangle count under kScrollerRules. A drawing test checks that every
 * outline and counter point lies near a corner of a sheared cell grid or a listed cut point
 * between two corners. A third test checks that every loop is simple, has no three points in a row
 * on one line, and winds the right way: outlines counter-clockwise, counters clockwise and apart
 * from their outline. Capital() finds a shape by letter for the first two tests.
 */
#include "models/display_capitals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "mesh_checks.h"
#include "models/planar_geometry.h"
#include "outline_checks.h"

namespace {

// A missing letter records a non-fatal failure and returns the first capital, so the caller still
// gets a usable reference.
const ExtrusionPiece& Capital(char letter) {
  for (const DisplayCapital& c : DisplayCapitals()) {
    if (c.letter == letter) return c.shape;
  }
  ADD_FAILURE() << "no capital " << letter;
  return DisplayCapitals()[0].shape;
}

TEST(DisplayCapitals, ShapeTable) {
  const struct {
    char letter;
    size_t outline, counter, capTriangles;
    int minX, maxX, minY, maxY;
    PointTenths first, counterFirst;
  } rows[] = {
      {'E', 17, 0, 15, 0, 604, 0, 473, {450, 0}, {}},
      {'S', 23, 0, 21, 0, 846, -315, 473, {688, -237}, {}},
      {'T', 15, 0, 13, 0, 717, -315, 473, {640, -315}, {}},
      {'A', 19, 4, 23, 0, 920, -315, 473, {843, -315}, {386, 315}},
      {'V', 7, 0, 5, 0, 532, 0, 473, {532, 473}, {}},
      {'D', 9, 4, 13, 0, 605, 0, 473, {498, 79}, {335, 158}},
  };
  // One row per capital, so an added or dropped capital fails here.
  ASSERT_EQ(DisplayCapitals().size(), std::size(rows));
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("capital ") + row.letter);
    const ExtrusionPiece& shape = Capital(row.letter);
    ASSERT_EQ(shape.outline.size(), row.outline);
    // A counter count of 0 means no hole; 1u is 1 as unsigned, to match the type of size().
    ASSERT_EQ(shape.holes.size(), row.counter == 0 ? 0u : 1u);
    EXPECT_EQ(shape.outline[0], row.first);
    if (row.counter != 0) {
      EXPECT_EQ(shape.holes[0].size(), row.counter);
      EXPECT_EQ(shape.holes[0][0], row.counterFirst);
    }
    EXPECT_EQ(ExtentOf(shape.outline), (Extent{row.minX, row.maxX, row.minY, row.maxY}));
    const CapCut cut = CutCap(shape, kScrollerRules);
    ASSERT_TRUE(cut.error.empty()) << cut.error;
    EXPECT_EQ(cut.triangles.size(), row.capTriangles);
  }
}

// The drawing: cell corners (i, j) and corner cuts of one or two points (cx, cy) in the cell
// between their neighbours, on cells 9.45 wide and 7.875 high sheared by 18 degrees.
struct Corner {
  // A fractional i lets the V's inner point sit half a cell across, at 2.5.
  double i;
  int j;
};
// Offsets in cell units from the lower-left corner of the cell spanned by the cut's two
// neighbouring corners.
struct Cut {
  std::vector<std::pair<double, double>> points;
};
using Entry = std::variant<Corner, Cut>;

// Exact heights in units for the rows the drawings use; a point on row 5 must be exactly 394
// tenths, since y is compared to within 1e-9, and any other row fails and yields 0.
double RowY(int j) {
  switch (j) {
    case 6:
      return 47.3;
    case 5:
      return 39.4;
    case 4:
      return 31.5;
    case 3:
      return 23.6;
    case 2:
      return 15.8;
    case 1:
      return 7.9;
    case 0:
      return 0.0;
    case -1:
      return -7.8;
    case -3:
      return -23.6;
    case -4:
      return -31.5;
  }
  ADD_FAILURE() << "row " << j << " is not used";
  return 0;
}

// Walks the entries and the loop in step, with k the next loop point; a corner's x is g + 9.45·i +
// 2.5587·j, the shear's x shift per row. For example, the E's corner (5, 0) with g -2.3 gives
// 44.95, and its point (450, 0) is 45.0, within 0.2.
void ExpectDrawnWithin(const OutlineLoop& loop, double g, const std::vector<Entry>& entries,
                       bool sFirstPoint) {
  size_t k = 0;
  for (size_t e = 0; e < entries.size(); ++e) {
    if (const Corner* c = std::get_if<Corner>(&entries[e])) {
      ASSERT_LT(k, loop.size());
      SCOPED_TRACE("corner " + std::to_string(c->i) + ", " + std::to_string(c->j));
      EXPECT_LE(std::fabs(loop[k].x / 10.0 - (g + 9.45 * c->i + 2.5587 * c->j)), 0.2 + 1e-9);
      // The S's first point closes its tail's cut 0.1 below row -3.
      const double y = sFirstPoint && k == 0 ? -23.7 : RowY(c->j);
      EXPECT_NEAR(loop[k].y / 10.0, y, 1e-9);
      ++k;
      continue;
    }
    // A cut always sits between two corners; the modulo lets a final cut take the first corner as
    // its next neighbour.
    const Corner& before = std::get<Corner>(entries[e - 1]);
    const Corner& after = std::get<Corner>(entries[(e + 1) % entries.size()]);
    // Worked example: the S's last cut lies between (6, -4) and (7, -3), giving cell (6, -4), so
    // (0.68, 0.30) is expected near x 10.3 + 9.45·6.68 − 2.5587·3.7 ≈ 63.96 and y 7.875·(−3.7) ≈
    // −29.14.
    const double i0 = std::min(before.i, after.i);
    const int j0 = std::min(before.j, after.j);
    for (const auto& [cx, cy] : std::get<Cut>(entries[e]).points) {
      ASSERT_LT(k, loop.size());
      SCOPED_TRACE("cut point " + std::to_string(k));
      EXPECT_LE(std::fabs(loop[k].x / 10.0 - (g + 9.45 * (i0 + cx) + 2.5587 * (j0 + cy))),
                0.1 + 1e-9);
      // Cut points use the exact 7.875 row height, not RowY, and a 0.1 tolerance on both axes.
      EXPECT_LE(std::fabs(loop[k].y / 10.0 - 7.875 * (j0 + cy)), 0.1 + 1e-9);
      ++k;
    }
  }
  // The loop may hold no points beyond those the drawing lists.
  EXPECT_EQ(k, loop.size());
}

TEST(DisplayCapitals, EveryPointWithinItsDrawing) {
  const struct {
    char letter;
    // x offset in units added to every drawn x of this capital.
    double g;
    std::vector<Entry> outline, counter;
  } drawings[] = {
      {'E',
       -2.3,
       {Corner{5, 0}, Corner{5, 2}, Corner{2, 2}, Corner{2, 3}, Corner{4, 3}, Corner{4, 4},
        Corner{2, 4}, Corner{2, 5}, Corner{5, 5}, Corner{5, 6}, Corner{1, 6}, Cut{{{0.32, 0.69}}},
        Corner{0, 5}, Corner{0, 1}, Cut{{{0.03, 0.79}, {0.39, 0.23}}}, Corner{1, 0}},
       {}},
      {'S',
       10.3,
       {Corner{7, -3},       Corner{7, 3},  Cut{{{0.96, 0.33}}}, Corner{6, 4},  Corner{3, 4},
        Corner{3, 5},        Corner{5, 5},  Corner{5, 6},        Corner{2, 6},  Cut{{{0.28, 0.69}}},
        Corner{1, 5},        Corner{1, 4},  Cut{{{0.03, 0.72}}}, Corner{2, 3},  Corner{4, 3},
        Cut{{{0.96, 0.36}}}, Corner{5, 2},  Corner{5, 0},        Corner{4, -1}, Corner{0, -1},
        Corner{0, -4},       Corner{6, -4}, Cut{{{0.68, 0.30}}}},
       {}},
      {'T',
       -1.4,
       {Corner{8, -4}, Corner{8, -1}, Corner{4, -1}, Cut{{{0.05, 0.63}}}, Corner{3, 0},
        Corner{3, 5}, Corner{4, 5}, Corner{4, 6}, Corner{0, 6}, Corner{0, 5}, Corner{1, 5},
        Corner{1, -3}, Cut{{{0.03, 0.75}, {0.39, 0.22}}}, Corner{2, -4}},
       {}},
      {'A',
       0.0,
       {Corner{10, -4}, Corner{10, -1}, Corner{6, -1}, Cut{{{0.04, 0.70}}}, Corner{5, 0},
        Corner{5, 5}, Cut{{{0.97, 0.37}}}, Corner{4, 6}, Corner{1, 6}, Cut{{{0.35, 0.77}}},
        Corner{0, 5}, Corner{0, 0}, Corner{2, 0}, Corner{2, 3}, Corner{3, 3}, Corner{3, -3},
        Cut{{{0.03, 0.77}, {0.41, 0.22}}}, Corner{4, -4}},
       {Corner{3, 4}, Corner{2, 4}, Corner{2, 5}, Corner{3, 5}}},
      {'V',
       -9.4,
       {Corner{5, 6}, Corner{3, 6}, Corner{2.5, 2}, Corner{2, 6}, Corner{0, 6}, Corner{1, 0},
        Corner{4, 0}},
       {}},
      {'D',
       0.0,
       {Corner{5, 1}, Corner{5, 5}, Cut{{{0.97, 0.27}, {0.62, 0.80}}}, Corner{4, 6}, Corner{0, 6},
        Corner{0, 0}, Corner{4, 0}, Cut{{{0.64, 0.24}}}},
       {Corner{3, 2}, Corner{2, 2}, Corner{2, 5}, Corner{3, 5}}},
  };
  for (const auto& d : drawings) {
    SCOPED_TRACE(std::string("capital ") + d.letter);
    const ExtrusionPiece& shape = Capital(d.letter);
    // Only the S takes the first-point exception.
    ExpectDrawnWithin(shape.outline, d.g, d.outline, d.letter == 'S');
    if (!d.counter.empty()) ExpectDrawnWithin(shape.holes.at(0), d.g, d.counter, false);
  }
}

TEST(DisplayCapitals, LoopsSimpleWoundAndWithoutStraightCorners) {
  for (const DisplayCapital& c : DisplayCapitals()) {
    SCOPED_TRACE(std::string("capital ") + c.letter);
    std::vector<const OutlineLoop*> loops{&c.shape.outline};
    for (const OutlineLoop& hole : c.shape.holes) loops.push_back(&hole);
    for (const OutlineLoop* loop : loops) {
      EXPECT_TRUE(IsSimple(*loop));
      for (size_t k = 0; k < loop->size(); ++k) {
        const PointTenths& a = (*loop)[k];
        const PointTenths& b = (*loop)[(k + 1) % loop->size()];
        const PointTenths& d = (*loop)[(k + 2) % loop->size()];
        // A zero Cross means the middle point lies on the line through its neighbours, or repeats
        // one of them; the message names that middle point.
        EXPECT_NE(Cross(a, b, d), 0) << "straight at point " << (k + 1) % loop->size();
      }
    }
    EXPECT_GT(TwiceSignedArea(c.shape.outline), 0);
    for (const OutlineLoop& hole : c.shape.holes) {
      EXPECT_LT(TwiceSignedArea(hole), 0);
      EXPECT_FALSE(LoopsTouch(hole, c.shape.outline));
    }
  }
}

}  // namespace
