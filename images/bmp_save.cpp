#include <cstdio>
#include <cstring>

#include "images/bmp_file.h"
#include "images/bmp_layout.h"

namespace {

bool WriteAll(FILE* file, const void* bytes, int64_t size) {
  return fwrite(bytes, 1, size, file) == size_t(size);
}

}  // namespace

int SaveBmp(const char* path, const BITMAPINFO* info, const unsigned char* bits) {
  // Everything is checked before the file is opened, so a bad block never truncates it.
  if (path == nullptr || info == nullptr || bits == nullptr) return -1;
  const BITMAPINFOHEADER& source = info->bmiHeader;
  if (!BmpHeaderIsUsable(source)) return -1;
  const int64_t imageSize = BmpImageSize(source);
  const int64_t infoSize = BmpWrittenInfoSize(source);
  const int64_t fileSize = kBmpFileHeaderSize + infoSize + imageSize;
  if (fileSize > UINT32_MAX) return -1;

  unsigned char fileHeader[kBmpFileHeaderSize];
  WriteLe16(fileHeader, 0, kBmpSignature);
  WriteLe32(fileHeader, 2, static_cast<uint32_t>(fileSize));
  WriteLe16(fileHeader, 6, 0);
  WriteLe16(fileHeader, 8, 0);
  WriteLe32(fileHeader, 10, static_cast<uint32_t>(kBmpFileHeaderSize + infoSize));

  // A longer header form is written as the 40-byte one it begins with; its masks sit at the
  // same place, and its colour table is taken from where it really starts.
  BITMAPINFOHEADER header = source;
  header.biSize = kBmpInfoHeaderSize;
  const unsigned char* infoBytes = reinterpret_cast<const unsigned char*>(info);
  const int64_t masksEnd = BmpMasksEnd(source);
  const int64_t maskSize = masksEnd - kBmpInfoHeaderSize;
  const int64_t tableSize = infoSize - masksEnd;

  FILE* file = fopen(path, "wb");
  if (file == nullptr) return -1;
  const bool written = WriteAll(file, fileHeader, sizeof fileHeader) &&
                       WriteAll(file, &header, sizeof header) &&
                       WriteAll(file, infoBytes + kBmpInfoHeaderSize, maskSize) &&
                       WriteAll(file, infoBytes + BmpTableOffset(source), tableSize) &&
                       WriteAll(file, bits, imageSize);
  // Data still buffered reaches the disk only at the close, which can fail too.
  const bool closed = fclose(file) == 0;
  return written && closed ? 0 : -1;
}
