"""Wall items: the nine frames, windows and wallpapers with their defaults.
Frames are 120 x 150, windows 200 x 230 with the sill at the bottom,
wallpapers 1024 x 660 repeating patterns with a plain band at the top."""

import math

from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, CREAM, WALL_CREAM, WALL_MINT, f, rrect, ellipse_d, poly, round_poly, star_pts,
                    heart_d, shade, light, mix, curve_d)

GOLD = "#F2B632"
NAVY = "#2E3F6E"
CHALK_GREEN = "#2F5A4A"
WALLPAPER_BAND = 80   # plain band under the icon banner


# ---- frames -------------------------------------------------------------
def hexagon(cx, cy, r):
    return round_poly([(cx + r * math.cos(math.radians(60 * k + 30)),
                        cy + r * math.sin(math.radians(60 * k + 30))) for k in range(6)], r * 0.12)


def cloud_d(cx, cy, s):
    return curve_d((cx - 1.6 * s, cy + 0.8 * s), [
        ((cx - 2.3 * s, cy + 0.8 * s), (cx - 2.3 * s, cy - 0.4 * s), (cx - 1.4 * s, cy - 0.4 * s)),
        ((cx - 1.4 * s, cy - 1.3 * s), (cx - 0.2 * s, cy - 1.5 * s), (cx + 0.2 * s, cy - 0.8 * s)),
        ((cx + 0.8 * s, cy - 1.4 * s), (cx + 1.8 * s, cy - 0.9 * s), (cx + 1.5 * s, cy - 0.2 * s)),
        ((cx + 2.4 * s, cy - 0.1 * s), (cx + 2.3 * s, cy + 0.8 * s), (cx + 1.6 * s, cy + 0.8 * s)),
        ((cx + 0.5 * s, cy + 0.8 * s), (cx - 0.5 * s, cy + 0.8 * s), (cx - 1.6 * s, cy + 0.8 * s))])


def motif_plum(svg, cx, cy, s, o):
    svg.path("M%s %s q4 -12 12 -14" % (f(cx), f(cy - s * 0.8)), "none", WOOD_DARK, o * 0.8)
    svg.ellipse(cx, cy, s * 0.8, s * 0.85, PLUM, ow=o * 0.7)
    svg.path("M%s %s q-10 -14 4 -16 q2 12 -4 16z" % (f(cx + 4), f(cy - s * 0.75)), LEAF, INK, o * 0.5)


def motif_sun(svg, cx, cy, s, o):
    for k in range(8):
        a = math.radians(k * 45 + 10)
        svg.path("M%s %s L%s %s" % (f(cx + 0.75 * s * math.cos(a)), f(cy + 0.75 * s * math.sin(a)),
                                    f(cx + 1.15 * s * math.cos(a + 0.1)), f(cy + 1.15 * s * math.sin(a + 0.1))),
                 "none", TANGERINE, 4)
    svg.path(ellipse_d(cx, cy, 0.6 * s, 0.57 * s), SUNSHINE, TANGERINE, 3)
    svg.path("M%s %s q%s %s %s 0" % (f(cx - 0.25 * s), f(cy + 0.1 * s), f(0.25 * s), f(0.25 * s), f(0.5 * s)),
             "none", INK, 2.5)


def motif_fish(svg, cx, cy, s, o):
    svg.path(poly([(cx + 0.5 * s, cy), (cx + 1.0 * s, cy - 0.45 * s), (cx + 1.0 * s, cy + 0.45 * s)]),
             TANGERINE, INK, o * 0.5)
    svg.ellipse(cx - 0.1 * s, cy, 0.7 * s, 0.48 * s, TANGERINE, ow=o * 0.6)
    svg.flat(ellipse_d(cx - 0.45 * s, cy - 0.1 * s, 0.09 * s, 0.09 * s), INK)
    for k in range(3):
        svg.path(ellipse_d(cx - 0.9 * s + k * 0.2 * s, cy - 0.8 * s - k * 0.25 * s, 0.08 * s + k * 0.03 * s,
                           0.08 * s + k * 0.03 * s), "none", WHITE, 2)


