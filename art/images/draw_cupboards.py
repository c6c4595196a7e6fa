"""The nine counter runs and the default one (880 x 220): worktop on the
canvas top, doors, a dark plinth in the bottom 36 px. The middle of the run
(canvas x 405-645) stands behind the oven, so the designs show on both sides."""

from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, HONEY, CREAM, f, rrect, ellipse_d, poly, round_poly, star_pts,
                    shade, light, mix, radius)

W, H = 880, 220
TOP_H = 28          # worktop strip
PLINTH_H = 36
BODY_TOP, BODY_BOTTOM = TOP_H, H - PLINTH_H
LEFT_SLOTS = [(10, 142), (142, 274), (274, 406)]
MIDDLE_SLOTS = [(406, 526), (526, 645)]   # behind the oven
RIGHT_SLOTS = [(645, 757), (757, 870)]
# The picker thumbnail: the three left doors joined to the run's right end (from the last
# door's right edge on), so the thumbnail is a whole counter with both ends closed, not a
# run cut off at the right. Pieces are (x0, x1, shift) in art x.
GRID_PIECES = [(0, 402, 0), (864, W, 402 - 866)]

# body colour, worktop colour per design
DESIGNS = {
    0: (WHITE, WOOD_LIGHT),
    1: (CREAM, WOOD_MID),
    2: ("#9FE3C9", "#F4F4F6"),
    3: ("#FFD86B", WOOD_LIGHT),
    4: ("#C8463D", WOOD_DARK),
    5: ("#8ECDF8", WHITE),
    6: ("#CDB3EE", "#F6EEFF"),
    7: ("#F2C27A", WOOD_MID),
    8: ("#FF9A3C", METAL_LIGHT),
    9: ("#FFD1E4", WHITE),
}


def slots():
    return LEFT_SLOTS + MIDDLE_SLOTS + RIGHT_SLOTS


def knob(svg, cx, cy, colour, o):
    svg.circle(cx, cy, 7, colour, ow=o / 2, size=14, highlight=False)


def bar(svg, x, y0, y1, colour, o):
    svg.rect(x - 4, y0, 8, y1 - y0, colour, r=4, ow=o / 2, shadow=False, highlight=False)


def door(svg, x0, x1, colour, o, r=6):
    svg.rect(x0 + 4, BODY_TOP + 8, x1 - x0 - 8, BODY_BOTTOM - BODY_TOP - 16, colour, r=r,
             ow=o * 0.6, size=60, highlight=False)


def body(svg, colour, o, r=8):
    svg.rect(4, BODY_TOP - 4, W - 8, BODY_BOTTOM - BODY_TOP + 8, colour, r=r, ow=o, size=120)


def plinth(svg, o):
    svg.path(rrect(14, BODY_BOTTOM, W - 28, PLINTH_H - o / 2 - 1, 4), mix(INK, WOOD_DARK, 0.3), INK, o)
    svg.flat(rrect(20, H - 10, W - 40, 6, 3), INK, 0.35)


def top(svg, colour, o, thickness=TOP_H):
    svg.rect(o / 2 + 1, o / 2 + 1, W - o - 2, thickness - o / 2, colour, r=6, ow=o, size=thickness)


def draw(svg, n):
    o = svg.ow
    colour, top_colour = DESIGNS[n]
    plinth(svg, o)
    if n == 8:
        body(svg, colour, o, r=30)
    else:
        body(svg, colour, o)
    globals()["design_%d" % n](svg, colour, o)
    if n != 9:
        top(svg, top_colour, o)
    if n == 2:
        for x in range(40, W - 40, 150):
            svg.path("M%s 8 q20 6 30 2 t40 10" % x, "none", METAL_MID, 2.5)
    if n == 6:
        svg.path("M12 %s H%s" % (BODY_BOTTOM - 14, W - 12), "none", WHITE, 4, 0.7)


def design_0(svg, c, o):
    for x0, x1 in slots():
        door(svg, x0, x1, c, o)
        knob(svg, x1 - 18, BODY_TOP + 30, WOOD_LIGHT, o)


def design_1(svg, c, o):
    for x0, x1 in slots():
        door(svg, x0, x1, c, o)
        svg.path(rrect(x0 + 18, BODY_TOP + 22, x1 - x0 - 36, BODY_BOTTOM - BODY_TOP - 44, 4),
                 "none", shade(c), o * 0.5)
        knob(svg, x1 - 24, BODY_TOP + 36, WOOD_MID, o)
    top(svg, WOOD_MID, o)
    for x in range(60, W, 60):
        svg.path("M%s %sV%s" % (x, o, TOP_H - 2), "none", WOOD_DARK, 2, 0.6)


