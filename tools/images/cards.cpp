/*
 * Builds the show's fourteen cards, each pairing a file name and size with a function that paints
 * it with cairo and painting.h's helpers. The title and closing cards are plain functions.
 * ShowCards wraps the lyric, credit and greeting painters in lambdas that copy each card's data,
 * so the returned functions outlive ShowCards. Every painter lays down its background first and
 * text near the end, and ends with PaintBorder so the frame sits over everything. The generator
 * test compares every output with Data/ and lets only anti-aliased edges differ, so any change to
 * a coordinate, colour, seed or file name here means making Data/ again.
 */
#include "cards.h"

#include <cmath>

#include "painting.h"

namespace {

// The one value every card passes to PaintBorder, so all the frames match.
constexpr double kBorder = 6;

const TextStyle kChrome = {"DejaVu Sans",     true,           false, 40, {1.0, 1.0, 1.0},
                           {0.55, 0.75, 1.0}, {1.0, 0.3, 0.8}};

// Synthwave sun sinking behind a perspective grid, the title above it.
void PaintTitle(cairo_t* cr, int w, int h) {
  PaintBackground(cr, w, h, {0.05, 0.02, 0.15}, {0.35, 0.05, 0.35});
  PaintStars(cr, 0, 0, w, 110, 60, 7);
  // The sun is centred on the horizon, and the arc from pi to 2 pi is its upper half, reaching up
  // to y 112.
  const double horizon = 178, cx = w / 2.0;
  // The clip keeps the slits above the horizon, and the save/restore pair lifts the clip again
  // before the ground and grid are drawn.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, horizon);
  cairo_clip(cr);
  // The gradient runs from y 100 to the horizon, so the sun's top at 112 is already a little past
  // the yellow stop.
  cairo_pattern_t* sun = cairo_pattern_create_linear(0, 100, 0, horizon);
  cairo_pattern_add_color_stop_rgb(sun, 0, 1.0, 0.85, 0.25);
  cairo_pattern_add_color_stop_rgb(sun, 1, 1.0, 0.2, 0.55);
  cairo_set_source(cr, sun);
  cairo_arc(cr, cx, horizon, 66, M_PI, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
  // Dark slits across the lower half of the sun, thicker towards the horizon.
  cairo_set_source_rgb(cr, 0.22, 0.04, 0.28);
  for (int i = 0; i < 5; ++i) {
    // The slits start at y 144 and step 7.5 while growing 0.8 thicker; the last one, at 174 and
    // 4.4 high, would cross the horizon at 178 but for the clip.
    const double y = horizon - 34 + i * 7.5;
    cairo_rectangle(cr, cx - 70, y, 140, 1.2 + i * 0.8);
  }
  // All five rectangles are one path, so a single fill paints them.
  cairo_fill(cr);
  cairo_restore(cr);

  cairo_set_source_rgb(cr, 0.12, 0.02, 0.2);
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1.0, 0.3, 0.85, 0.85);
  cairo_set_line_width(cr, 1.6);
  // Seventeen lines fan out from 6 apart at the horizon to 40 apart at the bottom edge, drawing
  // the grid's perspective. The outer ones end beyond the picture and cairo cuts them off.
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, cx + i * 6, horizon);
    cairo_line_to(cr, cx + i * 40, h);
  }
  // Each gap is 1.55 times the last, so rows thin out towards the horizon. With h 256 the offsets
  // are 3, 4.65, 7.2, 11.2, 17.3, 26.8, 41.6 and 64.5; the next, 99.9, passes the bottom, which
  // gives eight lines. One stroke then draws them and the fan.
  for (double step = 3; horizon + step < h; step *= 1.55) {
    cairo_move_to(cr, 0, horizon + step);
    cairo_line_to(cr, w, horizon + step);
  }
  cairo_stroke(cr);

  DrawText(cr, "MORVANTS", cx, 70, w - 36, kChrome);
  const TextStyle by = {"DejaVu Sans",   true,           false, 15, {1.0, 0.95, 0.7},
                        {1.0, 0.7, 0.4}, {0.9, 0.2, 0.5}};
  DrawText(cr, "by Ondrix & Varmund", cx, 98, w - 40, by);
  const TextStyle small = {"DejaVu Sans",   true,           false, 11, {0.9, 0.9, 1.0},
                           {0.7, 0.8, 1.0}, {0.2, 0.2, 0.6}};
  DrawText(cr, "our first demo", cx, h - 18, w - 40, small);
  PaintBorder(cr, w, h, kBorder, {0.55, 0.12, 0.5});
}

struct LyricLines {
  const char* label;
  const char* first;
  const char* second;
};

