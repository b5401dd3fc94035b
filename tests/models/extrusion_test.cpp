#include "models/extrusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "mesh_checks.h"
#include "models/cap_ring.h"
#include "models/glyph_outlines.h"
#include "models/normal_rule.h"

namespace {

MeshTriangle Tri(Vec3Tenths n, Vec3Tenths a, Vec3Tenths b, Vec3Tenths c) { return {n, {a, b, c}}; }

void ExpectTriangles(const TriangleMesh& actual, const TriangleMesh& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("triangle " + std::to_string(i + 1));
    EXPECT_EQ(actual[i].normal, expected[i].normal);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(actual[i].corners[c], expected[i].corners[c]);
  }
}

TEST(NormalRule, WorkedRows) {
  struct Row {
    Vec3Tenths p0, p1, p2, normal;
  };
  const Row rows[] = {
      // The wall of an edge from (-56.7, 19.1) to (-58.4, 18.7), kept at length 1.0198.
      {{-567, 191, -49}, {-584, 187, -49}, {-584, 187, 79}, {-2, 10, 0}},
      // Three corners on one line.
      {{0, 0, 0}, {10, 10, 10}, {25, 25, 25}, {0, 0, 0}},
      // An edge gaining 0.4 in y over 9.9 in x has a unit x component of about -0.04:
      // it rounds to +0, never to -0.
      {{0, 0, 0}, {99, 4, 0}, {99, 4, 10}, {0, -10, 0}},
      // The comma's slanted right side: rounded, not normalised again.
      {{126, -79, 0}, {209, 79, 0}, {209, 79, 10}, {9, -5, 0}},
      // A quad's normal comes from its first three corners alone.
      {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 10}},
  };
  for (const Row& row : rows) {
    const Vec3Tenths n = NormalRule(row.p0, row.p1, row.p2);
    EXPECT_EQ(n, row.normal) << n.x << ", " << n.y << ", " << n.z;
  }
  const Vec3Tenths slight = NormalRule({0, 0, 0}, {99, 4, 0}, {99, 4, 10});
  EXPECT_FALSE(std::signbit(static_cast<float>(slight.x) / 10.0f));
}

// The comma of the scroller's first line, in its own frame.
const std::vector<ExtrusionPiece> kComma{{{{19, 79}, {0, -79}, {126, -79}, {209, 79}}, {}, {}}};

TEST(Extrude, CommaGivesItsWallsAndCaps) {
  const ExtrusionResult r = Extrude(kComma, -150, 150, kScrollerRules);
  ASSERT_TRUE(r.ok()) << r.error;
  const Vec3Tenths v1b{19, 79, -150}, v2b{0, -79, -150}, v3b{126, -79, -150}, v4b{209, 79, -150};
  const Vec3Tenths v1f{19, 79, 150}, v2f{0, -79, 150}, v3f{126, -79, 150}, v4f{209, 79, 150};
  ExpectTriangles(r.mesh.walls, {Tri({-10, 1, 0}, v1b, v2b, v2f), Tri({-10, 1, 0}, v2f, v1f, v1b),
                                 Tri({0, -10, 0}, v2b, v3b, v3f), Tri({0, -10, 0}, v3f, v2f, v2b),
                                 Tri({9, -5, 0}, v3b, v4b, v4f), Tri({9, -5, 0}, v4f, v3f, v3b),
                                 Tri({0, 10, 0}, v4b, v1b, v1f), Tri({0, 10, 0}, v1f, v4f, v4b)});
  // The top right corner (62.3 degrees) is cut first.
  ExpectTriangles(r.mesh.backCap,
                  {Tri({0, 0, -10}, v3b, v1b, v4b), Tri({0, 0, -10}, v3b, v2b, v1b)});
  ExpectTriangles(r.mesh.frontCap,
                  {Tri({0, 0, 10}, v3f, v4f, v1f), Tri({0, 0, 10}, v3f, v1f, v2f)});
  EXPECT_EQ(r.mesh.Sequence().size(), 12u);
}

