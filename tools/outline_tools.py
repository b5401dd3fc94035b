"""Geometry checks, C++ point tables and preview pictures shared by the generators in tools/.

Loops are lists of (x, y) points, closed from the last point back to the first.
"""
import math


def tenths(v):
    """The nearest whole count of tenths, a value halfway between two going up."""
    return int(math.floor(v * 10 + 0.5))


def cross(o, a, b):
    """Twice the signed area of the triangle o, a, b: positive when it turns left."""
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def twice_area(loop):
    """Twice the loop's signed area: positive when it runs counter-clockwise."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(loop, loop[1:] + loop[:1]))


def segments_touch(p1, p2, q1, q2):
    """Whether segments p1-p2 and q1-q2 cross or touch, end points included."""
    def sign(v):
        return (v > 0) - (v < 0)

    def inbox(p, a, b):
        return (min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and
                min(a[1], b[1]) <= p[1] <= max(a[1], b[1]))
    d1, d2 = sign(cross(q1, q2, p1)), sign(cross(q1, q2, p2))
    d3, d4 = sign(cross(p1, p2, q1)), sign(cross(p1, p2, q2))
    if d1 * d2 < 0 and d3 * d4 < 0:
        return True
    return ((d1 == 0 and inbox(p1, q1, q2)) or (d2 == 0 and inbox(p2, q1, q2)) or
            (d3 == 0 and inbox(q1, p1, p2)) or (d4 == 0 and inbox(q2, p1, p2)))


def touching_edges(loops):
    """Every pair of edges of the loops that touch, other than neighbours in one loop, as
    ((loop, edge), (loop, edge)); edge i runs from point i to the next."""
    edges = []
    for li, loop in enumerate(loops):
        for i in range(len(loop)):
            edges.append((li, i, loop[i], loop[(i + 1) % len(loop)], len(loop)))
    pairs = []
    for a in range(len(edges)):
        for b in range(a + 1, len(edges)):
            la, ia, p1, p2, na = edges[a]
            lb, ib, q1, q2, nb = edges[b]
            if la == lb and (ib == (ia + 1) % na or ia == (ib + 1) % nb):
                continue
            if segments_touch(p1, p2, q1, q2):
                pairs.append(((la, ia), (lb, ib)))
    return pairs


def inside_loop(p, loop):
    """Whether p lies inside the loop by the even-odd rule; a point on an edge may fall either
    way."""
    inside = False
    for a, b in zip(loop, loop[1:] + loop[:1]):
        if (a[1] > p[1]) != (b[1] > p[1]):
            if a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) > p[0]:
                inside = not inside
    return inside


def outline_faults(outer, holes, allow_collinear=False):
    """What breaks the rules every outline keeps, one line each; empty when nothing does.

    The outer loop runs counter-clockwise and its holes clockwise, each hole inside it; no
    point occurs twice and no edges touch but neighbours in one loop; and, unless
    allow_collinear, no point lies on the line through its two neighbours."""
    loops = [outer] + holes
    points = [p for loop in loops for p in loop]
    faults = []
    if twice_area(outer) <= 0 or any(twice_area(h) >= 0 for h in holes):
        faults.append("a loop runs the wrong way")
    if len(set(points)) != len(points):
        faults.append("a point repeats")
    if not allow_collinear:
        for loop in loops:
            for i in range(len(loop)):
                a, b, c = loop[i - 1], loop[i], loop[(i + 1) % len(loop)]
                if cross(a, b, c) == 0:
                    faults.append("%s, %s, %s lie on one line" % (a, b, c))
    for (la, ia), (lb, ib) in touching_edges(loops):
        faults.append("edges at %s and %s touch" % (loops[la][ia], loops[lb][ib]))
    for h in holes:
        if not all(inside_loop(p, outer) for p in h):
            faults.append("a hole is not inside")
    return faults


def cpp_points(points, indent, per_row=8, break_first=False):
    """A C++ brace list of integer points, per_row to a line, lines after the first indented
    by `indent` spaces; with break_first the first line too starts on a new, indented line."""
    rows = [", ".join("{%d, %d}" % p for p in points[i:i + per_row])
            for i in range(0, len(points), per_row)]
    pad = " " * indent
    return "{" + ("\n" + pad if break_first else "") + (",\n" + pad).join(rows) + "}"


def write_source(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines))


def write_pgm(path, width, rows):
    """A grey picture of `rows`, each `width` bytes, top row first."""
    with open(path, "wb") as f:
        f.write(b"P5 %d %d 255\n" % (width, len(rows)))
        f.write(b"".join(rows))


def filled_rows(loops, x0, y1, width, height, scale):
    """Rows of a picture of the loops (in tenths) filled black on white by the even-odd rule:
    `scale` pixels to a unit, the top left pixel's corner at (x0, y1)."""
    rows = []
    for row in range(height):
        y = y1 - (row + 0.5) * 10 / scale
        crossings = []
        for loop in loops:
            for a, b in zip(loop, loop[1:] + loop[:1]):
                if (a[1] <= y) != (b[1] <= y):
                    crossings.append(a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
        crossings.sort()
        line = bytearray([255]) * width
        for s, e in zip(crossings[0::2], crossings[1::2]):
            for col in range(max(0, int((s - x0) * scale / 10)), min(width, int((e - x0) * scale / 10))):
                line[col] = 0
        rows.append(bytes(line))
    return rows
