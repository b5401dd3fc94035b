/*
 * Reads little-endian fields and works out, from a BITMAPINFOHEADER, where the masks and colour
 * table of an info block start, how many bytes the block needs and how long each pixel row is.
 * BmpInfoBytesNeeded adds the table's entries to the offset that BmpTableOffset takes from
 * BmpMasksEnd.
 */
#include "platform/bmp_info_layout.h"

uint16_t ReadLe16(const unsigned char* bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

uint32_t ReadLe32(const unsigned char* bytes, size_t offset) {
  return static_cast<uint32_t>(bytes[offset]) | (static_cast<uint32_t>(bytes[offset + 1]) << 8) |
         (static_cast<uint32_t>(bytes[offset + 2]) << 16) |
         (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

bool BmpHasMasks(const BITMAPINFOHEADER& header) { return header.biCompression == BI_BITFIELDS; }

int64_t BmpMasksEnd(const BITMAPINFOHEADER& header) {
  return kBmpInfoHeaderSize + (BmpHasMasks(header) ? kBmpMasksSize : 0);
}

int64_t BmpTableEntries(const BITMAPINFOHEADER& header) {
  // Compression values past BI_BITFIELDS are given no table at all.
  if (header.biCompression > BI_BITFIELDS) return 0;
  // A non-zero biClrUsed is taken as it stands, whatever the bit count.
  if (header.biClrUsed != 0) return header.biClrUsed;
  // Only images of at most 8 bits per pixel carry a full table; a larger count, which the
  // header's checks refuse anyway, must not size one.
  const bool paletted =
      header.biBitCount <= 8 && (header.biCompression == BI_RLE8 ||
                                 header.biCompression == BI_RLE4 || header.biCompression == BI_RGB);
  // Example: 4 bits per pixel, BI_RGB, biClrUsed 0 gives 1 << 4 = 16 entries.
  return paletted ? int64_t{1} << header.biBitCount : 0;
}

int64_t BmpTableOffset(const BITMAPINFOHEADER& header) {
  const int64_t afterMasks = BmpMasksEnd(header);
  // Example: with masks the end is 52, so a biSize of 40 leaves the table at 52, while 108 moves
  // it to 108.
  const bool headerLength = header.biSize > afterMasks && header.biSize <= kBmpLargestHeaderSize;
  return headerLength ? int64_t{header.biSize} : afterMasks;
}

int64_t BmpInfoBytesNeeded(const BITMAPINFOHEADER& header) {
  return BmpTableOffset(header) + 4 * BmpTableEntries(header);
}

int64_t BmpRowLength(const BITMAPINFOHEADER& header) {
  // Example: width 3 at 24 bits is 72 bits; (72 + 31) / 32 * 4 = 12 bytes.
  return (int64_t{header.biWidth} * header.biBitCount + 31) / 32 * 4;
}
