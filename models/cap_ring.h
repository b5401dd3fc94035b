// The single loop a cap is cut from: a piece's outline with its holes bridged in. Each way
// of bridging lives in a file of its own and builds the ring from a piece whose loops have
// already been checked (outline counter-clockwise, holes clockwise).
#pragma once

#include <string>
#include <vector>

#include "models/extrusion.h"

struct RingEntry {
  int id;  // stable across cuts, for the ear list
  PointTenths at;
};
using Ring = std::vector<RingEntry>;

inline size_t Next(const Ring& ring, size_t i) { return (i + 1) % ring.size(); }
inline size_t Prev(const Ring& ring, size_t i) { return (i + ring.size() - 1) % ring.size(); }

std::string Describe(const PointTenths& p);

// The segment ring[r] - hole[h] crosses or touches no edge away from its own two ends and
// leaves both ends into the solid.
bool Sees(const Ring& ring, size_t r, const OutlineLoop& hole, size_t h,
          const std::vector<OutlineLoop>& otherHoles);

// The loop's points as ring entries, numbered on from `nextId`.
Ring RingOf(const OutlineLoop& loop, int& nextId);

// Appends the loop from its point `start` round to a second entry of that point, as new
// ring entries numbered on from `nextId`.
void AppendFrom(const OutlineLoop& loop, size_t start, int& nextId, Ring& out);

// Splices the hole in after ring point r: ring points 0..r, hole points from h round to h
// again, ring point r again, then the rest of the ring. Both ends of the bridge then stand
// twice in the ring.
void SpliceHole(Ring& ring, size_t r, const OutlineLoop& hole, size_t h, int& nextId);

// Joins one hole into the ring, given the holes still to be joined after it.
using JoinOneHole = std::string (*)(Ring& ring, const OutlineLoop& hole,
                                    const std::vector<OutlineLoop>& later, int& nextId);

enum class HoleOrder { kFirstToLast, kLastToFirst };

// The outline's ring with the piece's holes joined one at a time in the given order.
std::string JoinHolesInOrder(const ExtrusionPiece& piece, HoleOrder order, Ring& ring,
                             JoinOneHole join);

// The ring of a piece whose holes are joined by the nearest-hole-point rule.
std::string BridgeNearestHolePoint(const ExtrusionPiece& piece, Ring& ring);
// The ring of a piece whose holes are joined last first; it starts at the last bridge.
std::string BridgeLastHoleFirst(const ExtrusionPiece& piece, Ring& ring);

// The ring of a piece whose holes are written after the whole outline, each joined where
// the outline's first point first sees it; a second hole is joined to the first one.
std::string BridgeHoleAfterOutline(const ExtrusionPiece& piece, Ring& ring);

// The ring of a piece whose holes are joined by the first-clear-pair rule.
std::string BridgeFirstClearPair(const ExtrusionPiece& piece, Ring& ring);
