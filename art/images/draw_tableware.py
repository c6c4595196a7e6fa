"""Serving pieces: the glasses (210 x 410, one cavity), the bowls (320 x 200
front and back halves sharing one rim), and the cake's fruits and candies."""

import math

BUTT = 'stroke-linecap="butt"'

from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, HONEY, CREAM, GLASS, JUICE, CHOCOLATE, BATTER, f, rrect, ellipse_d,
                    poly, round_poly, star_pts, heart_d, shade, light, mix, curve_d,
                    GLASS_INK_OPACITY)

# glass geometry (SVG y down, canvas 210 x 410)
CAVITY = (66, 194, 46, 376)       # x0, x1, y0, y1
RIM_Y = 30
# bowl geometry (canvas 320 x 200)
RIM_CX, RIM_CY, RIM_RX, RIM_RY = 160, 56, 150, 30
FOOT_BOTTOM = 174
BACK_SHIFT = {0: 6}               # default back art sits higher; chosen bowls 5 px lower
CHOSEN_BACK_SHIFT = -5


def glass_shape(svg, outer, extra_fill=None):
    x0, x1, y0, y1 = CAVITY
    svg.path(outer, GLASS, opacity=0.45)
    svg.path(outer + " " + rrect(x0, y0, x1 - x0, y1 - y0, 14), mix(GLASS, SKY, 0.25), opacity=0.5,
             extra='fill-rule="evenodd"')
    if extra_fill:
        extra_fill()
    svg.path(rrect(x0, y0, x1 - x0, y1 - y0, 14), "none", INK, 2, 0.25)
    svg.path("M%s %s V%s" % (x0 + 10, y0 + 20, y1 - 40), "none", WHITE, 8, 0.6)
    svg.path(outer, "none", INK, svg.ow, GLASS_INK_OPACITY)


def straw(svg, pts, colour, stripe=WHITE, width=12):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    svg.path(d, "none", INK, width + 6, GLASS_INK_OPACITY)
    svg.path(d, "none", colour, width)
    svg.path(d, "none", stripe, width, extra='stroke-dasharray="10 10" stroke-linecap="butt"')


def glass_art(svg, n):
    o = svg.ow
    if n == 0:
        outer = "M55 %s H205 L200 404 H60Z" % RIM_Y
        glass_shape(svg, outer)
        svg.path("M60 380 H200", "none", INK, 2, 0.35)
    elif n == 1:
        straw(svg, [(120, 300), (110, 40), (90, 14), (18, 14)], SKY)
        outer = "M55 %s H205 L202 404 H58Z" % (RIM_Y - 20)
        def dots():
            for k in range(14):
                x = 64 + (k * 37) % 136
                y = 40 + (k * 61) % 340
                svg.flat(ellipse_d(x, y, 7, 7), SKY, 0.8)
        glass_shape(svg, outer, dots)
    elif n == 2:
        straw(svg, [(120, 300), (100, 40), (30, 14)], STRAWBERRY)
        svg.path("M56 120 Q20 120 20 200 Q20 280 56 280", "none", INK, 26, GLASS_INK_OPACITY)
        svg.path("M56 120 Q20 120 20 200 Q20 280 56 280", "none", light(GLASS, 0.2), 18)
        outer = "M60 %s H200 V60 Q205 70 205 90 V380 Q205 404 184 404 H76 Q55 404 55 380 V90 Q55 70 60 60Z" % RIM_Y
        glass_shape(svg, outer)
        for y in (38, 50):
            svg.path("M58 %s H202" % y, "none", INK, 3, 0.5)
        svg.rect(56, 14, 148, 18, METAL_LIGHT, r=6, ow=o * 0.8, shadow=False)
    else:
        # paper umbrella in the left strip
        svg.path("M48 120 L30 40", "none", WOOD_DARK, 4)
        svg.blob("M8 46 Q32 4 58 38 Q45 34 33 42 Q20 36 8 46Z", BUBBLEGUM, size=20, ow=o * 0.8)
        outer = ("M56 %s H204 Q214 80 196 120 Q214 200 200 300 Q196 340 176 352 L186 372 Q206 378 206 392 "
                 "Q206 406 180 406 H80 Q54 406 54 392 Q54 378 74 372 L84 352 Q64 340 60 300 Q46 200 64 120 "
                 "Q46 80 56 %sZ" % (RIM_Y, RIM_Y))
        glass_shape(svg, outer)
        svg.path("M80 390 H180", "none", INK, 3, 0.4)
        # orange wheel on the rim
        svg.circle(176, 36, 24, TANGERINE, size=40, ow=o * 0.8)
        svg.circle(176, 36, 17, light(TANGERINE, 0.45), ow=0, shadow=False, highlight=False)
        for k in range(6):
            a = math.radians(k * 60)
            svg.path("M176 36 l%s %s" % (f(16 * math.cos(a)), f(16 * math.sin(a))), "none", TANGERINE, 2.5)


