#!/usr/bin/env python3
"""Writes the display capitals E, S, T, A, V and D of the scroller's first line.

Each capital is an upright design on cells 9.45 wide and 7.875 high, sheared to the right by
18 degrees: the cell corner (i, j) lies at x = g + 9.45 i + 2.5587 j, y = the row's height,
with g the shape's grid offset. An outline is walked as cell corners, with corner cuts of one
or two points placed inside their cell as fractions of it. Coordinates are rounded to tenths;
a handful of points are then set by hand where the line's letter fit wants them 0.1 further
out than the plain construction gives.

Writes models/display_capitals.cpp.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from outline_tools import cpp_points, tenths, write_source  # noqa: E402

CELL_W, CELL_H, SHEAR = 9.45, 7.875, 2.5587
ROW_Y = {6: 47.3, 5: 39.4, 4: 31.5, 3: 23.6, 2: 15.8, 1: 7.9, 0: 0.0, -1: -7.8, -3: -23.6,
         -4: -31.5}


def cut(*points):
    """A corner cut: its points (cx, cy) inside the cell between its neighbouring corners."""
    return ('cut', points)


# Per shape: grid offset, outer outline, counter. Entries are cell corners (i, j) or cuts.
SHAPES = {
    'E': (-2.3, [(5, 0), (5, 2), (2, 2), (2, 3), (4, 3), (4, 4), (2, 4), (2, 5), (5, 5), (5, 6),
                 (1, 6), cut((0.32, 0.69)), (0, 5), (0, 1), cut((0.03, 0.79), (0.39, 0.23)),
                 (1, 0)], []),
    'S': (10.3, [(7, -3), (7, 3), cut((0.96, 0.33)), (6, 4), (3, 4), (3, 5), (5, 5), (5, 6),
                 (2, 6), cut((0.28, 0.69)), (1, 5), (1, 4), cut((0.03, 0.72)), (2, 3), (4, 3),
                 cut((0.96, 0.36)), (5, 2), (5, 0), (4, -1), (0, -1), (0, -4), (6, -4),
                 cut((0.68, 0.30))], []),
    'T': (-1.4, [(8, -4), (8, -1), (4, -1), cut((0.05, 0.63)), (3, 0), (3, 5), (4, 5), (4, 6),
                 (0, 6), (0, 5), (1, 5), (1, -3), cut((0.03, 0.75), (0.39, 0.22)), (2, -4)], []),
    'A': (0.0, [(10, -4), (10, -1), (6, -1), cut((0.04, 0.70)), (5, 0), (5, 5), cut((0.97, 0.37)),
                (4, 6), (1, 6), cut((0.35, 0.77)), (0, 5), (0, 0), (2, 0), (2, 3), (3, 3), (3, -3),
                cut((0.03, 0.77), (0.41, 0.22)), (4, -4)],
          [(3, 4), (2, 4), (2, 5), (3, 5)]),
    'V': (-9.4, [(5, 6), (3, 6), (2.5, 2), (2, 6), (0, 6), (1, 0), (4, 0)], []),
    'D': (0.0, [(5, 1), (5, 5), cut((0.97, 0.27), (0.62, 0.80)), (4, 6), (0, 6), (0, 0), (4, 0),
                cut((0.64, 0.24))],
          [(3, 2), (2, 2), (2, 5), (3, 5)]),
}

# Cell corners that the line's fit sets beyond the plain construction: (shape, corner) ->
# point. Each lies within 0.1 of the construction in x; the S's first point 0.1 lower.
SET_BY_HAND = {
    ('E', (5, 6)): (60.4, 47.3),    # top right, the E's right extent
    ('S', (7, -3)): (68.8, -23.7),  # first point, the upper end of the tail's cut corner
    ('S', (0, -4)): (0.0, -31.5),   # the tail's lower left end, the S's left extent
    ('T', (8, -1)): (71.7, -7.8),   # the foot's upper right, the T's right extent
    ('A', (10, -1)): (92.0, -7.8),  # the foot's upper right, the A's right extent
    ('V', (1, 0)): (0.0, 0.0),      # the foot's left end, on the half tenth 0.05
}

# What each finished shape must come to: outline and counter sizes, extents, first points.
EXPECTED = {
    'E': (17, 0, (0.0, 60.4), (0.0, 47.3), (45.0, 0.0), None),
    'S': (23, 0, (0.0, 84.6), (-31.5, 47.3), (68.8, -23.7), None),
    'T': (15, 0, (0.0, 71.7), (-31.5, 47.3), (64.0, -31.5), None),
    'A': (19, 4, (0.0, 92.0), (-31.5, 47.3), (84.3, -31.5), (38.6, 31.5)),
    'V': (7, 0, (0.0, 53.2), (0.0, 47.3), (53.2, 47.3), None),
    'D': (9, 4, (0.0, 60.5), (0.0, 47.3), (49.8, 7.9), (33.5, 15.8)),
}


def tenth(v):
    """Rounded to the nearest tenth, halves away from zero as the shapes were drawn."""
    return math.copysign(math.floor(abs(v) * 10 + 0.5 + 1e-9), v) / 10 + 0.0


def corner(name, g, i, j):
    return SET_BY_HAND.get((name, (i, j)), (tenth(g + CELL_W * i + SHEAR * j), ROW_Y[j]))


def loop_points(name, g, entries):
    points = []
    for k, entry in enumerate(entries):
        if entry[0] != 'cut':
            points.append(corner(name, g, *entry))
            continue
        (i1, j1), (i2, j2) = entries[k - 1], entries[(k + 1) % len(entries)]
        i0, j0 = min(i1, i2), min(j1, j2)
        for cx, cy in entry[1]:
            points.append((tenth(g + CELL_W * (i0 + cx) + SHEAR * (j0 + cy)),
                           tenth(CELL_H * (j0 + cy))))
    return points


def build():
    shapes = {}
    for name, (g, outer, counter) in SHAPES.items():
        outline = loop_points(name, g, outer)
        holes = loop_points(name, g, counter) if counter else []
        n, m, xs, ys, first, counter_first = EXPECTED[name]
        got = (len(outline), len(holes), (min(p[0] for p in outline), max(p[0] for p in outline)),
               (min(p[1] for p in outline), max(p[1] for p in outline)), outline[0],
               holes[0] if holes else None)
        if got != (n, m, xs, ys, first, counter_first):
            sys.exit('%s comes to %s, not %s' % (name, got, EXPECTED[name]))
        shapes[name] = (outline, holes)
    return shapes


def loop_text(points):
    return cpp_points([(tenths(x), tenths(y)) for x, y in points], 11, break_first=True)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    out = [
        '// Generated by tools/scroller/make_display_capitals.py; edit the generator, not this',
        '// file. The display capitals of the scroller\'s first line in their letter frame',
        '// (leftmost point at x = 0, base line at y = 0), in tenths: the outline',
        '// counter-clockwise from its first point and, for A and D, the clockwise counter.',
        '#include "models/display_capitals.h"',
        '',
        'const std::vector<DisplayCapital>& DisplayCapitals() {',
        '  // clang-format off',
        '  static const std::vector<DisplayCapital> capitals{',
    ]
    for name, (outline, holes) in build().items():
        hole_text = '{%s}' % loop_text(holes) if holes else '{}'
        out.append("      {'%s', {%s,\n          %s, {}}}," % (name, loop_text(outline), hole_text))
    out += ['  };', '  // clang-format on', '  return capitals;', '}', '']
    path = os.path.join(root, 'models', 'display_capitals.cpp')
    write_source(path, out)
    print('wrote', os.path.normpath(path), file=sys.stderr)


if __name__ == '__main__':
    main()