def design_2(svg, c, o):
    x0, x1 = LEFT_SLOTS[0]
    dh = (BODY_BOTTOM - BODY_TOP - 12) / 4
    for i in range(4):
        y = BODY_TOP + 6 + i * dh
        svg.rect(x0 + 4, y + 2, x1 - x0 - 8, dh - 4, c, r=5, ow=o * 0.6, size=30, highlight=False)
        svg.rect((x0 + x1) / 2 - 22, y + dh / 2 - 3, 44, 7, METAL_MID, r=3, ow=o / 2, shadow=False, highlight=False)
    for x0, x1 in slots()[1:]:
        door(svg, x0, x1, c, o)
        bar(svg, x1 - 20 if x0 < 400 else x0 + 20, BODY_TOP + 26, BODY_TOP + 80, METAL_MID, o)


def design_3(svg, c, o):
    jars = [STRAWBERRY, LEAF, TANGERINE, SKY, PLUM, BUBBLEGUM]
    for i, (x0, x1) in enumerate(slots()):
        w = x1 - x0 - 10
        cx = (x0 + x1) / 2
        d = ("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (f(x0 + 5), f(BODY_BOTTOM - 8), f(BODY_TOP + 12 + w / 2),
                                                      f(w / 2), f(w / 2), f(x1 - 5), f(BODY_TOP + 12 + w / 2),
                                                      f(BODY_BOTTOM - 8)))
        svg.blob(d, c, size=60, ow=o * 0.6, highlight=False)
        cy = BODY_TOP + 12 + w / 2
        svg.path(ellipse_d(cx, cy, 28, 28), light(SKY, 0.6), INK, o * 0.6)
        svg.rect(cx - 10, cy - 4, 20, 24, light(jars[i % 6], 0.2), r=4, ow=2, shadow=False, highlight=False)
        svg.rect(cx - 12, cy - 9, 24, 7, jars[(i + 2) % 6], r=2, ow=2, shadow=False, highlight=False)
        knob(svg, cx, BODY_BOTTOM - 30, WOOD_MID, o)


def design_4(svg, c, o):
    for x0, x1 in slots():
        door(svg, x0, x1, c, o, r=4)
        for k in range(1, 4):
            x = x0 + 4 + k * (x1 - x0 - 8) / 4
            svg.path("M%s %sV%s" % (f(x), BODY_TOP + 10, BODY_BOTTOM - 10), "none", shade(c), 3)
        a, b = x0 + 12, x1 - 12
        yt, yb = BODY_TOP + 18, BODY_BOTTOM - 18
        for p, q in (((a, yt), (b, yb)), ((b, yt), (a, yb))):
            svg.path("M%s %s L%s %s" % (f(p[0]), f(p[1]), f(q[0]), f(q[1])), "none", INK, 12 + o)
        for p, q in (((a, yt), (b, yb)), ((b, yt), (a, yb))):
            svg.path("M%s %s L%s %s" % (f(p[0]), f(p[1]), f(q[0]), f(q[1])), "none", WHITE, 12)
        svg.path(rrect(a, yt, b - a, yb - yt, 2), "none", WHITE, 10)
        knob(svg, x1 - 22, (yt + yb) / 2, METAL_DARK, o)


