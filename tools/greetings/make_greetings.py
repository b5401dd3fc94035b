#!/usr/bin/env python3
"""Draws the greetings face and sets the nine greetings blocks of the fifth part.

The face is an upright sans-serif drawn by construction: stems are rectangles, and bowls,
arches and curved strokes run between two ellipses about one centre, cut into a few straight
edges (2 to 5 per quarter turn) that always meet at the curve's extremes. Every letter is drawn
once; every copy of it is the same outline moved by a whole number of tenths.

Each block's text is set on its baseline from its left end, the glyphs spaced by the sides
they turn to each other. The outline rules, the face's metrics, the spacing and the layout
of the group are all checked before models/greetings_blocks.cpp is written; with
--preview FILE.pgm a filled picture of the group is written as well.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from outline_tools import (cpp_points, cross, filled_rows, outline_faults, tenths,  # noqa: E402
                           twice_area, write_pgm, write_source)

# Vertical metrics and strokes, in units.
CAP, CAP_ROUND_TOP, CAP_ROUND_BOTTOM = 59.8, 61.0, -1.1
XH, X_ROUND_TOP, X_ROUND_BOTTOM = 44.9, 46.0, -1.0
TALL, T_TOP, DESCENT_TAIL = 62.5, 57.8, -17.0
DIGIT_BOTTOM = -1.2
DOT_BOTTOM, DOT_TOP = 52.4, 60.2
CAP_STEM, CAP_BAR, CAP_BOWL = 8.0, 7.1, 7.0
STEM, BAR = 7.6, 6.4
O_SIDE, O_TOP = 7.8, 6.6


def arc(cx, cy, rx, ry, a0, a1, edges):
    """Points on an ellipse from angle a0 to a1 (degrees), both ends included, with about
    `edges` edges in all; every extreme (a multiple of 90 degrees) on the way is a point."""
    step = 1 if a1 > a0 else -1
    stops = [a0] + [a for a in range(int(a0), int(a1) + step, step) if a % 90 == 0 and a != a0 and a != a1]
    stops.append(a1)
    pts = [(cx + rx * math.cos(math.radians(a0)), cy + ry * math.sin(math.radians(a0)))]
    total = abs(a1 - a0)
    for b0, b1 in zip(stops, stops[1:]):
        n = max(1, round(edges * abs(b1 - b0) / total))
        for i in range(1, n + 1):
            a = math.radians(b0 + (b1 - b0) * i / n)
            pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def angle_at_x(cx, rx, x):
    return math.degrees(math.acos((x - cx) / rx))


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# ---- Lower case. Each returns (groups, left side, right side); a group is [outer, holes...].

def arch_letter(left_stem_top):
    """n and h: a left stem and an arch springing from it onto a right stem."""
    w, cy = 36.6, 28.0
    c = w / 2
    rxo, ryo = c, X_ROUND_TOP - cy
    rxi, ryi = rxo - STEM, ryo - BAR
    join = angle_at_x(c, rxo, STEM)
    outer = [(w, 0)] + arc(c, cy, rxo, ryo, 0, join, 4)
    outer += [(STEM, left_stem_top), (0, left_stem_top), (0, 0), (STEM, 0)]
    outer += arc(c, cy, rxi, ryi, 180, 0, 6) + [(w - STEM, 0)]
    return outer, w


def letter_n():
    outer, _ = arch_letter(XH)
    return [[outer]], "stem", "stem"


def letter_h():
    outer, _ = arch_letter(TALL)
    return [[outer]], "stem", "stem"


def letter_u():
    outer, w = arch_letter(XH)
    return [[[(w - x, XH - y) for x, y in outer]]], "stem", "stem"


def letter_l():
    return [[rect(0, 0, STEM, TALL)]], "stem", "stem"


def letter_i():
    return [[rect(-0.5, DOT_BOTTOM, STEM + 0.5, DOT_TOP)], [rect(0, 0, STEM, XH)]], "stem", "stem"


def letter_o():
    cx, cy = 19.0, (X_ROUND_TOP + X_ROUND_BOTTOM) / 2
    rx, ry = cx, X_ROUND_TOP - cy

    def octagon(rx, ry):
        k = 0.76
        return [(cx + rx, cy), (cx + k * rx, cy + k * ry), (cx, cy + ry), (cx - k * rx, cy + k * ry),
                (cx - rx, cy), (cx - k * rx, cy - k * ry), (cx, cy - ry), (cx + k * rx, cy - k * ry)]

    return [[octagon(rx, ry), octagon(rx - O_SIDE, ry - O_TOP)]], "curve", "curve"


def bowl_and_stem(stem_top, tail):
    """d, a and g: a bowl on the left of a right stem; g's stem ends in a tail."""
    w, cx, cy = 38.8, 17.5, (X_ROUND_TOP + X_ROUND_BOTTOM) / 2
    rx, ry = cx, X_ROUND_TOP - cy
    inner_x = w - STEM
    join = angle_at_x(cx, rx, inner_x)
    bowl = arc(cx, cy, rx, ry, join, 360 - join, 10)
    hcx, hrx, hry = 20.3, 12.5, ry - O_TOP
    hole_join = angle_at_x(hcx, hrx, inner_x)
    hole = arc(hcx, cy, hrx, hry, hole_join, 360 - hole_join, 10)
    if not tail:
        outer = [(w, 0), (w, stem_top), (inner_x, stem_top)] + bowl + [(inner_x, 0)]
        return [[outer, hole]], "curve", "stem"
    ty, ct = -4.0, 19.4
    tro, tri = w - ct, inner_x - ct
    tyo = ty - DESCENT_TAIL
    outer = [(w, stem_top), (inner_x, stem_top)] + bowl
    outer += arc(ct, ty, tri, tyo - BAR, 360, 215, 5) + arc(ct, ty, tro, tyo, 215, 360, 5)
    return [[outer, hole]], "curve", "stem"


