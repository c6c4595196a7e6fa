"""The cake chain: batter making (ingredients, mixing bowl, hand mixer),
baking (oven, baking bowl, risen cake) and decoration (stand, cake, icing,
squeeze bottle, plates), with the three backgrounds."""

import math

BUTT = 'stroke-linecap="butt"'

from drawings import drawing
from draw_menu import layer_cake
from scenery import (wall, tiles, worktop, shelf, jar, bunting, sky_window, fill_rect,
                     hanging_utensils, FURNITURE_INK)
from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, HONEY, CREAM, GLASS, YOLK, BATTER, CHOCOLATE, WALL_CREAM, WALL_TILE,
                    WALL_MINT, f, rrect, ellipse_d, poly, round_poly, star_pts, heart_d, shade,
                    light, mix, curve_d)

BOWL_BLUE = SKY
BUTTER = "#FFE07A"
FLOUR = "#FFFBF2"
GLOW = "#FFB36B"


# ---- backgrounds ----------------------------------------------------------
@drawing("bg_cake_making")
def bg_cake_making(svg):
    wall(svg, WALL_CREAM)
    tiles(svg, 0, 250, 1024, 448, WALL_TILE, size=56)
    shelf(svg, 40, 200, 300)
    for i, (c, lid) in enumerate(((SUNSHINE, STRAWBERRY), (WHITE, SKY), (BUBBLEGUM, LEAF), (TANGERINE, WHITE))):
        jar(svg, 62 + i * 70, 200, 48, 60 + (i % 2) * 16, light(c, 0.3), lid)
    sky_window(svg, 600, 110, 220, 170)
    worktop(svg, 448, 768, WOOD_LIGHT, light(WOOD_MID, 0.1))


@drawing("bg_baking")
def bg_baking(svg):
    wall(svg, "#FFF1E6")
    tiles(svg, 0, 300, 1024, 768, "#FBE2D0", size=64, offset=True)
    hanging_utensils(svg, 60, 130, 5)
    fill_rect(svg, 0, 540, 1024, 228, "#F6D7C2")
    # worktop surface on the left, 0-200 from the bottom
    svg.path("M-10 568 H470 V778 H-10Z", WOOD_LIGHT, INK, FURNITURE_INK)
    for y in (610, 660, 716):
        svg.path("M0 %s H466" % y, "none", WOOD_MID, 3, 0.5)
    fill_rect(svg, 0, 572, 466, 8, WHITE, 0.35)


@drawing("bg_cake_decoration")
def bg_cake_decoration(svg):
    wall(svg, "#F4ECFF")
    for x in range(0, 1024, 80):
        fill_rect(svg, x, 90, 40, 430, "#ECE0FB")
    bunting(svg, 96, [BUBBLEGUM, SUNSHINE, MINT, LILAC, SKY, TANGERINE], sag=44, flags=15)
    worktop(svg, 508, 768, "#FFE3EF", light(BUBBLEGUM, 0.35))
    for x in range(0, 1024, 48):
        svg.flat(ellipse_d(x + 24, 560, 14, 14), WHITE, 0.35)


# ---- batter ingredients ------------------------------------------------------
@drawing("milk_bottle")
def milk_bottle(svg):
    o = svg.ow
    body = "M30 30 Q30 44 16 58 Q8 68 8 84 V106 Q8 120 24 120 H76 Q92 120 92 106 V84 Q92 68 84 58 Q70 44 70 30Z"
    svg.blob(body, WHITE, size=70)
    svg.rect(22, 74, 56, 30, light(SKY, 0.4), r=8, ow=o * 0.6, size=30, highlight=False)
    svg.path(heart_d(50, 89, 9), WHITE, INK, 2)
    svg.rect(26, 8, 48, 24, SKY, r=8, size=24)
    svg.path("M30 18 H70", "none", shade(SKY), 3)