def glass_juice(svg):
    """Juice filling the cavity (128 x 330)."""
    w, h = svg.w, svg.h
    body = rrect(1, 1, w - 2, h - 2, 14)
    svg.path(body, JUICE, opacity=0.92)
    svg.path(ellipse_d(w / 2, 10, w / 2 - 4, 8), light(JUICE, 0.3), opacity=0.9)
    svg.path("M14 40 V%s" % f(h - 50), "none", WHITE, 7, 0.4)
    svg.path("M%s 60 V%s" % (f(w - 16), f(h - 30)), "none", shade(JUICE), 10, 0.5)


# ---- bowls ---------------------------------------------------------------
BOWLS = {0: (WHITE, SKY), 1: ("#C8313F", WHITE), 2: ("#3FC7C0", WHITE), 3: (SUNSHINE, INK)}


RIM_BAND_INSET = 7   # the rim band lies just inside the rim ellipse


def rim_front_arc():
    rx, ry = RIM_RX - RIM_BAND_INSET, RIM_RY - RIM_BAND_INSET / 2
    return "M%s %s A%s %s 0 0 0 %s %s" % (RIM_CX - rx, RIM_CY, rx, ry, RIM_CX + rx, RIM_CY)


def rim_back_arc():
    rx, ry = RIM_RX - RIM_BAND_INSET, RIM_RY - RIM_BAND_INSET / 2
    return "M%s %s A%s %s 0 0 1 %s %s" % (RIM_CX - rx, RIM_CY, rx, ry, RIM_CX + rx, RIM_CY)


def bowl_body_d(n):
    l, r = RIM_CX - RIM_RX, RIM_CX + RIM_RX
    arc = "M%s %s A%s %s 0 0 0 %s %s" % (l, RIM_CY, RIM_RX, RIM_RY, r, RIM_CY)
    if n == 1:      # deep, tall foot
        return arc + " C%s 130 230 140 204 140 L214 %s H106 L116 140 C90 140 %s 130 %s %sZ" % (
            r - 8, FOOT_BOTTOM, l + 8, l, RIM_CY)
    if n == 2:      # wide and shallow
        return arc + " C%s 110 250 140 210 150 L206 %s H114 L110 150 C70 140 %s 110 %s %sZ" % (
            r, FOOT_BOTTOM, l, l, RIM_CY)
    return arc + " C%s 140 240 158 200 158 L204 %s H116 L120 158 C80 158 %s 140 %s %sZ" % (
        r - 4, FOOT_BOTTOM, l + 4, l, RIM_CY)


def bowl_front_art(svg, n):
    o = svg.ow
    colour, accent = BOWLS[n]
    body = bowl_body_d(n)
    svg.blob(body, colour, size=110, ow=0)
    cid = svg.clip(body)
    svg.begin(clip=cid)
    if n == 0:
        svg.path("M0 118 Q160 150 320 118", "none", accent, 14)
    elif n == 1:
        for x in (70, 160, 250):
            svg.path("M%s 112 a5 5 0 1 1 5 5 a10 10 0 1 1 -10 -10 a15 15 0 1 1 15 15 q12 0 24 -6" % x,
                     "none", WHITE, 4)
    elif n == 2:
        svg.path("M0 104 Q160 136 320 104", "none", WHITE, 6, 0.8)
    svg.end()
    svg.path(body, "none", INK, o)
    # front half of the rim as a thick lit band
    svg.path(rim_front_arc(), "none", INK, 14 + o, extra=BUTT)
    svg.path(rim_front_arc(), "none", light(colour, 0.35) if n != 0 else WHITE, 14, extra=BUTT)
    if n == 2:
        for k in range(13):
            t = math.pi * (k + 1) / 14
            x = RIM_CX - RIM_RX * math.cos(t)
            y = RIM_CY + RIM_RY * math.sin(t) + 8
            svg.circle(x, y, 9, light(colour, 0.35), ow=o * 0.6, size=12, shadow=False, highlight=False)
    if n == 3:
        # cat face on the front
        for ex in (112, 208):
            svg.flat(ellipse_d(ex, 112, 8, 11), INK)
            svg.flat(ellipse_d(ex + 3, 108, 3, 3), WHITE)
        svg.path(poly([(150, 124), (170, 124), (160, 134)]), BUBBLEGUM, INK, 3)
        svg.path("M146 140 Q153 148 160 138 Q167 148 174 140", "none", INK, 3)
        for dy in (-6, 6):
            svg.path("M128 %s L76 %s M192 %s L244 %s" % (130 + dy, 126 + 2 * dy, 130 + dy, 126 + 2 * dy),
                     "none", INK, 3)
        for ex in (96, 224):
            svg.flat(ellipse_d(ex, 134, 12, 7), BUBBLEGUM, 0.7)


