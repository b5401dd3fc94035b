// The size rules of BMP files and their pixel blocks, shared by the reader, the writer and the
// converters; where the parts of an info block sit, the field readers and the largest block
// are the platform's own, since the printer needs them too. All arithmetic is 64-bit so that
// no header value can overflow it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bmp_info_layout.h"
#include "platform/win32_bitmap.h"

constexpr int64_t kBmpFileHeaderSize = 14;
constexpr uint16_t kBmpSignature = 0x4D42;  // "BM"
void WriteLe16(unsigned char* bytes, size_t offset, uint16_t value);
void WriteLe32(unsigned char* bytes, size_t offset, uint32_t value);

// The info header decoded field by field from the first 40 bytes of an info block.
BITMAPINFOHEADER DecodeInfoHeader(const unsigned char* bytes);

// a x b for sizes of blocks: -1 when either is negative, and any product past
// kBmpLargestBlock comes out as kBmpLargestBlock + 1, so that it never overflows.
int64_t BoundedBlockSize(int64_t a, int64_t b);
// Bytes of the rows the header describes, bottom to top.
int64_t BmpRowsSize(const BITMAPINFOHEADER& header);
// Byte length of the pixel block: biSizeImage, or the rows' size when that is 0.
int64_t BmpImageSize(const BITMAPINFOHEADER& header);
// Stride of a 24-bit row: width x 3 rounded up to a multiple of 4.
int64_t Rgb24Stride(int64_t width);

// Info-block length a writer emits for this header: 40, masks, colour table.
int64_t BmpWrittenInfoSize(const BITMAPINFOHEADER& header);

// Whether the header describes an image the program can hold: a positive width, a nonzero
// height, a bit count some BMP uses (0 for JPEG or PNG data), blocks no larger than
// kBmpLargestBlock and, for uncompressed pixels, a pixel block that holds every row.
bool BmpHeaderIsUsable(const BITMAPINFOHEADER& header);