def motif_kitten(svg, cx, cy, s, o):
    grey = "#F2B27A"
    for dx in (-1, 1):
        svg.path(poly([(cx + dx * 0.75 * s, cy - 0.2 * s), (cx + dx * 0.7 * s, cy - 0.95 * s),
                       (cx + dx * 0.2 * s, cy - 0.6 * s)]), grey, INK, o * 0.6)
    svg.ellipse(cx, cy, 0.8 * s, 0.65 * s, grey, ow=o * 0.6)
    for dx in (-0.3, 0.3):
        svg.flat(ellipse_d(cx + dx * s, cy - 0.05 * s, 0.08 * s, 0.11 * s), INK)
    svg.flat(poly([(cx - 0.08 * s, cy + 0.12 * s), (cx + 0.08 * s, cy + 0.12 * s), (cx, cy + 0.22 * s)]), BUBBLEGUM)
    for dy in (0.15, 0.28):
        svg.path("M%s %sh%s M%s %sh%s" % (f(cx - 0.35 * s), f(cy + dy * s), f(-0.4 * s), f(cx + 0.35 * s),
                                          f(cy + dy * s), f(0.4 * s)), "none", INK, 1.5)


def motif_lake(svg, x0, y0, w, h, o):
    svg.flat(rrect(x0, y0, w, h, 2), light(SKY, 0.55))
    svg.flat(ellipse_d(x0 + w * 0.75, y0 + h * 0.22, w * 0.1, w * 0.1), SUNSHINE)
    svg.path(poly([(x0 - 2, y0 + h * 0.7), (x0 + w * 0.3, y0 + h * 0.3), (x0 + w * 0.55, y0 + h * 0.6),
                   (x0 + w * 0.72, y0 + h * 0.42), (x0 + w + 2, y0 + h * 0.7)]), "#7BA6C9", INK, 2)
    svg.flat(poly([(x0 + w * 0.22, y0 + h * 0.38), (x0 + w * 0.3, y0 + h * 0.3), (x0 + w * 0.38, y0 + h * 0.38),
                   (x0 + w * 0.3, y0 + h * 0.42)]), WHITE)
    svg.flat("M%s %sH%sV%sH%sZ" % (f(x0), f(y0 + h * 0.7), f(x0 + w), f(y0 + h), f(x0)), SKY)
    svg.path("M%s %sh%s M%s %sh%s" % (f(x0 + w * 0.2), f(y0 + h * 0.8), f(w * 0.3), f(x0 + w * 0.5),
                                      f(y0 + h * 0.9), f(w * 0.3)), "none", WHITE, 2)


def motif_bee(svg, cx, cy, s, o):
    for dx in (-0.25, 0.2):
        svg.path(ellipse_d(cx + dx * s, cy - 0.55 * s, 0.3 * s, 0.22 * s), WHITE, INK, o * 0.5, 0.9)
    d = ellipse_d(cx, cy, 0.7 * s, 0.48 * s)
    svg.ellipse(cx, cy, 0.7 * s, 0.48 * s, SUNSHINE, ow=0)
    cid = svg.clip(d)
    svg.begin(clip=cid)
    for k in (-0.15, 0.25):
        svg.flat("M%s %sh%sv%sh%sZ" % (f(cx + k * s), f(cy - s), f(0.18 * s), f(2 * s), f(-0.18 * s)), INK)
    svg.end()
    svg.path(d, "none", INK, o * 0.6)
    svg.flat(ellipse_d(cx - 0.45 * s, cy - 0.08 * s, 0.07 * s, 0.07 * s), INK)


def motif_moon(svg, cx, cy, s, o):
    d = ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %sZ"
         % (f(cx + 0.2 * s), f(cy - 0.7 * s), f(0.7 * s), f(0.7 * s), f(cx + 0.2 * s), f(cy + 0.7 * s),
            f(0.55 * s), f(0.55 * s), f(cx + 0.2 * s), f(cy - 0.7 * s)))
    svg.path(d, SUNSHINE, INK, o * 0.5)


