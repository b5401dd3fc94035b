// Builds BMP files byte by byte for the image tests, and gives each test its own files.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "images/bmp_layout.h"

// The fields of a BMP file that the tests vary; the rest follow the usual layout.
struct BmpSpec {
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

inline std::vector<unsigned char> MakeBmp(const BmpSpec& spec) {
  BITMAPINFOHEADER header{};
  header.biSize = spec.headerSize;
  header.biWidth = spec.width;
  header.biHeight = spec.height;
  header.biPlanes = 1;
  header.biBitCount = spec.bitCount;
  header.biCompression = spec.compression;
  header.biSizeImage = spec.sizeImage;
  header.biClrUsed = spec.clrUsed;
  const int64_t entries = spec.tableEntries >= 0 ? spec.tableEntries : BmpTableEntries(header);
  const int64_t masks = BmpHasMasks(header) && spec.headerSize == 40 ? 12 : 0;
  const int64_t headerBytes = std::max<int64_t>(spec.headerSize, 40);
  const int64_t infoSize = headerBytes + masks + 4 * entries;
  const int64_t offBits = spec.offBits >= 0 ? spec.offBits : 14 + infoSize;
  const int64_t pixelBytes = spec.pixelBytes >= 0 ? spec.pixelBytes : BmpImageSize(header);

  std::vector<unsigned char> bytes(14 + infoSize);
  WriteLe16(bytes.data(), 0, kBmpSignature);
  WriteLe32(bytes.data(), 2, spec.fileSize);
  WriteLe32(bytes.data(), 10, static_cast<uint32_t>(offBits));
  const unsigned char* fields = reinterpret_cast<const unsigned char*>(&header);
  std::copy(fields, fields + 40, bytes.begin() + 14);
  for (int64_t i = 14 + headerBytes; i < int64_t(bytes.size()); ++i) {
    bytes[i] = static_cast<unsigned char>(i * 7);
  }
  for (int64_t i = 0; i < pixelBytes; ++i) bytes.push_back(static_cast<unsigned char>(i * 13 + 1));
  return bytes;
}

// A private directory for one test program's files, removed with its contents at the end.
class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/morvants-images-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::vector<unsigned char> bytes;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
  fclose(file);
  return bytes;
}
