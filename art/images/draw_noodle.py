"""The noodle chain: stove burner flames, the cooking pot and its layers,
the noodle crock and bundle, salad, shakers, fork, the served noodles and the
two backgrounds."""

import math

from drawings import drawing
from scenery import (wall, tiles, worktop, shelf, fill_rect, hanging_utensils, bunting,
                     FURNITURE_INK, FAR_INK)
from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, HONEY, CREAM, WATER, BROTH, NOODLE, YOLK, f, rrect, ellipse_d,
                    poly, round_poly, star_pts, heart_d, shade, light, mix, curve_d)

FLAME_BLUE = "#5A8CF0"
POT_RED = "#E8543F"
CROCK = "#E9D8C4"


@drawing("bg_noodle")
def bg_noodle(svg):
    wall(svg, "#FFF3E3")
    tiles(svg, 0, 140, 1024, 568, "#FFFFFF", size=60, offset=True)
    hanging_utensils(svg, 620, 150, 5)
    # steel stove top 0-200 from the bottom
    svg.path("M-10 568 H1034 V600 H-10Z", METAL_LIGHT, INK, FURNITURE_INK)
    fill_rect(svg, 0, 602, 1024, 166, METAL_MID)
    for x in (80, 380, 680):
        svg.rect(x, 640, 260, 100, light(METAL_MID, 0.2), r=12, ow=FURNITURE_INK, highlight=False)
        svg.rect(x + 100, 656, 60, 12, METAL_DARK, r=6, ow=3, shadow=False, highlight=False)


@drawing("bg_bowl_selection")
def bg_bowl_selection(svg):
    wall(svg, "#FFF0E0")
    for x in range(0, 1024, 120):
        fill_rect(svg, x, 80, 60, 480, "#FCE6D0")
    for x, c in ((150, STRAWBERRY), (400, SUNSHINE), (650, STRAWBERRY)):
        svg.path("M%s 80 V130" % x, "none", INK, FAR_INK)
        svg.rect(x - 16, 124, 32, 10, WOOD_DARK, r=3, ow=FAR_INK, shadow=False, highlight=False)
        svg.ellipse(x, 170, 44, 40, light(c, 0.15), ow=FAR_INK, size=60)
        for dx in (-20, 0, 20):
            svg.path("M%s 134 Q%s 170 %s 206" % (x + dx * 0.6, x + dx * 1.6, x + dx * 0.6), "none",
                     shade(light(c, 0.15)), 2)
        svg.rect(x - 16, 206, 32, 10, WOOD_DARK, r=3, ow=FAR_INK, shadow=False, highlight=False)
        svg.path("M%s 216 V236" % x, "none", STRAWBERRY, 4)
    # dining table
    svg.path("M-10 520 H1034 V552 H-10Z", WOOD_MID, INK, FURNITURE_INK)
    fill_rect(svg, 0, 554, 1024, 214, WOOD_DARK)
    for x in range(64, 1024, 128):
        svg.path("M%s 556 V768" % x, "none", shade(WOOD_DARK), 4)


@drawing("burner")
def burner(svg, phase):
    """Burner ring with short flames: the pot stands over the fire, so only
    the band between the ring and the pot's bottom shows."""
    base = 104
    flick = 1 if phase == "1" else -1
    svg.ellipse(115, base + 2, 106, 10, METAL_DARK, size=20, highlight=False)
    for k in range(11):
        x = 17 + k * 19.6
        h = 26 + ((k * 37 + (0 if flick > 0 else 19)) % 18)
        lean = flick * (5 if k % 2 else -3)
        svg.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
            x - 10, base, x - 12, base - h * 0.6, x + lean - 4, base - h * 0.8, x + lean, base - h,
            x + lean + 4, base - h * 0.8, x + 12, base - h * 0.6, x + 10, base), TANGERINE, INK, 2.5)
        svg.path("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
            x - 6, base, x - 6, base - h * 0.3, x + lean * 0.6, base - h * 0.6, x + 6, base - h * 0.3,
            x + 6, base), SUNSHINE)
        svg.flat("M%s %s Q%s %s %s %sZ" % (x - 8, base + 1, x, base - 16, x + 8, base + 1), FLAME_BLUE)
    svg.ellipse(115, base + 2, 84, 7, "#4A4452", size=14, shadow=False, highlight=False, ow=3)


POT_CX, POT_CY, POT_RX, POT_RY = 150, 120, 130, 48