def letter_d():
    return bowl_and_stem(TALL, False)


def letter_a():
    return bowl_and_stem(XH, False)


def letter_g():
    return bowl_and_stem(XH, True)


def letter_e():
    cx, cy = 19.0, (X_ROUND_TOP + X_ROUND_BOTTOM) / 2
    rxo, ryo = cx, X_ROUND_TOP - cy
    rxi, ryi = rxo - O_SIDE, ryo - BAR
    bar_bottom, bar_top = 19.0, 19.0 + BAR
    start = math.degrees(math.asin((bar_bottom - cy) / ryo))
    end = 320
    inner_left = 180 + math.degrees(math.asin((cy - bar_bottom) / ryi))
    outer = arc(cx, cy, rxo, ryo, start, end, 11) + arc(cx, cy, rxi, ryi, end, inner_left, 5)
    top = math.degrees(math.asin((bar_top - cy) / ryi))
    hole = arc(cx, cy, rxi, ryi, top, 180 - top, 6)
    return [[outer, hole]], "curve", "open"


def letter_r():
    cy, rxi = 28.0, 7.43
    c, rxo = STEM + rxi, rxi + 7.0
    ryo = X_ROUND_TOP - cy
    ryi = ryo - BAR
    join = angle_at_x(c, rxo, STEM)
    outer = [(0, 0), (STEM, 0)] + arc(c, cy, rxi, ryi, 180, 25, 5) + arc(c, cy, rxo, ryo, 25, join, 3)
    outer += [(STEM, XH), (0, XH)]
    return [[outer]], "stem", "open"


def letter_t():
    s, cy, rxi = 6.0, 14.0, 9.0
    cf, rxo = s + STEM + rxi, s + STEM + rxi - s
    ryo, ryi = cy - X_ROUND_BOTTOM, cy - X_ROUND_BOTTOM - BAR
    bar_low, bar_end = XH - BAR, 25.5
    outer = [(0, XH), (0, bar_low), (s, bar_low)] + arc(cf, cy, rxo, ryo, 180, 289, 4)
    outer += arc(cf, cy, rxi, ryi, 289, 180, 4)
    outer += [(s + STEM, bar_low), (bar_end, bar_low), (bar_end, XH), (s + STEM, XH), (s + STEM, T_TOP),
              (s, T_TOP), (s, XH)]
    return [[outer]], "open", "open"


