// The printer's decoding of the blocks the reader makes: whatever biSize a file claims, the
// printer finds the colour table where the reader kept it and reads nothing outside the block
// (an overrun fails the sanitizer build).
#include <gtest/gtest.h>

#include <algorithm>

#include "bmp_fixture.h"
#include "images/bmp_file.h"
#include "platform/print_records.h"
#include "platform/win32_gdi.h"
#include "platform/win32_print.h"

namespace {

const unsigned char kLastEntryRgb[3] = {0x12, 0x34, 0x56};

// A 4 x 2 paletted file whose pixels all name the table's last entry, the only entry that is
// not black. The header is `headerBytes` long in the file, whatever its biSize field says.
std::vector<unsigned char> LastEntryImage(uint16_t bitCount, uint32_t headerBytes,
                                          uint32_t biSize) {
  BmpRecipe fields;
  fields.width = 4;
  fields.bitCount = bitCount;
  fields.headerSize = headerBytes;
  std::vector<unsigned char> bytes = MakeBmp(fields);
  WriteLe32(bytes.data(), 14, biSize);
  const auto table = bytes.begin() + 14 + headerBytes;
  const auto pixels = bytes.begin() + ReadLe32(bytes.data(), 10);
  std::fill(table, pixels, 0);
  const auto lastEntry = pixels - 4;
  lastEntry[0] = kLastEntryRgb[2], lastEntry[1] = kLastEntryRgb[1], lastEntry[2] = kLastEntryRgb[0];
  std::fill(pixels, bytes.end(), 0xFF);  // every index all ones: the last entry
  return bytes;
}

// Each file's table sits right after its header. A biSize that is no header length (under 40 or
// past the longest form) does not move it, and a block no longer than that table ends there.
const struct {
  const char* name;
  uint16_t bitCount;
  uint32_t headerBytes;
  uint32_t biSize;
} kCases[] = {
    {"plain header", 8, 40, 40},
    {"longest header form", 8, 124, 124},
    {"biSize just past the longest form", 8, 40, 125},
    {"biSize the length of the whole info block", 8, 40, 1064},
    {"biSize far past any block", 8, 40, 0x01000000},
    {"biSize below the plain header", 8, 40, 12},
    {"2 bits per pixel", 2, 40, 40},
};

TEST(PrintDibTest, DecodesEveryPalettedBlockTheReaderMakes) {
  TempFolder dir("morvants-images-");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("in.bmp");
    WriteWhole(path, LastEntryImage(c.bitCount, c.headerBytes, c.biSize));
    const Loaded image = Load(path);
    ASSERT_NE(image.pixels, nullptr);

    const HBITMAP handle = CreateDIBitmap(nullptr, &image.info->bmiHeader, CBM_INIT,
                                          image.pixels.get(), image.info.get(), DIB_RGB_COLORS);
    ASSERT_NE(handle, nullptr);
    const auto& bitmap = dynamic_cast<const DibBitmap&>(*handle);
    ASSERT_EQ(bitmap.width, 4);
    ASSERT_EQ(bitmap.height, 2);
    for (size_t i = 0; i < bitmap.rgb.size(); ++i) {
      ASSERT_EQ(bitmap.rgb[i], kLastEntryRgb[i % 3]) << "byte " << i;
    }
    DeleteObject(handle);
  }
}

}  // namespace