@drawing("cooking_pot")
def cooking_pot(svg):
    o = svg.ow
    for dx in (-1, 1):
        svg.rect(150 + dx * 134 - 12, 126, 24, 22, POT_RED, r=9, size=22, highlight=False)
    body = ("M20 120 V212 Q20 236 46 236 H254 Q280 236 280 212 V120Z")
    svg.blob(body, POT_RED, size=120)
    svg.path(ellipse_d(POT_CX, POT_CY, POT_RX, POT_RY), mix(METAL_MID, INK, 0.3), INK, o)
    svg.path(ellipse_d(POT_CX, POT_CY + 6, POT_RX - 12, POT_RY - 10), "#5A4E5E", opacity=0.6)
    svg.path(ellipse_d(POT_CX, POT_CY, POT_RX + 6, POT_RY + 4), "none", light(POT_RED, 0.35), 8)
    svg.path(ellipse_d(POT_CX, POT_CY, POT_RX + 10, POT_RY + 8), "none", INK, 3)
    svg.path("M40 176 Q150 200 260 176", "none", WHITE, 6, 0.6)
    for x in (100, 150, 200):
        svg.path("M%s 60 q-12 -14 0 -28 q12 -14 0 -28" % x, "none", "#B9C8DC", 6, 0.6)


def pot_layer(svg):
    return ellipse_d(120, 42, 118, 40)


@drawing("pot_water")
def pot_water(svg, kind):
    if kind == "clear":
        svg.path(pot_layer(svg), WATER, opacity=0.55)
        for r in (30, 60, 90):
            svg.path(ellipse_d(120, 42, r, r * 0.33), "none", WHITE, 3, 0.6)
    else:
        svg.path(pot_layer(svg), BROTH, opacity=0.6)
        for x, y in ((60, 30), (150, 50), (100, 60), (180, 28)):
            svg.flat(ellipse_d(x, y, 10, 4), HONEY, 0.4)


def noodle_tangle(svg, cx, cy, rx, ry, colour, strands=14, seed=0):
    cid = svg.clip(ellipse_d(cx, cy, rx, ry))
    svg.path(ellipse_d(cx, cy, rx, ry), shade(colour))
    svg.begin(clip=cid)
    for k in range(strands):
        y = cy - ry + (k + 0.5) * 2 * ry / strands
        x0 = cx - rx - 20 + ((k * 29 + seed) % 30)
        d = "M%s %s" % (f(x0), f(y))
        x = x0
        while x < cx + rx + 20:
            d += " q12 %s 24 0" % (f(-10 if (k + int(x)) % 2 else 10))
            x += 24
        svg.path(d, "none", INK, 8, 0.8)
        svg.path(d, "none", colour, 5)
    svg.end()


@drawing("pot_noodles")
def pot_noodles(svg, n):
    noodle_tangle(svg, 120, 42, 116, 38, NOODLE if n == "1" else light(NOODLE, 0.3), seed=7 * int(n))


@drawing("noodle_crock")
def noodle_crock(svg):
    o = svg.ow
    body = "M20 30 H160 Q170 30 166 44 L154 150 Q152 166 136 166 H44 Q28 166 26 150 L14 44 Q10 30 20 30Z"
    svg.blob(body, CROCK, size=120)
    svg.rect(6, 20, 168, 22, light(CROCK, 0.3), r=10, size=22, shadow=False)
    svg.path("M22 92 H158", "none", mix(CROCK, WOOD_MID, 0.4), 6)


@drawing("noodle_bundle")
def noodle_bundle(svg):
    o = svg.ow
    for k in range(9):
        x = 30 + k * 11
        svg.path("M%s 8 L%s 212" % (x + (k - 4) * 1.2, x - (k - 4) * 1.5), "none", INK, 10)
    for k in range(9):
        x = 30 + k * 11
        svg.path("M%s 8 L%s 212" % (x + (k - 4) * 1.2, x - (k - 4) * 1.5), "none",
                 NOODLE if k % 2 else light(NOODLE, 0.3), 6)
    svg.rect(22, 64, 106, 24, STRAWBERRY, r=8, size=24)


@drawing("salad_plate")
def salad_plate(svg):
    svg.ellipse(120, 52, 116, 44, LEAF, size=80, highlight=False)
    svg.ellipse(120, 50, 94, 30, light(LEAF, 0.5), ow=svg.ow * 0.6, size=50)