def letter_f():
    s, cy, rxi = 5.0, 48.0, 9.0
    cf = s + STEM + rxi
    rxo = cf - s
    ryo = TALL - cy
    ryi = ryo - BAR
    bar_low, bar_end = XH - BAR, 25.5
    outer = [(s, 0), (s + STEM, 0), (s + STEM, bar_low), (bar_end, bar_low), (bar_end, XH), (s + STEM, XH)]
    outer += arc(cf, cy, rxi, ryi, 180, 66.9, 5) + arc(cf, cy, rxo, ryo, 66.9, 180, 5)
    outer += [(s, XH), (0, XH), (0, bar_low), (s, bar_low)]
    return [[outer]], "open", "open"


def s_shape(w, bottom, top, side, across, edges):
    """An s: an upper lobe open to the right over a lower lobe open to the left, each a
    stroke between two ellipses about the lobe's centre line."""
    top_c, bottom_c = top - across / 2, bottom + across / 2
    middle = (top_c + bottom_c) / 2
    ry = (top_c - middle) / 2
    cx, rx = w / 2, w / 2 - side / 2
    hs, ht = side / 2, across / 2
    upper, lower = middle + ry, middle - ry
    return (arc(cx, upper, rx + hs, ry + ht, 40, 270, edges) + arc(cx, lower, rx - hs, ry - ht, 90, -140, edges) +
            arc(cx, lower, rx + hs, ry + ht, -140, 90, edges) + arc(cx, upper, rx - hs, ry - ht, 270, 40, edges))


def letter_s():
    return [[s_shape(35.2, X_ROUND_BOTTOM, X_ROUND_TOP, STEM, BAR, 8)]], "curve", "curve"


# ---- Capitals and the digit.

def cap_h():
    w, low = 50.0, 26.4
    high = low + CAP_BAR
    outer = [(0, 0), (CAP_STEM, 0), (CAP_STEM, low), (w - CAP_STEM, low), (w - CAP_STEM, 0), (w, 0),
             (w, CAP), (w - CAP_STEM, CAP), (w - CAP_STEM, high), (CAP_STEM, high), (CAP_STEM, CAP),
             (0, CAP)]
    return [[outer]], "stem", "stem"


def cap_l():
    return [[[(0, 0), (38.0, 0), (38.0, CAP_BAR), (CAP_STEM, CAP_BAR), (CAP_STEM, CAP), (0, CAP)]]], "stem", "open"


def upper_bowl(x1, bottom, rx):
    """A bowl on a stem between `bottom` and the capital height, and its counter."""
    cy, ry = (bottom + CAP) / 2, (CAP - bottom) / 2
    outer_arc = arc(x1, cy, rx, ry, -90, 90, 8)
    hole_bottom, hole_top = bottom + CAP_BOWL, CAP - CAP_BOWL
    hole = [(CAP_STEM, hole_bottom)]
    hole += arc(x1, (hole_bottom + hole_top) / 2, rx - CAP_STEM, (hole_top - hole_bottom) / 2, -90, 90, 8)
    hole += [(CAP_STEM, hole_top)]
    return outer_arc, hole


def cap_p():
    bowl, hole = upper_bowl(24.0, 22.6, 21.0)
    outer = [(0, 0), (CAP_STEM, 0), (CAP_STEM, 22.6)] + bowl + [(0, CAP)]
    return [[outer, hole]], "stem", "curve"


def cap_r():
    bottom = 22.6
    bowl, hole = upper_bowl(28.0, bottom, 17.0)
    outer = [(0, 0), (CAP_STEM, 0), (CAP_STEM, bottom), (15.5, bottom), (38.0, 0), (48.0, 0),
             (25.5, bottom)] + bowl + [(0, CAP)]
    return [[outer, hole]], "stem", "open"


def cap_a():
    w, leg, half_top = 52.0, 9.6, 3.5
    slope = (w / 2 - half_top) / CAP
    bar_low = 14.0
    bar_high = bar_low + CAP_BAR
    outer = [(0, 0), (leg, 0), (leg + slope * bar_low, bar_low), (w - leg - slope * bar_low, bar_low),
             (w - leg, 0), (w, 0), (w / 2 + half_top, CAP), (w / 2 - half_top, CAP)]
    apex = 40.0
    hole = [(leg + slope * bar_high, bar_high), (w - leg - slope * bar_high, bar_high),
            (w - leg - slope * apex, apex), (leg + slope * apex, apex)]
    return [[outer, hole]], "open", "open"


