// Printing an image block through the real print dialog, driven by xdotool, to a PostScript
// file that ghostscript renders so that the page can be measured.
#include "images/print_bitmap.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bmp_fixture.h"
#include "private_display.h"
#include "tests/support/shell_script.h"

namespace {

// FLTK's PostScript pages keep this margin (in points) on every side.
constexpr int kMarginPoints = 18;
constexpr int kRenderDpi = 144;

const char kFindPrintDialog[] =
    "timeout 30 xdotool search --sync --onlyvisible --name '^Print$' | head -1";

// Confirms the print dialog (its printer choice starts on "Print To File") and names the
// file in the file chooser that follows. The chooser may clear its name field while it is
// still filling itself in, so the name is typed again until the chooser has closed.
std::string PrintToFileScript(const std::string& path) {
  return std::string("w=$(") + kFindPrintDialog + ") && xdotool windowfocus --sync $w && " +
         "xdotool key Return && " +
         "f=$(timeout 30 xdotool search --sync --onlyvisible --name '^Select a .ps file$' | "
         "head -1) && for attempt in 1 2 3 4 5; do sleep 1; " +
         // A click in the name field (top right of the chooser) gives it the keys.
         "xdotool windowfocus --sync $f mousemove --window $f 400 24 click 1 key ctrl+a; " +
         "xdotool type --delay 5 '" + path + "'; xdotool key Return; sleep 1; " +
         "xdotool search --onlyvisible --name '^Select a .ps file$' >/dev/null || exit 0; " +
         "done; exit 1";
}

// A 24-bit image whose top half (as seen) is red and bottom half blue.
struct TwoToneImage {
  BITMAPINFOHEADER header{};
  std::vector<unsigned char> pixels;
  TwoToneImage(int width, int height, bool topDown) {
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = topDown ? -height : height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    const int64_t stride = Rgb24Stride(width);
    pixels.assign(stride * height, 0);
    for (int stored = 0; stored < height; ++stored) {
      const int seenFromTop = topDown ? stored : height - 1 - stored;
      const bool red = seenFromTop < height / 2;
      for (int x = 0; x < width; ++x) pixels[stored * stride + 3 * x + (red ? 2 : 0)] = 255;
    }
  }
  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(&header); }
};

struct Rendered {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return rgb.data() + 3 * (y * width + x); }
};

// The next number of a PPM header, past blanks and comment lines.
int PpmNumber(FILE* file) {
  int c = fgetc(file);
  while (c == '#' || isspace(c)) {
    if (c == '#') {
      while (c != '\n' && c != EOF) c = fgetc(file);
    }
    c = fgetc(file);
  }
  int value = 0;
  for (; isdigit(c); c = fgetc(file)) value = value * 10 + (c - '0');
  return value;  // the single blank after the last number is consumed here
}

Rendered RenderPostScript(const std::string& ps, const std::string& ppm) {
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r" +
                              std::to_string(kRenderDpi) + " -o '" + ppm + "' '" + ps + "'";
  Rendered page;
  if (ShellScript(command).wait() != 0) return page;
  FILE* file = fopen(ppm.c_str(), "rb");
  if (file == nullptr) return page;
  if (fgetc(file) == 'P' && fgetc(file) == '6') {
    page.width = PpmNumber(file);
    page.height = PpmNumber(file);
    PpmNumber(file);  // largest value, 255
    page.rgb.resize(size_t(page.width) * page.height * 3);
    if (fread(page.rgb.data(), 1, page.rgb.size(), file) != page.rgb.size()) page.rgb.clear();
  }
  fclose(file);
  return page;
}

// The box of pixels that are not white, in rendered pixels.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Box InkBox(const Rendered& page) {
  Box box;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const unsigned char* p = page.at(x, y);
      if (p[0] > 240 && p[1] > 240 && p[2] > 240) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x + 1);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box;
}

class PrintBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getenv("DISPLAY"), nullptr);
    // The file chooser records recently used files under $HOME.
    setenv("HOME", dir_.Path().c_str(), 1);
  }

  // Prints through the real dialogs, then checks where the image landed on the page and
  // that its red half is on top.
  void PrintAndMeasure(const TwoToneImage& image, const char* name) {
    const std::string ps = dir_.File(std::string(name) + ".ps");
    ShellScript driver(PrintToFileScript(ps));
    EXPECT_EQ(1, PrintBitmap(nullptr, image.info(), image.pixels.data()));
    ASSERT_EQ(0, driver.wait());
    const Rendered page = RenderPostScript(ps, dir_.File(std::string(name) + ".ppm"));
    ASSERT_FALSE(page.rgb.empty()) << "ghostscript could not render " << ps;

    // The device context addresses the printable area at 600 dots per inch.
    const int pageWidthPoints = page.width * 72 / kRenderDpi;
    const int pageHeightPoints = page.height * 72 / kRenderDpi;
    const int horzres = (pageWidthPoints - 2 * kMarginPoints) * 600 / 72;
    const int vertres = (pageHeightPoints - 2 * kMarginPoints) * 600 / 72;
    const PageFit fit =
        FitImageToPage(image.header.biWidth, std::abs(image.header.biHeight), horzres, vertres);
    const double scale = kRenderDpi / 600.0, margin = kMarginPoints * kRenderDpi / 72.0;
    const Box box = InkBox(page);
    EXPECT_NEAR(box.left, margin + fit.x * scale, 2) << name;
    EXPECT_NEAR(box.top, margin + fit.y * scale, 2) << name;
    EXPECT_NEAR(box.right, margin + (fit.x + fit.width) * scale, 2) << name;
    EXPECT_NEAR(box.bottom, margin + (fit.y + fit.height) * scale, 2) << name;

    const int middle = (box.left + box.right) / 2;
    const unsigned char* upper = page.at(middle, box.top + (box.bottom - box.top) / 4);
    const unsigned char* lower = page.at(middle, box.bottom - (box.bottom - box.top) / 4);
    EXPECT_TRUE(upper[0] > 200 && upper[2] < 60) << name << ": the top half is not red";
    EXPECT_TRUE(lower[2] > 200 && lower[0] < 60) << name << ": the bottom half is not blue";
  }

  TempFolder dir_{"morvants-images-"};
};

TEST(PageFitTest, WorkedFits) {
  const struct {
    int imageWidth, imageHeight, pageWidth, pageHeight;
    PageFit fit;
  } cases[] = {
      {640, 480, 4800, 6000, {0, 1200, 4800, 3600}},
      {800, 600, 6000, 4000, {333, 0, 5333, 4000}},
      {400, 300, 4000, 3000, {0, 0, 4000, 3000}},  // a height equal to the page keeps the width
      // Products past 32 bits stay exact.
      {2000000000, 1, 2000000000, 1000, {0, 499, 2000000000, 1}},
  };
  for (const auto& c : cases) {
    const PageFit fit = FitImageToPage(c.imageWidth, c.imageHeight, c.pageWidth, c.pageHeight);
    EXPECT_EQ(fit.x, c.fit.x);
    EXPECT_EQ(fit.y, c.fit.y);
    EXPECT_EQ(fit.width, c.fit.width);
    EXPECT_EQ(fit.height, c.fit.height);
  }
}

TEST_F(PrintBitmapTest, WideImageFillsThePageWidthCentredVertically) {
  PrintAndMeasure(TwoToneImage(640, 480, false), "wide");
}

TEST_F(PrintBitmapTest, TallTopDownImageFillsThePageHeightAndKeepsItsRowOrder) {
  PrintAndMeasure(TwoToneImage(100, 400, true), "tall");
}

TEST_F(PrintBitmapTest, CancelledDialogPrintsNothingAndKeepsTheCursor) {
  const TwoToneImage image(64, 32, false);
  ShellScript driver(std::string("w=$(") + kFindPrintDialog +
                     ") && xdotool windowfocus --sync $w && xdotool key Escape");
  const HCURSOR before = LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(before);
  EXPECT_EQ(0, PrintBitmap(nullptr, image.info(), image.pixels.data()));
  EXPECT_EQ(0, driver.wait());
  EXPECT_EQ(SetCursor(before), before);
}

TEST_F(PrintBitmapTest, UnprintableBlocksShowNoDialog) {
  // Any print dialog that shows up within the next seconds is seen, and cancelled.
  ShellScript watcher(
      "w=$(timeout 3 xdotool search --sync --onlyvisible --name '^Print$' | head -1); "
      "if [ -n \"$w\" ]; then xdotool windowfocus --sync $w key Escape; exit 1; fi");
  TwoToneImage image(8, 8, false);
  EXPECT_EQ(0, PrintBitmap(nullptr, nullptr, image.pixels.data()));
  EXPECT_EQ(0, PrintBitmap(nullptr, image.info(), nullptr));
  image.header.biWidth = 0;
  EXPECT_EQ(0, PrintBitmap(nullptr, image.info(), image.pixels.data()));
  image.header.biWidth = 8;
  image.header.biHeight = 0;
  EXPECT_EQ(0, PrintBitmap(nullptr, image.info(), image.pixels.data()));
  EXPECT_EQ(0, watcher.wait()) << "a print dialog was shown";
}

}  // namespace
