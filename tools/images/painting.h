// Drawing helpers shared by the show's pictures: backgrounds, borders, glowing text and
// small motifs, all on a cairo context the size of one picture.
#pragma once

#include <cairo.h>

struct Colour {
  double r, g, b;
};

// Fills the picture with a vertical gradient from top to bottom and darkens its corners, so
// that the flat, unlit face still looks lit from the middle.
void PaintBackground(cairo_t* cr, int width, int height, Colour top, Colour bottom);

// A plain frame `thickness` pixels wide with a thin lighter line inside it. The cube's side
// faces repeat the outermost texels, so the frame's colour is what they show.
void PaintBorder(cairo_t* cr, int width, int height, double thickness, Colour colour);

// Scatters small stars of varied brightness over the rectangle; the same seed always gives
// the same sky.
void PaintStars(cairo_t* cr, double x, double y, double width, double height, int count,
                unsigned seed);

// Concentric rings around a point, fading outwards.
void PaintRings(cairo_t* cr, double cx, double cy, double radius, Colour colour);

struct TextStyle {
  const char* family;
  bool bold;
  bool italic;
  double size;  // shrunk when the text would not fit the width given to DrawText
  Colour top;   // fill gradient, top to bottom of the glyphs
  Colour bottom;
  Colour glow;
};

// Draws one line of text centred on x at baseline y, no wider than maxWidth, with a soft
// glow and a drop shadow baked in. A face of the style that is not installed is noted among
// the missing faces (face_check.h).
void DrawText(cairo_t* cr, const char* text, double x, double y, double maxWidth,
              const TextStyle& style);
