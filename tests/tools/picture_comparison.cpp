#include "picture_comparison.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "images/bmp_layout.h"

namespace {

// Debian 13's cairo 1.18, pixman 0.44 and FreeType 2.13 make Data/ (drawn with Debian 12's 1.16,
// 0.42 and 2.12) again with channels up to 8 levels off, each in a pixel whose neighbours span 25
// levels or more, and one pixel in 196 differing at most (the 256 x 128 picture; one in 368 in
// the others). Each limit leaves about twice that. Text moved by a quarter of a pixel, another
// face or size, or a colour a viewer would notice goes past one of them; a colour a few levels
// off where the picture is flat goes past the edge rule, and one along every letter past the
// share of pixels.
constexpr int kChannelTolerance = 16;
constexpr int kEdgeContrast = 12;
constexpr int64_t kPixelsPerDifferingPixel = 100;

// The pixels of a 24-bit bottom-up BMP file; rows count from the bottom, as the file holds them.
class Rgb24Pixels {
 public:
  Rgb24Pixels(const std::string& file, int64_t offset, int64_t width, int64_t height)
      : bytes_(reinterpret_cast<const unsigned char*>(file.data()) + offset),
        width_(width),
        height_(height),
        stride_(Rgb24Stride(width)) {}

  int Channel(int64_t x, int64_t row, int channel) const {
    return bytes_[row * stride_ + 3 * x + channel];
  }

  // The most levels by which one channel varies in the 3 x 3 pixels around this one: a pixel
  // on an anti-aliased edge lies between the colours on either side of it.
  int NeighbourhoodContrast(int64_t x, int64_t row) const {
    int contrast = 0;
    for (int channel = 0; channel < 3; ++channel) {
      int lowest = 255, highest = 0;
      for (int64_t r = std::max<int64_t>(row - 1, 0); r <= std::min(row + 1, height_ - 1); ++r)
        for (int64_t c = std::max<int64_t>(x - 1, 0); c <= std::min(x + 1, width_ - 1); ++c) {
          lowest = std::min(lowest, Channel(c, r, channel));
          highest = std::max(highest, Channel(c, r, channel));
        }
      contrast = std::max(contrast, highest - lowest);
    }
    return contrast;
  }

 private:
  const unsigned char* bytes_;
  int64_t width_, height_, stride_;
};

}  // namespace

std::string HowPictureStrays(const std::string& made, const std::string& committed) {
  if (made.size() != committed.size())
    return "it is " + std::to_string(made.size()) + " bytes long, not " +
           std::to_string(committed.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(committed.data());
  if (committed.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize)
    return "the committed picture has no BMP header";
  const int64_t offset = ReadLe32(bytes, 10);
  const BITMAPINFOHEADER header = DecodeInfoHeader(bytes + kBmpFileHeaderSize);
  const int64_t width = header.biWidth, height = header.biHeight;
  if (header.biBitCount != 24 || header.biCompression != BI_RGB || width <= 0 || height <= 0 ||
      offset + BoundedBlockSize(Rgb24Stride(width), height) > int64_t(committed.size()))
    return "the committed picture is no 24-bit bottom-up BMP";

  // Every byte that is not a pixel's channel must match: the headers, row padding, the length.
  std::string madeWithCommittedPixels = made;
  for (int64_t row = 0; row < height; ++row) {
    const int64_t start = offset + row * Rgb24Stride(width);
    madeWithCommittedPixels.replace(start, 3 * width, committed, start, 3 * width);
  }
  const auto strayByte =
      std::mismatch(committed.begin(), committed.end(), madeWithCommittedPixels.begin()).first;
  if (strayByte != committed.end())
    return "byte " + std::to_string(strayByte - committed.begin()) +
           ", outside the pixels, differs";

  const Rgb24Pixels madePixels(made, offset, width, height);
  const Rgb24Pixels committedPixels(committed, offset, width, height);
  int64_t differing = 0;
  for (int64_t row = 0; row < height; ++row)
    for (int64_t x = 0; x < width; ++x) {
      int off = 0;
      for (int channel = 0; channel < 3; ++channel)
        off = std::max(off, std::abs(madePixels.Channel(x, row, channel) -
                                     committedPixels.Channel(x, row, channel)));
      if (off == 0) continue;
      ++differing;
      const std::string where = "pixel (" + std::to_string(x) + ", " +
                                std::to_string(height - 1 - row) + ") from the top left is " +
                                std::to_string(off) + " levels off";
      if (off > kChannelTolerance)
        return where + ", more than " + std::to_string(kChannelTolerance);
      const int contrast = committedPixels.NeighbourhoodContrast(x, row);
      if (contrast < kEdgeContrast)
        return where + " on no edge: its neighbours span " + std::to_string(contrast) +
               " levels, under " + std::to_string(kEdgeContrast);
    }
  if (differing * kPixelsPerDifferingPixel > width * height)
    return std::to_string(differing) + " of its " + std::to_string(width * height) +
           " pixels differ, more than one in " + std::to_string(kPixelsPerDifferingPixel);
  return "";
}
