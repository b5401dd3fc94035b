// Builds BMP files byte by byte for the image tests, gives each test its own files, and owns
// the blocks the reader returns.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "images/bmp_file.h"
#include "images/bmp_layout.h"
#include "tests/support/test_files.h"

// The compression value of a BMP that holds PNG data; the program's headers do not name it.
constexpr uint32_t kBiPng = 5;

// The fields of a BMP file that the tests vary; the rest follow the usual layout.
struct BmpRecipe {
  int32_t width = 3;
  int32_t height = 2;
  uint16_t bitCount = 24;
  uint32_t compression = BI_RGB;
  uint32_t sizeImage = 0;
  uint32_t clrUsed = 0;
  uint32_t headerSize = 40;
  int64_t tableEntries = -1;  // -1: the usual number for the header
  int64_t pixelBytes = -1;    // -1: the rows the header describes
  int64_t offBits = -1;       // -1: right after the table
  uint32_t fileSize = 0;      // bfSize as stored
};

inline std::vector<unsigned char> MakeBmp(const BmpRecipe& recipe) {
  BITMAPINFOHEADER header{};
  header.biSize = recipe.headerSize;
  header.biWidth = recipe.width;
  header.biHeight = recipe.height;
  header.biPlanes = 1;
  header.biBitCount = recipe.bitCount;
  header.biCompression = recipe.compression;
  header.biSizeImage = recipe.sizeImage;
  header.biClrUsed = recipe.clrUsed;
  const int64_t entries = recipe.tableEntries >= 0 ? recipe.tableEntries : BmpTableEntries(header);
  const int64_t masks = BmpHasMasks(header) && recipe.headerSize == 40 ? 12 : 0;
  const int64_t headerBytes = std::max<int64_t>(recipe.headerSize, 40);
  const int64_t infoSize = headerBytes + masks + 4 * entries;
  const int64_t offBits = recipe.offBits >= 0 ? recipe.offBits : 14 + infoSize;
  const int64_t pixelBytes = recipe.pixelBytes >= 0 ? recipe.pixelBytes : BmpImageSize(header);

  std::vector<unsigned char> bytes(14 + infoSize);
  WriteLe16(bytes.data(), 0, kBmpSignature);
  WriteLe32(bytes.data(), 2, recipe.fileSize);
  WriteLe32(bytes.data(), 10, static_cast<uint32_t>(offBits));
  const unsigned char* fields = reinterpret_cast<const unsigned char*>(&header);
  std::copy(fields, fields + 40, bytes.begin() + 14);
  for (int64_t i = 14 + headerBytes; i < int64_t(bytes.size()); ++i) {
    bytes[i] = static_cast<unsigned char>(i * 7);
  }
  for (int64_t i = 0; i < pixelBytes; ++i) bytes.push_back(static_cast<unsigned char>(i * 13 + 1));
  return bytes;
}

// A block from the standard allocator, freed when its owner goes.
struct Freer {
  void operator()(void* block) const { free(block); }
};
template <typename T>
using Owned = std::unique_ptr<T, Freer>;

struct Loaded {
  Owned<BITMAPINFO> info;
  Owned<unsigned char> pixels;
};

// Reads the file with LoadBmp, which must leave the info block null when it fails.
inline Loaded Load(const std::string& path) {
  BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(1);  // must be cleared on failure
  unsigned char* pixels = LoadBmp(path.c_str(), &info);
  if (pixels == nullptr) {
    EXPECT_EQ(info, nullptr) << path;
  }
  return {Owned<BITMAPINFO>(pixels ? info : nullptr), Owned<unsigned char>(pixels)};
}
