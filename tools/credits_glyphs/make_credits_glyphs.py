#!/usr/bin/env python3
"""Draws the credits lettering, a bold oblique sans, and writes the glyph set and both texts.

Our own 19 shapes are built by construction: each loop is a list of exact corner points (in
units, held to one decimal) joined by straight edges or by quarter arcs. An arc runs from the
point before it to the point after it, leaving and arriving along the lines to its corner
point, and is flattened into a given number of inner points. Stems lean 0.231 in x per unit
of y. The seven shapes whose outlines and caps are fixed (l, i stem and dot, full stop, v, y,
H) are typed in as they stand.

Before writing, every shape is checked against its row of the shape table (loop sizes, hole,
extents, first points) and against the outline rules (simple loops, hole strictly inside,
no repeated point, no edge under 0.4, no three consecutive collinear points, no wall normal
component within 0.0001 of a half tenth).

Writes models/credits_glyph_set.cpp and, with --preview FILE.pgm, a picture of both texts.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from outline_tools import (cpp_points, filled_rows, outline_faults, tenths,  # noqa: E402
                           write_pgm, write_source)


class Arc:
    """A quarter of an ellipse (power 2) or of a squarer superellipse (power above 2)."""

    def __init__(self, cx, cy, k, power=2.0):
        self.corner, self.k, self.power = (cx, cy), k, power


def arc_points(a, b, arc):
    """Inner points of the quarter from a to b whose tangents meet at the arc's corner."""
    c = arc.corner
    o = (a[0] + b[0] - c[0], a[1] + b[1] - c[1])
    e = 2.0 / arc.power
    points = []
    for i in range(1, arc.k + 1):
        t = math.pi / 2 * i / (arc.k + 1)
        u, v = math.cos(t) ** e, math.sin(t) ** e
        points.append((o[0] + (a[0] - o[0]) * u + (b[0] - o[0]) * v,
                       o[1] + (a[1] - o[1]) * u + (b[1] - o[1]) * v))
    return points


def loop(*items):
    """Corner points and arcs, in loop order, into points in tenths (the first item a point)."""
    out = []
    n = len(items)
    for i, item in enumerate(items):
        if isinstance(item, Arc):
            a, b = items[i - 1], items[(i + 1) % n]
            out += [(tenths(x), tenths(y)) for x, y in arc_points(a, b, item)]
        else:
            out.append((tenths(item[0]), tenths(item[1])))
    return out


# Our shapes. Outer loops counter-clockwise, holes clockwise, each from its first point.

def glyph_a():
    outer = loop((29.3, 4.8), (28.2, 0.0), (42.8, 0.0), (50.1, 31.6), Arc(50.1, 46.4, 3),
                 (31.5, 46.4), Arc(13.0, 46.4, 2), (7.0, 38.0), (15.8, 33.6),
                 Arc(20.5, 36.6, 1), (28.0, 36.6), Arc(36.6, 36.6, 1), (35.9, 33.5),
                 (35.0, 29.6), Arc(28.5, 31.2, 1), (19.5, 31.2), Arc(1.5, 31.2, 2),
                 (0.0, 12.5), Arc(0.0, -1.2, 2), (16.5, -1.2), Arc(26.0, -1.2, 2))
    hole = loop((33.1, 21.3), (30.9, 11.8), Arc(29.8, 8.7, 1), (22.5, 8.7), Arc(14.2, 8.7, 1),
                (14.2, 15.5), Arc(15.3, 22.3, 1), (22.5, 22.3), Arc(31.0, 22.3, 1))
    return outer, [hole]


def glyph_b():
    outer = loop((53.3, 30.7), Arc(53.3, 46.4, 2), (36.5, 46.4), Arc(27.0, 46.4, 1),
                 (23.8, 40.0), (29.0, 62.5), (14.4, 62.5), (0.0, 0.0), (14.6, 0.0),
                 (16.0, 6.0), Arc(20.0, -0.9, 1), (30.5, -0.9), Arc(53.3, -0.9, 2))
    hole = loop((38.0, 28.1), Arc(38.0, 8.6, 1), (26.5, 8.6), Arc(17.5, 8.6, 1), (17.0, 10.5),
                (22.9, 35.8), Arc(24.0, 36.6, 1), (29.5, 36.6), Arc(38.0, 36.6, 1))
    return outer, [hole]