@drawing("flour_sack")
def flour_sack(svg):
    o = svg.ow
    sack = "M20 30 L14 104 Q14 116 28 116 H92 Q106 116 106 104 L100 30Z"
    svg.blob(sack, "#F3E6CC", size=80)
    svg.path("M18 30 Q30 10 40 22 Q50 6 60 20 Q70 6 80 22 Q90 10 102 30Z", "#E8D6B4", INK, o)
    svg.circle(60, 74, 24, WHITE, ow=o * 0.6, size=40, highlight=False)
    for dy in (-12, -2, 8):
        svg.path("M60 %s q-8 -4 -10 -10 M60 %s q8 -4 10 -10" % (74 + dy + 6, 74 + dy + 6), "none", HONEY, 3)
    svg.path("M60 62 V96", "none", HONEY, 3)
    svg.flat(ellipse_d(54, 24, 14, 6), FLOUR)


@drawing("flour_spoon")
def flour_spoon(svg):
    o = svg.ow
    svg.add('<g transform="rotate(-35 60 56)">')
    svg.rect(-6, 50, 86, 14, WOOD_MID, r=7, size=14)
    svg.ellipse(98, 57, 26, 18, WOOD_MID, size=34)
    svg.end()
    svg.path("M68 36 Q74 18 88 20 Q96 10 106 20 Q118 24 112 36 Q100 46 84 44 Q70 44 68 36Z", FLOUR, INK, o * 0.8)
    svg.flat(ellipse_d(88, 26, 6, 3), WHITE)


@drawing("flour_puff")
def flour_puff(svg):
    for cx, cy, r in ((24, 36, 18), (46, 26, 22), (68, 36, 18), (46, 44, 16)):
        svg.flat(ellipse_d(cx, cy, r, r * 0.85), FLOUR, 0.9)
    svg.path("M10 44 Q6 30 20 24 Q30 6 48 10 Q66 6 74 22 Q88 28 80 44 Q70 56 46 54 Q20 56 10 44Z",
             "none", INK, 3, 0.35)


@drawing("butter_dish")
def butter_dish(svg):
    o = svg.ow
    svg.ellipse(75, 40, 70, 18, light(SKY, 0.2), size=36)
    svg.ellipse(75, 34, 56, 10, light(SKY, 0.5), size=20, shadow=False, highlight=False, ow=o * 0.5)
    svg.path("M22 52 Q75 66 128 52", "none", shade(SKY), 3)


@drawing("butter_block")
def butter_block(svg):
    """A low pat of butter. It lands on the batter in the mixing bowl and fades there while
    the batter is mixed, so it must lie flat in the bowl's opening like the other layers:
    a tall block stands above the batter and fades into a ghost of its outline."""
    o = svg.ow
    svg.blob(poly([(10, 62), (58, 50), (112, 58), (112, 72), (62, 86), (10, 76)]), BUTTER, size=30)
    svg.path(poly([(10, 62), (58, 50), (112, 58), (62, 70)]), light(BUTTER, 0.4), INK, o * 0.8)
    svg.path("M62 70 V86", "none", INK, o * 0.8)
    svg.path("M48 60 Q54 52 64 55 Q70 58 64 61 Q58 63 57 59", "none", shade(BUTTER), 3)


@drawing("egg_carton")
def egg_carton(svg):
    o = svg.ow
    card = "#D9C6A8"
    svg.rect(16, 8, 168, 40, shade(card), r=10, size=40, highlight=False)
    for k, c in enumerate((WHITE, "#E7B98A", WHITE, "#E7B98A")):
        x = 40 + k * 40
        svg.ellipse(x, 48, 17, 23, c, size=34)
    d = "M8 56 H192 L184 92 H16Z"
    svg.blob(d, card, size=40)
    for k in range(4):
        x = 40 + k * 40
        svg.path("M%s 60 Q%s 80 %s 60" % (x - 17, x, x + 17), "none", shade(card), 3)


@drawing("egg")
def egg(svg, kind):
    colour = CREAM if kind == "cream" else "#E7B98A"
    d = curve_d((33, 4), [((52, 4), (62, 40), (62, 56)), ((62, 72), (50, 81), (33, 81)),
                          ((16, 81), (4, 72), (4, 56)), ((4, 40), (14, 4), (33, 4))])
    svg.blob(d, colour, size=54)
    if kind != "cream":
        for x, y in ((22, 40), (42, 54), (30, 66)):
            svg.flat(ellipse_d(x, y, 2.5, 2), shade(colour))


