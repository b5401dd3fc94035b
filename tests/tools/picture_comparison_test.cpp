// A picture may stray from Data/'s only as another cairo, pixman or FreeType rasterises an
// anti-aliased edge: a few levels, on the edge, in a few pixels. Each case alters a small picture
// with one soft edge in one way and asks whether the comparison lets it pass.
#include "picture_comparison.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/images/bmp_fixture.h"

namespace {

constexpr int kSide = 12;
constexpr int kEdgeColumn = 5;  // between the dark columns left of it and the light ones right
constexpr int64_t kPixelsOffset = 54;

// Grey columns, dark then light, with one column halfway between them where an edge crosses it.
std::vector<unsigned char> SoftEdgePicture() {
  BmpRecipe recipe;
  recipe.width = kSide;
  recipe.height = kSide;
  std::vector<unsigned char> bytes = MakeBmp(recipe);
  for (int row = 0; row < kSide; ++row)
    for (int x = 0; x < kSide; ++x) {
      const unsigned char level = x < kEdgeColumn ? 20 : x == kEdgeColumn ? 120 : 220;
      for (int channel = 0; channel < 3; ++channel)
        bytes[kPixelsOffset + row * Rgb24Stride(kSide) + 3 * x + channel] = level;
    }
  return bytes;
}

struct Alteration {
  const char* name;
  int column;  // the pixels raised: rows firstRow on, rowCount of them, in this column
  int firstRow;
  int rowCount;
  int levels;      // added to their green
  int headerByte;  // a byte of the header raised by one too, or -1
  bool passes;
};

void PrintTo(const Alteration& row, std::ostream* out) { *out << row.name; }

const Alteration kAlterations[] = {
    {"AFewLevelsOnTheEdge", kEdgeColumn, 6, 1, 6, -1, true},
    {"FarOffOnTheEdge", kEdgeColumn, 6, 1, 40, -1, false},
    {"AFewLevelsOnFlatGround", 1, 6, 1, 6, -1, false},
    {"AFewLevelsAllAlongTheEdge", kEdgeColumn, 0, kSide, 6, -1, false},
    {"AHeaderByte", 0, 0, 0, 0, 38, false},
};

class PictureComparisonTest : public testing::TestWithParam<Alteration> {};

TEST_P(PictureComparisonTest, LetsPassOnlyAFewLevelsInAFewPixelsOnAnEdge) {
  const Alteration& row = GetParam();
  const std::vector<unsigned char> committed = SoftEdgePicture();
  std::vector<unsigned char> made = committed;
  for (int r = row.firstRow; r < row.firstRow + row.rowCount; ++r)
    made[kPixelsOffset + r * Rgb24Stride(kSide) + 3 * row.column + 1] += row.levels;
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
