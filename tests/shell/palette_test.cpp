// The levels a palette gets for the channels of a colour-index pixel format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/demo_window.h"

namespace {

// Sizes the block for `entries` palette entries after the LOGPALETTE header, lets
// FillPaletteEntries write into it and copies just those entries out, so each test reads a plain
// vector indexed by pixel value.
std::vector<PALETTEENTRY> Fill(const PIXELFORMATDESCRIPTOR& format, int entries) {
  std::vector<unsigned char> block(sizeof(LOGPALETTE) + entries * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(block.data());
  FillPaletteEntries(format, palette, entries);
  return std::vector<PALETTEENTRY>(palette->palPalEntry, palette->palPalEntry + entries);
}

TEST(PaletteLevels, ThreeThreeTwoFormatTruncatesEachLevel) {
  PIXELFORMATDESCRIPTOR format{};
  format.cColorBits = 8;
  format.cRedBits = 3, format.cRedShift = 0;
  format.cGreenBits = 3, format.cGreenShift = 3;
  format.cBlueBits = 2, format.cBlueShift = 6;
  std::vector<PALETTEENTRY> entries = Fill(format, 256);
  // Each level is the channel's value times 255 over its largest value, truncated: 3 * 255 / 7 =
  // 109.28 gives 109. Index 75 takes red from 75 & 7 = 3 (109), green from (75 >> 3) & 7 = 1 (36)
  // and blue from (75 >> 6) & 3 = 1 (85).
  const int threeBit[] = {0, 36, 72, 109, 145, 182, 218, 255};  // 255 / 7 truncated
  const int twoBit[] = {0, 85, 170, 255};
  for (int i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].peRed, threeBit[i & 7]);
    EXPECT_EQ(entries[i].peGreen, threeBit[(i >> 3) & 7]);
    EXPECT_EQ(entries[i].peBlue, twoBit[(i >> 6) & 3]);
    EXPECT_EQ(entries[i].peFlags, 0);
  }
}

TEST(PaletteLevels, ChannelWithoutBitsStaysAtZero) {
  PIXELFORMATDESCRIPTOR format{};
  format.cColorBits = 4;
  format.cRedBits = 2, format.cRedShift = 0;
  format.cGreenBits = 2, format.cGreenShift = 2;
  format.cBlueBits = 0, format.cBlueShift = 0;
  // With no blue bits every entry's blue stays 0, whatever shift is given.
  for (const PALETTEENTRY& entry : Fill(format, 16)) EXPECT_EQ(entry.peBlue, 0);
}

}  // namespace