@drawing("egg_shell")
def egg_shell(svg):
    o = svg.ow
    d = ("M4 46 L14 38 L22 48 L32 36 L42 48 L52 38 L62 46 Q62 81 33 81 Q4 81 4 46Z")
    svg.blob(d, CREAM, size=40)
    svg.path("M8 48 L14 42 L22 52 L32 40 L42 52 L52 42 L58 48 Q56 56 33 58 Q10 56 8 48Z",
             shade(CREAM), opacity=0.6)


@drawing("honey_jar")
def honey_jar(svg):
    o = svg.ow
    svg.blob("M18 36 Q8 48 8 70 V100 Q8 116 26 116 H84 Q102 116 102 100 V70 Q102 48 92 36Z", HONEY, size=70,
             fill_opacity=0.95)
    svg.path("M20 70 Q30 80 40 70 Q50 84 60 70 Q70 80 80 70 Q86 76 92 70", "none", WHITE, 4, 0.45)
    svg.path(ellipse_d(55, 90, 18, 14), "none", WHITE, 3, 0.7)
    lid = "M6 28 Q4 10 20 8 H90 Q106 10 104 28 Q104 40 90 40 H20 Q6 40 6 28Z"
    cid = svg.clip(lid)
    svg.add('<path d="%s" fill="%s"/>' % (lid, WHITE))
    svg.begin(clip=cid)
    for x in range(0, 110, 16):
        svg.flat("M%s 0h8v44h-8Z" % x, STRAWBERRY, 0.5)
    for y in range(4, 44, 16):
        svg.flat("M0 %sh110v8h-110Z" % y, STRAWBERRY, 0.5)
    svg.end()
    svg.path(lid, "none", INK, o)
    svg.path("M30 44 Q40 46 36 56", "none", INK, 2)


# ---- the mixing bowl and what goes into it -------------------------------------
MIX_RX, MIX_RY = 125, 18


@drawing("mixing_bowl_opening")
def mixing_bowl_opening(svg):
    o = svg.ow
    svg.path(ellipse_d(130, 22, MIX_RX, MIX_RY), mix(BOWL_BLUE, INK, 0.3), INK, o)
    svg.path(ellipse_d(130, 26, MIX_RX - 14, MIX_RY - 6), mix(BOWL_BLUE, INK, 0.4), opacity=0.6)


@drawing("mixing_bowl")
def mixing_bowl(svg):
    o = svg.ow
    cy = 20
    body = ("M%s %s A%s %s 0 0 0 %s %s C%s 110 200 150 160 154 L166 166 H94 L100 154 C60 150 %s 110 %s %sZ"
            % (130 - MIX_RX, cy, MIX_RX, MIX_RY, 130 + MIX_RX, cy, 130 + MIX_RX, 130 - MIX_RX, 130 - MIX_RX, cy))
    svg.blob(body, BOWL_BLUE, size=140)
    arc = "M%s %s A%s %s 0 0 0 %s %s" % (130 - MIX_RX + 6, cy, MIX_RX - 6, MIX_RY - 4, 130 + MIX_RX - 6, cy)
    svg.path(arc, "none", INK, 12 + o, extra=BUTT)
    svg.path(arc, "none", light(BOWL_BLUE, 0.4), 12, extra=BUTT)
    for x, y in ((70, 80), (130, 96), (190, 80), (100, 120), (160, 120)):
        svg.flat(ellipse_d(x, y, 8, 8), WHITE, 0.7)


def surface(svg, w, h, colour, lumpy=0, swirl=False):
    cx, cy = w / 2, h / 2
    d = ellipse_d(cx, cy, w / 2 - 2, h / 2 - 2)
    svg.path(d, colour)
    svg.path(ellipse_d(cx, cy - h * 0.1, w / 2 - 12, h / 2 - 8), light(colour, 0.35), opacity=0.7)
    for k in range(lumpy):
        x = 20 + (k * 53) % (w - 40)
        y = cy + ((k * 7) % 9) - 4
        svg.flat(ellipse_d(x, y, 9, 5), shade(colour), 0.45)
    if swirl:
        svg.path("M%s %s q30 -12 60 0 t60 0 M%s %s q20 8 40 0" % (f(cx - 60), f(cy), f(cx - 40), f(cy + 6)),
                 "none", WOOD_MID, 3, 0.6)


