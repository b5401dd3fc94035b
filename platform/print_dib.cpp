// Turns the rows of a device-independent bitmap into the layer's top-down RGB pixels.
#include <cstdint>
#include <cstdlib>

#include "platform/bmp_info_layout.h"
#include "platform/print_records.h"

namespace {

// One colour channel selected by a mask, widened to 8 bits.
unsigned char Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const uint64_t top = mask >> shift;
  return static_cast<unsigned char>(uint64_t{(pixel & mask) >> shift} * 255 / top);
}

struct DibLayout {
  const BITMAPINFOHEADER& header;
  const unsigned char* bits;
  int64_t rowLength;
  uint32_t masks[3];  // red, green, blue for 16- and 32-bit pixels
  int64_t tableEntries;
  const unsigned char* table;
};

// Red, green, blue of pixel x in a stored row.
void DecodePixel(const DibLayout& layout, const unsigned char* row, int64_t x, unsigned char* out) {
  const int bitCount = layout.header.biBitCount;
  if (bitCount == 24) {
    out[0] = row[3 * x + 2], out[1] = row[3 * x + 1], out[2] = row[3 * x];
    return;
  }
  if (bitCount == 16 || bitCount == 32) {
    const uint32_t pixel = bitCount == 16 ? ReadLe16(row, 2 * x) : ReadLe32(row, 4 * x);
    for (int c = 0; c < 3; ++c) out[c] = Channel(pixel, layout.masks[c]);
    return;
  }
  const int64_t bitOffset = x * bitCount;
  const int index = (row[bitOffset / 8] >> (8 - bitCount - bitOffset % 8)) & ((1 << bitCount) - 1);
  if (index >= layout.tableEntries) {
    out[0] = out[1] = out[2] = 0;  // an index past the table has no colour
    return;
  }
  const unsigned char* entry = layout.table + 4 * index;
  out[0] = entry[2], out[1] = entry[1], out[2] = entry[0];
}

bool Decodable(const BITMAPINFOHEADER& header) {
  switch (header.biBitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 24:
      return header.biCompression == BI_RGB;
    case 16:
    case 32:
      return header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS;
    default:
      return false;
  }
}

}  // namespace

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  if (header == nullptr || header->biWidth <= 0 || header->biHeight == 0) return nullptr;
  const int64_t width = header->biWidth;
  const int64_t height = std::llabs(int64_t{header->biHeight});
  // Bitmaps with more pixel bytes than one block may hold are refused rather than allocated.
  if (width > kBmpLargestBlock / 3 / height) return nullptr;
  auto bitmap = std::make_unique<DibBitmap>();
  bitmap->width = static_cast<int>(width);
  bitmap->height = static_cast<int>(height);
  bitmap->rgb.assign(width * height * 3, 0);
  if (!(init & CBM_INIT)) return bitmap.release();
  if (bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS) return nullptr;

  const BITMAPINFOHEADER& format = info->bmiHeader;
  if (format.biWidth != header->biWidth || format.biHeight != header->biHeight ||
      !Decodable(format)) {
    return nullptr;
  }
  // Masks and table are found where the reader keeps them, whatever biSize claims, so that
  // only the bytes the info block holds for them are read.
  const unsigned char* infoBytes = reinterpret_cast<const unsigned char*>(info);
  DibLayout layout{format, static_cast<const unsigned char*>(bits), BmpRowLength(format), {0, 0, 0},
                   0,      infoBytes + BmpTableOffset(format)};
  if (BmpHasMasks(format)) {
    // The masks follow a 40-byte header, and sit at the same place in the longer forms.
    for (int c = 0; c < 3; ++c) layout.masks[c] = ReadLe32(infoBytes, kBmpInfoHeaderSize + 4 * c);
  } else if (format.biBitCount == 16) {
    layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
  } else if (format.biBitCount == 32) {
    layout.masks[0] = 0xFF0000, layout.masks[1] = 0xFF00, layout.masks[2] = 0xFF;
  } else if (format.biBitCount <= 8) {
    layout.tableEntries = BmpTableEntries(format);
  }
  // Bottom-up rows are stored last row first; top-down ones keep their order.
  const bool bottomUp = format.biHeight > 0;
  for (int64_t y = 0; y < height; ++y) {
    const unsigned char* row = layout.bits + (bottomUp ? height - 1 - y : y) * layout.rowLength;
    unsigned char* out = bitmap->rgb.data() + y * width * 3;
    for (int64_t x = 0; x < width; ++x) DecodePixel(layout, row, x, out + 3 * x);
  }
  return bitmap.release();
}