def design_5(svg, c, o):
    bowls = [STRAWBERRY, SUNSHINE, LEAF, BUBBLEGUM, TANGERINE, PLUM]
    x0, x1 = 10, 406
    svg.path(rrect(x0 + 6, BODY_TOP + 8, x1 - x0 - 12, BODY_BOTTOM - BODY_TOP - 16, 6), shade(c), INK, o * 0.6)
    for shelf_y in (BODY_TOP + 78, BODY_BOTTOM - 10):
        svg.rect(x0 + 6, shelf_y - 8, x1 - x0 - 12, 10, WHITE, r=3, ow=o / 2, shadow=False, highlight=False)
        for k in range(5):
            cx = x0 + 45 + k * 76
            col = bowls[(k + (shelf_y // 7)) % 6]
            d = "M%s %s H%s Q%s %s %s %s Q%s %s %s %sZ" % (
                f(cx - 30), f(shelf_y - 44), f(cx + 30), f(cx + 28), f(shelf_y - 12), f(cx), f(shelf_y - 10),
                f(cx - 28), f(shelf_y - 12), f(cx - 30), f(shelf_y - 44))
            svg.blob(d, col, size=30, ow=o / 2)
    for x0, x1 in MIDDLE_SLOTS + RIGHT_SLOTS:
        door(svg, x0, x1, c, o)
        knob(svg, x0 + 20, BODY_TOP + 40, WHITE, o)


def flower(svg, cx, cy, r, petal, o):
    for k in range(5):
        import math
        a = math.radians(k * 72 - 90)
        svg.circle(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.75, petal, ow=o / 2, size=r, shadow=False,
                   highlight=False)
    svg.circle(cx, cy, r * 0.7, SUNSHINE, ow=o / 2, size=r, shadow=False, highlight=False)


def design_6(svg, c, o):
    for x0, x1 in slots():
        door(svg, x0, x1, c, o, r=14)
        flower(svg, x1 - 26, BODY_TOP + 34, 6, WHITE, o)
    d = "M8 %s" % f(BODY_BOTTOM - 12)
    x = 8
    while x < W - 8:
        d += " Q%s %s %s %s" % (f(x + 20), f(BODY_BOTTOM + 16), f(min(x + 40, W - 8)), f(BODY_BOTTOM - 12))
        x += 40
    d += " V%s H8Z" % f(BODY_BOTTOM - 12)
    svg.path(d, shade(c), INK, o * 0.6)


def design_7(svg, c, o):
    wicker = mix(HONEY, WOOD_MID, 0.45)
    for x0, x1 in slots():
        door(svg, x0, x1, c, o)
        for k in range(2):
            y = BODY_TOP + 16 + k * 70
            bx0, bx1 = x0 + 14, x1 - 14
            svg.rect(bx0, y, bx1 - bx0, 56, wicker, r=10, ow=o * 0.6, size=40, highlight=False)
            for j in range(1, 4):
                svg.path("M%s %sH%s" % (f(bx0 + 4), f(y + j * 14), f(bx1 - 4)), "none", shade(wicker), 3)
            for j in range(int((bx1 - bx0) / 14)):
                xx = bx0 + 7 + j * 14
                svg.path("M%s %sv14M%s %sv14" % (f(xx), f(y + 14 * (j % 2)), f(xx), f(y + 28 + 14 * (j % 2))),
                         "none", light(wicker, 0.3), 3)
            svg.rect((bx0 + bx1) / 2 - 14, y + 22, 28, 10, WOOD_DARK, r=5, ow=o / 2, shadow=False, highlight=False)


def design_8(svg, c, o):
    for x0, x1 in slots():
        door(svg, x0, x1, c, o, r=24)
        svg.rect((x0 + x1) / 2 - 24, BODY_TOP + 26, 48, 10, METAL_LIGHT, r=5, ow=o / 2, shadow=False)
    svg.rect(4, BODY_TOP + 2, W - 8, 12, METAL_MID, r=6, ow=o / 2, shadow=False)
    for x in range(30, W - 20, 34):
        svg.circle(x, BODY_BOTTOM - 9, 5, WHITE, ow=0, shadow=False, highlight=False)


def design_9(svg, c, o):
    import math
    for x0, x1 in slots():
        door(svg, x0, x1, WHITE, o)
        cid = svg.clip(rrect(x0 + 4, BODY_TOP + 8, x1 - x0 - 8, BODY_BOTTOM - BODY_TOP - 16, 6))
        svg.begin(clip=cid)
        for k in range(-6, 12):
            x = x0 + k * 24
            svg.flat(poly([(x, BODY_BOTTOM), (x + 12, BODY_BOTTOM), (x + 12 + 160, BODY_TOP), (x + 160, BODY_TOP)]),
                     BUBBLEGUM, 0.8)
        svg.end()
        svg.path(rrect(x0 + 4, BODY_TOP + 8, x1 - x0 - 8, BODY_BOTTOM - BODY_TOP - 16, 6), "none", INK, o * 0.6)
        cx = x1 - 24
        svg.path("M%s %sV%s" % (f(cx), BODY_TOP + 40, BODY_TOP + 64), "none", WHITE, 4 + o / 2)
        svg.circle(cx, BODY_TOP + 34, 10, STRAWBERRY, ow=o / 2, size=20, highlight=False)
        svg.path("M%s %s a5 5 0 1 1 5 5" % (f(cx - 5), BODY_TOP + 34), "none", WHITE, 2.5)
    top(svg, WHITE, o)
    cols = [STRAWBERRY, SKY, SUNSHINE, LEAF, PLUM]
    for k in range(60):
        x = 20 + (k * 137) % (W - 40)
        y = 8 + (k * 7) % 14
        a = (k * 53) % 180
        svg.add('<path d="M-5 0H5" stroke="%s" stroke-width="4" stroke-linecap="round" '
                'transform="translate(%s %s) rotate(%d)"/>' % (cols[k % 5], f(x), f(y), a))