def glyph_d():
    outer = loop((57.2, 62.5), (42.6, 62.5), (37.4, 40.0), Arc(34.0, 46.4, 2), (22.5, 46.4),
                 Arc(0.0, 46.4, 2), (0.0, 16.0), Arc(0.0, -1.2, 2), (17.0, -1.2),
                 Arc(27.5, -1.2, 2), (29.6, 6.0), (28.2, 0.0), (42.8, 0.0))
    hole = loop((36.2, 34.6), (30.6, 10.5), Arc(29.0, 8.5, 1), (22.0, 8.5), Arc(14.6, 8.5, 2),
                (14.6, 18.0), Arc(14.6, 36.6, 2), (27.0, 36.6), Arc(34.5, 36.6, 1))
    return outer, [hole]


def glyph_e():
    outer = loop((24.2, -1.2), Arc(44.0, -1.2, 2), (46.0, 7.5), (38.5, 11.6),
                 Arc(33.0, 7.4, 1), (25.5, 7.4), Arc(12.5, 7.4, 2), (14.2, 19.9), (47.3, 19.9),
                 (49.8, 29.0), Arc(49.8, 46.5, 2), (30.0, 46.5), Arc(0.0, 46.5, 3), (0.0, 18.0),
                 Arc(0.0, -1.2, 2))
    hole = loop((35.3, 28.4), (17.2, 28.4), Arc(17.2, 37.9, 2), (29.0, 37.9),
                Arc(37.2, 37.9, 2))
    return outer, [hole]


def glyph_g():
    outer = loop((56.1, 45.1), (41.5, 45.1), (40.3, 40.0), Arc(36.0, 46.4, 2), (25.5, 46.4),
                 Arc(0.0, 46.4, 2), (0.0, 17.0), Arc(0.0, -0.5, 2), (19.5, -0.5),
                 Arc(30.5, -0.5, 2), (32.2, 5.0), (30.6, -1.9), Arc(29.5, -6.8, 1),
                 (20.0, -6.8), Arc(10.0, -6.8, 1), (7.5, -5.0), (4.5, -12.8),
                 Arc(8.5, -17.0, 2), (21.5, -17.0), Arc(43.5, -17.0, 1), (44.8, -4.0))
    hole = loop((39.1, 34.7), (33.6, 11.0), Arc(31.5, 9.3, 1), (24.5, 9.3), Arc(14.6, 9.3, 1),
                (14.6, 20.0), Arc(14.6, 36.6, 1), (29.0, 36.6), Arc(37.5, 36.6, 1))
    return outer, [hole]


def glyph_m():
    return loop((81.4, 35.1), Arc(81.4, 46.4, 2), (69.0, 46.4), Arc(57.0, 46.4, 2),
                (53.2, 40.0), Arc(51.5, 46.4, 2), (39.0, 46.4), Arc(27.5, 46.4, 2),
                (23.9, 39.9), (25.1, 45.1), (10.5, 45.1), (0.0, 0.0), (14.6, 0.0),
                (21.6, 30.0), Arc(22.9, 35.5, 2), (30.5, 35.5), Arc(37.6, 35.5, 1),
                (35.6, 27.0), (29.4, 0.0), (44.0, 0.0), (50.9, 30.0), Arc(52.2, 35.5, 2),
                (60.0, 35.5), Arc(66.9, 35.5, 1), (64.9, 27.0), (58.7, 0.0), (73.3, 0.0)), []


def glyph_n():
    return loop((52.9, 34.9), Arc(52.9, 46.4, 2), (38.0, 46.4), Arc(27.5, 46.4, 2),
                (23.9, 39.9), (25.1, 45.1), (10.5, 45.1), (0.0, 0.0), (14.6, 0.0),
                (21.6, 30.0), Arc(22.9, 35.5, 2), (32.0, 35.5), Arc(38.4, 35.5, 2),
                (36.4, 27.0), (30.2, 0.0), (44.8, 0.0)), []