def motif_rainbow(svg, cx, cy, s, o):
    for k, c in enumerate((STRAWBERRY, TANGERINE, SUNSHINE, LEAF, SKY)):
        r = s * (1.0 - k * 0.16)
        svg.path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r), f(cy + 0.3 * s), f(r), f(r), f(cx + r), f(cy + 0.3 * s)),
                 "none", c, s * 0.16)


def motif_chalk_cupcake(svg, cx, cy, s):
    chalk = "#F4F1E8"
    svg.path(poly([(cx - 0.5 * s, cy), (cx + 0.5 * s, cy), (cx + 0.35 * s, cy + 0.6 * s), (cx - 0.35 * s, cy + 0.6 * s)]),
             "none", chalk, 2.5)
    svg.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(cx - 0.55 * s), f(cy), f(cx - 0.5 * s), f(cy - 0.6 * s),
                                                   f(cx), f(cy - 0.55 * s), f(cx + 0.5 * s), f(cy - 0.6 * s),
                                                   f(cx + 0.55 * s), f(cy)), "none", chalk, 2.5)
    svg.path(ellipse_d(cx, cy - 0.72 * s, 0.12 * s, 0.12 * s), "none", BUBBLEGUM, 2.5)
    for k in (-0.2, 0, 0.2):
        svg.path("M%s %sv%s" % (f(cx + k * s), f(cy + 0.1 * s), f(0.4 * s)), "none", chalk, 1.5)


def motif_strawberry_sketch(svg, cx, cy, s):
    svg.path("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(cx), f(cy + 0.8 * s), f(cx - 0.9 * s), f(cy),
                                                   f(cx - 0.5 * s), f(cy - 0.5 * s), f(cx + 0.9 * s), f(cy - 0.9 * s),
                                                   f(cx), f(cy + 0.8 * s)), "none", STRAWBERRY, 3)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - 0.5 * s), f(cy - 0.5 * s), f(cx), f(cy - 0.75 * s), f(cx + 0.5 * s),
                                      f(cy - 0.5 * s)), "none", STRAWBERRY, 3)
    svg.path("M%s %s l%s %s l%s %s l%s %s" % (f(cx - 0.3 * s), f(cy - 0.7 * s), f(0.3 * s), f(-0.2 * s),
                                              f(0.3 * s), f(0.2 * s), f(-0.3 * s), f(-0.3 * s)), "none", LEAF, 3)
    for dx, dy in ((-0.2, -0.1), (0.2, -0.15), (0, 0.2), (-0.1, 0.45), (0.25, 0.2)):
        svg.flat(ellipse_d(cx + dx * s, cy + dy * s, 2, 3), STRAWBERRY)


