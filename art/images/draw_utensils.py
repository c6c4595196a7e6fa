"""The twenty worktop utensils (118 x 118, standing on the canvas bottom),
in catalogue order: kettle, toaster, stand mixer, basil pot, fruit bowl,
cookie jar, blender, teapot, coffee machine, microwave, utensil crock, spice
rack, plate stack, frying pan, cake dome, citrus press, cutting board, honey
pot, scale, chicken egg-timer."""

import math

from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, HONEY, CREAM, GLASS, YOLK, BATTER, f, rrect, ellipse_d, poly,
                    round_poly, star_pts, heart_d, shade, light, mix, curve_d)

BASE = 114   # y where utensils stand (leaves the stroke margin)


def ink_line(svg, d, w, colour):
    svg.path(d, "none", INK, w + 2 * max(2, svg.ow * 0.6))
    svg.path(d, "none", colour, w)


def u1(svg, o):   # kettle
    ink_line(svg, "M36 46 Q59 14 82 46", 7, METAL_DARK)
    svg.path("M86 70 L108 52 L104 66 L90 86Z", SKY, INK, o * 0.8)
    body = "M28 %s Q20 60 40 44 H78 Q98 60 90 %sZ" % (BASE, BASE)
    svg.blob(body, SKY, size=60)
    svg.rect(48, 36, 22, 10, WHITE, r=4, ow=o * 0.7, shadow=False)
    svg.rect(24, BASE - 10, 70, 10, METAL_MID, r=4, ow=o * 0.7, shadow=False, highlight=False)


def u2(svg, o):   # toaster with toast up
    for x in (36, 62):
        svg.rect(x, 22, 22, 40, BATTER, r=8, ow=o * 0.7, size=20, highlight=False)
        svg.path(rrect(x + 4, 26, 14, 34, 6), "none", WOOD_MID, 3)
    svg.rect(14, 46, 90, BASE - 46, METAL_LIGHT, r=22, size=60)
    svg.path("M34 52 H84", "none", INK, 4)
    svg.rect(96, 70, 10, 20, STRAWBERRY, r=4, ow=o * 0.6, shadow=False, highlight=False)
    svg.circle(34, 90, 5, STRAWBERRY, ow=o * 0.5, shadow=False, highlight=False)


def u3(svg, o):   # stand mixer
    svg.rect(12, BASE - 16, 94, 16, STRAWBERRY, r=8, size=16, highlight=False)
    svg.rect(70, 48, 24, 56, STRAWBERRY, r=10, size=24)
    svg.blob("M18 26 Q18 12 34 12 H88 Q102 12 102 30 Q102 48 88 48 H30 Q18 48 18 36Z", STRAWBERRY, size=36)
    svg.path("M40 48 V64", "none", INK, 4)
    bowl = "M14 64 H70 Q70 %s 42 %s Q14 %s 14 64Z" % (BASE - 12, BASE - 12, BASE - 12)
    svg.blob(bowl, METAL_LIGHT, size=40)


def u4(svg, o):   # basil pot
    for a, s in ((-40, 1), (-15, 1.15), (12, 1.2), (38, 1)):
        svg.add('<path d="M0 0 Q-16 -22 0 -%s Q16 -22 0 0Z" fill="%s" stroke="%s" stroke-width="%s" '
                'transform="translate(59 58) rotate(%d)"/>' % (f(44 * s), LEAF, INK, f(o * 0.7), a))
    svg.path("M59 58 V40", "none", INK, 3)
    svg.blob("M30 58 H88 L80 %s H38Z" % BASE, TANGERINE, size=50)
    svg.rect(24, 54, 70, 14, light(TANGERINE, 0.2), r=6, ow=o * 0.8, shadow=False)


def u5(svg, o):   # fruit bowl
    svg.circle(40, 60, 16, STRAWBERRY, size=32)
    svg.circle(78, 58, 17, TANGERINE, size=34)
    svg.path("M54 44 Q62 20 80 22 Q72 44 54 44Z", SUNSHINE, INK, o * 0.8)
    svg.circle(59, 56, 14, LEAF, size=28)
    svg.path("M40 44 q2 -8 8 -10", "none", INK, 3)
    bowl = "M12 68 H106 Q102 %s 59 %s Q16 %s 12 68Z" % (BASE - 8, BASE - 8, BASE - 8)
    svg.blob(bowl, SKY, size=46)
    svg.rect(44, BASE - 10, 30, 10, shade(SKY), r=4, ow=o * 0.7, shadow=False, highlight=False)