// Night sky with two lines of the song.
void PaintLyric(cairo_t* cr, int w, int h, const LyricLines& lines) {
  PaintBackground(cr, w, h, {0.02, 0.05, 0.2}, {0.05, 0.25, 0.45});
  // The star count follows the area, 65536 / 900 = 72 on a 256 square and 36 on the 128-high card.
  // The last argument comes from the first line's first letter, and the five lyrics start with
  // different letters.
  PaintStars(cr, 0, 0, w, h, w * h / 900, static_cast<unsigned>(lines.first[0]) * 31u);
  const double cx = w / 2.0, mid = h / 2.0;
  const TextStyle label = {"DejaVu Sans",   true,           false, 12, {0.6, 0.9, 1.0},
                           {0.4, 0.7, 1.0}, {0.1, 0.3, 0.6}};
  const TextStyle words = {"DejaVu Serif",  true,           true, 27, {1.0, 1.0, 1.0},
                           {0.7, 0.9, 1.0}, {0.2, 0.6, 1.0}};
  // Only the 128-high card takes the tighter layout. For h 256 the label sits at 40 and the lines
  // at 125 and 169; for h 128 they sit at 26, 65 and 93.
  const double spread = h > 128 ? 34 : 22;
  DrawText(cr, lines.label, cx, h > 128 ? 40 : 26, w - 40, label);
  DrawText(cr, lines.first, cx, mid + 8 - spread / 2 + (h > 128 ? 6 : 4), w - 28, words);
  DrawText(cr, lines.second, cx, mid + 8 + spread / 2 + (h > 128 ? 16 : 10), w - 28, words);
  PaintBorder(cr, w, h, kBorder, {0.1, 0.3, 0.6});
}

struct Credit {
  const char* role;
  const char* name;
  const char* detail;
  Colour top, bottom, border;
};

void PaintCredit(cairo_t* cr, int w, int h, const Credit& credit) {
  PaintBackground(cr, w, h, credit.top, credit.bottom);
  PaintRings(cr, w / 2.0, h / 2.0 + 6, 120, {1.0, 0.95, 0.8});
  const double cx = w / 2.0;
  const TextStyle role = {"DejaVu Sans",    true,           false, 20, {1.0, 1.0, 0.85},
                          {1.0, 0.85, 0.5}, {0.4, 0.1, 0.0}};
  const TextStyle name = {"DejaVu Sans",   true, false, 44, {1.0, 1.0, 1.0}, {1.0, 0.8, 0.4},
                          {0.6, 0.15, 0.0}};
  const TextStyle detail = {"DejaVu Sans",   true, true, 15, {1.0, 0.95, 0.85}, {1.0, 0.85, 0.7},
                            {0.3, 0.05, 0.0}};
  DrawText(cr, credit.role, cx, 74, w - 40, role);
  DrawText(cr, credit.name, cx, 146, w - 32, name);
  DrawText(cr, credit.detail, cx, 196, w - 40, detail);
  PaintBorder(cr, w, h, kBorder, credit.border);
}

struct Greeting {
  const char* group;
  const char* motto;
  Colour top, bottom, glow;
};

void PaintGreeting(cairo_t* cr, int w, int h, const Greeting& greeting) {
  PaintBackground(cr, w, h, greeting.top, greeting.bottom);
  PaintRings(cr, w / 2.0, h / 2.0, 125, greeting.glow);
  const double cx = w / 2.0;
  const TextStyle small = {"DejaVu Sans",      true,         false, 18, {1.0, 1.0, 1.0},
                           {0.85, 0.85, 0.85}, greeting.glow};
  const TextStyle group = {"DejaVu Sans",   true,         false, 38, {1.0, 1.0, 1.0},
                           {0.8, 0.9, 1.0}, greeting.glow};
  const TextStyle motto = {"DejaVu Serif",  true,     true, 15, {1.0, 1.0, 0.9},
                           {0.9, 0.9, 0.8}, {0, 0, 0}};
  DrawText(cr, "greetings to", cx, 62, w - 40, small);
  DrawText(cr, greeting.group, cx, 138, w - 30, group);
  DrawText(cr, greeting.motto, cx, 200, w - 40, motto);
  // The frame is the top colour at 60%; greet1's top (0, 0.25, 0.45) gives (0, 0.15, 0.27).
  PaintBorder(cr, w, h, kBorder,
              {greeting.top.r * 0.6, greeting.top.g * 0.6, greeting.top.b * 0.6});
}