def cap_b():
    """Two bowls on a stem; they meet in a shallow notch, so that the outline's start vertex,
    on the wider lower bowl, sees into both counters."""
    waist = 31.7
    lower_cy, upper_cy = waist / 2, (waist + CAP) / 2
    outer = [(0, 0)] + arc(25.0, lower_cy, 21.0, waist / 2, -90, 50, 6) + [(36.5, waist)]
    outer += arc(23.0, upper_cy, 18.0, (CAP - waist) / 2, -40, 90, 6) + [(0, CAP)]
    low_top, up_bottom = waist - 3.5, waist + 3.5
    lower = [(CAP_STEM, CAP_BOWL)] + arc(25.0, (CAP_BOWL + low_top) / 2, 13.0, (low_top - CAP_BOWL) / 2,
                                         -90, 90, 8) + [(CAP_STEM, low_top)]
    up_top = CAP - CAP_BOWL
    upper = [(CAP_STEM, up_bottom)] + arc(23.0, (up_bottom + up_top) / 2, 10.0, (up_top - up_bottom) / 2,
                                          -90, 90, 8) + [(CAP_STEM, up_top)]
    return [[outer, upper, lower]], "stem", "curve"


def cap_c():
    cy = (CAP_ROUND_TOP + CAP_ROUND_BOTTOM) / 2
    ry = CAP_ROUND_TOP - cy
    cx = 27.0
    outer = arc(cx, cy, cx, ry, 48, 312, 12) + arc(cx, cy, cx - CAP_STEM, ry - CAP_BOWL, 312, 48, 12)
    return [[outer]], "curve", "open"


def cap_s():
    return [[s_shape(44.0, CAP_ROUND_BOTTOM, CAP_ROUND_TOP, CAP_STEM, CAP_BOWL, 6.5)]], "curve", "curve"


def digit_5():
    bar_low = CAP - CAP_BAR
    top_c, bottom_c = 34.0, DIGIT_BOTTOM + CAP_BOWL / 2
    cy, ry = (top_c + bottom_c) / 2, (top_c - bottom_c) / 2
    cx, rx = 19.0, 20.0 - CAP_STEM / 2
    hs, ht = CAP_STEM / 2, CAP_BOWL / 2
    outer = [(37.0, CAP), (0, CAP), (0, top_c - ht)]
    outer += arc(cx, cy, rx - hs, ry - ht, 90, -140, 8) + arc(cx, cy, rx + hs, ry + ht, -140, 90, 8)
    outer += [(CAP_STEM, top_c + ht), (CAP_STEM, bar_low), (37.0, bar_low)]
    return [[outer]], "open", "curve"


LETTERS = {
    "a": letter_a, "d": letter_d, "e": letter_e, "f": letter_f, "g": letter_g, "h": letter_h,
    "i": letter_i, "l": letter_l, "n": letter_n, "o": letter_o, "r": letter_r, "s": letter_s,
    "t": letter_t, "u": letter_u,
    "A": cap_a, "B": cap_b, "C": cap_c, "H": cap_h, "L": cap_l, "P": cap_p, "R": cap_r, "S": cap_s,
    "5": digit_5,
}

# ---- The nine blocks: text, left end, baseline and back level, in tenths.
BLOCKS = [
    ("Cheers", 2111, 401, -11),
    ("Regards", 3349, -795, 484),
    ("H5", -3174, 749, 475),
    ("Blessings", -7415, 319, 551),
    ("Hello", -960, 310, 121),
    ("Salute", -993, -664, 396),
    ("PAL", 1671, -1757, -317),
    ("hello friend", -4767, -1682, 0),
    ("Bear Hugs", -5741, -869, -209),
]
# Upper, middle and lower rows, left to right: each block must end 30 clear of the next.
ROWS = [[4, 3, 5, 1], [9, 6, 2], [8, 7]]
ROW_CLEARANCE = 300
GROUP_RIGHT_END = 7350