TEST(Extrude, GlyphLGivesItsWholeList) {
  // Its two acute corners tie; listing ears in loop order and taking the later of equals
  // cuts (-17.1, 0) first, the order the glyph's table holds.
  const ExtrusionResult r =
      Extrude({{{{18, 0}, {171, 473}, {-18, 473}, {-171, 0}}, {}, {}}}, -100, 100, kGlyphRules);
  ASSERT_TRUE(r.ok()) << r.error;
  const Vec3Tenths a{18, 0, -100}, b{171, 473, -100}, c{-18, 473, -100}, d{-171, 0, -100};
  const Vec3Tenths A{18, 0, 100}, B{171, 473, 100}, C{-18, 473, 100}, D{-171, 0, 100};
  ExpectTriangles(r.mesh.Sequence(),
                  {Tri({10, -3, 0}, a, b, B), Tri({10, -3, 0}, B, A, a), Tri({0, 10, 0}, b, c, C),
                   Tri({0, 10, 0}, C, B, b), Tri({-10, 3, 0}, c, d, D), Tri({-10, 3, 0}, D, C, c),
                   Tri({0, -10, 0}, d, a, A), Tri({0, -10, 0}, A, D, d), Tri({0, 0, -10}, c, a, d),
                   Tri({0, 0, -10}, c, b, a), Tri({0, 0, 10}, C, D, A), Tri({0, 0, 10}, C, A, B)});
}

TEST(Extrude, TiedEarsUnderTheScrollerRuleGoFromTheScanStart) {
  // The same tie, scanned forward from the first point: (17.1, 47.3) is met first.
  const CapCut cut = CutCap({{{18, 0}, {171, 473}, {-18, 473}, {-171, 0}}, {}, {}}, kScrollerRules);
  ASSERT_TRUE(cut.error.empty()) << cut.error;
  ASSERT_EQ(cut.triangles.size(), 2u);
  EXPECT_EQ(cut.triangles[0][2], (PointTenths{171, 473}));
}

// A ring: an outline with one hole, where the bridge must not start at the first point
// because the hole's nearest point is hidden from it behind a notch.
ExtrusionPiece NotchedRing() {
  return {{{0, 0}, {100, 0}, {100, 100}, {60, 100}, {60, 50}, {40, 50}, {40, 100}, {0, 100}},
          {{{20, 20}, {20, 40}, {80, 40}, {80, 20}}},
          {}};
}

TEST(Extrude, CapCoversOutlineLessHoles) {
  const struct {
    const char* name;
    ExtrusionPiece piece;
    int64_t twiceArea;
  } cases[] = {
      {"comma", kComma[0], (190 + 126) * 158},
      {"notched ring", NotchedRing(), 2 * (10000 - 1000 - 1200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ExpectCapCovers(CutCap(c.piece, kScrollerRules), c.piece, c.twiceArea));
  }
}

TEST(Extrude, BlocksAreClosedAndFrontMirrorsBack) {
  const ExtrusionResult r = Extrude({NotchedRing(), kComma[0]}, -49, 79, kScrollerRules);
  ASSERT_TRUE(r.ok()) << r.error;
  const ExtrudedMesh& m = r.mesh;
  EXPECT_EQ(m.walls.size(), 2u * (8 + 4 + 4));
  EXPECT_EQ(m.backCap.size(), (8 + 4) + (4 - 2u));
  EXPECT_TRUE(IsClosed(m.Sequence()));
  ExpectWallPairs(m.walls);
  for (size_t i = 0; i < m.walls.size(); i += 2) {
    const MeshTriangle &t1 = m.walls[i], &t2 = m.walls[i + 1];
    // (a back, b back, b front), then (b front, a front, a back).
    EXPECT_EQ(t2.corners[0], t1.corners[2]);
    EXPECT_EQ(t2.corners[2], t1.corners[0]);
    EXPECT_EQ(t2.corners[1], (Vec3Tenths{t1.corners[0].x, t1.corners[0].y, 79}));
  }
  ExpectFrontMirrorsBack(m, 79);
}

TEST(Extrude, BridgeJoinsTheFirstOutlinePointThatSeesTheNearestHolePoint) {
  // The hole point nearest (0, 0) is (20, 20), and (0, 0) sees it.
  const CapCut cut = CutCap(NotchedRing(), kScrollerRules);
  ASSERT_TRUE(cut.error.empty());
  bool bridged = false;
  for (const CapTriangle& t : cut.triangles) {
    for (int i = 0; i < 3; ++i) {
      bridged |= t[i] == PointTenths{0, 0} && t[(i + 1) % 3] == PointTenths{20, 20};
    }
  }
  EXPECT_TRUE(bridged);
}

bool Bridged(const Ring& ring, PointTenths p, PointTenths q) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const PointTenths a = ring[i].at, b = ring[Next(ring, i)].at;
    if ((a == p && b == q) || (a == q && b == p)) return true;
  }
  return false;
}