@drawing("batter")
def batter(svg, n):
    n = int(n)
    if n == 1:
        surface(svg, svg.w, svg.h, mix(BATTER, WHITE, 0.3), lumpy=8)
    elif n == 2:
        surface(svg, svg.w, svg.h, BATTER, lumpy=3)
    else:
        surface(svg, svg.w, svg.h, mix(BATTER, HONEY, 0.35), swirl=True)


@drawing("bowl_flour")
def bowl_flour(svg):
    svg.path("M4 32 Q30 4 100 4 Q170 4 196 32Z", FLOUR)
    svg.path("M40 18 Q100 6 150 16", "none", METAL_LIGHT, 3)


@drawing("bowl_milk")
def bowl_milk(svg):
    surface(svg, svg.w, svg.h, WHITE)
    svg.path(ellipse_d(svg.w / 2, svg.h / 2, svg.w / 2 - 2, svg.h / 2 - 2), "none", METAL_LIGHT, 2)


@drawing("bowl_honey")
def bowl_honey(svg):
    surface(svg, svg.w, svg.h, HONEY)
    svg.path("M50 14 q20 -8 40 0 t40 0", "none", light(HONEY, 0.5), 3)


@drawing("yolk")
def yolk(svg, n):
    svg.flat(ellipse_d(30, 22, 27, 16), WHITE, 0.9)
    svg.ellipse(30 if n == "1" else 32, 20, 13, 11, YOLK, ow=2, size=20)


@drawing("hand_mixer")
def hand_mixer(svg):
    o = svg.ow
    # cord off the left edge
    svg.path("M-10 70 Q20 40 40 70", "none", INK, 8)
    svg.path("M-10 70 Q20 40 40 70", "none", METAL_MID, 4)
    # beaters
    for x in (340, 380):
        svg.path("M%s 110 V200" % x, "none", INK, 8)
        svg.path("M%s 110 V200" % x, "none", METAL_LIGHT, 4)
        svg.path("M%s 190 Q%s 236 %s 228 Q%s 236 %s 190" % (x - 10, x - 14, x, x + 14, x + 10), "none", INK, 4)
        svg.path("M%s 180 V230" % x, "none", INK, 3)
    # head with handle loop
    svg.blob("M40 40 Q40 10 70 10 H250 Q300 10 300 50 V70 Q300 110 260 110 H80 Q40 110 40 80Z",
             STRAWBERRY, size=100)
    svg.rect(270, 80, 128, 34, light(STRAWBERRY, 0.2), r=14, size=34)
    svg.path(rrect(90, 34, 150, 40, 18), light(STRAWBERRY, 0.5), INK, o * 0.6)
    svg.rect(130, 42, 34, 24, WHITE, r=8, ow=o * 0.5, shadow=False)
    for x in (60, 72, 84):
        svg.path("M%s 40 V80" % x, "none", shade(STRAWBERRY), 3)


# ---- baking ----------------------------------------------------------------
@drawing("big_oven")
def big_oven(svg):
    o = svg.ow
    body = "#F4F4F6"
    svg.rect(6, 4, 408, 472, body, r=24, size=300)
    svg.rect(22, 12, 376, 40, METAL_MID, r=12, size=40, highlight=False)
    for x in (60, 120, 300, 360):
        svg.circle(x, 32, 13, WHITE, ow=o * 0.6, size=26, highlight=False)
        svg.path("M%s 22 V32" % x, "none", INK, 3)
    svg.rect(176, 22, 68, 20, "#3A3340", r=6, ow=o * 0.6, shadow=False, highlight=False)
    svg.flat(rrect(184, 27, 30, 10, 3), LEAF)
    # glowing cavity, rack near its bottom
    svg.path(rrect(70, 58, 280, 236, 14), "#4A3A48", INK, o)
    svg.path(rrect(82, 68, 256, 216, 10), GLOW, opacity=0.85)
    svg.path(rrect(82, 68, 256, 60, 10), light(GLOW, 0.35), opacity=0.7)
    svg.path("M82 266 H338", "none", INK, 6)
    svg.path("M82 266 H338", "none", METAL_LIGHT, 3)
    for x in range(100, 330, 30):
        svg.path("M%s 262 v8" % x, "none", METAL_DARK, 3)
    # door folded down
    svg.blob("M70 294 H350 L384 352 H36Z", METAL_LIGHT, size=60)
    svg.path("M120 336 H300", "none", INK, 10)
    svg.path("M120 336 H300", "none", METAL_MID, 6)
    # drawer
    svg.rect(40, 380, 340, 70, shade(body), r=12, size=60, highlight=False)
    svg.rect(170, 396, 80, 14, METAL_MID, r=7, ow=o * 0.6, shadow=False)