def u6(svg, o):   # cookie jar
    svg.circle(59, 16, 8, WOOD_MID, size=16, ow=o * 0.8, highlight=False)
    svg.rect(26, 20, 66, 14, WOOD_MID, r=7, size=14, highlight=False)
    svg.rect(22, 34, 74, BASE - 34, GLASS, r=18, size=60, fill_opacity=0.6, ink_opacity=0.7, shadow=False)
    for x, y in ((44, 66), (72, 60), (58, 92), (38, 96), (80, 92)):
        svg.circle(x, y, 13, WOOD_LIGHT, size=26, ow=o * 0.6, highlight=False)
        for dx, dy in ((-4, -3), (4, 2), (0, 5)):
            svg.flat(ellipse_d(x + dx, y + dy, 2, 2), "#6B3A23")
    svg.flat(rrect(30, 40, 8, 50, 4), WHITE, 0.6)


def u7(svg, o):   # blender
    svg.rect(42, 8, 34, 10, PLUM, r=4, ow=o * 0.7, shadow=False)
    svg.blob("M36 16 H82 L76 76 H42Z", GLASS, size=40, fill_opacity=0.5, ink_opacity=0.7, shadow=False)
    svg.flat("M42 44 H78 L76 74 H42Z", STRAWBERRY, 0.75)
    svg.path("M82 24 Q98 28 94 50 Q92 62 79 62", "none", INK, 5)
    svg.rect(30, 76, 58, BASE - 76, PLUM, r=10, size=38)
    svg.circle(59, 96, 7, WHITE, ow=o * 0.6, shadow=False, highlight=False)


def u8(svg, o):   # polka-dot teapot
    svg.path("M28 64 Q8 56 10 40 L20 42 Q22 56 34 60Z", BUBBLEGUM, INK, o * 0.8)
    svg.path("M88 58 Q112 56 106 84 Q102 94 88 92", "none", INK, 6)
    body = ellipse_d(59, 80, 40, 34)
    svg.blob(body, BUBBLEGUM, size=60)
    cid = svg.clip(body)
    svg.begin(clip=cid)
    for x, y in ((40, 64), (68, 72), (50, 96), (84, 94), (30, 88), (76, 52)):
        svg.flat(ellipse_d(x, y, 5, 5), WHITE, 0.9)
    svg.end()
    svg.ellipse(59, 46, 24, 8, light(BUBBLEGUM, 0.3), size=16, highlight=False)
    svg.circle(59, 36, 7, SUNSHINE, size=14, ow=o * 0.8, highlight=False)
    svg.rect(42, BASE - 4, 34, 4, shade(BUBBLEGUM), r=2, ow=0, shadow=False, highlight=False)


def u9(svg, o):   # coffee machine
    svg.rect(18, 10, 82, 28, "#5A4A5E", r=10, size=28)
    svg.rect(66, 38, 34, BASE - 38, "#5A4A5E", r=8, size=34)
    svg.rect(18, BASE - 14, 82, 14, "#5A4A5E", r=6, size=14, highlight=False)
    svg.circle(40, 24, 5, LEAF, ow=o * 0.5, shadow=False, highlight=False)
    svg.circle(78, 24, 5, STRAWBERRY, ow=o * 0.5, shadow=False, highlight=False)
    svg.rect(34, 38, 20, 10, METAL_MID, r=3, ow=o * 0.6, shadow=False, highlight=False)
    svg.blob("M30 70 H58 V94 Q58 100 52 100 H36 Q30 100 30 94Z", WHITE, size=26)
    svg.path("M58 76 Q66 78 64 86 Q62 92 58 90", "none", INK, 3)
    for x in (38, 48):
        svg.path("M%s 64 q-4 -6 0 -12" % x, "none", METAL_MID, 2.5)