def bowl_back_art(svg, n):
    o = svg.ow
    colour, accent = BOWLS[n]
    shift = BACK_SHIFT.get(n, CHOSEN_BACK_SHIFT)
    svg.begin("translate(0 %d)" % shift)
    if n == 3:
        for dx in (-1, 1):
            cx = RIM_CX + dx * 112
            svg.blob(poly([(cx - 34, 44), (cx + dx * 12, 8 - shift if shift < 0 else 6), (cx + 34, 40)]),
                     colour, size=40, ow=o)
            svg.path(poly([(cx - 18, 40), (cx + dx * 8, 16), (cx + 18, 38)]), BUBBLEGUM)
    inner = ellipse_d(RIM_CX, RIM_CY, RIM_RX, RIM_RY)
    svg.path(inner, mix(colour, INK, 0.3) if n else mix(WHITE, METAL_MID, 0.6))
    svg.path(ellipse_d(RIM_CX, RIM_CY + 8, RIM_RX - 16, RIM_RY - 10), mix(colour, INK, 0.4) if n else METAL_MID,
             opacity=0.6)
    svg.path(rim_back_arc(), "none", INK, 14 + o, extra=BUTT)
    svg.path(rim_back_arc(), "none", light(colour, 0.35) if n != 0 else WHITE, 14, extra=BUTT)
    svg.end()


def bowl_whole(svg, n):
    bowl_back_art(svg, n)
    bowl_front_art(svg, n)


# ---- fruits and candies (96 x 96 and 90 x 90) ------------------------------
def seedy(svg, cx, cy, pts, colour=SUNSHINE):
    for dx, dy in pts:
        svg.flat(ellipse_d(cx + dx, cy + dy, 2.2, 3), colour)


def fruit_art(svg, n):
    o = svg.ow
    if n == 1:   # strawberry
        body = "M48 90 Q14 64 18 38 Q22 22 48 26 Q74 22 78 38 Q82 64 48 90Z"
        svg.blob(body, STRAWBERRY, size=56)
        seedy(svg, 48, 50, [(-16, -8), (0, -12), (16, -8), (-10, 6), (10, 6), (0, 22), (-20, 10), (20, 10)])
        svg.path(round_poly(star_pts(48, 24, 22, 9, 6), 2), LEAF, INK, o * 0.8)
        svg.path("M48 18 V6", "none", INK, 5)
    elif n == 2:  # cherry pair
        svg.path("M30 58 Q36 24 60 8 M66 60 Q62 30 60 8", "none", INK, 7)
        svg.path("M30 58 Q36 24 60 8 M66 60 Q62 30 60 8", "none", LEAF, 3)
        svg.path("M60 10 Q78 0 88 14 Q72 22 60 10Z", LEAF, INK, 3)
        svg.circle(30, 68, 22, "#D8243C", size=40)
        svg.circle(68, 70, 22, "#D8243C", size=40)
    elif n == 3:  # orange wheel
        svg.circle(48, 48, 44, TANGERINE, size=70)
        svg.circle(48, 48, 35, light(TANGERINE, 0.5), ow=o * 0.5, shadow=False, highlight=False)
        for k in range(8):
            a = math.radians(k * 45 + 22.5)
            svg.path("M48 48 L%s %s" % (f(48 + 34 * math.cos(a)), f(48 + 34 * math.sin(a))), "none", WHITE, 4)
        svg.circle(48, 48, 5, WHITE, ow=0, shadow=False, highlight=False)
    elif n == 4:  # kiwi slice
        svg.ellipse(48, 48, 44, 40, "#8A6A3A", size=70, highlight=False)
        svg.ellipse(48, 48, 37, 33, "#8CCB3F", ow=o * 0.5, size=60)
        svg.ellipse(48, 48, 14, 11, "#EAF5C8", ow=0, shadow=False, highlight=False)
        for k in range(12):
            a = math.radians(k * 30)
            svg.flat(ellipse_d(48 + 20 * math.cos(a), 48 + 17 * math.sin(a), 2.5, 2.5), INK)
    elif n == 5:  # three blueberries
        for x, y in ((30, 62), (66, 62), (48, 34)):
            svg.circle(x, y, 22, "#4F6FD6", size=40)
            svg.path(round_poly(star_pts(x, y - 12, 6, 2.5), 1), "#2E3F8E")
    else:        # pineapple wedge
        for a in (-30, 0, 30):
            svg.add('<path d="M0 0 Q-10 -16 0 -34 Q10 -16 0 0Z" fill="%s" stroke="%s" stroke-width="3" '
                    'transform="translate(60 40) rotate(%d)"/>' % (LEAF, INK, a + 20))
        d = "M6 88 L88 88 Q92 52 62 32 Z"
        svg.blob(d, SUNSHINE, size=50)
        svg.path("M10 84 L86 84 L88 90 L8 90Z", mix(SUNSHINE, WOOD_MID, 0.5), INK, 3)
        for k in range(3):
            svg.path("M%s 84 L%s 50" % (30 + k * 18, 50 + k * 10), "none", shade(SUNSHINE), 2.5)