def frame_art(svg, n):
    o = svg.ow
    cx, cy = 60, 75
    if n == 0:
        outer, inner = rrect(10, 20, 100, 110, 6), rrect(24, 34, 72, 82, 3)
        colour, back = WOOD_DARK, CREAM
    elif n == 1:
        outer, inner = ellipse_d(cx, cy, 55, 70), ellipse_d(cx, cy, 42, 56)
        colour, back = GOLD, CREAM
    elif n == 2:
        outer, inner = rrect(8, 21, 104, 108, 8), rrect(22, 35, 76, 80, 3)
        colour, back = WOOD_LIGHT, WHITE
    elif n == 3:
        outer, inner = ellipse_d(cx, cy, 55, 55), ellipse_d(cx, cy, 42, 42)
        colour, back = SKY, light(SKY, 0.65)
    elif n == 4:
        outer, inner = heart_d(cx, cy + 4, 44), heart_d(cx, cy + 6, 32)
        colour, back = BUBBLEGUM, light(BUBBLEGUM, 0.75)
    elif n == 5:
        outer, inner = rrect(18, 4, 84, 142, 6), rrect(30, 16, 60, 118, 2)
        colour, back = "#3A3340", WHITE
    elif n == 6:
        outer, inner = hexagon(cx, cy, 56), hexagon(cx, cy, 42)
        colour, back = LEAF, light(LEAF, 0.75)
    elif n == 7:
        outer, inner = round_poly(star_pts(cx, cy + 4, 58, 30), 6), ellipse_d(cx, cy + 6, 24, 24)
        colour, back = SUNSHINE, NAVY
    elif n == 8:
        outer, inner = cloud_d(cx, cy + 6, 26), cloud_d(cx, cy + 8, 18)
        colour, back = WHITE, light(SKY, 0.6)
    else:
        outer, inner = rrect(18, 40, 84, 80, 6), rrect(28, 50, 64, 60, 2)
        colour, back = WOOD_MID, CHALK_GREEN
    if n != 8:
        svg.path("M%s %s L60 6 L%s %s" % (f(cx - 24), f(26 if n not in (5, 9) else 40), f(cx + 24),
                                          f(26 if n not in (5, 9) else 40)), "none", INK, 2)
    svg.blob(outer, colour, size=90, ow=o)
    svg.path(inner, back, INK, o * 0.6)
    cid = svg.clip(inner)
    svg.begin(clip=cid)
    if n == 0:
        motif_strawberry_sketch(svg, cx, cy, 24)
    elif n == 1:
        motif_plum(svg, cx, cy + 6, 26, o)
    elif n == 2:
        motif_sun(svg, cx, cy, 24, o)
    elif n == 3:
        motif_fish(svg, cx, cy + 6, 26, o)
    elif n == 4:
        motif_kitten(svg, cx, cy + 2, 22, o)
    elif n == 5:
        motif_lake(svg, 30, 16, 60, 118, o)
    elif n == 6:
        motif_bee(svg, cx, cy + 6, 26, o)
    elif n == 7:
        motif_moon(svg, cx + 4, cy + 6, 16, o)
    elif n == 8:
        motif_rainbow(svg, cx, cy + 12, 30, o)
    else:
        motif_chalk_cupcake(svg, cx, cy + 4, 22)
    svg.end()
    svg.path(inner, "none", INK, o * 0.6)


# ---- windows ------------------------------------------------------------
def sill(svg, o, colour=WHITE, y=200):
    svg.rect(4, y, 192, 230 - y - o / 2 - 1, colour, r=6, ow=o, size=22, highlight=False)


def sky(svg, d, night=False):
    svg.path(d, NAVY if night else light(SKY, 0.4))


def pane_cloud(svg, cx, cy, s):
    svg.flat(cloud_d(cx, cy, s), WHITE)