# The baking bowl is three pictures: bowl_top (the dragged sprite: back wall and rim),
# the cake dome (a child anchored at its bottom, 0.43 of bowl_top's height up) and the
# front wall (a child centred 0.7 of bowl_top's height up). bowl_top is taller than the
# bowl so that its box, which takes the touch, holds the dome drawn above the rim and
# the spot under the hint arrow's tip; the bowl itself sits where it always sat. All
# three are drawn here in bowl_top's coordinates and shifted into their own canvases.
BAKE_W, BAKE_H = 260, 300      # bowl_top's canvas
BAKE_RX, BAKE_RY = 122, 18
BAKE_CY = 54 + BAKE_RY         # rim centre in bowl_top's canvas
BAKE_FOOT = 160                # art ends 140 px above bowl_top's bottom
FRONT_H = 152                  # bowl.png's canvas height
FRONT_TOP = BAKE_H * (1 - 0.7) - FRONT_H / 2   # bowl.png's top edge in bowl_top's canvas
CAKE_W, CAKE_H = 230, 170      # cake.png's canvas
CAKE_TOP = BAKE_H * (1 - 0.43) - CAKE_H        # cake.png's top edge in bowl_top's canvas
CAKE_LEFT = (BAKE_W - CAKE_W) / 2
CAKE_INSET = 16                # the cake stays this far inside the bowl's walls


def baking_bowl_body(cy, foot):
    l, r = 130 - BAKE_RX, 130 + BAKE_RX
    return ("M%s %s A%s %s 0 0 0 %s %s C%s %s 200 %s 168 %s L172 %s H88 L92 %s C60 %s %s %s %s %sZ"
            % (l, cy, BAKE_RX, BAKE_RY, r, cy, r, cy + 60, foot - 12, foot - 12, foot, foot - 12, foot - 12,
               l, cy + 60, l, cy))


@drawing("baking_bowl_back")
def baking_bowl_back(svg):
    o = svg.ow
    svg.blob(baking_bowl_body(BAKE_CY, BAKE_FOOT), BUBBLEGUM, size=90)
    svg.path(ellipse_d(130, BAKE_CY, BAKE_RX, BAKE_RY), mix(BUBBLEGUM, INK, 0.3), INK, o)
    back_arc = "M%s %s A%s %s 0 0 1 %s %s" % (130 - BAKE_RX + 6, BAKE_CY, BAKE_RX - 6, BAKE_RY - 5,
                                              130 + BAKE_RX - 6, BAKE_CY)
    svg.path(back_arc, "none", INK, 10 + o, extra=BUTT)
    svg.path(back_arc, "none", light(BUBBLEGUM, 0.4), 10, extra=BUTT)


@drawing("baking_bowl_front")
def baking_bowl_front(svg):
    cy, foot = BAKE_CY - FRONT_TOP, BAKE_FOOT - FRONT_TOP
    svg.blob(baking_bowl_body(cy, foot), BUBBLEGUM, size=90)
    arc = "M%s %s A%s %s 0 0 0 %s %s" % (130 - BAKE_RX + 6, cy, BAKE_RX - 6, BAKE_RY - 5, 130 + BAKE_RX - 6, cy)
    svg.path(arc, "none", INK, 10 + svg.ow, extra=BUTT)
    svg.path(arc, "none", light(BUBBLEGUM, 0.4), 10, extra=BUTT)
    for x, y in ((80, 56), (130, 66), (180, 56)):
        svg.path(heart_d(x, y + cy - 18, 9), WHITE, opacity=0.8)


