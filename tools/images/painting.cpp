/*
 * Painting helpers that draw straight onto the given cairo context, so each call lays its marks
 * over whatever was drawn before it. A card calls PaintBackground first, and borders, stars, rings
 * and text then stack on top in call order. Each helper leaves the source, line width and, in
 * DrawText, the font and line join as it last set them, so every caller sets its own before
 * drawing. DrawText is where each face the pictures use is handed to CheckFace.
 */
#include "painting.h"

#include <algorithm>
#include <cmath>

#include "face_check.h"

void PaintBackground(cairo_t* cr, int width, int height, Colour top, Colour bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  cairo_pattern_destroy(gradient);

  // reach is half the diagonal, so the vignette reaches its full 0.55 darkness exactly at the
  // corners; on 800 by 600, reach is 500 and the clear middle runs out to 175.
  const double cx = width / 2.0, cy = height / 2.0;
  const double reach = std::hypot(cx, cy);
  cairo_pattern_t* vignette = cairo_pattern_create_radial(cx, cy, reach * 0.35, cx, cy, reach);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}

void PaintBorder(cairo_t* cr, int width, int height, double thickness, Colour colour) {
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
  cairo_rectangle(cr, 0, 0, width, height);
  // The inner rectangle is traced with negative height, the opposite way round from the outer one,
  // so the fill leaves it as a hole and only the frame is painted.
  cairo_rectangle(cr, thickness, height - thickness, width - 2 * thickness,
                  -(height - 2 * thickness));
  cairo_fill(cr);
  // Each channel is lifted by 0.35 and capped at 1, so a red of 0.8 becomes 1.0 rather than 1.15.
  cairo_set_source_rgba(cr, std::min(1.0, colour.r + 0.35), std::min(1.0, colour.g + 0.35),
                        std::min(1.0, colour.b + 0.35), 0.8);
  cairo_set_line_width(cr, 1.5);
  // Inset by thickness plus 1.5 with a pen 1.5 wide, the line covers from thickness+0.75 to
  // thickness+2.25 off each edge, just inside the frame.
  cairo_rectangle(cr, thickness + 1.5, thickness + 1.5, width - 2 * thickness - 3,
                  height - 2 * thickness - 3);
  cairo_stroke(cr);
}

void PaintStars(cairo_t* cr, double x, double y, double width, double height, int count,
                unsigned seed) {
  unsigned state = seed;
  auto next = [&state] {
    // A linear congruential step; unsigned arithmetic wraps modulo 2^32, and the top 24 bits over
    // 2^24 give a value in [0, 1).
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    // Each star takes four values in a fixed order: x, y, brightness, size. Reordering them gives
    // another sky for the same seed. About 85 stars in 100 get the small radius.
    const double sx = x + next() * width, sy = y + next() * height;
    const double brightness = 0.35 + 0.65 * next();
    const double radius = next() < 0.85 ? 0.8 : 1.6;
    cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, brightness);
    cairo_arc(cr, sx, sy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void PaintRings(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
  for (int ring = 1; ring <= 6; ++ring) {
    const double r = radius * ring / 6.0;
    // Alpha falls 0.04 per ring, from 0.28 on the innermost to 0.08 on the outermost.
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.32 - ring * 0.04);
    cairo_set_line_width(cr, 5.0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
}

void DrawText(cairo_t* cr, const char* text, double x, double y, double maxWidth,
              const TextStyle& style) {
  cairo_select_font_face(cr, style.family,
                         style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
  // CheckFace reads the scaled font the context holds at this moment, so it must follow the face
  // and size selection.
  CheckFace(cr, style.family, style.bold, style.italic);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  // Scales the size by the ratio of the widths and measures again. Size 40 measuring 500 wide
  // against 400 allowed becomes size 32.
  if (extents.width > maxWidth) {
    cairo_set_font_size(cr, style.size * maxWidth / extents.width);
    cairo_text_extents(cr, text, &extents);
  }
  // Centres the ink box, not the advance, on x; x_bearing skips the blank before the first glyph.
  const double left = x - extents.width / 2 - extents.x_bearing;

  cairo_new_path(cr);
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, text);
  // The outline is kept aside and the path cleared, because every stroke and fill below consumes
  // the path and must append it again.
  cairo_path_t* glyphs = cairo_copy_path(cr);
  cairo_new_path(cr);

  // Glow: the outline stroked ever thinner and stronger.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The passes run from width 10 at alpha 0.10 to width 2.5 at alpha 0.28.
  for (int pass = 0; pass < 4; ++pass) {
    cairo_append_path(cr, glyphs);
    cairo_set_source_rgba(cr, style.glow.r, style.glow.g, style.glow.b, 0.10 + 0.06 * pass);
    cairo_set_line_width(cr, 10.0 - 2.5 * pass);
    cairo_stroke(cr);
  }
  // Drop shadow down and to the right.
  cairo_save(cr);
  // The save and restore keep this 2-pixel shift off the body that is drawn next.
  cairo_translate(cr, 2, 2);
  cairo_append_path(cr, glyphs);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
  // Body with a vertical gradient and a dark rim.
  const double glyphTop = y + extents.y_bearing;
  // y_bearing is negative for ink above the baseline, so the gradient spans from the top of the
  // ink to its bottom rather than starting at the baseline.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, glyphTop, 0, glyphTop + extents.height);
  cairo_pattern_add_color_stop_rgb(fill, 0, style.top.r, style.top.g, style.top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, style.bottom.r, style.bottom.g, style.bottom.b);
  cairo_append_path(cr, glyphs);
  cairo_set_source(cr, fill);
  // fill_preserve keeps the outline for the dark rim stroked just after.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_path_destroy(glyphs);
}