def window_art(svg, n):
    o = svg.ow
    if n == 0:
        svg.rect(18, 14, 164, 182, WHITE, ow=o, size=120, highlight=False)
        sky(svg, rrect(32, 28, 136, 154, 3))
        svg.flat(ellipse_d(134, 62, 16, 16), SUNSHINE)
        pane_cloud(svg, 80, 110, 12)
        svg.path(rrect(32, 28, 136, 154, 3), "none", INK, o * 0.6)
        sill(svg, o)
    elif n == 1:
        svg.rect(30, 14, 140, 184, WHITE, ow=o, size=120, highlight=False)
        sky(svg, rrect(42, 26, 116, 160, 3))
        pane_cloud(svg, 110, 70, 11)
        svg.path("M100 26V186M42 106H158", "none", WHITE, 8)
        svg.path(rrect(42, 26, 116, 160, 3), "none", INK, o * 0.6)
        for side in (0, 1):
            x0 = 10 if side == 0 else 140
            d = rrect(x0, 10, 50, 186, 8)
            cid = svg.clip(d)
            svg.path(d, WHITE)
            svg.begin(clip=cid)
            for i in range(0, 60, 16):
                svg.flat("M%s 0h8v200h-8Z" % (x0 + i), STRAWBERRY, 0.45)
            for j in range(10, 200, 16):
                svg.flat("M0 %sh200v8h-200Z" % j, STRAWBERRY, 0.45)
            svg.end()
            svg.path(d, "none", INK, o * 0.7)
        svg.rect(4, 4, 192, 14, WOOD_MID, r=7, ow=o * 0.7, shadow=False)
        sill(svg, o)
    elif n == 2:
        svg.circle(100, 104, 88, METAL_MID, ow=o, size=120)
        sky(svg, ellipse_d(100, 104, 68, 68))
        pane_cloud(svg, 78, 86, 12)
        pane_cloud(svg, 128, 128, 9)
        svg.path(ellipse_d(100, 104, 68, 68), "none", INK, o * 0.6)
        for k in range(8):
            a = math.radians(k * 45)
            svg.circle(100 + 78 * math.cos(a), 104 + 78 * math.sin(a), 4, METAL_LIGHT, ow=2, shadow=False,
                       highlight=False)
        sill(svg, o, METAL_LIGHT)
    elif n == 3:
        outer = "M20 200 V90 A80 80 0 0 1 180 90 V200Z"
        inner = "M34 196 V92 A66 66 0 0 1 166 92 V196Z"
        svg.blob(outer, WOOD_LIGHT, size=120, ow=o, highlight=False)
        sky(svg, inner)
        svg.flat(ellipse_d(130, 70, 14, 14), SUNSHINE)
        svg.path("M100 26V196M34 120H166", "none", WOOD_LIGHT, 7)
        svg.path(inner, "none", INK, o * 0.6)
        sill(svg, o, WOOD_LIGHT)
        # plant on the sill
        for a in (-40, -15, 10, 35):
            svg.add('<path d="M0 0 Q-12 -24 0 -44 Q12 -24 0 0Z" fill="%s" stroke="%s" stroke-width="2.5" '
                    'transform="translate(150 178) rotate(%d)"/>' % (LEAF, INK, a))
        svg.path("M132 176 H168 L163 204 H137Z", TANGERINE, INK, o * 0.6)
    elif n == 4:
        for x0, flip in ((4, 1), (146, -1)):
            svg.rect(x0, 16, 50, 180, SUNSHINE, r=6, ow=o * 0.8, size=50, highlight=False)
            for y in range(34, 190, 22):
                svg.path("M%s %sh34" % (x0 + 8, y), "none", shade(SUNSHINE), 4)
        svg.rect(54, 16, 92, 180, WHITE, ow=o, size=90, highlight=False)
        sky(svg, rrect(64, 26, 72, 160, 3))
        pane_cloud(svg, 96, 80, 9)
        svg.path("M100 26V186", "none", WHITE, 7)
        svg.path(rrect(64, 26, 72, 160, 3), "none", INK, o * 0.6)
        sill(svg, o)
    elif n == 5:
        svg.rect(18, 18, 164, 170, WHITE, ow=o, size=120, highlight=False)
        sky(svg, rrect(30, 30, 140, 146, 3))
        pane_cloud(svg, 110, 140, 11)
        svg.path("M100 100V176", "none", WHITE, 7)
        svg.rect(26, 26, 148, 86, BUBBLEGUM, r=3, ow=o * 0.7, size=60, highlight=False)
        for y in (46, 66, 86):
            svg.path("M30 %sH170" % y, "none", shade(BUBBLEGUM), 2.5)
        svg.path("M100 112v16", "none", INK, 2.5)
        svg.circle(100, 132, 5, WHITE, ow=2, shadow=False, highlight=False)
        svg.path(rrect(30, 30, 140, 146, 3), "none", INK, o * 0.6)
        sill(svg, o)
    elif n == 6:
        svg.rect(22, 12, 156, 186, WOOD_MID, ow=o, size=120, highlight=False)
        inner = rrect(34, 24, 132, 162, 3)
        cid = svg.clip(inner)
        svg.path(inner, light(SKY, 0.4))
        svg.begin(clip=cid)
        cols = [light(STRAWBERRY, 0.3), light(SUNSHINE, 0.2), light(SKY, 0.2), light(LEAF, 0.3), light(PLUM, 0.35)]
        k = 0
        for j in range(-1, 8):
            for i in range(-1, 6):
                cx, cy = 34 + i * 33 + (16.5 if j % 2 else 0), 24 + j * 24
                svg.path(poly([(cx, cy - 24), (cx + 16.5, cy), (cx, cy + 24), (cx - 16.5, cy)]),
                         cols[k % 5], METAL_DARK, 3)
                k += 1
        svg.end()
        svg.path(inner, "none", INK, o * 0.6)
        sill(svg, o, WOOD_LIGHT)
    elif n == 7:
        green = "#4FA36B"
        svg.rect(22, 10, 156, 164, green, ow=o, size=120, highlight=False)
        sky(svg, rrect(34, 22, 132, 140, 3))
        pane_cloud(svg, 80, 70, 11)
        svg.path("M100 22V162M34 92H166", "none", green, 7)
        svg.path(rrect(34, 22, 132, 140, 3), "none", INK, o * 0.6)
        for k, c in enumerate((STRAWBERRY, SUNSHINE, BUBBLEGUM, WHITE, STRAWBERRY, SUNSHINE)):
            x = 30 + k * 28
            svg.path("M%s 184 V170" % x, "none", LEAF, 3)
            svg.circle(x, 164, 10, c, ow=2.5, size=20, highlight=False)
            svg.circle(x, 164, 3.5, TANGERINE, ow=0, shadow=False, highlight=False)
        svg.rect(10, 178, 180, 40, WOOD_MID, r=8, ow=o, size=40, highlight=False)
    elif n == 8:
        svg.rect(18, 14, 164, 182, NAVY, ow=o, size=120, highlight=False)
        sky(svg, rrect(32, 28, 136, 154, 3), night=True)
        motif_moon(svg, 130, 66, 18, o)
        for x, y, r in ((60, 50, 6), (88, 96, 4), (56, 140, 5), (140, 150, 6), (110, 40, 3.5)):
            svg.path(round_poly(star_pts(x, y, r, r * 0.45), 0.5), SUNSHINE)
        svg.path("M100 28V182M32 105H168", "none", NAVY, 7)
        svg.path(rrect(32, 28, 136, 154, 3), "none", INK, o * 0.6)
        sill(svg, o, light(NAVY, 0.3))
    elif n == 9:
        d = poly([(8, 40), (54, 14), (146, 14), (192, 40), (192, 198), (8, 198)])
        svg.blob(d, WHITE, size=120, ow=o, highlight=False)
        for pane in ((20, 46, 42, 142), (64, 24, 72, 164), (138, 46, 42, 142)):
            sky(svg, rrect(pane[0], pane[1], pane[2], pane[3], 3))
            svg.path(rrect(pane[0], pane[1], pane[2], pane[3], 3), "none", INK, o * 0.5)
        pane_cloud(svg, 100, 70, 10)
        svg.path(rrect(64, 24, 72, 164, 3), "none", INK, o * 0.5)
        lace = "M14 24 Q60 30 96 24 Q70 100 40 196 H14Z"
        svg.path(lace, WHITE, opacity=0.8)
        for k in range(5):
            svg.path(ellipse_d(30 + k * 10, 60 + k * 24, 5, 5), "none", METAL_MID, 2)
        svg.path(lace, "none", INK, o * 0.5, opacity=0.7)
        sill(svg, o)