def candy_art(svg, n):
    o = svg.ow
    if n == 1:   # swirl lollipop
        svg.rect(41, 44, 8, 44, WHITE, r=4, ow=3, shadow=False, highlight=False)
        svg.circle(45, 36, 32, BUBBLEGUM, size=50)
        svg.path("M45 36 a6 6 0 1 1 6 6 a12 12 0 1 1 -12 -12 a18 18 0 1 1 18 18 a24 24 0 1 1 -24 -24",
                 "none", WHITE, 5)
    elif n == 2:  # twisted bonbon
        for dx in (-1, 1):
            svg.path(poly([(45 + dx * 18, 45), (45 + dx * 42, 26), (45 + dx * 36, 45), (45 + dx * 42, 64)]),
                     SUNSHINE, INK, o * 0.8)
        svg.ellipse(45, 45, 24, 20, TANGERINE, size=36)
        svg.path("M32 34 L58 56 M28 46 L46 62", "none", WHITE, 3, 0.7)
    elif n == 3:  # star cookie
        d = round_poly(star_pts(45, 48, 42, 20), 5)
        svg.blob(d, WOOD_LIGHT, size=50)
        svg.path(round_poly(star_pts(45, 48, 30, 14), 4), "none", WHITE, 4)
        for x, y, c in ((40, 42, STRAWBERRY), (52, 52, SKY), (44, 58, LEAF)):
            svg.flat(ellipse_d(x, y, 3, 3), c)
    elif n == 4:  # gumdrop
        svg.blob("M12 84 Q8 20 45 14 Q82 20 78 84Z", LEAF, size=60)
        for x, y in ((30, 40), (54, 34), (44, 60), (64, 62), (24, 66)):
            svg.flat(ellipse_d(x, y, 3, 3), WHITE, 0.8)
    elif n == 5:  # foil heart
        svg.blob(heart_d(45, 48, 30), "#E03B55", size=50)
        svg.path("M28 34 Q30 26 38 26", "none", WHITE, 5, 0.8)
        svg.path("M45 50 L58 38 M45 50 L60 56", "none", light("#E03B55", 0.35), 3)
        svg.path("M36 14 L45 22 L54 14 Z", METAL_MID, INK, 2.5)
    elif n == 6:  # candy cane
        d = "M30 76 V34 A16 16 0 0 1 62 34 V44"
        svg.path(d, "none", INK, 20)
        svg.path(d, "none", WHITE, 13)
        svg.path(d, "none", STRAWBERRY, 13, extra='stroke-dasharray="9 9" stroke-linecap="butt"')
    elif n == 7:  # macaron
        svg.ellipse(45, 62, 36, 16, LILAC, size=30)
        svg.rect(13, 42, 64, 12, CREAM, r=6, size=12, highlight=False)
        svg.ellipse(45, 34, 36, 16, LILAC, size=30)
    elif n == 8:  # two jelly beans
        svg.add('<g transform="rotate(-25 32 50)">')
        svg.blob("M12 50 Q10 28 32 30 Q42 32 44 40 Q50 32 56 40 Q62 60 40 66 Q14 70 12 50Z", STRAWBERRY, size=30)
        svg.end()
        svg.add('<g transform="rotate(20 58 40)">')
        svg.blob("M38 40 Q36 18 58 20 Q68 22 70 30 Q76 22 82 30 Q88 50 66 56 Q40 60 38 40Z", SUNSHINE, size=30)
        svg.end()
    else:        # sprinkled chocolate drop
        svg.blob("M45 8 Q60 40 78 60 Q78 84 45 84 Q12 84 12 60 Q30 40 45 8Z", CHOCOLATE, size=56)
        cols = [STRAWBERRY, SKY, SUNSHINE, LEAF, WHITE, BUBBLEGUM]
        for k in range(10):
            x = 24 + (k * 17) % 44
            y = 44 + (k * 13) % 32
            svg.add('<path d="M-4 0H4" stroke="%s" stroke-width="4" stroke-linecap="round" '
                    'transform="translate(%s %s) rotate(%d)"/>' % (cols[k % 6], x, y, (k * 47) % 180))
