"""The nine ovens and the default cooker (240 x 344, base on the canvas
bottom). Each has its own silhouette; they stand on the floor in front of the
counter run."""

from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, CREAM, f, rrect, ellipse_d, poly, round_poly, star_pts, heart_d,
                    shade, light, mix)

W, H = 240, 344
GLOW = "#FFB36B"
BLACK = "#3A3340"


def knobs(svg, xs, y, colour, o, r=9):
    for x in xs:
        svg.circle(x, y, r, colour, ow=o * 0.6, size=2 * r, highlight=False)
        svg.path("M%s %sV%s" % (f(x), f(y - r + 3), f(y)), "none", INK, 2.5)


def window(svg, x, y, w, h, o, r=10):
    svg.path(rrect(x, y, w, h, r), GLOW, INK, o * 0.7)
    svg.flat(poly([(x + 8, y + h - 8), (x + w * 0.45, y + 8), (x + w * 0.6, y + 8), (x + 20, y + h - 8)]), WHITE, 0.35)


def handle(svg, x0, x1, y, o, colour=METAL_MID):
    svg.rect(x0, y - 6, x1 - x0, 12, colour, r=6, ow=o * 0.6, shadow=False)


def feet(svg, xs, o, h=14, colour=BLACK):
    for x in xs:
        svg.rect(x - 12, H - h - o / 2 - 1, 24, h, colour, r=4, ow=o * 0.6, shadow=False, highlight=False)


def burners(svg, xs, y, o):
    for x in xs:
        svg.path(ellipse_d(x, y, 24, 6), METAL_DARK, INK, o * 0.5)


def range_cooker(svg, colour, o, top=96, knob_colour=WHITE, door_r=14):
    """A classic range: hob edge at `top`, knob strip, oven door."""
    m = o / 2 + 1
    svg.rect(m + 4, top, W - 2 * m - 8, H - top - m - 10, colour, r=16, ow=o, size=120)
    svg.rect(m, top - 12, W - 2 * m, 22, METAL_LIGHT, r=8, ow=o, size=22, highlight=False)
    burners(svg, (70, 170), top - 12, o)
    knobs(svg, (50, 90, 150, 190), top + 34, knob_colour, o)
    svg.rect(28, top + 60, W - 56, H - top - 100, shade(colour), r=door_r, ow=o * 0.7, size=80, highlight=False)
    handle(svg, 54, W - 54, top + 76, o)
    feet(svg, (36, W - 36), o, 12)


def draw(svg, n):
    globals()["oven_%d" % n](svg, svg.ow)


def oven_0(svg, o):
    range_cooker(svg, WHITE, o, top=110)
    window(svg, 56, 200, W - 112, 90, o)


def oven_1(svg, o):
    m = o / 2 + 1
    svg.rect(m + 4, 120, W - 2 * m - 8, H - 120 - m - 8, WHITE, r=12, ow=o, size=120)
    svg.rect(m, 96, W - 2 * m, 30, METAL_LIGHT, r=8, ow=o, size=30, highlight=False)
    for x, y in ((62, 104), (178, 104), (92, 114), (148, 114)):
        svg.path(ellipse_d(x, y, 22, 6), METAL_DARK, INK, o * 0.5)
    svg.rect(24, 138, W - 48, 26, METAL_LIGHT, r=8, ow=o * 0.6, shadow=False, highlight=False)
    knobs(svg, (48, 84, 120, 156, 192), 151, BLACK, o, r=7)
    svg.rect(24, 176, W - 48, 140, WHITE, r=12, ow=o * 0.7, size=80, highlight=False)
    handle(svg, 50, W - 50, 190, o)
    window(svg, 50, 208, W - 100, 90, o)