TEST(Extrude, LastHoleFirstBridgesWalkTheLoopThenTheHoleFromTheirStarts) {
  const struct {
    char glyph;
    std::vector<std::pair<PointTenths, PointTenths>> bridges;  // in joining order
    std::pair<PointTenths, PointTenths> nearestHolePointBridge;
  } cases[] = {
      // The lower counter is joined first; the upper one then from the lower's far corner.
      {'8', {{{185, 79}, {21, 158}}, {{-73, 158}, {-22, 315}}}, {{185, 79}, {72, 315}}},
      {'9', {{{197, 79}, {109, 394}}}, {{197, 79}, {83, 315}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("glyph '") + c.glyph + "'");
    const ExtrusionPiece& piece = GlyphAt(GlyphPosition(c.glyph)).pieces[0];
    Ring ring;
    ASSERT_EQ(BridgeLastHoleFirst(piece, ring), "");
    EXPECT_EQ(ring.size(), BridgedLoopSize(piece));
    for (const auto& [loopEnd, holeEnd] : c.bridges) EXPECT_TRUE(Bridged(ring, loopEnd, holeEnd));
    // The ring runs round the last-joined hole from its bridge end, crosses, and ends back
    // at the loop's bridge end.
    const auto& [loopEnd, holeEnd] = c.bridges.back();
    const size_t holeSize = piece.holes[0].size();
    EXPECT_EQ(ring[0].at, holeEnd);
    EXPECT_EQ(ring[holeSize].at, holeEnd);
    EXPECT_EQ(ring[holeSize + 1].at, loopEnd);
    EXPECT_EQ(ring.back().at, loopEnd);

    Ring nearest;
    ASSERT_EQ(BridgeNearestHolePoint(piece, nearest), "");
    EXPECT_FALSE(Bridged(nearest, loopEnd, holeEnd));
    EXPECT_TRUE(Bridged(nearest, c.nearestHolePointBridge.first, c.nearestHolePointBridge.second));
  }
}

TEST(Extrude, HolesFirstOrderPutsEveryHoleWallBeforeTheOutlines) {
  const ExtrusionRules rules{WallOrder::kHolesFirst, BridgeRule::kNearestHolePoint,
                             EarChoice::kFirstFromScanStart};
  const ExtrusionResult r = Extrude({kComma[0], NotchedRing()}, -150, 150, rules);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.mesh.walls[0].corners[0], (Vec3Tenths{20, 20, -150}));
  EXPECT_EQ(r.mesh.walls[8].corners[0], (Vec3Tenths{19, 79, -150}));
  // The caps keep the pieces' order.
  EXPECT_EQ(r.mesh.backCap[0].corners[2], (Vec3Tenths{209, 79, -150}));
}

TEST(Extrude, StoredCapReplacesTheCutOne) {
  ExtrusionPiece comma = kComma[0];
  comma.storedCap = {{0, 2, 1}, {0, 3, 2}};
  const CapCut cut = CutCap(comma, kScrollerRules);
  ASSERT_TRUE(cut.error.empty());
  EXPECT_EQ(cut.triangles[0], (CapTriangle{{{19, 79}, {126, -79}, {0, -79}}}));
  comma.storedCap = {{0, 2, 4}};
  EXPECT_FALSE(CutCap(comma, kScrollerRules).error.empty());
}

