#include "picture_comparison.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "images/bmp_layout.h"

namespace {

// Debian 13's cairo 1.18, pixman 0.44 and FreeType 2.13 make Data/ (drawn with Debian 12's 1.16,
// 0.42 and 2.12) again with channels up to 8 levels off, each in a pixel whose neighbours span 25
// levels or more, and one pixel in 196 differing at most (the 256 x 128 picture; one in 368 in
// the others). Each limit leaves about twice that. Text moved by a quarter of a pixel, another
// face or size, or a colour far off goes past one of them, and a colour a few levels off where the
// picture is flat goes past the edge rule.
constexpr int kChannelTolerance = 16;
constexpr int kEdgeContrast = 12;
constexpr int64_t kPixelsPerDifferingPixel = 100;

// A text or shape whose colour changed, even by a few levels, moves one channel of all its pixels
// the same way, and they lie side by side, each touching the next at a side or a corner: the
// smallest caption's letters in groups of up to 85 pixels, one of the larger stars in 11 to 14.
// Debian 13's pixels stray one way too, mostly lighter, but scattered along the edges: 5 side by
// side at most, and 16 at most (one pixel in 2048) in groups of 4 or more. The smaller stars,
// changed all at once, make groups of mostly 4 to 6, as Debian 13 does, but many: 97 to 268
// pixels in groups of 4 or more, one pixel in 448 of a picture or more. Each limit leaves Debian
// 13 about twice its figure; one of those small stars alone cannot be told from a library's edges.
constexpr size_t kLargestSameWayGroup = 10;
constexpr size_t kSmallGroupCounted = 4;
constexpr int64_t kPixelsPerGroupedPixel = 1000;

const char* const kChannelNames[] = {"blue", "green", "red"};  // as a BMP file orders them

// The pixels of a 24-bit bottom-up BMP file; rows count from the bottom, as the file holds them.
class Rgb24Pixels {
 public:
  Rgb24Pixels(const std::string& file, int64_t offset, int64_t width, int64_t height)
      : bytes_(reinterpret_cast<const unsigned char*>(file.data()) + offset),
        width_(width),
        height_(height),
        stride_(Rgb24Stride(width)) {}

  int64_t width() const { return width_; }
  int64_t height() const { return height_; }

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

// Which way one channel of a pixel moved from `committed` to `made`: -1, 0 or 1.
int Direction(const Rgb24Pixels& made, const Rgb24Pixels& committed, int64_t x, int64_t row,
              int channel) {
  const int offset = made.Channel(x, row, channel) - committed.Channel(x, row, channel);
  return (offset > 0) - (offset < 0);
}

// Differing pixels side by side, each touching another at a side or a corner, whose one channel
// moved the same way.
struct SameWayGroup {
  int64_t x, row;  // the first of them in the file's order
  int channel;
  int direction;
  std::vector<int64_t> pixels;  // row * width + x of each
};

// The group that holds the pixel at (x, row) in `channel`, which must have moved; each of its
// pixels is marked in `grouped`, which holds a flag for each channel of every pixel.
SameWayGroup GroupAround(const Rgb24Pixels& made, const Rgb24Pixels& committed, int64_t x,
                         int64_t row, int channel, std::vector<bool>& grouped) {
  const int64_t width = made.width(), height = made.height();
  SameWayGroup group{x, row, channel, Direction(made, committed, x, row, channel), {}};
  group.pixels.push_back(row * width + x);
  grouped[3 * (row * width + x) + channel] = true;
  for (size_t next = 0; next < group.pixels.size(); ++next) {
    const int64_t px = group.pixels[next] % width, pr = group.pixels[next] / width;
    for (int64_t r = std::max<int64_t>(pr - 1, 0); r <= std::min(pr + 1, height - 1); ++r)
      for (int64_t c = std::max<int64_t>(px - 1, 0); c <= std::min(px + 1, width - 1); ++c) {
        const int64_t flag = 3 * (r * width + c) + channel;
        if (grouped[flag] || Direction(made, committed, c, r, channel) != group.direction) continue;
        grouped[flag] = true;
        group.pixels.push_back(r * width + c);
      }
  }
  return group;
}

// Every group, in the file's order of their first pixels.
std::vector<SameWayGroup> SameWayGroups(const Rgb24Pixels& made, const Rgb24Pixels& committed) {
  std::vector<SameWayGroup> groups;
  std::vector<bool> grouped(3 * made.width() * made.height());
  for (int64_t row = 0; row < made.height(); ++row)
    for (int64_t x = 0; x < made.width(); ++x)
      for (int channel = 0; channel < 3; ++channel)
        if (!grouped[3 * (row * made.width() + x) + channel] &&
            Direction(made, committed, x, row, channel) != 0)
          groups.push_back(GroupAround(made, committed, x, row, channel, grouped));
  return groups;
}

// Empty unless one group is larger than a library's edges make, as a text or shape whose colour
// changed is; then it says where.
std::string WhereAColourChanged(const std::vector<SameWayGroup>& groups, int64_t height) {
  for (const SameWayGroup& group : groups)
    if (group.pixels.size() > kLargestSameWayGroup)
      return "pixel (" + std::to_string(group.x) + ", " + std::to_string(height - 1 - group.row) +
             ") from the top left is one of " + std::to_string(group.pixels.size()) +
             " pixels side by side whose " + kChannelNames[group.channel] + " all " +
             (group.direction > 0 ? "rose" : "fell") + ", more than " +
             std::to_string(kLargestSameWayGroup);
  return "";
}

// Empty unless more pixels lie in groups of a few than a library's edges leave, as in many small
// shapes whose colour changed; then it says how many.
std::string HowManyLieInGroups(const std::vector<SameWayGroup>& groups, int64_t pixelCount) {
  std::vector<bool> counted(pixelCount);
  int64_t inGroups = 0;
  for (const SameWayGroup& group : groups)
    if (group.pixels.size() >= kSmallGroupCounted)
      for (const int64_t pixel : group.pixels)
        if (!counted[pixel]) {
          counted[pixel] = true;
          ++inGroups;
        }
  if (inGroups * kPixelsPerGroupedPixel <= pixelCount) return "";
  return std::to_string(inGroups) + " of its " + std::to_string(pixelCount) +
         " pixels lie in groups of " + std::to_string(kSmallGroupCounted) +
         " or more side by side whose one channel all moved the same way, more than one in " +
         std::to_string(kPixelsPerGroupedPixel);
}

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
  const std::vector<SameWayGroup> groups = SameWayGroups(madePixels, committedPixels);
  const std::string colourChange = WhereAColourChanged(groups, height);
  if (!colourChange.empty()) return colourChange;
  const std::string smallShapes = HowManyLieInGroups(groups, width * height);
  if (!smallShapes.empty()) return smallShapes;
  if (differing * kPixelsPerDifferingPixel > width * height)
    return std::to_string(differing) + " of its " + std::to_string(width * height) +
           " pixels differ, more than one in " + std::to_string(kPixelsPerDifferingPixel);
  return "";
}