# ---- wallpapers ----------------------------------------------------------
def daisy(cx, cy, r, petal, centre):
    parts = []
    for k in range(8):
        a = math.radians(k * 45)
        parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" transform="rotate(%d %s %s)"/>' % (
            f(cx + r * math.cos(a)), f(cy + r * math.sin(a)), f(r * 0.6), f(r * 0.35), petal, k * 45,
            f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r * 0.55), centre))
    return "".join(parts)


def wallpaper_tile(n):
    """(background, tile width, tile height, tile SVG) of design n."""
    if n == 0:
        return WALL_CREAM, 48, 48, '<path d="M0 0V48" stroke="%s" stroke-width="4" opacity="0.35"/>' % "#F0D9B5"
    if n == 1:
        c = light(STRAWBERRY, 0.6)
        return WALL_CREAM, 120, 120, ('<circle cx="30" cy="30" r="20" fill="%s"/><circle cx="90" cy="90" r="20" '
                                      'fill="%s"/>' % (c, c))
    if n == 2:
        return "#E6F7EF", 80, 80, '<rect x="0" y="0" width="34" height="80" fill="%s"/>' % "#BFEBD8"
    if n == 3:
        c = SKY
        return "#F4FAFF", 64, 64, ('<rect width="32" height="64" fill="%s" opacity="0.28"/><rect width="64" '
                                   'height="32" fill="%s" opacity="0.28"/>' % (c, c))
    if n == 4:
        return "#FFF1B8", 140, 140, daisy(35, 35, 16, WHITE, "#FFB347") + daisy(105, 105, 16, WHITE, "#FFB347")
    if n == 5:
        hc = light(BUBBLEGUM, 0.25)
        return "#FFE3EF", 120, 120, ('<path d="%s" fill="%s" transform="rotate(-30 30 30)"/>'
                                     '<path d="%s" fill="%s" transform="rotate(-30 90 90)"/>'
                                     % (heart_d(30, 30, 18), hc, heart_d(90, 90, 18), hc))
    if n == 6:
        star = round_poly(star_pts(35, 35, 24, 11), 2)
        moon = ("M110 82 A20 20 0 1 0 110 118 A15 15 0 1 1 110 82Z")
        return "#E9DDF8", 140, 140, ('<path d="%s" fill="%s"/><path d="%s" fill="%s"/>'
                                     % (star, "#FFF3B0", moon, WHITE))
    if n == 7:
        joint = "#D6DDE6"
        return "#FFFFFF", 80, 40, ('<rect x="1" y="1" width="78" height="38" rx="6" fill="%s" stroke="%s" '
                                   'stroke-width="2"/><rect x="4" y="4" width="72" height="6" rx="3" fill="%s"/>'
                                   % ("#F7FAFC", joint, "#FFFFFF"))
    if n == 8:
        lemon = light(SUNSHINE, 0.15)
        return "#FFE2CC", 140, 140, ('<ellipse cx="40" cy="40" rx="24" ry="17" fill="%s" transform="rotate(-20 40 40)"/>'
                                     '<path d="M58 28 q12 -10 20 -4 q-8 10 -20 4z" fill="%s"/>'
                                     '<ellipse cx="105" cy="105" rx="24" ry="17" fill="%s" transform="rotate(20 105 105)"/>'
                                     '<path d="M120 90 q12 -10 20 -4 q-8 10 -20 4z" fill="%s"/>'
                                     % (lemon, light(LEAF, 0.2), lemon, light(LEAF, 0.2)))
    return "#BFE9E4", 60, 30, ('<path d="M0 0 A30 30 0 0 0 60 0 M-30 30 A30 30 0 0 0 30 30 A30 30 0 0 0 90 30" '
                               'fill="none" stroke="%s" stroke-width="3"/>' % "#8FD3CB")


