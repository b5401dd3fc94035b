// Reading, writing and converting BMP image blocks, including files built to break the
// reader. A leak or an overrun in any case fails the sanitizer build.
#include "images/bmp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "bmp_fixture.h"

namespace {

class BmpFileTest : public ::testing::Test {
 protected:
  Loaded LoadRecipe(const BmpRecipe& recipe) { return LoadBytes(MakeBmp(recipe)); }
  Loaded LoadBytes(const std::vector<unsigned char>& bytes) {
    WriteWhole(dir_.File("in.bmp"), bytes);
    return Load(dir_.File("in.bmp"));
  }
  TempFolder dir_{"morvants-images-"};
};

// MakeBmp's defaults give a 3 x 2 picture at 24 bits with its pixels at offset 54, so the loaded
// block is compared with the file's bytes from there on.
TEST_F(BmpFileTest, LoadsRowsPaddedToWholeWords) {
  const std::vector<unsigned char> bytes = MakeBmp({});
  Loaded image = LoadBytes(bytes);
  ASSERT_NE(image.pixels, nullptr);
  EXPECT_EQ(image.info->bmiHeader.biWidth, 3);
  EXPECT_EQ(image.info->bmiHeader.biHeight, 2);
  EXPECT_EQ(BmpImageSize(image.info->bmiHeader), 24);  // two rows of 9 pixel + 3 fill bytes
  EXPECT_EQ(0, memcmp(image.pixels.get(), bytes.data() + 54, 24));
}

// An 8-bit picture 4 pixels wide: each row is 4 bytes with no fill, so the two rows take 8 bytes.
TEST_F(BmpFileTest, InfoBlockIsEverythingBeforeThePixels) {
  BmpRecipe recipe;
  recipe.bitCount = 8;
  recipe.width = 4;
  const std::vector<unsigned char> bytes = MakeBmp(recipe);
  // The offset is 14 file-header bytes, 40 header bytes and 256 four-byte table entries: 14 + 40 +
  // 1024 = 1078.
  ASSERT_EQ(ReadLe32(bytes.data(), 10), 1078u);
  Loaded image = LoadBytes(bytes);
  ASSERT_NE(image.pixels, nullptr);
  // 1064 bytes: the header and 256 table entries, byte for byte.
  EXPECT_EQ(0, memcmp(image.info.get(), bytes.data() + 14, 1064));
  EXPECT_EQ(0, memcmp(image.pixels.get(), bytes.data() + 1078, 8));
}

// A file-size field of 7 is far below the real length, and 100 bytes follow the pixels; the load
// still succeeds, so neither the field nor the file's end beyond the pixels decides it.
TEST_F(BmpFileTest, IgnoresFileSizeFieldAndTrailingBytes) {
  BmpRecipe recipe;
  recipe.fileSize = 7;
  std::vector<unsigned char> bytes = MakeBmp(recipe);
  bytes.insert(bytes.end(), 100, 0xEE);
  EXPECT_NE(LoadBytes(bytes).pixels, nullptr);
}

// A negative height marks rows stored top to bottom; the loaded header keeps the sign rather than
// turning it positive.
TEST_F(BmpFileTest, LoadsTopDownImages) {
  BmpRecipe recipe;
  recipe.height = -2;
  Loaded image = LoadRecipe(recipe);
  ASSERT_NE(image.pixels, nullptr);
  EXPECT_EQ(image.info->bmiHeader.biHeight, -2);
}

TEST_F(BmpFileTest, MissingFileGivesNull) {
  EXPECT_EQ(Load(dir_.File("absent.bmp")).pixels, nullptr);
}

// Each case is built from a recipe and may then be cut short, so that both lying fields and
// truncated files reach the reader.
struct HostileCase {
  const char* name;
  BmpRecipe recipe;
  size_t keepBytes;  // 0: the whole file
};

// A copy of `start` with `change` made to it, so that each case names only what it changes.
template <typename T, typename Change>
T With(T start, Change change) {
  change(start);
  return start;
}

// Captureless lambdas convert to this function pointer, so each case starts from a default recipe
// and names only its changes.
BmpRecipe With(void (*change)(BmpRecipe&)) { return With(BmpRecipe{}, change); }

const HostileCase kHostileCases[] = {
    {"file shorter than its header", {}, 10},
    {"pixel offset below 14", With([](BmpRecipe& s) { s.offBits = 10; }), 0},
    {"info block under 40 bytes", With([](BmpRecipe& s) { s.offBits = 30; }), 0},
    {"pixel offset past the file", With([](BmpRecipe& s) { s.offBits = 0xFFFFFFF0; }), 0},
    {"absurd colour count", With([](BmpRecipe& s) {
       // 0x40000000 entries of 4 bytes come to 2^32 bytes, which wraps to 0 in 32-bit arithmetic,
       // while the file holds only 2 entries.
       s.clrUsed = 0x40000000;
       s.tableEntries = 2;
     }),
     0},
    {"zero width", With([](BmpRecipe& s) { s.width = 0; }), 0},
    {"negative width", With([](BmpRecipe& s) { s.width = -3; }), 0},
    {"zero height", With([](BmpRecipe& s) { s.height = 0; }), 0},
    {"bit count 64", With([](BmpRecipe& s) { s.bitCount = 64; }), 0},
    // A run-length header's table size follows its bit count, so that count is judged first.
    {"run-length bit count 64", With([](BmpRecipe& s) {
       s.compression = BI_RLE8;
       s.bitCount = 64;
     }),
     0},
    {"run-length bit count 61", With([](BmpRecipe& s) {
       s.compression = BI_RLE8;
       s.bitCount = 61;
     }),
     0},
    {"rows past 2^31 bytes", With([](BmpRecipe& s) {
       // At 24 bits a row of 0x7FFFFFFF pixels needs over 6 GB, far past 2^31 bytes, while the
       // file holds just 16 pixel bytes.
       s.width = 0x7FFFFFFF;
       s.height = 0x7FFFFFFF;
       s.pixelBytes = 16;
     }),
     0},
    {"rows past 2^31 bytes, top-down", With([](BmpRecipe& s) {
       // At 24 bits a row of 65536 pixels is 196608 bytes; 65536 such rows come to about 12.9 GB,
       // past 2^31 even though the negative height flips the sign.
       s.width = 65536;
       s.height = -65536;
       s.pixelBytes = 16;
     }),
     0},
    {"image size shorter than its rows", With([](BmpRecipe& s) { s.sizeImage = 10; }), 0},
    {"compressed size past 2^31 bytes", With([](BmpRecipe& s) {
       s.bitCount = 8;
       s.compression = BI_RLE8;
       s.sizeImage = 0xFFFFFFFF;
       s.pixelBytes = 16;
     }),
     0},
    {"file ends inside the rows", With([](BmpRecipe& s) { s.pixelBytes = 20; }), 0},
    {"file ends inside the info block", With([](BmpRecipe& s) { s.bitCount = 8; }), 600},
};

// Every case must give a null pixel block; the loop goes on after a failure so each case's name is
// reported.
TEST_F(BmpFileTest, RefusesHostileHeaders) {
  for (const HostileCase& hostile : kHostileCases) {
    std::vector<unsigned char> bytes = MakeBmp(hostile.recipe);
    if (hostile.keepBytes != 0) bytes.resize(hostile.keepBytes);
    EXPECT_EQ(LoadBytes(bytes).pixels, nullptr) << hostile.name;
  }
  // The same valid file with its first two bytes swapped: only the signature differs.
  std::vector<unsigned char> notBm = MakeBmp({});
  notBm[0] = 'M';
  notBm[1] = 'B';
  EXPECT_EQ(LoadBytes(notBm).pixels, nullptr) << "no BM signature";
}

// Files whose header is odd but whose blocks lie within the file: they load and convert, what
// is not a 24-bit uncompressed image to black. A colour table the file cuts short is
// completed with black entries, so every reader of the table (the writer here) stays inside
// the block.
const struct {
  // When black is set, the converted copy must be all zero bytes.
  const char* name;
  BmpRecipe recipe;
  bool black;
} kReadableCases[] = {
    {"header size below 40", With([](BmpRecipe& s) { s.headerSize = 12; }), false},
    {"header longer than the info block", With([](BmpRecipe& s) {
       s.headerSize = 124;
       s.offBits = 54;
     }),
     false},
    {"header size no header form has", With([](BmpRecipe& s) {
       s.headerSize = 1000;
       s.bitCount = 8;
       s.offBits = 54;
     }),
     true},
    {"8-bit without a colour table", With([](BmpRecipe& s) {
       s.bitCount = 8;
       s.tableEntries = 0;
     }),
     true},
    {"8-bit with half a colour table", With([](BmpRecipe& s) {
       s.bitCount = 8;
       s.tableEntries = 128;
     }),
     true},
    {"bit count 2", With([](BmpRecipe& s) { s.bitCount = 2; }), true},
    {"PNG data", With([](BmpRecipe& s) {
       s.bitCount = 0;
       s.compression = kBiPng;
       s.sizeImage = 20;
     }),
     true},
    {"PNG data of no stated length", With([](BmpRecipe& s) {
       s.bitCount = 0;
       s.compression = kBiPng;
     }),
     true},
};

TEST_F(BmpFileTest, AcceptsWhatCanBeReadWithinTheFile) {
  for (const auto& readable : kReadableCases) {
    SCOPED_TRACE(readable.name);
    const std::vector<unsigned char> bytes = MakeBmp(readable.recipe);
    Loaded image = LoadBytes(bytes);
    ASSERT_NE(image.pixels, nullptr);
    const BITMAPINFOHEADER& header = image.info->bmiHeader;
    // The info block in the file runs from the end of the 14-byte file header to the pixel offset.
    const int64_t infoSize = ReadLe32(bytes.data(), 10) - 14;
    EXPECT_EQ(0, memcmp(image.info.get(), bytes.data() + 14, infoSize)) << "the file's bytes";
    const auto* infoBytes = reinterpret_cast<const unsigned char*>(image.info.get());
    // Bytes past the file's info block, from the table's start up to what the header asks for,
    // must be the zero entries the reader adds; header bytes that a short info block cut off come
    // before the table and are not checked.
    for (int64_t i = std::max(infoSize, BmpTableOffset(header)); i < BmpInfoBytesNeeded(header);
         ++i) {
      ASSERT_EQ(infoBytes[i], 0) << "table byte " << i << " past the file's info block";
    }

    Owned<unsigned char> rgb(ConvertToRgb(image.info.get(), image.pixels.get()));
    ASSERT_NE(rgb, nullptr);
    // The heights in these cases are positive, so stride times height is the size of the whole
    // copy.
    const int64_t rgbSize = Rgb24Stride(header.biWidth) * header.biHeight;
    if (readable.black) {
      EXPECT_TRUE(std::all_of(rgb.get(), rgb.get() + rgbSize, [](auto b) { return b == 0; }));
    }
    // The writer reads the full table the header asks for, so saving succeeds only if the reader
    // completed it.
    EXPECT_EQ(0, SaveBmp(dir_.File("out.bmp").c_str(), image.info.get(), image.pixels.get()));
  }
}

// An info block in memory: a header of `headerSize` bytes, then `extra` bytes of masks and
// table, each byte numbered so that misplaced bytes show.
std::vector<unsigned char> InfoBlock(const BITMAPINFOHEADER& header, size_t extra) {
  // Sized from biSize, but only sizeof header (40) bytes are copied; every caller passes a 40-byte
  // header.
  std::vector<unsigned char> block(header.biSize + extra);
  memcpy(block.data(), &header, sizeof header);
  // Each byte holds its offset modulo 256, so a mask or table entry written from the wrong place
  // shows in the comparison.
  for (size_t i = sizeof header; i < block.size(); ++i) block[i] = static_cast<unsigned char>(i);
  return block;
}

BITMAPINFOHEADER Header(uint16_t bitCount, uint32_t compression, uint32_t clrUsed) {
  BITMAPINFOHEADER header{};
  header.biSize = 40;
  header.biWidth = 4;
  header.biHeight = 2;
  header.biPlanes = 1;
  header.biBitCount = bitCount;
  header.biCompression = compression;
  header.biClrUsed = clrUsed;
  return header;
}

// Expected offsets: 54 with no table; 8 bits adds 256 entries (1078); 4 bits adds 16 (118); bit
// fields add three 4-byte masks (66), plus two entries when biClrUsed is 2 (74); a biClrUsed of 16
// adds 64 bytes (118).
TEST_F(BmpFileTest, WritesHeaderMasksAndTableAsTheFormAsks) {
  const struct {
    BITMAPINFOHEADER header;
    uint32_t offBits;
  } cases[] = {
      {Header(24, BI_RGB, 0), 54},       {Header(8, BI_RGB, 0), 1078},
      {Header(4, BI_RLE4, 0), 118},      {Header(16, BI_BITFIELDS, 0), 66},
      {Header(16, BI_BITFIELDS, 2), 74}, {Header(24, 4, 0), 54},
      {Header(24, BI_RGB, 16), 118},
  };
  // 64 bytes cover every case's rows: a 4 x 2 picture at 24 bits needs 24 bytes, at 16 bits 16, at
  // 8 bits 8.
  std::vector<unsigned char> pixels(64, 0x5A);
  for (const auto& c : cases) {
    const std::vector<unsigned char> info = InfoBlock(c.header, 1024);
    const std::string path = dir_.File("out.bmp");
    ASSERT_EQ(
        0, SaveBmp(path.c_str(), reinterpret_cast<const BITMAPINFO*>(info.data()), pixels.data()));
    const std::vector<unsigned char> file = ReadWholeBytes(path);
    const int64_t imageSize = BmpImageSize(c.header);
    ASSERT_EQ(int64_t(file.size()), c.offBits + imageSize);
    // "BM" read as a little-endian 16-bit number.
    EXPECT_EQ(ReadLe16(file.data(), 0), 0x4D42);
    EXPECT_EQ(ReadLe32(file.data(), 2), c.offBits + imageSize);
    // The two reserved 16-bit fields.
    EXPECT_EQ(ReadLe32(file.data(), 6), 0u);
    EXPECT_EQ(ReadLe32(file.data(), 10), c.offBits);
    // The written info block must match the numbered source byte for byte up to the pixel offset,
    // so extra or missing masks show.
    EXPECT_EQ(0, memcmp(file.data() + 14, info.data(), c.offBits - 14)) << c.offBits;
  }
}

// Image-size and file-size fields are set to their true values, so a writer that fills them in
// itself reproduces the file exactly.
TEST_F(BmpFileTest, SavesWhatItLoadedByteForByte) {
  BmpRecipe recipe;
  recipe.sizeImage = 24;
  recipe.fileSize = 54 + 24;
  const std::vector<unsigned char> bytes = MakeBmp(recipe);
  Loaded image = LoadBytes(bytes);
  ASSERT_NE(image.pixels, nullptr);
  const std::string path = dir_.File("again.bmp");
  ASSERT_EQ(0, SaveBmp(path.c_str(), image.info.get(), image.pixels.get()));
  EXPECT_EQ(ReadWholeBytes(path), bytes);
}

TEST_F(BmpFileTest, LongerHeaderIsWrittenAsFortyBytesWithItsTable) {
  BmpRecipe recipe;
  recipe.headerSize = 108;
  recipe.bitCount = 8;
  recipe.width = 4;
  const std::vector<unsigned char> bytes = MakeBmp(recipe);
  Loaded image = LoadBytes(bytes);
  ASSERT_NE(image.pixels, nullptr);
  const std::string path = dir_.File("short.bmp");
  ASSERT_EQ(0, SaveBmp(path.c_str(), image.info.get(), image.pixels.get()));
  Loaded again = Load(path);
  ASSERT_NE(again.pixels, nullptr);
  EXPECT_EQ(again.info->bmiHeader.biSize, 40u);
  const unsigned char* table = reinterpret_cast<const unsigned char*>(again.info.get()) + 40;
  // The source's table sat after its 108-byte header; in the saved file it follows the 40-byte
  // header directly.
  EXPECT_EQ(0, memcmp(table, bytes.data() + 14 + 108, 1024));
  EXPECT_EQ(0, memcmp(again.pixels.get(), image.pixels.get(), 8));
}

// Each header is invalid for the writer, as are a null info block and null pixels; every call must
// fail with -1 before the file at path is touched.
TEST_F(BmpFileTest, BadBlockLeavesAnExistingFileAlone) {
  const std::string path = dir_.File("keep.bmp");
  const std::vector<unsigned char> original = MakeBmp({});
  WriteWhole(path, original);
  BITMAPINFOHEADER header = Header(24, BI_RGB, 0);
  unsigned char pixels[64] = {};
  const BITMAPINFOHEADER bad[] = {
      With(header, [](auto& h) { h.biWidth = 0; }),
      With(header, [](auto& h) { h.biWidth = -1; }),
      With(header, [](auto& h) { h.biHeight = 0; }),
      With(header, [](auto& h) { h.biBitCount = 7; }),
      With(header, [](auto& h) { h.biWidth = 0x7FFFFFFF; }),
      With(header, [](auto& h) { h.biClrUsed = 0xFFFFFFFF; }),
      With(header, [](auto& h) { h.biSizeImage = 3; }),
  };
  for (const BITMAPINFOHEADER& h : bad) {
    EXPECT_EQ(-1, SaveBmp(path.c_str(), reinterpret_cast<const BITMAPINFO*>(&h), pixels));
  }
  const BITMAPINFO* good = reinterpret_cast<const BITMAPINFO*>(&header);
  EXPECT_EQ(-1, SaveBmp(path.c_str(), nullptr, pixels));
  EXPECT_EQ(-1, SaveBmp(path.c_str(), good, nullptr));
  EXPECT_EQ(ReadWholeBytes(path), original);
}

TEST_F(BmpFileTest, SaveToAFullDeviceFails) {
  BITMAPINFOHEADER header = Header(24, BI_RGB, 0);
  unsigned char pixels[32] = {};
  // The few bytes fit in the stream's buffer; the failure shows only when it is flushed.
  EXPECT_EQ(-1, SaveBmp("/dev/full", reinterpret_cast<const BITMAPINFO*>(&header), pixels));
  // A folder that does not exist makes the open fail before anything is written.
  EXPECT_EQ(-1, SaveBmp(dir_.File("no/such/dir.bmp").c_str(),
                        reinterpret_cast<const BITMAPINFO*>(&header), pixels));
}

// One pixel at 24 bits is 3 bytes in a 4-byte row; 10, 20, 30 are read as blue, green, red, and
// the fill byte 99 must come out as 0.
TEST(ConvertToRgbTest, SwapsBlueAndRedAndKeepsFillBytesZero) {
  BITMAPINFOHEADER header = Header(24, BI_RGB, 0);
  header.biWidth = 1;
  header.biHeight = 1;
  const unsigned char pixel[4] = {10, 20, 30, 99};
  Owned<unsigned char> rgb(ConvertToRgb(reinterpret_cast<BITMAPINFO*>(&header), pixel));
  ASSERT_NE(rgb, nullptr);
  const unsigned char expected[4] = {30, 20, 10, 0};
  EXPECT_EQ(0, memcmp(rgb.get(), expected, 4));
}

// The 8-bit source rows are 5 bytes padded to 8, so 16 bytes hold both rows; the 24-bit copy needs
// 15 bytes per row padded to 16.
TEST(ConvertToRgbTest, OtherFormatsGiveABlackImageOfTheSameSize) {
  BITMAPINFOHEADER header = Header(8, BI_RGB, 0);
  header.biWidth = 5;
  std::vector<unsigned char> pixels(16, 0xFF);
  Owned<unsigned char> rgb(ConvertToRgb(reinterpret_cast<BITMAPINFO*>(&header), pixels.data()));
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(std::vector<unsigned char>(rgb.get(), rgb.get() + 32),
            std::vector<unsigned char>(32, 0));  // stride 16, two rows
}

TEST(ConvertToRgbTest, RefusesTopDownAndImpossibleSizes) {
  unsigned char pixels[64] = {};
  BITMAPINFOHEADER header = Header(24, BI_RGB, 0);
  header.biHeight = -2;
  EXPECT_EQ(ConvertToRgb(reinterpret_cast<BITMAPINFO*>(&header), pixels), nullptr);
  // A stride near 6 GB times 0x7FFFFFFF rows cannot be allocated.
  header.biHeight = 0x7FFFFFFF;
  header.biWidth = 0x7FFFFFFF;
  EXPECT_EQ(ConvertToRgb(reinterpret_cast<BITMAPINFO*>(&header), pixels), nullptr);
}

}  // namespace
