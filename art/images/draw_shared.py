"""Pictures every scene shares: chrome buttons, the hint arrow, the ground
shadow, the app icon with its plum chef, and the particle textures."""

import math

from drawings import drawing
from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, UI_GO, UI_BACK,
                    UI_CHROME, UI_CLOSE, LILAC, LEAF, STRAWBERRY, METAL_DARK, f, poly,
                    round_poly, rrect, ellipse_d, star_pts, shade, mix, curve_d)

CHROME_DISC_RADIUS = 30      # 60 px disc in a 66 px file
NAV_DISC_RADIUS = 56         # 112 px disc in a 120 px file
GLYPH_INK = 2


def disc_button(svg, colour, r):
    c = svg.w / 2
    svg.circle(c, svg.h / 2, r, colour, size=r * 1.2)


def glyph(svg, d, fill=WHITE, sw=GLYPH_INK):
    svg.path(d, fill, INK, sw)


def glyph_line(svg, pts, width, colour=WHITE):
    """A thick white stroke with an ink edge, for bar-like glyphs."""
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    svg.path(d, "none", INK, width + 2 * GLYPH_INK)
    svg.path(d, "none", colour, width)


def glyph_lines(svg, lines, width, colour=WHITE):
    """Several bars sharing one ink edge, so crossings stay clean."""
    ds = ["M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) for pts in lines]
    for d in ds:
        svg.path(d, "none", INK, width + 2 * GLYPH_INK)
    for d in ds:
        svg.path(d, "none", colour, width)


def speaker(svg, cx, cy, s):
    glyph(svg, poly([(cx - 0.55 * s, cy - 0.25 * s), (cx - 0.25 * s, cy - 0.25 * s),
                     (cx + 0.1 * s, cy - 0.6 * s), (cx + 0.1 * s, cy + 0.6 * s),
                     (cx - 0.25 * s, cy + 0.25 * s), (cx - 0.55 * s, cy + 0.25 * s)]))


def arc_d(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return "M%s %s A%s %s 0 %d %d %s %s" % (f(x0), f(y0), f(r), f(r), large, sweep, f(x1), f(y1))


@drawing("chrome_disc")
def chrome_disc(svg, kind):
    svg.ow = 3
    colour = {"camera": BUBBLEGUM, "sound_off": "#9AA9BD"}.get(kind, UI_CHROME)
    disc_button(svg, colour, CHROME_DISC_RADIUS)
    c = 33
    if kind == "menu":
        for y in (23, 33, 43):
            glyph_line(svg, [(21, y), (45, y)], 5)
    elif kind == "camera":
        glyph(svg, rrect(17, 23, 32, 22, 5))
        glyph(svg, rrect(26, 19, 12, 6, 2))
        svg.path(ellipse_d(c, 34, 7, 7), BUBBLEGUM, INK, GLYPH_INK)
        svg.flat(ellipse_d(31, 32, 2, 2), WHITE)
    elif kind == "home":
        glyph(svg, round_poly([(c, 16), (50, 31), (45, 31), (45, 48), (21, 48), (21, 31), (16, 31)], 2))
        svg.path(rrect(29, 37, 8, 11, 2), UI_CHROME, INK, GLYPH_INK)
    elif kind == "replay":
        d = arc_d(c, c, 12, -60, 220)
        svg.path(d, "none", INK, 6 + 2 * GLYPH_INK)
        svg.path(d, "none", WHITE, 6)
        glyph(svg, poly([(37, 12), (49, 22), (35, 27)]))
    elif kind in ("sound", "sound_off"):
        speaker(svg, 30, c, 22)
        if kind == "sound":
            for r in (8, 14):
                d = arc_d(31, c, r, -45, 45)
                svg.path(d, "none", INK, 3 + 2 * GLYPH_INK)
                svg.path(d, "none", WHITE, 3)
        else:
            glyph_lines(svg, [[(38, 26), (50, 40)], [(50, 26), (38, 40)]], 5, UI_CLOSE)


@drawing("nav_disc")
def nav_disc(svg, kind):
    svg.ow = 4
    disc_button(svg, UI_GO if kind == "next" else UI_BACK, NAV_DISC_RADIUS)
    pts = [(34, 50), (62, 50), (62, 32), (92, 60), (62, 88), (62, 70), (34, 70)]
    if kind == "back":
        pts = [(120 - x, y) for x, y in pts]
    svg.path(round_poly(pts, 4), WHITE, INK, 3)


@drawing("pointing_arrow")
def pointing_arrow(svg):
    svg.ow = 3
    pts = [(21, 4), (43, 4), (43, 38), (60, 38), (32, 76), (4, 38), (21, 38)]
    svg.blob(round_poly(pts, 4), SUNSHINE, size=30, highlight=False)
    svg.flat(rrect(25, 9, 6, 30, 3), WHITE, 0.8)
    svg.flat(poly([(15, 43), (24, 43), (30, 58)]), WHITE, 0.8)


@drawing("ground_shadow")
def ground_shadow(svg):
    svg.flat(ellipse_d(80, 20, 78, 18), INK, 0.12)
    svg.flat(ellipse_d(80, 20, 75, 15), INK, 0.148)


def plum_chef(svg, cx, cy, r, spoon=False):
    """The brand mascot: a round plum with a face under a chef's hat.
    (cx, cy) is the centre of the plum, r its radius."""
    ow = svg.ow
    body = curve_d((cx, cy - 0.82 * r), [
        ((cx + 1.05 * r, cy - 1.12 * r), (cx + 1.28 * r, cy + 0.05 * r), (cx + 0.85 * r, cy + 0.62 * r)),
        ((cx + 0.45 * r, cy + 1.02 * r), (cx - 0.45 * r, cy + 1.02 * r), (cx - 0.85 * r, cy + 0.62 * r)),
        ((cx - 1.28 * r, cy + 0.05 * r), (cx - 1.05 * r, cy - 1.12 * r), (cx, cy - 0.82 * r))])
    svg.blob(body, PLUM, size=1.6 * r, ow=ow)
    # crease of the plum
    svg.path("M%s %s Q%s %s %s %s" % (f(cx + 0.05 * r), f(cy - 0.7 * r), f(cx + 0.45 * r),
                                      f(cy - 0.1 * r), f(cx + 0.35 * r), f(cy + 0.55 * r)),
             "none", mix(PLUM, INK, 0.35), max(2, ow / 2))
    # face
    for ex in (-0.3, 0.3):
        svg.flat(ellipse_d(cx + ex * r, cy - 0.05 * r, 0.09 * r, 0.13 * r), INK)
        svg.flat(ellipse_d(cx + ex * r + 0.03 * r, cy - 0.1 * r, 0.035 * r, 0.045 * r), WHITE)
    for ex in (-0.55, 0.55):
        svg.flat(ellipse_d(cx + ex * r, cy + 0.22 * r, 0.14 * r, 0.09 * r), BUBBLEGUM, 0.8)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - 0.22 * r), f(cy + 0.22 * r), f(cx), f(cy + 0.48 * r),
                                      f(cx + 0.22 * r), f(cy + 0.22 * r)), "none", INK, max(2, ow * 0.7))
    # chef's hat: band and three puffs
    top = cy - 0.78 * r
    puffs = ellipse_d(cx - 0.42 * r, top - 0.55 * r, 0.38 * r, 0.36 * r)
    svg.blob(puffs, WHITE, size=0.7 * r, ow=ow, highlight=False)
    svg.blob(ellipse_d(cx + 0.42 * r, top - 0.55 * r, 0.38 * r, 0.36 * r), WHITE, size=0.7 * r, ow=ow, highlight=False)
    svg.blob(ellipse_d(cx, top - 0.72 * r, 0.44 * r, 0.42 * r), WHITE, size=0.8 * r, ow=ow, highlight=False)
    svg.rect(cx - 0.55 * r, top - 0.42 * r, 1.1 * r, 0.42 * r, WHITE, r=0.08 * r, size=0.4 * r, ow=ow, highlight=False)
    if spoon:
        sx, sy = cx + 0.95 * r, cy + 0.1 * r
        svg.path("M%s %s L%s %s" % (f(sx), f(sy + 0.3 * r), f(sx + 0.35 * r), f(sy - 0.9 * r)),
                 "none", INK, 0.2 * r + 2 * ow)
        svg.path("M%s %s L%s %s" % (f(sx), f(sy + 0.3 * r), f(sx + 0.35 * r), f(sy - 0.9 * r)),
                 "none", "#D98C4A", 0.2 * r)
        svg.ellipse(sx + 0.42 * r, sy - 1.1 * r, 0.2 * r, 0.28 * r, "#D98C4A", size=0.4 * r, ow=ow)
        svg.circle(sx - 0.05 * r, sy + 0.35 * r, 0.15 * r, PLUM, size=0.3 * r, ow=ow, highlight=False)


@drawing("app_icon")
def app_icon(svg):
    s = svg.w
    svg.flat("M0 0H%sV%sH0Z" % (f(s), f(s)), LILAC)
    svg.flat(ellipse_d(s * 0.5, s * 0.92, s * 0.36, s * 0.06), INK, 0.18)
    svg.ow = 4 if s > 120 else 3
    plum_chef(svg, s * 0.5, s * 0.64, s * 0.28)


@drawing("tex_dot")
def tex_dot(svg):
    svg.flat(ellipse_d(16, 16, 15, 15), WHITE)


@drawing("tex_drop")
def tex_drop(svg):
    svg.flat("M12 3 C15 10 21 15 21 21 A9 9 0 0 1 3 21 C3 15 9 10 12 3Z", WHITE)


@drawing("tex_sparkle")
def tex_sparkle(svg):
    svg.flat(round_poly(star_pts(16, 17, 15, 6.5), 1.5), WHITE)


@drawing("tex_star4")
def tex_star4(svg):
    svg.flat("M16 1 Q18 14 31 16 Q18 18 16 31 Q14 18 1 16 Q14 14 16 1Z", WHITE)
