#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// A colour table cut short by the pixels after it is completed with black entries, but
// never past a full table after the longest header form: a larger claim is no table at all.
constexpr int64_t kLargestCompletedInfoBlock = kBmpLargestHeaderSize + kBmpMasksSize + 4 * 256;

// The info block is the file's bytes between the headers and the pixels, at least a 40-byte
// header. Where its header says more follows (masks, a colour table) than the file holds, the
// block is completed with zero bytes so that whoever reads what the header describes stays
// inside it. Null when the block cannot be read or its header describes no usable image.
unsigned char* ReadInfoBlock(FILE* file, int64_t fileLength, int64_t infoSize) {
  if (infoSize < kBmpInfoHeaderSize || !FitsInFile(fileLength, kBmpFileHeaderSize, infoSize)) {
    return nullptr;
  }
  unsigned char* block = static_cast<unsigned char*>(malloc(infoSize));
  if (block == nullptr || fread(block, 1, infoSize, file) != size_t(infoSize)) {
    free(block);
    return nullptr;
  }
  const BITMAPINFOHEADER header = DecodeInfoHeader(block);
  const int64_t needed = BmpInfoBytesNeeded(header);
  if (!BmpHeaderIsUsable(header) || (needed > infoSize && needed > kLargestCompletedInfoBlock)) {
    free(block);
    return nullptr;
  }
  if (needed <= infoSize) return block;
  unsigned char* completed = static_cast<unsigned char*>(realloc(block, needed));
  if (completed == nullptr) {
    free(block);
    return nullptr;
  }
  memset(completed + infoSize, 0, needed - infoSize);
  return completed;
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
    infoBlock = ReadInfoBlock(file, fileLength, pixelOffset - kBmpFileHeaderSize);
    if (infoBlock != nullptr) {
      const int64_t imageSize = BmpImageSize(DecodeInfoHeader(infoBlock));
      // JPEG or PNG data may declare no length; its empty block is still a block of its own.
      if (FitsInFile(fileLength, pixelOffset, imageSize)) {
        pixels = static_cast<unsigned char*>(malloc(imageSize > 0 ? imageSize : 1));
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
