/*
 * Writes and decodes the little-endian fields of BMP headers and works out the sizes that the
 * reader, the writer and the capture share. Every size product goes through BoundedBlockSize, so a
 * huge header value saturates just past kBmpLargestBlock instead of wrapping. BmpHeaderIsUsable
 * gathers these sizes into the single check made before anything is allocated or written.
 */
#include "images/bmp_layout.h"

#include <cstdlib>

void WriteLe16(unsigned char* bytes, size_t offset, uint16_t value) {
  bytes[offset] = static_cast<unsigned char>(value);
  bytes[offset + 1] = static_cast<unsigned char>(value >> 8);
}

void WriteLe32(unsigned char* bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

BITMAPINFOHEADER DecodeInfoHeader(const unsigned char* bytes) {
  BITMAPINFOHEADER header;
  header.biSize = ReadLe32(bytes, 0);
  header.biWidth = static_cast<LONG>(ReadLe32(bytes, 4));
  header.biHeight = static_cast<LONG>(ReadLe32(bytes, 8));
  header.biPlanes = ReadLe16(bytes, 12);
  header.biBitCount = ReadLe16(bytes, 14);
  header.biCompression = ReadLe32(bytes, 16);
  header.biSizeImage = ReadLe32(bytes, 20);
  header.biXPelsPerMeter = static_cast<LONG>(ReadLe32(bytes, 24));
  header.biYPelsPerMeter = static_cast<LONG>(ReadLe32(bytes, 28));
  header.biClrUsed = ReadLe32(bytes, 32);
  header.biClrImportant = ReadLe32(bytes, 36);
  return header;
}

int64_t BoundedBlockSize(int64_t a, int64_t b) {
  if (a < 0 || b < 0) return -1;
  // Dividing the limit avoids computing a product that could overflow before it is compared.
  if (b != 0 && a > kBmpLargestBlock / b) return kBmpLargestBlock + 1;
  return a * b;
}

int64_t BmpRowsSize(const BITMAPINFOHEADER& header) {
  // A negative height marks top-down rows, so the row count is its magnitude: -600 gives 600 rows.
  return BoundedBlockSize(BmpRowLength(header), std::llabs(int64_t{header.biHeight}));
}

int64_t BmpImageSize(const BITMAPINFOHEADER& header) {
  return header.biSizeImage != 0 ? int64_t{header.biSizeImage} : BmpRowsSize(header);
}

// Adding 3 and clearing the low two bits rounds up to 4: width 5 gives 15 + 3 = 18, which becomes
// 16.
int64_t Rgb24Stride(int64_t width) { return (width * 3 + 3) & ~int64_t{3}; }

int64_t BmpWrittenInfoSize(const BITMAPINFOHEADER& header) {
  return BmpMasksEnd(header) + 4 * BmpTableEntries(header);
}

bool BmpHeaderIsUsable(const BITMAPINFOHEADER& header) {
  switch (header.biBitCount) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return false;
  }
  // Only the height may be negative, since its sign gives the row order.
  if (header.biWidth <= 0 || header.biHeight == 0) return false;
  // Both sizes are checked because a nonzero biSizeImage can differ from the size of the rows.
  if (BmpRowsSize(header) > kBmpLargestBlock || BmpImageSize(header) > kBmpLargestBlock) {
    return false;
  }
  if (BmpWrittenInfoSize(header) > kBmpLargestBlock) return false;
  const bool uncompressed = header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS;
  // Compressed pixels may take fewer bytes than the rows they expand to, so only uncompressed data
  // must hold every row.
  return !uncompressed || BmpImageSize(header) >= BmpRowsSize(header);
}
