// Every picture under Data/ is a file the show can use as it stands: a 24-bit uncompressed
// bottom-up BMP with a bare 40-byte header, power-of-two sides and a plain frame.
#include <dirent.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bmp_fixture.h"

namespace {

// The exact set of names Data/ must hold, compared case-sensitively, so "Lyrics1.bmp" with its
// capital L must keep that spelling and no extra file may sit beside these.
const std::set<std::string> kPictures = {
    "title.bmp",   "Lyrics1.bmp",  "lyrics2.bmp",  "lyrics3.bmp", "lyrics4.bmp",
    "lyrics5.bmp", "credits1.bmp", "credits2.bmp", "greet1.bmp",  "greet2.bmp",
    "greet3.bmp",  "greet4.bmp",   "greet5.bmp",   "bcn01.bmp"};

// Lists Data/ relative to the working directory, skipping names that start with a dot (".", ".."
// and hidden files); if the folder cannot be opened the set comes back empty, so the exact-match
// test fails and the format test checks nothing.
std::set<std::string> DataFiles() {
  std::set<std::string> names;
  if (DIR* dir = opendir("Data")) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') names.insert(entry->d_name);
    }
    closedir(dir);
  }
  return names;
}

// Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, 96 & 95 is 64;
// the side > 0 test rejects 0, since 0 & -1 is also 0.
bool PowerOfTwo(int32_t side) { return side > 0 && (side & (side - 1)) == 0; }

TEST(DataAssetsTest, HoldsExactlyTheShowsPictures) { EXPECT_EQ(DataFiles(), kPictures); }

TEST(DataAssetsTest, EveryPictureHasTheShowsFormat) {
  for (const std::string& name : DataFiles()) {
    const std::vector<unsigned char> file = ReadWholeBytes("Data/" + name);
    // 54 bytes is the 14-byte file header plus the 40-byte info header, checked before any field
    // below is read.
    ASSERT_GE(file.size(), 54u) << name;
    const unsigned char* info = file.data() + 14;
    const int32_t width = static_cast<int32_t>(ReadLe32(info, 4));
    const int32_t height = static_cast<int32_t>(ReadLe32(info, 8));
    EXPECT_EQ(ReadLe16(file.data(), 0), 0x4D42) << name;
    EXPECT_EQ(ReadLe32(file.data(), 10), 54u) << name;
    EXPECT_EQ(ReadLe32(info, 0), 40u) << name;
    EXPECT_EQ(ReadLe16(info, 14), 24) << name;
    EXPECT_EQ(ReadLe32(info, 16), unsigned(BI_RGB)) << name;
    // Info offset 32 is biClrUsed; with bfOffBits at 54 this means no colour table or masks sit
    // between the header and the pixels.
    EXPECT_EQ(ReadLe32(info, 32), 0u) << name;
    EXPECT_TRUE(PowerOfTwo(width) && width <= 256) << name << " width " << width;
    EXPECT_TRUE(PowerOfTwo(height) && height <= 256) << name << " height " << height;
    const int64_t stride = Rgb24Stride(width);
    // The size must match exactly, with no trailing bytes: a 256 x 128 picture has stride 768, so
    // 54 + 768 * 128 = 98358 bytes.
    ASSERT_EQ(int64_t(file.size()), 54 + stride * height) << name;
    EXPECT_EQ(ReadLe32(file.data(), 2), file.size()) << name;

    // The cube's side faces stretch the outermost texels: the outer four rings are one colour.
    const unsigned char* pixels = file.data() + 54;
    const unsigned char* corner = pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Only pixels within four of an edge are compared with the first stored pixel; a side of 8
        // or less skips nothing, so such a picture must be one colour throughout.
        if (x >= 4 && x < width - 4 && y >= 4 && y < height - 4) continue;
        const unsigned char* pixel = pixels + y * stride + 3 * x;
        ASSERT_TRUE(pixel[0] == corner[0] && pixel[1] == corner[1] && pixel[2] == corner[2])
            << name << " frame pixel " << x << "," << y;
      }
    }
  }
}

TEST(DataAssetsTest, TheStretchedCubesPictureIsTwiceAsWideAsHigh) {
  const std::vector<unsigned char> file = ReadWholeBytes("Data/lyrics4.bmp");
  ASSERT_GE(file.size(), 54u);
  // File offsets 18 and 22 are biWidth and biHeight (14 + 4 and 14 + 8).
  EXPECT_EQ(ReadLe32(file.data(), 18), 256u);
  EXPECT_EQ(ReadLe32(file.data(), 22), 128u);
}

}  // namespace
