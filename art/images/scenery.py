"""Background building blocks: walls, tiles, floors, worktops, shelves,
bunting and windows, in SVG coordinates (y down, 768 at the bottom).
Backgrounds use calm tones and furniture outlines of 4."""

from svgkit import (INK, WHITE, WALL_CREAM, FLOOR_WOOD, FLOOR_LIGHT, FLOOR_SEAM,
                    WOOD_LIGHT, WOOD_MID, WOOD_DARK, SKY, SUNSHINE, f, rrect, ellipse_d,
                    poly, shade, light, mix)

FURNITURE_INK = 4
FAR_INK = 3
PATTERN_INK = 2
PATTERN_OPACITY = 0.3


def fill_rect(svg, x, y, w, h, colour, opacity=None):
    svg.flat("M%s %sH%sV%sH%sZ" % (f(x), f(y), f(x + w), f(y + h), f(x)), colour, opacity)


def wall(svg, colour, top=0, bottom=768):
    fill_rect(svg, 0, top, svg.w, bottom - top, colour)


# Wide windows continue a background's outermost pixel columns past its sides, so a joint
# or seam on a side edge would stretch into a band: none is drawn this close to one.
SIDE_EDGE_CLEAR = 6


def near_side_edge(svg, x):
    return x < SIDE_EDGE_CLEAR or x > svg.w - SIDE_EDGE_CLEAR


def scallops(right, cusp_y, dip_y, width=64):
    """Path segments of scallops from x `right` leftward to x -32 (closed back to the
    start): cusps at `cusp_y`, dips toward `dip_y` at every multiple of `width`, so the
    0 and 1024 edges cross a scallop's lowest point."""
    d = ""
    x = right
    while x > -32:
        d += " Q%s %s %s %s" % (f(x - width / 2), f(dip_y), f(x - width), f(cusp_y))
        x -= width
    return d + "Z"


def tiles(svg, x0, y0, x1, y1, colour, size=64, offset=False):
    """Square tiles with faint joints."""
    fill_rect(svg, x0, y0, x1 - x0, y1 - y0, colour)
    d = ""
    y = y0
    row = 0
    while y < y1:
        d += "M%s %sH%s" % (f(x0), f(y), f(x1))
        shift = size / 2 if offset and row % 2 else 0
        x = x0 + shift
        while x < x1:
            if not near_side_edge(svg, x):
                d += "M%s %sV%s" % (f(x), f(y), f(min(y + size, y1)))
            x += size
        y += size
        row += 1
    svg.path(d, "none", INK, PATTERN_INK, PATTERN_OPACITY)


def planks(svg, top, bottom=768, colour=FLOOR_WOOD, seam=FLOOR_SEAM, width=None):
    """Wooden floor boards seen from the front."""
    w = svg.w if width is None else width
    fill_rect(svg, 0, top, w, bottom - top, colour)
    d = ""
    rows = max(1, int((bottom - top) / 36))
    step = (bottom - top) / rows
    for r in range(rows):
        y = top + r * step
        d += "M0 %sH%s" % (f(y), f(w))
        x = (r * 173) % 240
        while x < w:
            if not near_side_edge(svg, x):
                d += "M%s %sV%s" % (f(x), f(y), f(y + step))
            x += 240
    svg.path(d, "none", seam, 3)
    fill_rect(svg, 0, top, w, 6, light(colour, 0.35))


def worktop(svg, top, bottom=768, top_colour=WOOD_LIGHT, front_colour=None, lip=26):
    """A counter: a lit top strip and a front face to the bottom edge."""
    front_colour = front_colour or WOOD_MID
    fill_rect(svg, 0, top + lip, svg.w, bottom - top - lip, front_colour)
    svg.path("M-10 %sH%sV%sH-10Z" % (f(top), f(svg.w + 10), f(top + lip)), top_colour, INK, FURNITURE_INK)
    fill_rect(svg, 0, top + lip + FURNITURE_INK / 2, svg.w, 10, shade(front_colour), 0.6)


def shelf(svg, x, y, w, colour=WOOD_MID):
    svg.rect(x, y, w, 14, colour, r=5, ow=FURNITURE_INK, shadow=False)
    for bx in (x + 24, x + w - 36):
        svg.path(poly([(bx, y + 14), (bx + 12, y + 14), (bx + 12, y + 34)]), shade(colour), INK, FAR_INK)