def glyph_o():
    outer = loop((50.6, 28.6), Arc(50.6, 46.5, 2, 2.2), (30.8, 46.5), Arc(0.0, 46.5, 2, 2.2),
                 (0.0, 16.5), Arc(0.0, -1.4, 2, 2.2), (19.8, -1.4), Arc(50.6, -1.4, 2, 2.2))
    hole = loop((31.8, 13.8), Arc(30.0, 8.4, 1), (22.0, 8.4), Arc(15.1, 8.4, 1),
                (15.1, 19.6), Arc(15.1, 36.7, 2), (28.6, 36.7), Arc(35.5, 36.7, 2),
                (35.5, 26.9), Arc(35.1, 16.8, 1))
    return outer, [hole]


def glyph_p():
    outer = loop((57.0, 30.7), Arc(57.0, 46.4, 2), (41.0, 46.4), Arc(30.5, 46.4, 1),
                 (27.7, 39.9), (28.9, 45.1), (14.3, 45.1), (0.0, -16.6), (14.6, -16.6),
                 (19.4, 4.0), Arc(22.5, -0.9, 1), (33.0, -0.9), Arc(57.0, -0.9, 2))
    hole = loop((38.2, 14.8), Arc(36.0, 8.6, 1), (31.0, 8.6), Arc(21.0, 8.6, 1),
                (20.9, 10.5), (26.8, 35.9), Arc(27.5, 36.6, 1), (33.5, 36.6),
                Arc(42.0, 36.6, 1), (42.0, 26.5), Arc(42.0, 18.5, 1))
    return outer, [hole]


def glyph_q():
    outer = loop((53.1, 45.1), (38.6, 45.1), (37.4, 39.9), Arc(34.0, 46.4, 2), (22.5, 46.4),
                 Arc(0.0, 46.4, 2), (0.0, 16.0), Arc(0.0, -1.2, 2), (17.5, -1.2),
                 Arc(27.5, -1.2, 2), (29.4, 5.0), (24.4, -16.6), (38.9, -16.6))
    hole = loop((36.2, 34.6), (30.6, 10.4), Arc(29.0, 8.5, 1), (22.0, 8.5), Arc(14.6, 8.5, 2),
                (14.6, 18.0), Arc(14.6, 36.6, 2), (27.0, 36.6), Arc(34.5, 36.6, 1))
    return outer, [hole]


def glyph_r():
    return loop((40.0, 31.4), (43.2, 43.0), Arc(42.0, 45.3, 2), (32.0, 45.3),
                Arc(27.0, 45.3, 1), (23.9, 39.9), (25.1, 45.1), (10.5, 45.1), (0.0, 0.0),
                (14.6, 0.0), (21.6, 30.0), Arc(23.5, 35.5, 3)), []


def glyph_s():
    return loop((19.6, -1.2), Arc(43.0, -1.2, 2), (46.0, 12.5), Arc(46.0, 25.4, 2),
                (31.0, 25.4), Arc(17.0, 25.4, 1), (17.0, 30.5), Arc(17.0, 36.9, 1),
                (28.0, 36.9), (42.6, 35.4), (48.9, 40.0), Arc(46.5, 46.4, 2), (29.5, 46.4),
                Arc(4.5, 46.4, 2), (4.5, 31.0), Arc(4.5, 20.8, 2), (18.0, 20.8),
                Arc(31.5, 20.8, 1), (31.5, 14.0), Arc(31.5, 8.3, 1), (20.5, 8.3), (6.5, 10.5),
                (0.0, 6.0), Arc(2.5, -1.2, 2)), []


def glyph_t():
    return loop((14.3, -0.9), Arc(29.0, -0.9, 3), (32.6, 1.0), (33.5, 9.6),
                Arc(17.0, 9.6, 3), (18.6, 16.0), (23.1, 35.6), (34.0, 35.6), (36.2, 45.1),
                (25.3, 45.1), (28.3, 58.0), (13.7, 58.0), (10.7, 45.1), (2.2, 45.1),
                (0.0, 35.6), (8.5, 35.6), (3.1, 12.4), Arc(0.3, -0.9, 4)), []


def glyph_u():
    return loop((52.8, 45.1), (38.2, 45.1), (31.2, 15.0), Arc(30.1, 9.9, 3), (24.0, 9.9),
                Arc(13.7, 9.9, 2), (15.1, 16.0), (21.8, 45.1), (7.2, 45.1), (0.0, 14.0),
                Arc(0.0, -1.2, 3), (18.5, -1.2), Arc(27.0, -1.2, 2), (29.4, 6.9), (27.8, 0.0),
                (42.4, 0.0)), []