@drawing("cake_dome")
def cake_dome(svg):
    """A golden dome over the rim whose lower part follows the bowl's walls inside them,
    so no corner of it shows below or beside the bowl, risen or not."""
    gold = "#F2B65A"
    l, r = 130 - BAKE_RX + CAKE_INSET, 130 + BAKE_RX - CAKE_INSET
    top, foot = 14, BAKE_FOOT - CAKE_INSET
    svg.begin("translate(%s %s)" % (f(-CAKE_LEFT), f(-CAKE_TOP)))
    d = ("M%s %s Q%s %s 130 %s Q%s %s %s %s C%s %s 196 %s 164 %s H96 C64 %s %s %s %s %sZ"
         % (l, BAKE_CY, l, top, top, r, top, r, BAKE_CY, r, BAKE_CY + 50, foot - 4, foot, foot, l,
            BAKE_CY + 50, l, BAKE_CY))
    svg.blob(d, gold, size=140)
    svg.path("M48 52 Q74 30 98 44 M150 32 Q180 30 200 52", "none", light(gold, 0.45), 6)
    svg.path("M%s %s Q130 %s %s %s" % (l + 6, BAKE_CY - 4, BAKE_CY + 16, r - 6, BAKE_CY - 4), "none",
             shade(gold), 5)
    svg.end()


# ---- decoration ---------------------------------------------------------------
@drawing("cake_stand")
def cake_stand(svg):
    o = svg.ow
    svg.blob("M60 244 Q60 212 160 206 Q260 212 260 244Z", WHITE, size=40)
    svg.rect(130, 30, 60, 184, WHITE, r=18, size=60)
    svg.ellipse(160, 40, 46, 12, light(BUBBLEGUM, 0.6), size=24, highlight=False)
    svg.ellipse(160, 200, 40, 10, light(BUBBLEGUM, 0.6), size=20, highlight=False)
    svg.rect(o / 2 + 1, 4, 320 - o - 2, 28, WHITE, r=14, size=28)
    svg.path("M20 24 H300", "none", BUBBLEGUM, 4, 0.8)


@drawing("layer_cake")
def layer_cake_drawing(svg):
    layer_cake(svg, 120, 166, 228, 130, BATTER, CREAM, cherry=False)


@drawing("cake_topping")
def cake_topping(svg):
    """Icing over the cake top with round-ended drips to two thirds down."""
    o = svg.ow
    drips = [(18, 86), (44, 62), (70, 104), (96, 70), (122, 92), (148, 60), (174, 100), (200, 72), (226, 84)]
    shapes = [rrect(6, 6, 234, 40, 14)] + [rrect(x - 11, 30, 22, y - 30, 11) for x, y in drips]
    for d in shapes:
        svg.path(d, "none", INK, 2 * o)
    for d in shapes:
        svg.path(d, CHOCOLATE)
    for x, y in drips:
        svg.path("M%s %s V%s" % (x + 4, 44, y - 10), "none", shade(CHOCOLATE), 5)
    svg.path("M20 16 H200", "none", light(CHOCOLATE, 0.3), 5)


@drawing("squeeze_bottle")
def squeeze_bottle(svg):
    o = svg.ow
    svg.path("M36 30 L43 4 L50 30Z", WHITE, INK, o)
    svg.rect(24, 26, 38, 20, STRAWBERRY, r=6, size=20, highlight=False)
    svg.rect(8, 44, 70, 132, CHOCOLATE, r=22, size=70)
    svg.path(rrect(18, 80, 50, 50, 10), CREAM, INK, o * 0.6)
    svg.path(heart_d(43, 106, 12), CHOCOLATE)


@drawing("plate")
def plate(svg):
    o = svg.ow
    svg.ellipse(90, 60, 86, 46, SKY, size=80, highlight=False)
    svg.ellipse(90, 58, 70, 34, WHITE, size=60, ow=o * 0.6)
    svg.path("M40 100 Q90 110 140 100", "none", shade(SKY), 3)


@drawing("transparent")
def transparent(svg):
    pass
