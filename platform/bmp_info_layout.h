// Where the parts of an info block sit: the header, the colour masks, the colour table. The
// reader, the writer and the printer all find them by these rules, so that a block one of them
// accepts is read at the same places by the others. The fields are read, and blocks bounded,
// alike for all three too. All arithmetic is 64-bit so that no header value can overflow it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win32_bitmap.h"

constexpr int64_t kBmpInfoHeaderSize = 40;
// The longest header form; a biSize beyond it is no header length at all.
constexpr int64_t kBmpLargestHeaderSize = 124;
// Red, green and blue, four bytes each, right after the first 40 bytes of the header.
constexpr int64_t kBmpMasksSize = 12;
// No block of an image may be larger than a signed 32-bit length.
constexpr int64_t kBmpLargestBlock = INT32_MAX;

// BMP fields are little-endian whatever the machine.
uint16_t ReadLe16(const unsigned char* bytes, size_t offset);
uint32_t ReadLe32(const unsigned char* bytes, size_t offset);

// Whether colour masks follow the first 40 bytes of the header.
bool BmpHasMasks(const BITMAPINFOHEADER& header);
// Offset just past the 40-byte header and the masks, if it has them.
int64_t BmpMasksEnd(const BITMAPINFOHEADER& header);
// Number of colour-table entries the header describes.
int64_t BmpTableEntries(const BITMAPINFOHEADER& header);
// Offset of the colour table inside an info block whose header may be longer than 40 bytes.
// Only a biSize within the longest header form moves it; any other value is not believed.
int64_t BmpTableOffset(const BITMAPINFOHEADER& header);
// Bytes an info block must hold for its header, masks and colour table.
int64_t BmpInfoBytesNeeded(const BITMAPINFOHEADER& header);
// Bytes per stored row: width x bit count rounded up to whole 32-bit words.
int64_t BmpRowLength(const BITMAPINFOHEADER& header);