def glyph_C():
    return loop((25.4, -1.2), Arc(50.5, -1.2, 2), (54.5, 12.5), (44.5, 16.5), Arc(41.5, 9.9, 1),
                (29.5, 9.9), Arc(16.2, 9.9, 2), (16.2, 27.0), Arc(16.2, 49.9, 2), (37.5, 49.9),
                Arc(47.0, 49.9, 1), (49.0, 45.0), (58.7, 47.5), Arc(56.5, 61.0, 2),
                (38.0, 61.0), Arc(0.0, 61.0, 2), (0.0, 23.0), Arc(0.0, -1.2, 2)), []


def glyph_D():
    outer = loop((64.5, 36.5), Arc(64.5, 59.8, 3), (40.0, 59.8), (13.8, 59.8), (0.0, 0.0),
                 (35.0, 0.0), Arc(64.5, 0.0, 3))
    hole = loop((48.3, 35.0), Arc(48.3, 11.1, 5), (32.0, 11.1), (18.1, 11.1), (26.8, 48.7),
                (36.0, 48.7), Arc(48.3, 48.7, 5))
    return outer, [hole]


def glyph_O():
    outer = loop((63.9, 37.5), Arc(63.9, 61.0, 2, 2.2), (39.1, 61.0), Arc(0.0, 61.0, 2, 2.2),
                 (0.0, 22.3), Arc(0.0, -1.2, 2, 2.2), (24.8, -1.2), Arc(63.9, -1.2, 2, 2.2))
    hole = loop((41.9, 17.2), Arc(39.0, 9.9, 1), (27.3, 9.9), Arc(16.2, 9.9, 1),
                (16.2, 24.3), Arc(16.2, 49.9, 2), (36.6, 49.9), Arc(47.7, 49.9, 2),
                (47.7, 35.5), Arc(47.2, 22.0, 1))
    return outer, [hole]


def glyph_R():
    outer = loop((60.1, 44.7), Arc(60.1, 59.8, 1), (42.0, 59.8), (13.8, 59.8), (0.0, 0.0),
                 (15.5, 0.0), (21.1, 24.2), (30.0, 24.2), (38.5, 0.0), (55.5, 0.0),
                 (47.5, 27.5), Arc(60.1, 30.0, 1))
    hole = loop((43.5, 42.1), Arc(43.5, 35.3, 1), (33.0, 35.3), (23.6, 35.3), (26.7, 48.7),
                (36.0, 48.7), Arc(43.5, 48.7, 1))
    return outer, [hole]


def glyph_S():
    return loop((24.1, -1.2), Arc(53.0, -1.2, 3), (56.0, 16.0), Arc(56.0, 33.0, 3),
                (38.0, 33.0), Arc(22.0, 33.0, 1), (22.0, 40.0), Arc(22.0, 49.9, 2),
                (35.0, 49.9), (52.5, 47.5), (59.8, 53.0), Arc(57.0, 61.0, 2), (37.0, 61.0),
                Arc(6.0, 61.0, 3), (6.0, 41.0), Arc(6.0, 27.6, 3), (23.0, 27.6),
                Arc(39.0, 27.6, 1), (39.0, 18.5), Arc(39.0, 10.0, 2), (25.0, 10.0), (7.5, 13.0),
                (0.0, 7.0), Arc(2.5, -1.2, 2)), []


