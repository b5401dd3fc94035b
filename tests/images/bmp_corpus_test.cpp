// The public BMP suite: every file is read or refused without a sanitizer report, and so is
// its printing; the good ones load (except the header forms we do not read), and loaded files
// survive a save.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bmp_fixture.h"
#include "images/bmp_file.h"
#include "platform/win32_gdi.h"
#include "platform/win32_print.h"

namespace {

const std::string kSuite = std::string(MORVANTS_TESTDATA_DIR) + "/bmpsuite/";

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir((kSuite + folder).c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > 4 && name.substr(name.size() - 4) == ".bmp") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Good files whose header is the 12-byte OS/2 form: its width and height are 16-bit fields
// at other offsets, so the info block cannot be read as a BITMAPINFOHEADER.
const std::set<std::string> kGoodButRefused = {"pal8os2.bmp"};

TEST(BmpCorpusTest, GoodFilesLoad) {
  const std::vector<std::string> names = FilesIn("g");
  ASSERT_FALSE(names.empty()) << "no corpus under " << kSuite;
  for (const std::string& name : names) {
    const Loaded image = Load(kSuite + "g/" + name);
    EXPECT_EQ(image.pixels != nullptr, kGoodButRefused.count(name) == 0) << name;
  }
}

TEST(BmpCorpusTest, EveryFileIsReadOrRefusedSafely) {
  for (const char* folder : {"g", "q", "b"}) {
    for (const std::string& name : FilesIn(folder)) {
      // A refusal must leave the info block null too, which Load checks.
      const Loaded image = Load(kSuite + folder + "/" + name);
      if (image.pixels == nullptr) continue;
      // Whatever loaded can be converted, the copy either the picture or black, and handed to
      // the printer, which decodes it or leaves the page white.
      const Owned<unsigned char> rgb(ConvertToRgb(image.info.get(), image.pixels.get()));
      EXPECT_EQ(rgb == nullptr, image.info->bmiHeader.biHeight < 0) << name;
      const HBITMAP printed = CreateDIBitmap(nullptr, &image.info->bmiHeader, CBM_INIT,
                                             image.pixels.get(), image.info.get(), DIB_RGB_COLORS);
      DeleteObject(printed);
    }
  }
}

TEST(BmpCorpusTest, BadFilesThatMustBeRefused) {
  // Sizes that do not fit the file or the header: reading them would overrun.
  for (const char* name : {"badbitcount.bmp", "badbitssize.bmp", "badpalettesize.bmp",
                           "badwidth.bmp", "reallybig.bmp", "shortfile.bmp"}) {
    const Loaded image = Load(kSuite + "b/" + name);
    EXPECT_EQ(image.pixels, nullptr) << name;
  }
}

TEST(BmpCorpusTest, TwentyFourBitFileConvertsToItsColours) {
  // rgb24.bmp is 127 x 64; its top-left pixel is red, and the last row of the file (the
  // picture's top row) starts at (height - 1) x stride in the copy.
  const Loaded image = Load(kSuite + "g/rgb24.bmp");
  ASSERT_NE(image.pixels, nullptr);
  const BITMAPINFOHEADER& header = image.info->bmiHeader;
  ASSERT_EQ(header.biWidth, 127);
  ASSERT_EQ(header.biHeight, 64);
  const Owned<unsigned char> rgb(ConvertToRgb(image.info.get(), image.pixels.get()));
  ASSERT_NE(rgb, nullptr);
  const int64_t stride = Rgb24Stride(header.biWidth);
  const unsigned char* topLeft = rgb.get() + (header.biHeight - 1) * stride;
  EXPECT_GT(topLeft[0], 200);
  EXPECT_LT(topLeft[1], 50);
  EXPECT_LT(topLeft[2], 50);
  for (int64_t row = 0; row < header.biHeight; ++row) {
    EXPECT_EQ(rgb.get()[row * stride + 381], 0) << "fill byte of row " << row;
  }
}

TEST(BmpCorpusTest, SavedFilesReloadToTheSameBlocks) {
  TempFolder dir("morvants-images-");
  for (const std::string& name : FilesIn("g")) {
    const Loaded image = Load(kSuite + "g/" + name);
    if (image.pixels == nullptr) continue;
    const std::string path = dir.File(name);
    ASSERT_EQ(0, SaveBmp(path.c_str(), image.info.get(), image.pixels.get())) << name;
    const Loaded again = Load(path);
    ASSERT_NE(again.pixels, nullptr) << name;
    const BITMAPINFOHEADER& header = image.info->bmiHeader;
    BITMAPINFOHEADER expected = header;
    expected.biSize = 40;  // longer header forms are written as the 40-byte one
    EXPECT_EQ(0, memcmp(&again.info->bmiHeader, &expected, 40)) << name;
    const int64_t tableBytes = 4 * BmpTableEntries(header);
    EXPECT_EQ(0,
              memcmp(reinterpret_cast<unsigned char*>(again.info.get()) + BmpTableOffset(expected),
                     reinterpret_cast<unsigned char*>(image.info.get()) + BmpTableOffset(header),
                     tableBytes))
        << name;
    EXPECT_EQ(0, memcmp(again.pixels.get(), image.pixels.get(), BmpImageSize(header))) << name;
  }
}

}  // namespace
