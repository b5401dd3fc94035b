#!/usr/bin/env python3
"""Draws the intro logo, "LuxOS", as five extruded-glyph outlines in tenths of a unit.

The lettering is a heavy, slightly slanted face built from rounded polygons: every glyph is
a list of corners with a rounding radius, the corners are filleted, the glyph is slanted and
then fitted onto the box the logo reserves for it, and the points are held as tenths. The
number of points of each loop is fixed by the logo's layout, so the points are shared out
among the fillets by arc length.

Writes models/intro_core_outline.cpp (the table the builder extrudes) and, with --preview
FILE.pgm, a filled picture of the outlines to look at.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from outline_tools import (cpp_points, filled_rows, outline_faults, write_pgm,  # noqa: E402
                           write_source)

SLANT = 0.15  # x gained per unit of height

# Design of each loop: corners (x, y, radius) counter-clockwise for outlines and clockwise
# for holes, before slanting; baseline at y = 0.
H, XH = 38.0, 25.6      # tall and short glyph heights
STEM, BAR = 9.6, 8.6     # vertical and horizontal stroke thickness


def letter_l():
    w = 27.6
    return [(0, H, 2.0), (0, 0, 7.0), (w, 0, 2.0), (w, BAR, 2.0), (STEM, BAR, 2.5),
            (STEM, H, 2.0)]


def letter_u():
    w, stem = 20.2, 7.0
    return [(0, XH, 1.8), (0, 0, 7.0), (w, 0, 1.5), (w, XH, 1.8), (w - stem, XH, 1.8),
            (w - stem, BAR, 1.2), (stem, BAR, 1.2), (stem, XH, 1.8)]


def letter_x():
    w, leg, waist = 29.4, 10.6, 10.2
    mid = w / 2
    return [(0, 0, 1.6), (leg, 0, 1.6), (mid, 8.3, 0.9), (w - leg, 0, 1.6), (w, 0, 1.6),
            (w - waist, XH / 2, 2.6), (w, XH, 1.6), (w - leg, XH, 1.6), (mid, XH - 8.3, 0.9),
            (leg, XH, 1.6), (0, XH, 1.6), (waist, XH / 2, 2.6)]


def letter_o():
    w = 34.5
    return [(0, 0, 11.0), (w, 0, 11.0), (w, H - 0.6, 11.0), (0, H - 0.6, 11.0)]


def counter_o():
    w, h = 8.0, 12.1
    return [(0, 0, 3.0), (0, h, 3.0), (w, h, 3.0), (w, 0, 3.0)]


def letter_s():
    w, m1 = 34.1, (H - BAR) / 2
    m2 = m1 + BAR
    return [(0, 0, 1.4), (w, 0, 9.0), (w, m2, 9.0), (STEM, m2, 1.6), (STEM, H - BAR, 1.6),
            (w, H - BAR, 1.4), (w, H, 1.4), (0, H, 9.0), (0, m1, 9.0), (w - STEM, m1, 1.6),
            (w - STEM, BAR, 1.6), (0, BAR, 1.4)]


# Each loop: design corners, point count, and the box (tenths) it is fitted onto.
GLYPHS = [
    ("L", letter_l, 92, (-847, -567, 104, 483), None),
    ("u", letter_u, 62, (-546, -316, 97, 353), None),
    ("x", letter_x, 92, (-318, -14, 99, 355), None),
    ("O", letter_o, 72, (10, 384, 100, 474), (counter_o, 16, (143, 241, 222, 343))),
    ("S", letter_s, 108, (378, 776, 98, 478), None),
]


def fillet_counts(corners, total):
    """Shares `total` points among the fillets, by arc length, at least two per fillet."""
    lengths = []
    n = len(corners)
    for i, (x, y, r) in enumerate(corners):
        px, py, _ = corners[i - 1]
        qx, qy, _ = corners[(i + 1) % n]
        a1 = math.atan2(y - py, x - px)
        a2 = math.atan2(qy - y, qx - x)
        turn = abs((a2 - a1 + math.pi) % (2 * math.pi) - math.pi)
        lengths.append(r * turn)
    counts = [2] * n
    spare = total - 2 * n
    if spare < 0:
        sys.exit("too few points for the corners")
    whole = sum(lengths)
    shares = [spare * l / whole for l in lengths]
    for i in range(n):
        counts[i] += int(shares[i])
    left = total - sum(counts)
    order = sorted(range(n), key=lambda i: shares[i] - int(shares[i]), reverse=True)
    for i in order[:left]:
        counts[i] += 1
    return counts


def rounded(corners, total):
    counts = fillet_counts(corners, total)
    points = []
    n = len(corners)
    for i, (x, y, r) in enumerate(corners):
        px, py, _ = corners[i - 1]
        qx, qy, _ = corners[(i + 1) % n]
        d1 = (x - px, y - py)
        d2 = (qx - x, qy - y)
        l1, l2 = math.hypot(*d1), math.hypot(*d2)
        d1 = (d1[0] / l1, d1[1] / l1)
        d2 = (d2[0] / l2, d2[1] / l2)
        cross = d1[0] * d2[1] - d1[1] * d2[0]
        phi = math.acos(max(-1.0, min(1.0, d1[0] * d2[0] + d1[1] * d2[1])))
        t = r * math.tan(phi / 2)
        if t > min(l1, l2) / 2:
            sys.exit("fillet too large at corner %d" % i)
        t1 = (x - d1[0] * t, y - d1[1] * t)
        side = 1 if cross > 0 else -1  # centre to the left on a left turn
        cx, cy = t1[0] - d1[1] * r * side, t1[1] + d1[0] * r * side
        a0 = math.atan2(t1[1] - cy, t1[0] - cx)
        k = counts[i]
        for j in range(k):
            a = a0 + side * phi * j / (k - 1)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def fit(points, box):
    slanted = [(x + SLANT * y, y) for x, y in points]
    xs = [p[0] for p in slanted]
    ys = [p[1] for p in slanted]
    x0, x1, y0, y1 = (v / 10 for v in box)
    sx = (x1 - x0) / (max(xs) - min(xs))
    sy = (y1 - y0) / (max(ys) - min(ys))
    return [(round((x0 + (x - min(xs)) * sx) * 10), round((y0 + (y - min(ys)) * sy) * 10))
            for x, y in slanted], (sx, sy)


def build():
    glyphs = []
    for name, design, count, box, hole in GLYPHS:
        outline, scale = fit(rounded(design(), count), box)
        holes = []
        if hole:
            hdesign, hcount, hbox = hole
            holes.append(fit(rounded(hdesign(), hcount), hbox)[0])
        # Held to tenths, a fillet's points may fall on one line; the layout fixes their count.
        faults = outline_faults(outline, holes, allow_collinear=True)
        if faults:
            sys.exit("%s: %s" % (name, "; ".join(faults)))
        print("%s: %d points, fit scale x %.3f y %.3f" % (name, len(outline), *scale),
              file=sys.stderr)
        glyphs.append((name, outline, holes))
    every = [p for _, o, hs in glyphs for loop in [o] + hs for p in loop]
    if len(set(every)) != len(every):
        sys.exit("two glyphs share a point")
    return glyphs


def write_table(glyphs, path):
    def loop_text(loop):
        return cpp_points(loop, 9, break_first=True)

    out = ["// Generated by tools/intro_core/make_intro_core.py; edit the generator, not this file.",
           "// The intro logo \"LuxOS\": one outline per glyph, in tenths, counter-clockwise from",
           "// its first point; the O carries its counter as a clockwise hole.",
           '#include "models/intro_meshes.h"', "",
           "const std::vector<ExtrusionPiece>& IntroCorePieces() {",
           "  // clang-format off",
           "  static const std::vector<ExtrusionPiece> pieces{"]
    for name, outline, holes in glyphs:
        hole_text = ", ".join(loop_text(h) for h in holes)
        out.append("      // %s" % name)
        out.append("      {%s,\n       {%s},\n       {}}," % (loop_text(outline), hole_text))
    out += ["  };", "  // clang-format on", "  return pieces;", "}", ""]
    write_source(path, out)


def write_preview(glyphs, path, scale=6):
    x0, x1, y0, y1 = -870, 800, 80, 500
    width = (x1 - x0) * scale // 10
    height = (y1 - y0) * scale // 10
    loops = [loop for _, o, hs in glyphs for loop in [o] + hs]
    write_pgm(path, width, filled_rows(loops, x0, y1, width, height, scale))


if __name__ == "__main__":
    glyphs = build()
    write_table(glyphs, "models/intro_core_outline.cpp")
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        write_preview(glyphs, sys.argv[2])