# The seven shapes given in full: outline and cap triangles (back-cap corner order).
PRINTED = {
    "l": ([(29.0, 62.5), (14.5, 62.5), (0.0, 0.0), (14.6, 0.0)], [(1, 3, 2), (1, 0, 3)]),
    "i stem": ([(25.1, 45.1), (10.5, 45.1), (0.0, 0.0), (14.6, 0.0)], [(1, 3, 2), (1, 0, 3)]),
    "i dot": ([(29.5, 62.5), (14.2, 62.5), (11.6, 51.5), (27.0, 51.5)], [(1, 3, 2), (0, 3, 1)]),
    "full stop": ([(15.1, 0.0), (18.7, 15.8), (3.7, 15.8), (0.0, 0.0)], [(0, 2, 1), (0, 3, 2)]),
    "v": ([(51.1, 45.1), (35.6, 45.1), (18.2, 13.9), (14.9, 45.1), (0.0, 45.1), (6.8, 0.0),
           (23.3, 0.0)], [(6, 1, 0), (6, 2, 1), (5, 2, 6), (4, 2, 5), (4, 3, 2)]),
    "y": ([(15.8, -16.6), (55.3, 45.1), (40.0, 45.1), (22.8, 15.6), (18.9, 45.1), (4.1, 45.1),
           (11.5, 0.9), (0.0, -16.6)],
          [(6, 0, 7), (6, 1, 0), (4, 6, 5), (3, 6, 4), (3, 1, 6), (2, 1, 3)]),
    "H": ([(67.5, 59.8), (52.0, 59.8), (47.0, 37.8), (24.3, 37.8), (29.3, 59.8), (13.8, 59.8),
           (0.0, 0.0), (15.5, 0.0), (21.6, 26.4), (44.3, 26.4), (38.2, 0.0), (53.7, 0.0)],
          [(3, 5, 4), (3, 6, 5), (3, 7, 6), (3, 8, 7), (9, 11, 10), (9, 0, 11), (3, 9, 8),
           (2, 9, 3), (2, 0, 9), (1, 0, 2)]),
}

OURS = {"a": glyph_a, "b": glyph_b, "d": glyph_d, "e": glyph_e, "g": glyph_g, "m": glyph_m,
        "n": glyph_n, "o": glyph_o, "p": glyph_p, "q": glyph_q, "r": glyph_r, "s": glyph_s,
        "t": glyph_t, "u": glyph_u, "C": glyph_C, "D": glyph_D, "O": glyph_O, "R": glyph_R,
        "S": glyph_S}

# The shape table: outer and hole sizes, x extent, y extent, the outer loop's and the hole's
# first points. Shapes stand in the set's order; a letter's shapes in the order placed.
TABLE = [
    ("a", 27, 9, (0.0, 50.1), -1.2, 46.4, (29.3, 4.8), (33.1, 21.3)),
    ("b", 15, 9, (0.0, 53.3), -0.9, 62.5, (53.3, 30.7), (38.0, 28.1)),
    ("d", 17, 11, (0.0, 57.2), -1.2, 62.5, (57.2, 62.5), (36.2, 34.6)),
    ("e", 21, 7, (0.0, 49.8), -1.2, 46.5, (24.2, -1.2), (35.3, 28.4)),
    ("g", 26, 9, (0.0, 56.1), -17.0, 46.4, (56.1, 45.1), (39.1, 34.7)),
    ("i stem", 4, 0, (0.0, 25.1), 0.0, 45.1, (25.1, 45.1), None),
    ("i dot", 4, 0, (11.6, 29.5), 51.5, 62.5, (29.5, 62.5), None),
    ("l", 4, 0, (0.0, 29.0), 0.0, 62.5, (29.0, 62.5), None),
    ("m", 33, 0, (0.0, 81.4), 0.0, 46.4, (81.4, 35.1), None),
    ("n", 20, 0, (0.0, 52.9), 0.0, 46.4, (52.9, 34.9), None),
    ("o", 12, 12, (0.0, 50.6), -1.4, 46.5, (50.6, 28.6), (31.8, 13.8)),
    ("p", 15, 11, (0.0, 57.0), -16.6, 46.4, (57.0, 30.7), (38.2, 14.8)),
    ("q", 17, 11, (0.0, 53.1), -16.6, 46.4, (53.1, 45.1), (36.2, 34.6)),
    ("r", 15, 0, (0.0, 43.2), 0.0, 45.3, (40.0, 31.4), None),
    ("s", 30, 0, (0.0, 48.9), -1.2, 46.4, (19.6, -1.2), None),
    ("t", 25, 0, (0.0, 36.2), -0.9, 58.0, (14.3, -0.9), None),
    ("u", 22, 0, (0.0, 52.8), -1.2, 45.1, (52.8, 45.1), None),
    ("v", 7, 0, (0.0, 51.1), 0.0, 45.1, (51.1, 45.1), None),
    ("y", 8, 0, (0.0, 55.3), -16.6, 45.1, (15.8, -16.6), None),
    ("C", 24, 0, (0.0, 58.7), -1.2, 61.0, (25.4, -1.2), None),
    ("D", 11, 15, (0.0, 64.5), 0.0, 59.8, (64.5, 36.5), (48.3, 35.0)),
    ("H", 12, 0, (0.0, 67.5), 0.0, 59.8, (67.5, 59.8), None),
    ("O", 12, 12, (0.0, 63.9), -1.2, 61.0, (63.9, 37.5), (41.9, 17.2)),
    ("R", 12, 7, (0.0, 60.1), 0.0, 59.8, (60.1, 44.7), (43.5, 42.1)),
    ("S", 36, 0, (0.0, 59.8), -1.2, 61.0, (24.1, -1.2), None),
    ("full stop", 4, 0, (0.0, 18.7), 0.0, 15.8, (15.1, 0.0), None),
]

