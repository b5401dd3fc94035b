// One generator for every extruded mesh of the show: flat loops in tenths, given a thickness
// between a back and a front level, become a walls block, a back-cap block and a front-cap
// block. The meshes differ in a handful of rules (how the walls are ordered, how a hole is
// bridged to its outline, which of two equal ears goes first, and caps stored with the data
// instead of being cut); those are parameters here, never copies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "models/mesh_types.h"

struct PointTenths {
  int32_t x, y;
  bool operator==(const PointTenths& o) const { return x == o.x && y == o.y; }
  bool operator!=(const PointTenths& o) const { return !(*this == o); }
};

// A closed polygon of distinct points; its walls start at the first point.
using OutlineLoop = std::vector<PointTenths>;

// A cap triangle given with the data, as indices into the piece's points (the outline's
// first, then each hole's in order), in back-cap corner order.
struct StoredCapTriangle {
  int a, b, c;
};

struct ExtrusionPiece {
  OutlineLoop outline;                       // counter-clockwise seen from +z
  std::vector<OutlineLoop> holes;            // each clockwise seen from +z
  std::vector<StoredCapTriangle> storedCap;  // when not empty, used instead of cutting
};

// Calls `change` on every point of the piece: the outline's, then each hole's in order.
template <typename Change>
void ForEachPoint(ExtrusionPiece& piece, Change change) {
  for (PointTenths& p : piece.outline) change(p);
  for (OutlineLoop& hole : piece.holes) {
    for (PointTenths& p : hole) change(p);
  }
}

// The piece moved `dx` tenths along x; a stored cap names points, so it moves with them.
inline ExtrusionPiece Moved(ExtrusionPiece piece, int32_t dx) {
  ForEachPoint(piece, [dx](PointTenths& p) { p.x += dx; });
  return piece;
}

enum class WallOrder {
  kPieceByPiece,  // each outline followed at once by its holes
  kHolesFirst,    // every hole of every piece, then every outline
};

enum class BridgeRule {
  // The hole point nearest the loop's first point, joined to the first loop point (walking
  // from the first) that sees it; the hole is spliced in right after that loop point.
  kNearestHolePoint,
  // Holes joined last first. For each, the first pair (walking the loop built so far from
  // its first point, and for each of its points the hole from the hole's first) that sees
  // across; the joined loop starts at the hole's end of the bridge, runs round the hole,
  // crosses and runs round the loop so far.
  kLastHoleFirst,
  // The hole point the loop's first point sees first, walking the hole from its first
  // point; the hole is written after the whole loop, from a second entry of the loop's first
  // point. Of two holes the one reaching further right is joined so; the other is joined at
  // its first point the loop's first point sees, to the first point of the joined hole that
  // sees that point back.
  kHoleAfterOutline,
  // The first outline point (walking from the first) and, for it, the first hole point
  // (walking from the hole's first) whose bridge runs through the solid, meets no edge and
  // passes no other point closer than a tenth; the hole is spliced in right after it.
  kFirstClearPair,
};

enum class EarChoice {
  // Smallest angle; of equal ones the first met scanning forward from the loop's first
  // point, and after a cut from the point just before the ear that was cut.
  kFirstFromScanStart,
  // Smallest angle; of equal ones the one standing last in the ear list, which starts in
  // loop order and, after each cut, re-lists the two neighbours (after, then before) at
  // its end when they are ears.
  kLastInEarList,
};

struct ExtrusionRules {
  WallOrder walls;
  BridgeRule bridge;
  EarChoice choice;
};

// The text lines of the scroller and the intro core.
inline constexpr ExtrusionRules kScrollerRules{
    WallOrder::kPieceByPiece, BridgeRule::kNearestHolePoint, EarChoice::kFirstFromScanStart};
// The scroller's second text line: every counter's walls before any outline's.
inline constexpr ExtrusionRules kScrollLine2Rules{
    WallOrder::kHolesFirst, BridgeRule::kNearestHolePoint, EarChoice::kFirstFromScanStart};

// The 45 glyphs of the slanted block typeface, and the letters the scroller takes from them.
inline constexpr ExtrusionRules kGlyphRules{WallOrder::kPieceByPiece, BridgeRule::kLastHoleFirst,
                                            EarChoice::kLastInEarList};

// The greetings blocks of the fifth part.
inline constexpr ExtrusionRules kGreetingsRules{
    WallOrder::kPieceByPiece, BridgeRule::kHoleAfterOutline, EarChoice::kLastInEarList};

// The credits text lines.
inline constexpr ExtrusionRules kCreditsRules{WallOrder::kPieceByPiece, BridgeRule::kFirstClearPair,
                                              EarChoice::kFirstFromScanStart};

// One cap triangle of a piece in back-cap order: (point before the ear, point after, ear).
using CapTriangle = std::array<PointTenths, 3>;

struct CapCut {
  std::vector<CapTriangle> triangles;
  std::string error;  // empty when the cut succeeded
};

// The cap triangles of one piece: its stored ones, or its loop (bridged to its holes) cut
// into ears. A piece that cannot be cut gives an error, never an endless search; so does a
// stored cap that cannot fill its piece (a wrong count, or areas that do not add up).
CapCut CutCap(const ExtrusionPiece& piece, const ExtrusionRules& rules);

struct ExtrudedMesh {
  TriangleMesh walls, backCap, frontCap;
  // The list's order: walls, then back cap, then front cap.
  TriangleMesh Sequence() const;
};

struct ExtrusionResult {
  ExtrudedMesh mesh;
  std::string error;  // empty when every piece was built
  bool ok() const { return error.empty(); }
};

// The result of a mesh whose pieces could not even be laid out.
inline ExtrusionResult FailedExtrusion(std::string error) { return {{}, std::move(error)}; }

// Back-cap triangles have corners (before, after, ear); front-cap triangle i is back triangle
// i at the front level with its last two corners exchanged. Every triangle's normal comes
// from its own corners, so a stored cap triangle wound the other way faces the other way.
ExtrusionResult Extrude(const std::vector<ExtrusionPiece>& pieces, int32_t zBack, int32_t zFront,
                        const ExtrusionRules& rules);