def wallpaper_fill(svg, n, x, y, w, h, scale=1.0):
    back, tw, th, tile = wallpaper_tile(n)
    pid = svg.uid("p")
    svg.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s" '
                    'patternTransform="scale(%s)"><rect width="%s" height="%s" fill="%s"/>%s</pattern>'
                    % (pid, tw, th, f(scale), tw, th, back, tile))
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%s)"/>' % (f(x), f(y), f(w), f(h), pid))
    return back


def wallpaper_art(svg, n):
    back = wallpaper_fill(svg, n, 0, 0, svg.w, svg.h)
    band = mix(back, WHITE, 0.35)
    svg.path("M0 0H%sV%sH0Z" % (f(svg.w), WALLPAPER_BAND), band)
    svg.path("M0 %sH%s" % (WALLPAPER_BAND, f(svg.w)), "none", shade(back), 8)
    svg.path("M0 %sH%s" % (WALLPAPER_BAND - 5, f(svg.w)), "none", WHITE, 3, 0.8)


def wallpaper_swatch(svg, n):
    """Picker swatch: the pattern on a card with a curled lower-right corner."""
    w, h = svg.w, svg.h
    o = 3
    curl = 26
    card = poly([(4, 4), (w - 4, 4), (w - 4, h - 4 - curl), (w - 4 - curl, h - 4), (4, h - 4)])
    cid = svg.clip(card)
    svg.begin(clip=cid)
    wallpaper_fill(svg, n, 0, 0, w, h, 0.45)
    svg.end()
    svg.path(card, "none", INK, o)
    back = wallpaper_tile(n)[0]
    svg.path(poly([(w - 4, h - 4 - curl), (w - 4 - curl, h - 4), (w - 4 - curl * 0.9, h - 4 - curl * 0.9)]),
             shade(back), INK, o)
