// Pixels of the prop room's lit walls and the slots through them, for the tests that draw the
// room: a wall takes the light, a slot shows the black behind the room.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// A window pixel, bottom row first, and whether the wall shows there rather than the slot.
struct WallSample {
  int x, y;
  bool wall;
};

// In RGB bytes `width` pixels to a row: every channel of a wall pixel is brighter than
// `litAbove`, and every channel of a slot pixel is 0. How bright a lit wall comes out depends
// on how far away it stands and how it faces the light, so each view sets its own bound.
inline void ExpectWallsAndSlots(const std::vector<unsigned char>& pixels, int width,
                                const std::vector<WallSample>& samples, int litAbove) {
  for (const WallSample& sample : samples) {
    SCOPED_TRACE("pixel " + std::to_string(sample.x) + ", " + std::to_string(sample.y));
    const unsigned char* rgb = &pixels[3 * static_cast<size_t>(sample.y * width + sample.x)];
    for (int channel = 0; channel < 3; ++channel) {
      if (sample.wall) {
        EXPECT_GT(rgb[channel], litAbove);
      } else {
        EXPECT_EQ(rgb[channel], 0);
      }
    }
  }
}
