// A picture may stray from Data/'s only as another cairo, pixman or FreeType rasterises an
// anti-aliased edge: a few levels, on the edge, in a few pixels, and no more than a few side by
// side moving the same way, as a changed colour moves them. Each case alters a narrow picture with
// one soft edge down it in one way and asks whether the comparison lets it pass.
#include "picture_comparison.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/images/bmp_fixture.h"

namespace {

// Tall enough that the shares of pixels the comparison allows, one in 100 differing and one in
// 1000 in groups side by side, hold more than a pixel: 120 and 12.
constexpr int kWidth = 12;
constexpr int kHeight = 1000;
constexpr int kEdgeColumn = 5;  // between the dark columns left of it and the light ones right
constexpr int64_t kPixelsOffset = 54;

// Grey columns, dark then light, with one column halfway between them where an edge crosses it.
std::vector<unsigned char> SoftEdgePicture() {
  BmpRecipe recipe;
  recipe.width = kWidth;
  recipe.height = kHeight;
  std::vector<unsigned char> bytes = MakeBmp(recipe);
  for (int row = 0; row < kHeight; ++row)
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char level = x < kEdgeColumn ? 20 : x == kEdgeColumn ? 120 : 220;
      for (int channel = 0; channel < 3; ++channel)
        bytes[kPixelsOffset + row * Rgb24Stride(kWidth) + 3 * x + channel] = level;
    }
  return bytes;
}

struct Alteration {
  const char* name;
  int column;
  // The rows of that column from the first, one character each, laid down `repeats` times: '+'
  // adds `levels` to the pixel's green, '-' takes them away, '.' leaves it.
  const char* rows;
  int repeats;
  int levels;
  int headerByte;  // a byte of the header raised by one too, or -1
  bool passes;
  // Columns by which every other row's pixel lies right of `column`. At 1 each pixel touches the
  // next at a corner only, as along a slanting line, and all stay on the edge.
  int zigzag = 0;
};

void PrintTo(const Alteration& row, std::ostream* out) { *out << row.name; }

const Alteration kAlterations[] = {
    {"AFewLevelsOnTheEdge", kEdgeColumn, "+", 1, 6, -1, true},
    {"FarOffOnTheEdge", kEdgeColumn, "+", 1, 40, -1, false},
    {"AFewLevelsOnFlatGround", 1, "+", 1, 6, -1, false},
    {"AFewLevelsEitherWayAllAlongTheEdge", kEdgeColumn, "+-", kHeight / 2, 6, -1, false},
    // Debian 13's libraries make Data/'s edges mostly lighter, here and there.
    {"AFewLevelsOneWayHereAndThere", kEdgeColumn, "+.", 100, 6, -1, true},
    {"AFewLevelsOneWayInFourPixelsSideBySide", kEdgeColumn, "++++", 1, 6, -1, true},
    // Lighter and darker in turn is no colour that changed, however long the run.
    {"AFewLevelsEachWayInTurnInSixteenPixelsSideBySide", kEdgeColumn, "+-", 8, 6, -1, true},
    // A line or a letter that changed colour.
    {"TenLevelsOneWayInElevenPixelsSideBySide", kEdgeColumn, "+++++++++++", 1, 10, -1, false},
    {"TenLevelsOneWayInElevenPixelsCornerToCorner", kEdgeColumn, "+", 11, 10, -1, false, 1},
    // Many dots that changed colour, each too small to tell alone.
    {"TenLevelsOneWayInManyGroupsOfFour", kEdgeColumn, "++++.", 10, 10, -1, false},
    {"AHeaderByte", 0, "", 0, 0, 38, false},
};

class PictureComparisonTest : public testing::TestWithParam<Alteration> {};

TEST_P(PictureComparisonTest, LetsPassOnlyAFewLevelsInAFewPixelsOnAnEdge) {
  const Alteration& row = GetParam();
  const std::vector<unsigned char> committed = SoftEdgePicture();
  std::vector<unsigned char> made = committed;
  const int rowsInPattern = static_cast<int>(std::strlen(row.rows));
  for (int r = 0; r < rowsInPattern * row.repeats; ++r) {
    const int x = row.column + (r % 2) * row.zigzag;
    unsigned char& green = made[kPixelsOffset + r * Rgb24Stride(kWidth) + 3 * x + 1];
    const char change = row.rows[r % rowsInPattern];
    if (change == '+') green += row.levels;
    if (change == '-') green -= row.levels;
  }
  if (row.headerByte >= 0) ++made[row.headerByte];
  const std::string strays = HowPictureStrays(std::string(made.begin(), made.end()),
                                              std::string(committed.begin(), committed.end()));
  EXPECT_EQ(strays.empty(), row.passes) << strays;
}

INSTANTIATE_TEST_SUITE_P(SoftEdge, PictureComparisonTest, testing::ValuesIn(kAlterations),
                         [](const testing::TestParamInfo<Alteration>& info) {
                           return info.param.name;
                         });

}  // namespace