def jar(svg, x, bottom, w, h, colour, lid):
    svg.rect(x, bottom - h, w, h, colour, r=w * 0.2, ow=FAR_INK)
    svg.rect(x - 3, bottom - h - 10, w + 6, 14, lid, r=4, ow=FAR_INK, shadow=False)


# Bunting hangs from a peg this far in from each side: a wide window stretches a
# background's outermost pixel columns sideways, and a rope or flag there would be
# smeared into a band.
BUNTING_PEG_INSET = 26


def bunting(svg, y, colours, x0=BUNTING_PEG_INSET, x1=None, sag=40, flags=12):
    x1 = svg.w - BUNTING_PEG_INSET if x1 is None else x1
    svg.path("M%s %s Q%s %s %s %s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + 2 * sag), f(x1), f(y)),
             "none", INK, FAR_INK)
    for i in range(flags):
        t = (i + 0.5) / flags
        # point on the quadratic rope
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + 2 * sag) + t * t * y
        wdt = (x1 - x0) / flags * 0.38
        svg.path(poly([(px - wdt, py), (px + wdt, py), (px, py + wdt * 2.2)]),
                 colours[i % len(colours)], INK, FAR_INK)
    for x in (x0, x1):
        svg.circle(x, y, 7, WOOD_MID, ow=FAR_INK, size=14, highlight=False)


def sky_window(svg, x, y, w, h, frame=WHITE, sky=SKY, sun=True):
    """A simple background window with sky, one cloud and maybe the sun."""
    svg.rect(x - 12, y - 12, w + 24, h + 24, frame, r=10, ow=FURNITURE_INK, highlight=False)
    svg.path(rrect(x, y, w, h, 4), light(sky, 0.35), INK, FAR_INK)
    if sun:
        svg.flat(ellipse_d(x + w * 0.72, y + h * 0.3, h * 0.14, h * 0.14), SUNSHINE)
    cloud(svg, x + w * 0.3, y + h * 0.45, h * 0.09)
    svg.path("M%s %sV%sM%s %sH%s" % (f(x + w / 2), f(y), f(y + h), f(x), f(y + h / 2), f(x + w)),
             "none", frame, 10)
    svg.path(rrect(x, y, w, h, 4), "none", INK, FAR_INK)
    svg.rect(x - 22, y + h + 8, w + 44, 16, frame, r=6, ow=FURNITURE_INK, highlight=False)


def cloud(svg, cx, cy, s, colour=WHITE, ink=None):
    d = (ellipse_d(cx - 1.3 * s, cy + 0.3 * s, 1.1 * s, 0.8 * s) + ellipse_d(cx, cy - 0.2 * s, 1.4 * s, 1.2 * s)
         + ellipse_d(cx + 1.4 * s, cy + 0.3 * s, 1.0 * s, 0.75 * s))
    svg.flat(d, colour)
    if ink:
        svg.path(d, "none", INK, ink)
    svg.flat(ellipse_d(cx, cy + 0.6 * s, 2.4 * s, 0.45 * s), colour)


def hanging_utensils(svg, x, y, count=4):
    """A rail with a few hanging kitchen tools, far detail."""
    svg.path("M%s %sH%s" % (f(x), f(y), f(x + count * 60)), "none", INK, 6)
    svg.path("M%s %sH%s" % (f(x), f(y), f(x + count * 60)), "none", mix("#B8C2CF", WHITE, 0.2), 3)
    for i in range(count):
        cx = x + 30 + i * 60
        svg.path("M%s %sV%s" % (f(cx), f(y), f(y + 20)), "none", INK, FAR_INK)
        if i % 2 == 0:
            svg.rect(cx - 4, y + 20, 8, 50, WOOD_MID, r=4, ow=FAR_INK, shadow=False, highlight=False)
            svg.ellipse(cx, y + 84, 16, 18, WOOD_MID, ow=FAR_INK, highlight=False)
        else:
            svg.rect(cx - 4, y + 20, 8, 40, "#B8C2CF", r=4, ow=FAR_INK, shadow=False, highlight=False)
            svg.ellipse(cx, y + 78, 20, 20, "#B8C2CF", ow=FAR_INK, highlight=False)