TEST(Extrude, BadLoopsAreReportedNotLoopedOn) {
  const struct {
    const char* name;
    ExtrusionPiece piece;
  } cases[] = {
      {"clockwise outline", {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}, {}}},
      {"counter-clockwise hole",
       {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{20, 20}, {40, 20}, {40, 40}}}, {}}},
      {"hole outside its outline",
       {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{200, 20}, {200, 40}, {240, 40}}}, {}}},
      // Crosses itself so that every left turn's triangle holds another point.
      {"loop without an ear", {{{10, 0}, {0, 0}, {30, 30}, {10, 10}, {40, 40}, {10, 40}}, {}, {}}},
  };
  for (const auto& c : cases) {
    for (const ExtrusionRules& rules : {kScrollerRules, kGlyphRules}) {
      SCOPED_TRACE(std::string(c.name) + (rules.bridge == BridgeRule::kLastHoleFirst
                                              ? ", last hole first"
                                              : ", nearest hole point"));
      const ExtrusionResult r = Extrude({c.piece}, -10, 10, rules);
      EXPECT_FALSE(r.ok());
    }
  }
  EXPECT_FALSE(Extrude(kComma, 10, 10, kScrollerRules).ok());
}

TEST(Extrude, StoredTriangleWoundTheOtherWayFacesTheOtherWay) {
  // A square whose left side dents in by a tenth at (0.1, 5.0); the last stored triangle
  // is the sliver along that side, counter-clockwise seen from +z.
  const ExtrusionPiece dented{
      {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {1, 50}}, {}, {{0, 2, 1}, {0, 3, 2}, {3, 0, 4}}};
  const ExtrusionResult r = Extrude({dented}, -10, 10, kScrollerRules);
  ASSERT_TRUE(r.ok()) << r.error;
  ExpectTriangles(r.mesh.backCap, {Tri({0, 0, -10}, {0, 0, -10}, {100, 100, -10}, {100, 0, -10}),
                                   Tri({0, 0, -10}, {0, 0, -10}, {0, 100, -10}, {100, 100, -10}),
                                   Tri({0, 0, 10}, {0, 100, -10}, {0, 0, -10}, {1, 50, -10})});
  ExpectTriangles(r.mesh.frontCap, {Tri({0, 0, 10}, {0, 0, 10}, {100, 0, 10}, {100, 100, 10}),
                                    Tri({0, 0, 10}, {0, 0, 10}, {100, 100, 10}, {0, 100, 10}),
                                    Tri({0, 0, -10}, {0, 100, 10}, {1, 50, 10}, {0, 0, 10})});
}

TEST(Extrude, StoredCapThatCannotFillItsPieceIsRefused) {
  const struct {
    const char* name;
    std::vector<StoredCapTriangle> cap;
  } cases[] = {
      {"one triangle short", {{0, 2, 1}}},
      {"one triangle too many", {{0, 2, 1}, {0, 3, 2}, {0, 3, 2}}},
      {"a triangle twice, the other missing", {{0, 2, 1}, {0, 2, 1}}},
      {"a triangle wound the other way", {{0, 2, 1}, {0, 2, 3}}},
      {"a point the piece does not have", {{0, 2, 1}, {0, 3, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExtrusionPiece comma = kComma[0];
    comma.storedCap = c.cap;
    const CapCut cut = CutCap(comma, kScrollerRules);
    EXPECT_FALSE(cut.error.empty());
    EXPECT_TRUE(cut.triangles.empty());
    EXPECT_FALSE(Extrude({comma}, -10, 10, kScrollerRules).ok());
  }
}

// A square with a triangular hole whose second point lies 0.07 from the bridge from the
// square's first point to the hole's first point.
ExtrusionPiece NearMissHole() {
  return {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{60, 60}, {30, 31}, {30, 80}}}, {}};
}

TEST(Extrude, FirstClearPairSkipsABridgePassingTooCloseToAPoint) {
  Ring ring;
  ASSERT_EQ(BridgeFirstClearPair(NearMissHole(), ring), "");
  const PointTenths expected[] = {{0, 0}, {30, 31}, {30, 80},   {60, 60}, {30, 31},
                                  {0, 0}, {100, 0}, {100, 100}, {0, 100}};
  ASSERT_EQ(ring.size(), std::size(expected));
  for (size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(ring[i].at, expected[i]) << i;

  const CapCut cut = CutCap(NearMissHole(), kCreditsRules);
  ASSERT_TRUE(cut.error.empty()) << cut.error;
  EXPECT_EQ(cut.triangles.size(), 4u + 3u + 2u - 2u);
  for (const CapTriangle& t : cut.triangles) EXPECT_GT(TwiceBackCapArea(t), 0);
}

}  // namespace