class Fault(Exception):
    pass


def require(ok, message):
    if not ok:
        raise Fault(message)


def clean(points):
    """Rounds to tenths and drops repeated points and points on their neighbours' line."""
    loop = []
    for p in points:
        q = (tenths(p[0]), tenths(p[1]))
        if not loop or loop[-1] != q:
            loop.append(q)
    if loop[0] == loop[-1]:
        loop.pop()
    changed = True
    while changed:
        changed = False
        for i in range(len(loop)):
            if cross(loop[i - 1], loop[i], loop[(i + 1) % len(loop)]) == 0:
                del loop[i]
                changed = True
                break
    return loop


def normalised(loop, hole):
    """Runs the loop clockwise for a hole, counter-clockwise otherwise, from its start vertex:
    its greatest x, of two such the lower y."""
    if (twice_area(loop) < 0) != hole:
        loop = loop[::-1]
    start = min(range(len(loop)), key=lambda i: (-loop[i][0], loop[i][1]))
    return loop[start:] + loop[:start]


class Glyph:
    def __init__(self, char):
        groups, self.left, self.right = LETTERS[char]()
        self.char = char
        self.groups = [[normalised(clean(loop), k > 0) for k, loop in enumerate(g)] for g in groups]
        self.groups.sort(key=lambda g: min(p[0] for p in g[0]))
        xs = [p[0] for g in self.groups for p in g[0]]
        ys = [p[1] for g in self.groups for p in g[0]]
        self.box = (min(xs), max(xs), min(ys), max(ys))
        body = [g for g in self.groups if not self.is_dot(g)]
        self.body = (min(p[0] for g in body for p in g[0]), max(p[0] for g in body for p in g[0]))

    @staticmethod
    def is_dot(group):
        return len(group) == 1 and len(group[0]) == 4 and min(p[1] for p in group[0]) == tenths(DOT_BOTTOM)

    def kind(self):
        return "digit" if self.char.isdigit() else "capital" if self.char.isupper() else "lower"


def check_loop(loop, where):
    require(4 <= len(loop) <= 34, "%s: %d points" % (where, len(loop)))
    start = min(range(len(loop)), key=lambda i: (-loop[i][0], loop[i][1]))
    require(start == 0, "%s: does not start at its start vertex" % where)


def check_glyph(g):
    where = "glyph %r" % g.char
    for group in g.groups:
        require(len(group) <= 3, where + ": more than two holes")
        for loop in group:
            check_loop(loop, where)
        faults = outline_faults(group[0], group[1:])
        require(not faults, "%s: %s" % (where, "; ".join(faults)))
    width = (g.box[1] - g.box[0]) / 10
    lo, hi = g.box[2] / 10, g.box[3] / 10
    if g.kind() == "capital":
        require(23.6 <= width <= 74.0, where + ": width %.1f" % width)
        require(hi in (CAP, CAP_ROUND_TOP) and lo in (0.0, CAP_ROUND_BOTTOM), where + ": heights")
    elif g.kind() == "digit":
        require(width == 39.0 and hi == CAP and lo == DIGIT_BOTTOM, where + ": digit box")
    else:
        require(width in (7.6, 8.6) or 28.0 <= width <= 28.2 or 35.1 <= width <= 43.7,
                where + ": width %.1f" % width)
        require(hi in (XH, X_ROUND_TOP, T_TOP, TALL, DOT_TOP), where + ": top %.1f" % hi)
        require(lo in (0.0, -1.0, -1.1, -1.2, -16.6, DESCENT_TAIL), where + ": bottom %.1f" % lo)


def gap(prev, nxt):
    """Space between two glyph bodies in a word, in tenths, by the sides they turn to each other."""
    if prev.kind() != "lower":
        return 100
    sides = {prev.right, nxt.left}
    if sides == {"stem"}:
        return 148
    if sides == {"stem", "curve"}:
        return 117
    if sides == {"curve"}:
        return 76
    return 80


WORD_SPACE = 300