@drawing("salad")
def salad(svg, kind):
    o = svg.ow
    if kind == "lettuce":
        d = "M8 50 Q2 30 20 26 Q22 8 40 14 Q56 4 62 22 Q78 26 72 46 Q76 64 40 64 Q6 66 8 50Z"
        svg.blob(d, "#8FD65A", size=50)
        svg.path("M40 60 Q38 40 44 22 M40 44 L28 32 M42 36 L56 28", "none", light("#8FD65A", 0.5), 3)
    elif kind == "tomato":
        for cx, cy in ((28, 38), (54, 34)):
            svg.circle(cx, cy, 22, STRAWBERRY, size=40)
            svg.circle(cx, cy, 15, light(STRAWBERRY, 0.35), ow=0, shadow=False, highlight=False)
            for k in range(3):
                a = math.radians(k * 120 + 30)
                svg.flat(ellipse_d(cx + 8 * math.cos(a), cy + 8 * math.sin(a), 3.5, 2.5), SUNSHINE)
    else:
        svg.path("M42 84 L46 50 H56 L60 84Z", "#8FD65A", INK, o)
        for cx, cy, r in ((28, 44, 20), (72, 44, 20), (50, 30, 24), (50, 54, 18)):
            svg.circle(cx, cy, r, "#4FA33A", size=2 * r)
        for cx, cy in ((30, 36), (56, 22), (72, 38), (46, 48)):
            svg.flat(ellipse_d(cx, cy, 4, 4), light("#4FA33A", 0.4))


@drawing("shaker")
def shaker(svg, kind):
    o = svg.ow
    colour = "#4A4452" if kind == "pepper" else WHITE
    cap = METAL_MID
    svg.blob("M22 36 Q14 46 14 60 V104 Q14 112 24 112 H66 Q76 112 76 104 V60 Q76 46 68 36Z", colour, size=60)
    svg.blob("M24 36 Q24 6 45 6 Q66 6 66 36Z", cap, size=30)
    for x, y in ((36, 20), (45, 16), (54, 20), (45, 26)):
        svg.flat(ellipse_d(x, y, 2.5, 2.5), INK)
    svg.circle(45, 76, 14, light(colour, 0.3) if kind == "pepper" else light(SKY, 0.6), ow=o * 0.6,
               size=28, highlight=False)
    if kind == "pepper":
        for x, y in ((40, 72), (50, 80), (46, 70)):
            svg.flat(ellipse_d(x, y, 2, 2), INK)
    else:
        for x, y in ((40, 72), (50, 80), (46, 70)):
            svg.flat(rrect(x - 2, y - 2, 4, 4, 1), WHITE)


@drawing("fork")
def fork(svg):
    o = svg.ow
    svg.rect(40, 4, 20, 120, WOOD_MID, r=10, size=20)
    shapes = [rrect(25, 118, 50, 50, 14)] + [rrect(x, 150, 9, 64, 4.5) for x in (26, 39.5, 52, 65)]
    for d in shapes:
        svg.path(d, "none", INK, 2 * o)
    for d in shapes:
        svg.path(d, WOOD_LIGHT)
    svg.path("M30 128 H70", "none", WHITE, 4, 0.5)
    svg.path("M30 160 H70", "none", shade(WOOD_LIGHT), 4)


@drawing("bowl_noodles")
def bowl_noodles(svg):
    o = svg.ow
    # heap of noodles rising out of the bowl; the bottom hides behind the rim
    svg.blob("M22 196 Q18 104 88 70 Q150 46 212 70 Q282 104 278 196 Z", NOODLE, size=100, ow=o)
    cid = svg.clip("M22 196 Q18 104 88 70 Q150 46 212 70 Q282 104 278 196 Z")
    svg.begin(clip=cid)
    for k in range(9):
        y = 60 + k * 15
        d = "M0 %s" % y
        for i in range(13):
            d += " q12 %s 24 0" % (-8 if (i + k) % 2 else 8)
        svg.path(d, "none", shade(NOODLE), 3)
    svg.end()
    # half egg
    svg.ellipse(90, 84, 34, 26, WHITE, size=40)
    svg.circle(92, 86, 14, YOLK, ow=o * 0.6, size=28)
    # fish-cake swirl
    svg.circle(208, 80, 28, WHITE, size=50)
    svg.path("M208 80 a5 5 0 1 1 5 5 a10 10 0 1 1 -10 -10 a15 15 0 1 1 15 15", "none", BUBBLEGUM, 4)
    # spring onion rings
    for x, y in ((150, 66), (168, 98), (130, 104), (232, 116), (72, 120), (190, 126)):
        svg.path(ellipse_d(x, y, 8, 6), "#B8E68A", INK, 2.5)
        svg.flat(ellipse_d(x, y, 3.5, 2.5), "#E8F8D0")
