#!/usr/bin/env python3
"""Writes the decagonal face of the scroller's second line as loops in tenths of a unit.

Every letter is built from a ring with ten corners, straight strokes about 7.5 wide and
pointed stroke ends. Fifteen letters are fixed vertex by vertex, quoting the ring by row; the
line also needs 'p', 'v' and 'x', which are drawn here in the same construction:

- 'p': the ring with its counter, its left side carried up and down as a stem with a pointed
  top at 57.1 and a pointed foot, whose tip at -3.6 is the lowest point of the face.
- 'v': two leaning strokes of horizontal width 8.3 on a flat foot, pointed at the top.
- 'x': two strokes of horizontal width 10.4 crossing in the middle, pointed at all four ends,
  spanning exactly 0.0 to 61.3.

Writes models/decagonal_face.cpp.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from outline_tools import cpp_points, tenths, write_source  # noqa: E402

# The ring, row by row: outline vertex, counter vertex.
RING_OUTLINE = {
    1: (61.3, 25.1), 2: (61.3, 28.4), 3: (55.1, 46.3), 4: (40.5, 55.5), 5: (20.6, 55.5),
    6: (6.1, 46.0), 7: (0.0, 28.4), 8: (0.0, 25.1), 9: (6.1, 7.2), 10: (19.8, -1.2),
    11: (41.3, -1.6), 12: (55.1, 7.2)}
RING_COUNTER = {
    1: (53.8, 27.5), 2: (53.8, 27.9), 3: (48.2, 41.5), 4: (34.5, 47.1), 5: (27.7, 47.1),
    6: (13.4, 41.1), 7: (7.5, 26.8), 8: (7.5, 26.7), 9: (13.4, 12.4), 10: (27.7, 6.5),
    11: (34.5, 6.5), 12: (48.4, 12.5)}


def outline_rows(*rows):
    return [RING_OUTLINE[r] for r in rows]


def counter_rows(*rows):
    return [RING_COUNTER[r] for r in rows]


def on_line(a, b, x=None, y=None):
    """The point of the line through a and b at the given x or y, on the 0.1 grid."""
    (ax, ay), (bx, by) = a, b
    if x is not None:
        return (x, round(ay + (by - ay) * (x - ax) / (bx - ax), 1))
    return (round(ax + (bx - ax) * (y - ay) / (by - ay), 1), y)


def crossing(a, b, c, d):
    """Where the lines a-b and c-d meet, on the 0.1 grid."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = a, b, c, d
    den = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx)
    t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / den
    return (round(ax + t * (bx - ax), 1), round(ay + t * (by - ay), 1))


def letter_p():
    # The stem's right edge meets the ring's outline above and below the counter.
    stem = 7.5
    top = on_line(RING_OUTLINE[5], RING_OUTLINE[6], x=stem)
    foot = on_line(RING_OUTLINE[9], RING_OUTLINE[10], x=stem)
    outline = (outline_rows(1, 2, 3, 4, 5) + [top, (stem, 54.6), (3.7, 57.1), (0.0, 54.6)] +
               outline_rows(7, 8) + [(0.0, 14.6), (0.0, -0.4), (3.7, -3.6), (stem, -0.6), foot] +
               outline_rows(10, 11, 12))
    return outline, counter_rows(2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3)


def letter_v():
    # Outer edges from the flat foot up to the tops at 53.8; inner edges parallel to them.
    width, top, foot_y, run = 8.3, 53.8, -1.2, 26.5
    left_outer = ((0.0, top), (run, foot_y))
    right_outer = ((61.3, top), (61.3 - run, foot_y))
    left_inner = ((width, top), (run + width, foot_y))
    right_inner = ((61.3 - width, top), (61.3 - run - width, foot_y))
    notch = crossing(*left_inner, *right_inner)
    return [right_outer[1], right_outer[0], (58.7, 57.1), right_inner[0], notch, left_inner[0],
            (2.6, 57.1), left_outer[0], left_outer[1]], []


def letter_x():
    # Stroke A rises from the lower left, stroke B falls from the upper left; each is 10.4
    # wide along x, with its corners at -0.8 and 54.6 and a tip 2.5 beyond them.
    w, low, high, width = 61.3, -0.8, 54.6, 10.4
    a_upper = ((0.0, low), (w - width, high))
    a_lower = ((width, low), (w, high))
    b_upper = ((w, low), (width, high))
    b_lower = ((w - width, low), (0.0, high))
    return [(0.0, low), (2.9, -3.3), (width, low), crossing(*a_lower, *b_lower),
            (w - width, low), (58.4, -3.3), (w, low), crossing(*b_upper, *a_lower),
            (w, high), (58.4, 57.1), (w - width, high), crossing(*a_upper, *b_upper),
            (width, high), (2.9, 57.1), (0.0, high), crossing(*b_lower, *a_upper)], []