def oven_2(svg, o):
    red = "#E8443F"
    m = o / 2 + 1
    svg.rect(m + 16, m, W - 2 * m - 32, 130, light(red, 0.1), r=40, ow=o, size=100)
    svg.circle(W / 2, 62, 36, CREAM, ow=o * 0.7, size=60, highlight=False)
    svg.path("M120 62 V38 M120 62 L138 70", "none", INK, 4)
    svg.rect(m, 120, W - 2 * m, H - 120 - m - 8, red, r=40, ow=o, size=140)
    knobs(svg, (56, 96, 144, 184), 152, CREAM, o)
    window(svg, 44, 184, W - 88, 110, o, r=30)
    svg.rect(30, 300, W - 60, 14, METAL_LIGHT, r=7, ow=o * 0.6, shadow=False)


def oven_3(svg, o):
    m = o / 2 + 1
    svg.rect(m + 14, m, W - 2 * m - 28, H - 2 * m, METAL_LIGHT, r=14, ow=o, size=160)
    # microwave
    svg.rect(34, 24, W - 68, 110, METAL_MID, r=10, ow=o * 0.7, size=80, highlight=False)
    svg.path(rrect(44, 36, 110, 86, 8), light(SKY, 0.3), INK, o * 0.5)
    svg.flat(poly([(52, 112), (90, 44), (104, 44), (66, 112)]), WHITE, 0.4)
    for y in (48, 70, 92):
        svg.rect(168, y, 26, 12, METAL_DARK, r=4, ow=2, shadow=False, highlight=False)
    # oven
    svg.rect(34, 150, W - 68, 160, METAL_MID, r=10, ow=o * 0.7, size=80, highlight=False)
    handle(svg, 54, W - 54, 166, o, METAL_LIGHT)
    window(svg, 52, 184, W - 104, 106, o)


def oven_4(svg, o):
    brick = "#D9704A"
    m = o / 2 + 1
    # stand
    for x in (44, W - 44):
        svg.rect(x - 10, 250, 20, H - 250 - m, WOOD_DARK, r=5, ow=o * 0.7, shadow=False)
    svg.rect(22, 236, W - 44, 26, WOOD_MID, r=8, ow=o * 0.7, size=26)
    svg.rect(46, 300, W - 92, 12, WOOD_MID, r=5, ow=o * 0.6, shadow=False)
    # chimney and dome
    svg.rect(148, 36, 34, 70, mix(brick, INK, 0.15), r=6, ow=o * 0.7)
    dome = "M24 240 V170 A96 96 0 0 1 216 170 V240Z"
    svg.blob(dome, brick, size=140, ow=o)
    for y in (140, 172, 204):
        svg.path("M30 %sH210" % y, "none", shade(brick), 3)
    for y, xs in ((156, (70, 120, 170)), (188, (50, 100, 150, 196)), (220, (70, 120, 170))):
        for x in xs:
            svg.path("M%s %sv16" % (x, y), "none", shade(brick), 3)
    svg.path("M64 240 V196 A56 56 0 0 1 176 196 V240Z", BLACK, INK, o * 0.7)
    svg.flat("M78 240 V204 A42 42 0 0 1 162 204 V240Z", GLOW, 0.9)
    for x, c in ((96, TANGERINE), (120, SUNSHINE), (144, TANGERINE)):
        svg.flat("M%s 240 q-12 -20 0 -40 q12 20 0 40Z" % x, c)


def oven_5(svg, o):
    mint = "#9FE3C9"
    range_cooker(svg, mint, o, top=100, knob_colour=WHITE)
    svg.circle(W / 2, 240, 54, WHITE, ow=o * 0.7, size=80, highlight=False)
    svg.path(ellipse_d(W / 2, 240, 42, 42), GLOW, INK, o * 0.6)
    svg.flat("M96 262 L132 206 L142 212 L106 270Z", WHITE, 0.4)


