#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "images/bmp_file.h"
#include "images/bmp_layout.h"

namespace {

// Length of an open regular file, or -1 when the stream has no fixed length.
int64_t FileLength(FILE* file) {
  struct stat status;
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return status.st_size;
}

// Whether `wanted` bytes fit in what the file still holds after `offset` (always true for a
// stream of unknown length: the read itself then tells).
bool FitsInFile(int64_t fileLength, int64_t offset, int64_t wanted) {
  return fileLength < 0 || wanted <= fileLength - offset;
}

// The info block is the file's bytes between the headers and the pixels; it must hold a full
// 40-byte header and everything that header says follows it.
bool InfoBlockIsUsable(const unsigned char* block, int64_t size) {
  const BITMAPINFOHEADER header = DecodeInfoHeader(block);
  return header.biSize >= kBmpInfoHeaderSize && header.biSize <= size &&
         BmpInfoBytesNeeded(header) <= size && BmpHeaderIsUsable(header);
}

}  // namespace

unsigned char* LoadBmp(const char* path, BITMAPINFO** info) {
  if (info == nullptr) return nullptr;
  *info = nullptr;
  if (path == nullptr) return nullptr;
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return nullptr;

  unsigned char* infoBlock = nullptr;
  unsigned char* pixels = nullptr;
  unsigned char fileHeader[kBmpFileHeaderSize];
  const int64_t fileLength = FileLength(file);
  if (fread(fileHeader, 1, sizeof fileHeader, file) == sizeof fileHeader &&
      ReadLe16(fileHeader, 0) == kBmpSignature) {
    const int64_t pixelOffset = ReadLe32(fileHeader, 10);
    const int64_t infoSize = pixelOffset - kBmpFileHeaderSize;
    if (infoSize >= kBmpInfoHeaderSize && FitsInFile(fileLength, kBmpFileHeaderSize, infoSize)) {
      infoBlock = static_cast<unsigned char*>(malloc(infoSize));
    }
    if (infoBlock != nullptr && fread(infoBlock, 1, infoSize, file) == size_t(infoSize) &&
        InfoBlockIsUsable(infoBlock, infoSize)) {
      const int64_t imageSize = BmpImageSize(DecodeInfoHeader(infoBlock));
      if (FitsInFile(fileLength, pixelOffset, imageSize)) {
        pixels = static_cast<unsigned char*>(malloc(imageSize));
      }
      if (pixels != nullptr && fread(pixels, 1, imageSize, file) != size_t(imageSize)) {
        free(pixels);
        pixels = nullptr;
      }
    }
  }
  fclose(file);
  if (pixels == nullptr) {
    free(infoBlock);
    return nullptr;
  }
  *info = reinterpret_cast<BITMAPINFO*>(infoBlock);
  return pixels;
}