TEXT1 = [
    ("y", [("y", 3.4)]),
    ("sus", [("s", 84.2), ("u", 137.7), ("s", 191.6)]),
    ("inevitables", [("i", 272.5), ("n", 300.6), ("e", 360.6), ("v", 418.2), ("i", 467.3),
                     ("t", 498.5), ("a", 532.1), ("b", 587.9), ("l", 645.4), ("e", 674.9),
                     ("s", 726.1)]),
    ("CHORDS", [("C", 810.1), ("H", 867.4), ("O", 938.6), ("R", 1006.3), ("D", 1070.7),
                ("S", 1136.9)]),
    ("que", [("q", 1227.9), ("u", 1286.8), ("e", 1344.2)]),
    ("los", [("l", 1427.5), ("o", 1457.0), ("s", 1509.9)]),
    ("mete", [("m", 1590.8), ("e", 1679.3), ("t", 1735.7), ("e", 1771.5)]),
    ("alli", [("a", 1854.0), ("l", 1909.8), ("l", 1937.9), ("i", 1966.0)]),
    ("donde", [("d", 2025.3), ("o", 2083.0), ("n", 2138.0), ("d", 2197.8), ("e", 2255.5)]),
    ("puede...", [("p", 2334.9), ("u", 2398.9), ("e", 2456.3), ("d", 2510.8), ("e", 2568.5),
                  (".", 2622.3), (".", 2652.0), (".", 2681.7)]),
]

TEXT2 = [
    ("que", [("q", 4.8), ("u", 63.7), ("e", 121.1)]),
    ("vengo", [("v", 208.7), ("e", 259.2), ("n", 312.5), ("g", 369.4), ("o", 430.0)]),
    ("a", [("a", 514.2)]),
    ("ser", [("s", 597.9), ("e", 650.2), ("r", 703.5)]),
    ("yo", [("y", 775.0), ("o", 829.4)]),
    ("mismamente", [("m", 914.4), ("i", 1001.5), ("s", 1027.5), ("m", 1078.4), ("a", 1164.7),
                    ("m", 1220.5), ("e", 1309.0), ("n", 1362.3), ("t", 1424.0),
                    ("e", 1459.8)]),
]


def check_shape(name, outer, holes, ours):
    """Problems of one shape against its table row and the outline rules; empty when none."""
    row = next(r for r in TABLE if r[0] == name)
    _, n_outer, n_hole, (x_min, x_max), y_min, y_max, start, hole_start = row
    problems = []
    loops = [outer] + holes
    if len(outer) != n_outer or [len(h) for h in holes] != ([n_hole] if n_hole else []):
        problems.append("sizes %d + %s" % (len(outer), [len(h) for h in holes]))
    points = [p for lp in loops for p in lp]
    want = (tenths(x_min), tenths(x_max), tenths(y_min), tenths(y_max))
    got = (min(p[0] for p in points), max(p[0] for p in points),
           min(p[1] for p in points), max(p[1] for p in points))
    if got != want:
        problems.append("extents %s, not %s" % (got, want))
    if outer[0] != (tenths(start[0]), tenths(start[1])):
        problems.append("outer starts at %s" % (outer[0],))
    if hole_start and holes and holes[0][0] != (tenths(hole_start[0]), tenths(hole_start[1])):
        problems.append("hole starts at %s" % (holes[0][0],))
    # Only our own shapes are held to corners that turn; the typed-in ones are taken as they stand.
    problems += outline_faults(outer, holes, allow_collinear=not ours)
    for lp in loops:
        if not 4 <= len(lp) <= 36:
            problems.append("a loop of %d points" % len(lp))
        for i in range(len(lp)):
            b, c = lp[i], lp[(i + 1) % len(lp)]
            if (b[0] - c[0]) ** 2 + (b[1] - c[1]) ** 2 < 16:
                problems.append("edge %s-%s is shorter than 0.4" % (b, c))
            if ours:
                dx, dy = c[0] - b[0], c[1] - b[1]
                length = math.hypot(dx, dy)
                for comp in (dy / length, -dx / length):
                    off = abs(comp * 10 - math.floor(comp * 10) - 0.5)
                    if off < 0.001:
                        problems.append("edge %s-%s has a normal near a half tenth" % (b, c))
    return problems