def u10(svg, o):  # small microwave
    svg.rect(8, 38, 102, BASE - 38, WHITE, r=14, size=76)
    svg.path(rrect(18, 48, 62, BASE - 58, 8), light(SKY, 0.35), INK, o * 0.7)
    svg.flat("M24 96 L50 54 L60 54 L34 96Z", WHITE, 0.5)
    for y in (54, 68):
        svg.rect(88, y, 14, 9, METAL_MID, r=3, ow=2, shadow=False, highlight=False)
    svg.circle(95, 90, 6, STRAWBERRY, ow=o * 0.5, shadow=False, highlight=False)


def u11(svg, o):  # crock with spatula, whisk, ladle
    ink_line(svg, "M40 66 L26 22", 6, WOOD_MID)
    svg.rect(14, 6, 24, 20, WOOD_MID, r=5, ow=o * 0.7, shadow=False, highlight=False)
    ink_line(svg, "M62 66 L62 30", 5, METAL_MID)
    svg.path("M62 32 Q48 14 62 4 Q76 14 62 32Z M62 32 Q58 14 62 4 Q66 14 62 32", WHITE, INK, 2.5)
    ink_line(svg, "M82 66 L94 24", 5, METAL_MID)
    svg.path("M86 24 a10 10 0 1 0 16 6", METAL_MID, INK, 3)
    svg.blob("M24 56 H94 Q98 %s 88 %s H30 Q20 %s 24 56Z" % (BASE, BASE, BASE), "#E9D8C4", size=56)
    svg.path("M26 70 H92", "none", SKY, 6)


def u12(svg, o):  # spice rack
    svg.rect(8, 28, 102, BASE - 28, WOOD_MID, r=8, size=60, highlight=False)
    svg.path(rrect(16, 36, 86, BASE - 46, 4), shade(WOOD_MID), INK, o * 0.5)
    svg.rect(12, 66, 94, 8, WOOD_LIGHT, r=3, ow=o * 0.5, shadow=False, highlight=False)
    cols = [STRAWBERRY, SUNSHINE, LEAF, TANGERINE, PLUM, SKY]
    for row, y in enumerate((66, BASE - 10)):
        for k in range(3):
            x = 24 + k * 26
            svg.rect(x, y - 24, 18, 24, light(cols[row * 3 + k], 0.35), r=4, ow=o * 0.5, shadow=False, highlight=False)
            svg.rect(x - 1, y - 30, 20, 7, cols[row * 3 + k], r=2, ow=o * 0.5, shadow=False, highlight=False)


def u13(svg, o):  # plate stack
    for k, c in enumerate((SKY, WHITE, BUBBLEGUM, WHITE, SUNSHINE)):
        y = BASE - 12 - k * 15
        svg.ellipse(59, y, 50, 9, c, size=18, highlight=False)
        svg.path("M20 %s Q59 %s 98 %s" % (f(y), f(y + 8), f(y)), "none", shade(c), 2)


def u14(svg, o):  # frying pan with an egg
    ink_line(svg, "M92 92 L108 76", 9, WOOD_DARK)
    svg.ellipse(54, 96, 46, 16, "#4A4452", size=32, highlight=False)
    svg.ellipse(54, 92, 38, 10, "#5C5666", size=20, shadow=False, highlight=False, ow=o * 0.5)
    svg.path("M30 92 Q30 82 44 82 Q52 76 62 82 Q78 82 76 92 Q70 100 52 98 Q32 100 30 92Z", WHITE, INK, o * 0.6)
    svg.ellipse(54, 88, 10, 6, YOLK, size=10, ow=o * 0.5, shadow=False)


def u15(svg, o):  # cake under a dome
    svg.rect(16, BASE - 10, 86, 10, WHITE, r=5, size=10, highlight=False)
    svg.rect(30, 62, 58, BASE - 72, BATTER, r=6, size=40, highlight=False)
    svg.path("M30 70 Q36 80 42 70 Q48 80 54 70 Q60 80 66 70 Q72 80 78 70 Q84 80 88 70 V64 H30Z",
             BUBBLEGUM, INK, o * 0.6)
    svg.circle(59, 56, 7, STRAWBERRY, ow=o * 0.6, size=14, highlight=False)
    dome = "M18 %s V56 A41 41 0 0 1 100 56 V%sZ" % (BASE - 10, BASE - 10)
    svg.path(dome, GLASS, opacity=0.35)
    svg.path(dome, "none", INK, o, 0.7)
    svg.path("M28 60 A32 32 0 0 1 50 28", "none", WHITE, 5, 0.8)
    svg.circle(59, 12, 6, METAL_MID, ow=o * 0.7, shadow=False)