def set_block(text, left, baseline, glyphs):
    """The block's outline groups in reading order, each loop moved onto its place."""
    groups, cursor, prev = [], left, None
    for word_index, word in enumerate(text.split(" ")):
        for k, char in enumerate(word):
            g = glyphs[char]
            if prev is not None:
                space = gap(prev, g)
                require(40 <= space <= 150, "%r: a gap of %d tenths" % (text, space))
                cursor += space + (WORD_SPACE if k == 0 else 0)
            dx = cursor - g.body[0]
            for group in g.groups:
                groups.append([[(x + dx, y + baseline) for x, y in loop] for loop in group])
            cursor += g.body[1] - g.body[0]
            prev = g
    return groups


def block_summary(groups):
    xs = [p[0] for g in groups for p in g[0]]
    ys = [p[1] for g in groups for p in g[0]]
    edges = sum(len(loop) for g in groups for loop in g)
    outer = len(groups)
    holes = sum(len(g) - 1 for g in groups)
    return {"box": (min(xs), max(xs), min(ys), max(ys)), "E": edges, "O": outer, "H": holes,
            "triangles": 4 * (edges - outer + holes)}


def check_blocks(blocks):
    for (text, left, baseline, _), (groups, s) in zip(BLOCKS, blocks):
        require(s["box"][0] == left, "%r: left end %d" % (text, s["box"][0]))
        least = [min(p[0] for p in g[0]) for g in groups]
        require(all(a < b for a, b in zip(least, least[1:])), "%r: groups out of order" % text)
    boxes = [s["box"] for _, s in blocks]
    for row in ROWS:
        for a, b in zip(row, row[1:]):
            require(boxes[a - 1][1] + ROW_CLEARANCE <= boxes[b - 1][0],
                    "blocks %d and %d are not %d apart" % (a, b, ROW_CLEARANCE))
    require(max(b[1] for b in boxes) <= GROUP_RIGHT_END, "the group reaches past %d" % GROUP_RIGHT_END)


def build():
    glyphs = {}
    for text, _, _, _ in BLOCKS:
        for char in text.replace(" ", ""):
            if char not in glyphs:
                glyphs[char] = Glyph(char)
                check_glyph(glyphs[char])
    blocks = []
    for text, left, baseline, _ in BLOCKS:
        groups = set_block(text, left, baseline, glyphs)
        blocks.append((groups, block_summary(groups)))
    check_blocks(blocks)
    return blocks


def write_table(blocks, path):
    out = ["// Generated by tools/greetings/make_greetings.py; edit the generator, not this file.",
           "// The nine greetings blocks: outline groups in tenths, in reading order, each outline",
           "// from its start vertex, outer loops counter-clockwise and holes clockwise.",
           '#include "models/greetings_blocks.h"', "",
           "const std::array<GreetingsBlock, 9>& GreetingsBlocks() {",
           "  // clang-format off",
           "  static const std::array<GreetingsBlock, 9> blocks{{"]
    for (text, left, baseline, back), (groups, s) in zip(BLOCKS, blocks):
        out.append("      {\"%s\", %d, %d, %d, %d, %d, %d, %d, {%d, %d, %d, %d}," %
                   ((text, left, baseline, back, s["E"], s["O"], s["H"], s["triangles"]) + s["box"]))
        out.append("       {")
        for g in groups:
            holes = ", ".join(cpp_points(h, 13) for h in g[1:])
            out.append("           {%s,\n            {%s},\n            {}}," % (cpp_points(g[0], 13), holes))
        out.append("       }},")
    out += ["  }};", "  // clang-format on", "  return blocks;", "}", ""]
    write_source(path, out)


def write_preview(blocks, path, scale=1.0):
    x0, x1, y0, y1 = -7500, 7500, -1900, 1400
    width, height = int((x1 - x0) * scale / 10), int((y1 - y0) * scale / 10)
    loops = [loop for groups, _ in blocks for g in groups for loop in g]
    write_pgm(path, width, filled_rows(loops, x0, y1, width, height, scale))


if __name__ == "__main__":
    try:
        built = build()
    except Fault as fault:
        sys.exit("make_greetings: " + str(fault))
    write_table(built, "models/greetings_blocks.cpp")
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        write_preview(built, sys.argv[2])