// The city at night, lights in its windows, and a farewell above it.
void PaintClosing(cairo_t* cr, int w, int h) {
  PaintBackground(cr, w, h, {0.02, 0.02, 0.1}, {0.3, 0.12, 0.3});
  PaintStars(cr, 0, 0, w, 140, 70, 11);
  // The gradient reaches radius 26 but the disc is only 20, so the moon shows just the inner part
  // of the fade.
  cairo_pattern_t* moon = cairo_pattern_create_radial(196, 52, 4, 196, 52, 26);
  cairo_pattern_add_color_stop_rgb(moon, 0, 1.0, 1.0, 0.9);
  cairo_pattern_add_color_stop_rgb(moon, 1, 0.85, 0.8, 0.6);
  cairo_set_source(cr, moon);
  cairo_arc(cr, 196, 52, 20, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(moon);

  struct Tower {
    double x, width, top;
  };
  // Some towers overlap, and each later one is painted over the one before it.
  const Tower towers[] = {{0, 34, 190},   {30, 26, 168},  {54, 40, 200},
                          {92, 18, 150},  {108, 30, 182}, {136, 44, 160},
                          {178, 24, 196}, {200, 34, 174}, {232, 30, 188}};
  // One seed drives every window of every tower in turn. This keeps the lit windows the same on
  // each run, but adding, moving or resizing a tower reshuffles the lights of all the towers after
  // it.
  unsigned lights = 5;
  for (const Tower& tower : towers) {
    cairo_set_source_rgb(cr, 0.04, 0.03, 0.08);
    cairo_rectangle(cr, tower.x, tower.top, tower.width, h - tower.top);
    cairo_fill(cr);
    for (double y = tower.top + 6; y < h - 8; y += 9) {
      for (double x = tower.x + 4; x < tower.x + tower.width - 5; x += 7) {
        // Unsigned arithmetic wraps, so this stays well defined. A window is lit when bits 16 and
        // up are divisible by three, roughly one window in three.
        lights = lights * 1103515245u + 12345u;
        if ((lights >> 16) % 3 != 0) continue;
        cairo_set_source_rgb(cr, 1.0, 0.8, 0.35);
        cairo_rectangle(cr, x, y, 3, 4);
        cairo_fill(cr);
      }
    }
  }
  const double cx = w / 2.0;
  const TextStyle thanks = {"DejaVu Sans",    true,           false, 34, {1.0, 1.0, 1.0},
                            {1.0, 0.75, 0.5}, {1.0, 0.3, 0.5}};
  const TextStyle farewell = {"DejaVu Serif",   true,           true, 16, {1.0, 0.95, 0.85},
                              {0.95, 0.8, 0.7}, {0.5, 0.1, 0.4}};
  DrawText(cr, "THANK YOU", cx, 100, w - 40, thanks);
  DrawText(cr, "see you at the next party", cx, 128, w - 40, farewell);
  PaintBorder(cr, w, h, kBorder, {0.25, 0.1, 0.3});
}

}  // namespace

// Each card is 256 wide. Only the lyric cards choose their own height, and only greet5 sets
// upsideDown.
std::vector<Card> ShowCards() {
  auto lyric = [](const char* file, int h, LyricLines lines) {
    return Card{file, 256, h, false,
                [lines](cairo_t* cr, int w, int hh) { PaintLyric(cr, w, hh, lines); }};
  };
  auto credit = [](const char* file, Credit c) {
    return Card{file, 256, 256, false,
                [c](cairo_t* cr, int w, int h) { PaintCredit(cr, w, h, c); }};
  };
  auto greet = [](const char* file, bool upsideDown, Greeting g) {
    return Card{file, 256, 256, upsideDown,
                [g](cairo_t* cr, int w, int h) { PaintGreeting(cr, w, h, g); }};
  };
  // The names, case included, must match Data/'s, since the generator test compares the two sets
  // of file names.
  return {
      {"title.bmp", 256, 256, false, PaintTitle},
      lyric("Lyrics1.bmp", 256, {"~ one ~", "static on the wire", "we were born in blue"}),
      lyric("lyrics2.bmp", 256, {"~ two ~", "counting every frame", "till the sky breaks"}),
      lyric("lyrics3.bmp", 256, {"~ three ~", "turn the world around", "on a single beat"}),
      // The stretched cube is twice as wide as it is high.
      lyric("lyrics4.bmp", 128, {"~ four ~", "and the night comes down", "dancing at our feet"}),
      lyric("lyrics5.bmp", 256, {"~ five ~", "hold the signal", "never let it go"}),
      credit("credits1.bmp", {"music & pixels",
                              "VARMUND",
                              "tracker, brushes, colour",
                              {0.35, 0.05, 0.3},
                              {0.8, 0.25, 0.2},
                              {0.45, 0.08, 0.2}}),
      credit("credits2.bmp", {"code & design",
                              "ONDRIX",
                              "meshes, timing, glue",
                              {0.45, 0.15, 0.02},
                              {0.85, 0.5, 0.05},
                              {0.5, 0.2, 0.02}}),
      greet("greet1.bmp", false,
            {"KOBALTWERK",
             "keep the rasters rolling",
             {0.0, 0.25, 0.45},
             {0.0, 0.55, 0.7},
             {0.3, 0.9, 1.0}}),
      greet("greet2.bmp", false,
            {"PIXEL FERRETS",
             "tiny paws, big sprites",
             {0.3, 0.05, 0.35},
             {0.6, 0.15, 0.55},
             {1.0, 0.5, 0.9}}),
      greet("greet3.bmp", false,
            {"NULL HARBOR",
             "see you at the dock",
             {0.02, 0.3, 0.12},
             {0.1, 0.6, 0.25},
             {0.5, 1.0, 0.5}}),
      greet("greet4.bmp", false,
            {"SINE ORCHARD",
             "for the smoothest curves",
             {0.45, 0.3, 0.0},
             {0.8, 0.55, 0.05},
             {1.0, 0.9, 0.4}}),
      greet("greet5.bmp", true,
            {"VELVET OPCODE",
             "one cycle at a time",
             {0.4, 0.02, 0.08},
             {0.75, 0.1, 0.15},
             {1.0, 0.45, 0.4}}),
      {"bcn01.bmp", 256, 256, false, PaintClosing},
  };
}