def build_set():
    shapes, failed = [], False
    for row in TABLE:
        name = row[0]
        if name in PRINTED:
            outline, caps = PRINTED[name]
            outer, holes = [(tenths(x), tenths(y)) for x, y in outline], []
        else:
            outer, holes = OURS[name]()
            caps = []
        problems = check_shape(name, outer, holes, name in OURS)
        for p in problems:
            print("%s: %s" % (name, p), file=sys.stderr)
        failed |= bool(problems)
        shapes.append((name, outer, holes, caps))
    if failed:
        sys.exit("the glyph set breaks its rules; nothing written")
    return shapes


def letter_of(name):
    return {"i stem": "i", "i dot": "i", "full stop": "."}.get(name, name)


def cpp_loop(points):
    return cpp_points(points, 8, per_row=7)


def cpp_caps(caps):
    rows = [", ".join("{%d, %d, %d}" % c for c in caps[i:i + 6]) for i in range(0, len(caps), 6)]
    return ",\n        ".join(rows)


def write_set(shapes, path):
    out = ["// Generated by tools/credits_glyphs/make_credits_glyphs.py; edit the generator, not",
           "// this file. Points in tenths, in each letter's own frame.",
           '#include "models/credits_glyphs.h"', "",
           "// clang-format off",
           "const std::vector<GlyphShape>& CreditsGlyphSet() {",
           "  static const std::vector<GlyphShape> shapes{"]
    for name, outer, holes, caps in shapes:
        out.append("      // %s" % name)
        out.append("      {'%s',\n       %s,\n       {%s},\n       {%s}}," % (
            letter_of(name), cpp_loop(outer), ", ".join(cpp_loop(h) for h in holes),
            cpp_caps(caps)))
    out += ["  };", "  return shapes;", "}", ""]
    for fn, text in (("CreditsText1", TEXT1), ("CreditsText2", TEXT2)):
        out.append("const CreditsText& %s() {" % fn)
        out.append("  static const CreditsText text{")
        out.append("      {%s}," % ", ".join('"%s"' % w for w, _ in text))
        out.append("      {")
        for word, placements in text:
            out.append("          // %s" % word)
            cells = ["{'%s', %d}," % (l, tenths(x)) for l, x in placements]
            out += ["          " + " ".join(cells[i:i + 6]) for i in range(0, len(cells), 6)]
        out.append("      }};")
        out += ["  return text;", "}", ""]
    out[-1:] = ["// clang-format on", ""]
    write_source(path, out)


def write_preview(shapes, path, scale=2):
    lines = []
    for text in (TEXT1, TEXT2):
        loops = []
        for _, placements in text:
            for letter, x in placements:
                for name, outer, holes, _ in shapes:
                    if letter_of(name) == letter:
                        loops += [[(p[0] + tenths(x), p[1]) for p in lp] for lp in [outer] + holes]
        lines.append(loops)
    # Each text in its own band, the band's top 66 units above the base line.
    width, band = 2710 * scale, 85 * scale
    rows = [row for loops in lines for row in filled_rows(loops, 0, 660, width, band, scale)]
    write_pgm(path, width, rows)


if __name__ == "__main__":
    glyph_set = build_set()
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        write_preview(glyph_set, sys.argv[2])
    write_set(glyph_set, "models/credits_glyph_set.cpp")