def oven_6(svg, o):
    top = H - 260
    m = o / 2 + 1
    svg.rect(m + 4, top, W - 2 * m - 8, 260 - m - 8, BLACK, r=14, ow=o, size=120)
    svg.rect(m, top - 4, W - 2 * m, 26, "#55505C", r=8, ow=o, size=26, highlight=False)
    for x in (70, 170):
        svg.path(ellipse_d(x, top + 9, 30, 6), "none", "#FF6F5B", 3)
    svg.rect(20, top + 40, W - 40, 18, METAL_LIGHT, r=9, ow=o * 0.7, shadow=False)
    window(svg, 36, top + 76, W - 72, 120, o, r=8)
    knobs(svg, (60, 100, 140, 180), top + 220, METAL_LIGHT, o, r=8)


def oven_7(svg, o):
    pink = "#FF9CC8"
    m = o / 2 + 1
    svg.rect(m + 10, 90, W - 2 * m - 20, H - 90 - m - 16, pink, r=34, ow=o, size=140)
    svg.rect(m + 2, 76, W - 2 * m - 4, 28, light(pink, 0.5), r=14, ow=o, size=28, highlight=False)
    from draw_cupboards import flower
    for x in (62, 120, 178):
        flower(svg, x, 136, 8, WHITE, o)
    svg.path(heart_d(W / 2, 238, 52), GLOW, INK, o * 0.7)
    svg.flat(ellipse_d(96, 214, 10, 16), WHITE, 0.45)
    for x in (50, W - 50):
        svg.circle(x, H - 20, 12, LILAC, ow=o * 0.6, size=24, highlight=False)


def oven_8(svg, o):
    navy = "#34507E"
    m = o / 2 + 1
    svg.rect(104, m, 32, 130, METAL_DARK, r=8, ow=o * 0.7)
    svg.rect(96, 60, 48, 16, METAL_DARK, r=6, ow=o * 0.6, shadow=False)
    svg.rect(m + 8, 124, W - 2 * m - 16, 180, navy, r=18, ow=o, size=140)
    svg.rect(m, 112, W - 2 * m, 24, shade(navy), r=8, ow=o, size=24, highlight=False)
    svg.path(rrect(48, 160, W - 96, 110, 12), BLACK, INK, o * 0.7)
    for x in (72, 96, 120, 144, 168):
        svg.path("M%s 176V254" % x, "none", "#FF7A45", 6)
    svg.path(rrect(48, 160, W - 96, 110, 12), "none", INK, o * 0.7)
    for x, dx in ((40, -14), (W - 40, 14)):
        svg.path("M%s 300 l%s %s h14 l%s %sz" % (x - 7, dx * 0.6, H - 300 - m - 2, 0, -(H - 300 - m - 2)),
                 BLACK, INK, o * 0.6)
        svg.rect(x - 10 + dx * 0.6, H - 16 - m, 20, 16, BLACK, r=5, ow=o * 0.6, shadow=False, highlight=False)


def oven_9(svg, o):
    yellow = "#FFD23F"
    m = o / 2 + 1
    # striped hood
    hood = "M60 %s H180 L216 90 H24Z" % f(m + 20)
    cid = svg.clip(hood)
    svg.add('<path d="%s" fill="%s"/>' % (hood, WHITE))
    svg.begin(clip=cid)
    for x in range(0, 240, 32):
        svg.flat("M%s 0h16v100h-16Z" % x, STRAWBERRY, 0.85)
    svg.end()
    svg.path(hood, "none", INK, o)
    svg.rect(100, m, 40, 24, METAL_MID, r=4, ow=o * 0.7, shadow=False)
    svg.rect(m + 4, 124, W - 2 * m - 8, H - 124 - m - 8, yellow, r=16, ow=o, size=140)
    knobs(svg, (60, 100, 140, 180), 146, WHITE, o, r=8)
    for x0 in (22, 124):
        svg.rect(x0, 168, 94, 146, shade(yellow), r=12, ow=o * 0.7, size=80, highlight=False)
        window(svg, x0 + 14, 196, 66, 88, o, r=8)
        svg.rect(x0 + 22, 176, 50, 10, METAL_LIGHT, r=5, ow=o * 0.5, shadow=False, highlight=False)