def u16(svg, o):  # citrus press
    svg.blob("M20 %s H98 V96 Q98 80 82 80 H36 Q20 80 20 96Z" % BASE, SUNSHINE, size=34)
    svg.path("M96 92 Q112 94 108 104", "none", INK, 5)
    svg.ellipse(59, 80, 38, 8, shade(SUNSHINE), size=16, highlight=False, shadow=False)
    cone = "M38 78 Q44 30 59 24 Q74 30 80 78Z"
    svg.blob(cone, light(SUNSHINE, 0.4), size=30)
    for x in (48, 59, 70):
        svg.path("M%s 76 Q59 40 59 26" % x, "none", shade(SUNSHINE), 2)
    svg.path("M70 100 h14", "none", TANGERINE, 6)


def u17(svg, o):  # cutting board with a carrot
    svg.rect(6, BASE - 22, 106, 22, WOOD_LIGHT, r=8, size=22)
    svg.path(ellipse_d(98, BASE - 11, 4, 4), WOOD_DARK)
    svg.path("M18 %s Q20 80 50 78 L92 82 Q96 86 92 90 Z" % (BASE - 22), TANGERINE, INK, o * 0.8)
    for x in (40, 56, 72):
        svg.path("M%s 82 v6" % x, "none", shade(TANGERINE), 2.5)
    for a in (-30, 0, 30):
        svg.add('<path d="M0 0 Q-6 -12 0 -22 Q6 -12 0 0Z" fill="%s" stroke="%s" stroke-width="2.5" '
                'transform="translate(94 84) rotate(%d)"/>' % (LEAF, INK, 60 + a))


def u18(svg, o):  # honey pot
    svg.ellipse(59, 80, 40, 34, HONEY, size=60)
    svg.path("M24 70 Q34 82 42 70 Q50 84 58 70 Q68 84 76 70 Q86 82 94 70", "none", WHITE, 5, 0.5)
    svg.rect(32, 34, 54, 16, mix(HONEY, WOOD_MID, 0.4), r=6, size=16, highlight=False)
    ink_line(svg, "M80 40 L100 8", 5, WOOD_MID)
    svg.ellipse(99, 10, 8, 6, WOOD_MID, size=10, ow=o * 0.6, highlight=False)
    svg.path("M46 92 h26", "none", WOOD_DARK, 4)


def u19(svg, o):  # scale with apples
    svg.rect(18, 66, 82, BASE - 66, METAL_LIGHT, r=12, size=48)
    svg.circle(59, 90, 14, WHITE, ow=o * 0.6, size=28, highlight=False)
    svg.path("M59 90 L66 80", "none", STRAWBERRY, 3)
    svg.rect(10, 56, 98, 10, METAL_MID, r=5, ow=o * 0.7, shadow=False)
    for x, c in ((40, STRAWBERRY), (78, LEAF)):
        svg.circle(x, 38, 17, c, size=34)
        svg.path("M%s 22 q2 -8 6 -10" % x, "none", INK, 3)
    svg.circle(59, 44, 13, STRAWBERRY, size=26)


def u20(svg, o):  # chicken egg-timer
    svg.path("M30 34 Q26 20 34 18 Q36 10 44 14 Q50 8 54 18 Z", STRAWBERRY, INK, o * 0.7)
    svg.path("M20 50 L8 56 L20 60Z", TANGERINE, INK, o * 0.6)
    body = "M24 56 Q20 30 42 28 Q62 28 70 50 Q84 44 100 30 Q104 60 92 80 Q84 %s 59 %s Q30 %s 24 80Z" % (
        BASE, BASE, BASE)
    svg.blob(body, WHITE, size=70)
    svg.flat(ellipse_d(38, 44, 4, 5), INK)
    svg.path("M50 74 Q62 90 80 72", "none", METAL_MID, 4)
    svg.path("M24 66 H96", "none", SUNSHINE, 5)
    for x in (36, 52, 68, 84):
        svg.path("M%s 62 v8" % x, "none", INK, 2)


def draw(svg, n):
    globals()["u%d" % n](svg, svg.ow)
