// The nine greetings blocks as outline groups, set in our own face by
// tools/greetings/make_greetings.py, with the counts and box the generator measured.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "models/extrusion.h"

struct GreetingsBlock {
  const char* text;
  int32_t left, baseline, zBack;  // tenths; the front stands 300 tenths before the back
  int edges, outlines, holes, triangles;
  struct {
    int32_t minX, maxX, minY, maxY;
  } box;
  std::vector<ExtrusionPiece> groups;  // reading order: a dot before its stem
};

inline constexpr int32_t kGreetingsDepth = 300;

// Blocks 1 to 9, in build order.
const std::array<GreetingsBlock, 9>& GreetingsBlocks();

// The block extruded from its back level to 30 units in front of it, as its list holds it.
ExtrusionResult GreetingsMesh(const GreetingsBlock& block);
