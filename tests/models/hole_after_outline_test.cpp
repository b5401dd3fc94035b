// The greetings cap rule on small fixtures: holes joined from the outline's first point and
// written after the outline, ears cut sharpest first, ties to the one listed last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh_checks.h"
#include "models/cap_ring.h"
#include "models/extrusion.h"

namespace {

// Front-cap writing (before, ear, after); CutCap hands back (before, after, ear).
using FrontTriangle = std::array<PointTenths, 3>;
FrontTriangle Front(const CapTriangle& t) { return {t[0], t[2], t[1]}; }

std::vector<PointTenths> RingPoints(const ExtrusionPiece& piece) {
  Ring ring;
  const std::string error = BridgeHoleAfterOutline(piece, ring);
  EXPECT_EQ(error, "");
  std::vector<PointTenths> points;
  for (const RingEntry& e : ring) points.push_back(e.at);
  return points;
}

const PointTenths o0{100, 0}, o1{100, 100}, o2{0, 100}, o3{0, 0};

// A square ring: the hole's first point is seen at once.
const ExtrusionPiece kSquareRing{{o0, o1, o2, o3}, {{{70, 30}, {30, 30}, {30, 70}, {70, 70}}}, {}};

// A slot up from the bottom edge hides the hole's first three points from the outline's
// first point; the fourth is seen past the slot's top.
const ExtrusionPiece kSlottedRing{{o0, o1, o2, o3, {70, 0}, {70, 40}, {72, 40}, {72, 0}},
                                  {{{60, 20}, {20, 20}, {20, 80}, {60, 80}}},
                                  {}};

// Two holes: the lower one reaches further right and is joined first; the outline's first
// point sees the upper one only at its fourth point, which sees the lower one only at its
// fourth.
const ExtrusionPiece kTwoHoles{
    {o0, o1, o2, o3},
    {{{60, 60}, {10, 60}, {10, 90}, {60, 90}}, {{80, 10}, {10, 10}, {10, 40}, {80, 40}}},
    {}};

TEST(HoleAfterOutline, RingsJoinWhereTheFirstPointSees) {
  const struct {
    const char* name;
    ExtrusionPiece piece;
    std::vector<PointTenths> ring;
  } cases[] = {
      {"no hole", {{o0, o1, o2, o3}, {}, {}}, {o0, o1, o2, o3}},
      {"square ring",
       kSquareRing,
       {o0, o1, o2, o3, o0, {70, 30}, {30, 30}, {30, 70}, {70, 70}, {70, 30}}},
      {"slotted ring",
       kSlottedRing,
       {o0,
        o1,
        o2,
        o3,
        {70, 0},
        {70, 40},
        {72, 40},
        {72, 0},
        o0,
        {60, 80},
        {60, 20},
        {20, 20},
        {20, 80},
        {60, 80}}},
      {"two holes",
       kTwoHoles,
       {o0,
        o1,
        o2,
        o3,
        o0,
        {80, 10},
        {10, 10},
        {10, 40},
        {80, 40},
        {60, 90},
        {60, 60},
        {10, 60},
        {10, 90},
        {60, 90},
        {80, 40},
        {80, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RingPoints(c.piece), c.ring);
  }
}

TEST(HoleAfterOutline, CapsCoverTheOutlineLessItsHolesInSharpestFirstOrder) {
  const PointTenths w0{200, 0}, w1{200, 100}, w2{0, 100}, w3{0, 0};
  const PointTenths t0{100, 0}, t1{100, 200}, t2{0, 200}, t3{0, 0};
  const struct {
    const char* name;
    ExtrusionPiece piece;
    int64_t twiceArea;
    std::vector<FrontTriangle> first;  // the cap's first triangles, (before, ear, after)
  } cases[] = {
      // All four corners are right angles; the last listed goes first.
      {"wider than tall", {{w0, w1, w2, w3}, {}, {}}, 2 * 20000, {{w2, w3, w0}, {w1, w2, w0}}},
      {"taller than wide", {{t0, t1, t2, t3}, {}, {}}, 2 * 20000, {{t2, t3, t0}, {t2, t0, t1}}},
      // The outline's first point stands twice with equal angles; its second entry, written
      // after the outline, is listed later and cut first. Splicing the hole in right after
      // the first point would list the entries the other way round.
      {"square ring", kSquareRing, 2 * (10000 - 1600), {{o3, o0, {70, 30}}}},
      {"slotted ring", kSlottedRing, 2 * (10000 - 80 - 2400), {}},
      {"two holes", kTwoHoles, 2 * (10000 - 2100 - 1500), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CapCut cut = CutCap(c.piece, kGreetingsRules);
    ASSERT_NO_FATAL_FAILURE(ExpectCapCovers(cut, c.piece, c.twiceArea));
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(Front(cut.triangles[i]), c.first[i]);
  }
  ExtrusionRules spliced = kGreetingsRules;
  spliced.bridge = BridgeRule::kNearestHolePoint;
  const CapCut other = CutCap(kSquareRing, spliced);
  ASSERT_EQ(other.error, "");
  EXPECT_EQ(Front(other.triangles[0]), (FrontTriangle{{{70, 30}, o0, o1}}));
}

TEST(HoleAfterOutline, UnjoinableHolesAreErrors) {
  // A hole outside the outline cannot be seen from inside it.
  const ExtrusionPiece outside{{o0, o1, o2, o3}, {{{260, 230}, {230, 230}, {230, 260}}}, {}};
  EXPECT_NE(CutCap(outside, kGreetingsRules).error, "");
  ExtrusionPiece three = kTwoHoles;
  three.holes.push_back({{40, 48}, {30, 48}, {30, 52}, {40, 52}});
  EXPECT_EQ(CutCap(three, kGreetingsRules).error, "a piece has more than two holes");
}

}  // namespace