GLYPHS = {
    '-': ([(57.7, 22.3), (61.0, 26.0), (57.5, 29.5), (37.4, 29.5), (34.4, 29.5), (27.7, 29.5),
           (3.0, 29.5), (0.0, 25.7), (3.4, 22.3), (27.7, 22.3), (34.4, 22.3)], []),
    '1': ([(3.1, 49.0), (16.8, 43.1), (22.5, 28.3), (22.5, 26.7), (22.5, 1.0), (26.6, -2.4),
           (30.2, 1.2), (30.2, 26.2), (30.2, 29.5), (24.2, 47.5), (10.0, 56.3), (3.3, 56.7),
           (0.0, 52.9)], []),
    'a': ([(0.4, 40.1), (1.8, 35.6), (6.1, 37.0), (27.1, 49.4), (32.4, 49.4), (49.0, 41.8),
           (53.8, 27.5), (53.8, 27.4), (47.8, 12.8), (34.4, 5.7), (26.3, 5.7), (11.3, 12.5),
           (32.8, 25.9), (32.2, 30.4), (28.7, 32.0), (4.6, 17.0), (4.6, 8.9), (20.8, -1.2),
           (40.7, -1.2), (55.2, 8.2), (61.3, 25.8), (61.3, 29.1), (54.5, 46.3), (41.5, 55.5),
           (20.0, 55.9), (6.8, 49.7)], []),
    'd': ([(0.0, 29.1), (0.0, 25.8), (6.2, 7.9), (20.8, -1.2), (40.7, -1.2), (55.2, 8.2),
           (61.3, 25.8), (61.3, 29.1), (61.3, 39.7), (61.3, 69.6), (58.3, 72.9), (54.4, 69.6),
           (54.4, 46.6), (41.7, 54.8), (20.0, 55.1), (6.2, 47.1)],
          [(6.7, 26.7), (6.6, 27.0), (12.9, 42.3), (26.8, 47.4), (33.6, 47.4), (47.9, 41.4),
           (53.8, 27.1), (53.8, 27.0), (47.9, 12.8), (33.6, 6.8), (26.8, 6.8), (12.9, 12.5)]),
    'e': ([(61.1, 15.8), (58.7, 20.2), (54.2, 19.8)] + counter_rows(12, 11, 10, 9, 8, 7, 6, 5, 4) +
          [(48.6, 40.9), (34.0, 30.0), (34.4, 25.5), (38.4, 23.9), (56.7, 37.2), (56.7, 45.3)] +
          outline_rows(4, 5, 6, 7, 8, 9, 10, 11, 12), []),
    'h': ([(53.8, 27.5), (53.8, 6.9), (53.8, -0.6), (57.5, -3.0), (61.3, -0.8), (61.3, 25.8),
           (61.3, 29.1), (55.1, 47.1), (41.3, 55.1), (19.8, 55.5), (6.9, 46.6), (6.9, 69.6),
           (3.0, 72.9), (0.0, 69.6), (0.0, 39.7), (0.0, 29.1), (0.0, 25.8), (0.0, 15.3),
           (0.0, -0.6), (3.6, -2.4), (7.5, -0.8), (7.5, 27.0), (7.5, 27.1), (13.4, 41.4),
           (27.7, 47.4), (34.5, 47.4), (48.4, 42.3)], []),
    'i': ([(7.3, 39.3), (7.3, 47.4), (7.3, 53.8), (3.8, 57.1), (0.0, 53.8), (0.0, 39.7),
           (0.0, 29.1), (0.0, 25.8), (0.0, 15.3), (0.0, -1.2), (3.6, -3.4), (7.3, -1.2),
           (7.5, 27.0), (7.5, 27.1)], []),
    'l': ([(57.5, 5.7), (50.2, 5.7), (27.1, 5.7), (13.4, 11.5), (7.7, 26.3), (7.7, 27.9),
           (7.7, 68.0), (3.8, 72.3), (0.0, 67.8)] + outline_rows(7, 8, 9) +
          [(20.2, -1.6), (39.7, -2.0), (57.1, -2.0), (61.2, 1.7)], []),
    'm': ([(104.8, 25.7), (104.8, -1.6), (108.9, -3.5), (112.7, -1.4), (112.7, 13.8),
           (112.7, 24.3), (112.7, 27.6), (106.5, 45.5), (91.9, 54.6), (72.0, 54.6), (63.7, 48.6),
           (60.1, 44.1), (56.3, 44.1), (51.5, 49.7)] + outline_rows(4, 5, 6, 7, 8) +
          [(0.0, 14.6), (0.0, -0.4), (3.7, -2.6), (7.5, -0.8), (7.5, 26.7), (7.5, 26.8),
           (13.5, 42.0), (28.1, 48.8), (35.0, 48.8), (48.5, 42.1), (53.4, 28.9), (53.4, 26.5),
           (53.4, 0.8), (57.5, -2.7), (61.1, 0.8), (61.3, 14.6)] + outline_rows(1, 2) +
          [(79.5, 48.0), (86.4, 48.0), (99.9, 41.3), (104.8, 28.1)], []),
    'n': ([(53.4, 26.5), (53.4, -0.8), (57.5, -2.7), (61.3, -0.6), (61.3, 14.6)] +
          outline_rows(1, 2, 3, 4, 5, 6, 7, 8) +
          [(0.0, 14.6), (0.0, -0.4), (3.7, -2.6), (7.5, -0.8)] + counter_rows(8, 7) +
          [(13.5, 42.0), (28.1, 48.8), (35.0, 48.8), (48.5, 42.1), (53.4, 28.9)], []),
    'o': (outline_rows(*range(1, 13)), counter_rows(2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3)),
    'p': letter_p(),
    'r': ([(54.0, 33.0), (57.9, 30.4), (61.5, 32.8), (55.1, 46.4)] + outline_rows(4, 5, 6, 7, 8) +
          [(0.0, 14.6), (0.0, -0.4), (3.7, -2.2), (7.5, -0.6)] + counter_rows(8, 7, 6, 5, 4) +
          [(48.8, 41.1)], []),
    's': ([(53.8, 22.3), (50.6, 13.4), (37.6, 4.9), (27.9, 4.9), (6.7, 13.0), (6.5, 5.5)] +
          outline_rows(10, 11, 12, 1) +
          [(55.6, 29.6), (7.1, 29.6), (13.3, 42.5), (26.9, 48.6), (34.6, 48.6), (54.0, 39.3),
           (55.0, 47.3)] + outline_rows(4, 5, 6, 7) + [(0.0, 26.7), (6.9, 22.3)], []),
    't': ([(56.7, 45.3), (39.7, 45.3), (12.9, 45.3), (6.9, 45.3), (6.9, 69.6), (3.0, 72.9),
           (0.0, 69.6), (0.0, 39.7), (0.0, 29.1), (0.0, 25.8), (6.1, 8.2), (20.6, -1.2),
           (40.5, -1.2), (55.1, 7.9), (57.6, 16.7)] + counter_rows(12) +
          [(34.5, 6.8), (27.7, 6.8), (13.4, 12.8), (7.5, 27.0), (7.5, 27.1), (7.3, 36.8),
           (36.4, 36.8), (56.7, 36.8), (59.9, 41.1)], []),
    'u': ([(53.4, 26.5), (53.4, 24.1), (48.5, 10.9), (35.0, 4.3), (28.1, 4.3), (13.5, 11.0),
           (7.5, 26.2), (7.5, 26.3), (7.3, 54.6), (3.2, 57.1), (0.0, 54.6), (0.0, 38.5),
           (0.0, 27.9), (0.0, 24.6), (6.1, 7.0), (20.6, -2.4), (40.5, -2.4), (55.1, 6.7),
           (61.3, 24.6), (61.3, 27.9), (61.3, 38.5), (61.3, 55.3), (57.3, 57.1), (53.4, 54.9)],
          []),
    'v': letter_v(),
    'x': letter_x(),
}


def loop_text(points):
    return cpp_points([(tenths(x), tenths(y)) for x, y in points], 9, break_first=True)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    out = [
        '// Generated by tools/scroller/make_decagonal_face.py; edit the generator, not this file.',
        '// The decagonal face of the scroller\'s second line: per letter its outline,',
        '// counter-clockwise from its first point, and for a ring letter its clockwise counter,',
        '// in tenths, with the letter\'s cell starting at x = 0 on the base line.',
        '#include "models/decagonal_face.h"',
        '',
        'const std::vector<DecagonalGlyph>& DecagonalGlyphs() {',
        '  // clang-format off',
        '  static const std::vector<DecagonalGlyph> glyphs{',
    ]
    for letter, (outline, counter) in GLYPHS.items():
        counter_text = loop_text(counter) if counter else '{}'
        out.append("      {'%s', %s,\n       %s}," % (letter, loop_text(outline), counter_text))
    out += ['  };', '  // clang-format on', '  return glyphs;', '}', '']
    path = os.path.join(root, 'models', 'decagonal_face.cpp')
    write_source(path, out)
    print('wrote', os.path.normpath(path), file=sys.stderr)


if __name__ == '__main__':
    main()
