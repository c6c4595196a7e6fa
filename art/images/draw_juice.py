"""The juice chain: the water jug, ice, strawberries, the blender with its
lid, button, water and juice whirl, the juice pitcher, and the two
backgrounds."""

from drawings import drawing
from scenery import (wall, tiles, scallops, worktop, shelf, jar, sky_window, fill_rect, cloud,
                     hanging_utensils, FURNITURE_INK)
from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, HONEY, CREAM, GLASS, WATER, JUICE, WALL_CREAM, WALL_MINT, f, rrect,
                    ellipse_d, poly, round_poly, star_pts, heart_d, shade, light, mix, curve_d,
                    GLASS_INK_OPACITY)

WICKER = "#D9A35E"
LID_PINK = "#FF7FAF"


@drawing("bg_juice")
def bg_juice(svg):
    wall(svg, "#FFF6E8")
    tiles(svg, 0, 300, 1024, 468, WALL_MINT, size=42)
    sky_window(svg, 120, 130, 240, 150)
    shelf(svg, 620, 230, 320)
    for i, c in enumerate((STRAWBERRY, TANGERINE, LEAF, SUNSHINE)):
        svg.circle(660 + i * 76, 204, 22, light(c, 0.25), ow=3, size=44, highlight=False)
    worktop(svg, 468, 768, "#F7F3EE", light(SKY, 0.55))
    for x in range(128, 1024, 128):  # none on the side edges (scenery.SIDE_EDGE_CLEAR)
        svg.path("M%s 500 V768" % x, "none", INK, 2, 0.3)


@drawing("bg_pouring")
def bg_pouring(svg):
    wall(svg, "#FFF0F3")
    for x in range(0, 1024, 60):
        fill_rect(svg, x, 170, 30, 300, "#FFE4EA")
    # striped awning below the plain top band; its scallops bottom out on the side edges,
    # which wide windows continue as a straight hem
    d = "M-32 90 H1056 V150" + scallops(1056, 150, 190)
    cid = svg.clip(d)
    svg.add('<path d="%s" fill="%s"/>' % (d, WHITE))
    svg.begin(clip=cid)
    for x in range(-32, 1024, 64):
        svg.flat("M%s 80h32v120h-32Z" % x, STRAWBERRY, 0.75)
    svg.end()
    svg.path(d, "none", INK, FURNITURE_INK)
    svg.rect(-10, 80, 1044, 16, WOOD_MID, r=6, ow=FURNITURE_INK, shadow=False)
    # café counter 0-300 from the bottom
    svg.path("M-10 468 H1034 V496 H-10Z", "#FBE9D2", INK, FURNITURE_INK)
    fill_rect(svg, 0, 498, 1024, 270, light(MINT, 0.3))
    for x in range(96, 1024, 96):  # none on the side edges (scenery.SIDE_EDGE_CLEAR)
        svg.path("M%s 498 V768" % x, "none", shade(light(MINT, 0.3)), 4)
    fill_rect(svg, 0, 498, 1024, 12, INK, 0.12)


@drawing("water_jug")
def water_jug(svg, fill="full"):
    """The clear jug, full of water, or emptied into the blender."""
    o = svg.ow
    svg.path("M34 60 Q14 60 14 100 Q14 140 36 140", "none", INK, 18, GLASS_INK_OPACITY)
    svg.path("M34 60 Q14 60 14 100 Q14 140 36 140", "none", light(GLASS, 0.2), 11)
    body = "M34 186 Q26 186 26 176 V40 L20 12 H124 L144 4 L128 36 V176 Q128 186 120 186Z"
    svg.path(body, GLASS, opacity=0.5)
    if fill == "full":
        svg.path("M30 90 H124 V176 Q124 182 118 182 H36 Q30 182 30 176Z", WATER, opacity=0.55)
        svg.path("M30 90 Q54 82 77 90 Q100 98 124 90", "none", WHITE, 3, 0.8)
    else:
        # a last film of water on the bottom
        svg.path("M30 172 Q77 166 124 172 V176 Q124 182 118 182 H36 Q30 182 30 176Z", WATER, opacity=0.55)
    svg.path("M40 30 V170", "none", WHITE, 8, 0.6)
    svg.path(body, "none", INK, o, GLASS_INK_OPACITY)


@drawing("ice_bowl")
def ice_bowl(svg):
    o = svg.ow
    d = "M6 20 H164 Q162 70 110 84 H60 Q8 70 6 20Z"
    svg.blob(d, SKY, size=60)
    svg.rect(5, 12, 160, 16, light(SKY, 0.4), r=8, size=16, shadow=False)


@drawing("ice_heap")
def ice_heap(svg):
    for x, y, a in ((10, 50, -10), (44, 48, 8), (78, 50, -6), (26, 20, 12), (62, 18, -14), (92, 30, 6)):
        svg.add('<g transform="rotate(%d %s %s)">' % (a, x + 17, y + 17))
        svg.rect(x, y, 34, 34, light(WATER, 0.45), r=8, size=34, fill_opacity=0.9, ink_opacity=0.7)
        svg.end()


@drawing("basket")
def basket(svg):
    o = svg.ow
    svg.path("M30 40 Q100 -16 170 40", "none", INK, 14)
    svg.path("M30 40 Q100 -16 170 40", "none", WICKER, 8)
    d = "M6 40 H194 L176 104 H24Z"
    svg.blob(d, WICKER, size=60)
    for y in (56, 72, 88):
        svg.path("M12 %s H188" % y, "none", shade(WICKER), 3)
    for x in range(24, 190, 18):
        svg.path("M%s 44 L%s 100" % (x, x - 2 if x < 100 else x + 2), "none", light(WICKER, 0.3), 3)
    svg.rect(5, 34, 190, 14, light(WICKER, 0.2), r=7, size=14, shadow=False)


def strawberry(svg, cx, cy, s, a=0):
    svg.add('<g transform="rotate(%d %s %s)">' % (a, f(cx), f(cy)))
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx), f(cy + s), f(cx - s * 1.05), f(cy + 0.1 * s), f(cx - 0.7 * s), f(cy - 0.6 * s),
        f(cx), f(cy - 0.85 * s), f(cx + 0.7 * s), f(cy - 0.6 * s), f(cx + s * 1.05), f(cy + 0.1 * s), f(cx), f(cy + s))
    svg.blob(d, STRAWBERRY, size=s * 1.4, ow=3)
    for dx, dy in ((-0.3, -0.1), (0.3, -0.1), (0, 0.3), (-0.15, 0.55), (0.2, 0.5)):
        svg.flat(ellipse_d(cx + dx * s, cy + dy * s, 1.8, 2.4), SUNSHINE)
    svg.path(round_poly(star_pts(cx, cy - 0.7 * s, 0.5 * s, 0.2 * s, 5), 1), LEAF, INK, 2)
    svg.end()


@drawing("strawberry_heap")
def strawberry_heap(svg):
    for cx, cy, a in ((24, 64, -20), (60, 66, 6), (96, 64, 24), (40, 36, -8), (78, 38, 14)):
        strawberry(svg, cx, cy, 20, a)


@drawing("blender")
def blender(svg):
    o = svg.ow
    # jar: x 10-190, SVG y 18-210
    jar_d = "M10 18 H190 L176 200 Q174 210 164 210 H36 Q26 210 24 200Z"
    svg.path("M186 50 Q240 50 236 110 Q232 160 180 170", "none", INK, 18, GLASS_INK_OPACITY)
    svg.path("M186 50 Q240 50 236 110 Q232 160 180 170", "none", light(GLASS, 0.2), 11)
    svg.path(jar_d, GLASS, opacity=0.4)
    for y in (70, 110, 150):
        svg.path("M160 %s h20" % y, "none", INK, 3, 0.5)
    svg.path("M34 30 V190", "none", WHITE, 9, 0.6)
    svg.path(jar_d, "none", INK, o, GLASS_INK_OPACITY)
    svg.path("M80 200 L100 188 L120 200", "none", METAL_DARK, 5)
    # base with a recess for the button
    base = "M30 212 H170 Q188 212 192 230 L204 336 Q206 352 190 352 H18 Q4 352 6 336 L8 230 Q12 212 30 212Z"
    svg.blob(base, PLUM, size=120)
    svg.path(rrect(18, 226, 164, 72, 30), shade(PLUM), INK, o * 0.6)


@drawing("blender_lid")
def blender_lid(svg):
    svg.rect(4, 5, 142, 15, LID_PINK, r=7, size=15)
    svg.rect(60, 2, 30, 8, shade(LID_PINK), r=3, ow=2, shadow=False, highlight=False)


@drawing("blender_button")
def blender_button(svg, state):
    o = svg.ow
    if state == "on":
        svg.flat(rrect(2, 2, 146, 86, 43), "#B8F5A0", 0.8)
        colour = "#5BC236"
    else:
        colour = mix("#C9C3C8", STRAWBERRY, 0.35)
    svg.rect(10, 12, 130, 66, colour, r=33, size=66)
    svg.path("M75 30 V46", "none", WHITE, 6)
    svg.path("M62 36 A16 16 0 1 0 88 36", "none", WHITE, 5)


def jar_fill(svg, colour, opacity):
    d = "M6 4 Q85 18 164 4 L154 88 Q152 94 144 94 H26 Q18 94 16 88Z"
    svg.path(d, colour, opacity=opacity)
    return d


@drawing("blender_water")
def blender_water(svg):
    jar_fill(svg, WATER, 0.55)
    svg.path("M10 6 Q85 20 160 6", "none", WHITE, 3, 0.8)
    svg.path("M40 40 q20 -6 40 0 M90 62 q20 -6 40 0", "none", WHITE, 3, 0.6)


@drawing("juice_whirl")
def juice_whirl(svg, n):
    n = int(n)
    cid = svg.clip(jar_fill(svg, JUICE, 0.88))
    svg.begin(clip=cid)
    phase = n * 34
    for k in range(3):
        y = 22 + k * 24
        x0 = 20 + (phase + k * 40) % 60
        svg.path("M%s %s q30 -14 60 0 t60 0" % (x0, y), "none", light(JUICE, 0.4), 5, 0.8)
    for k in range(4):
        x = 30 + (phase * 2 + k * 37) % 110
        y = 30 + (k * 17 + phase) % 50
        svg.flat(ellipse_d(x, y, 5, 5), WHITE, 0.5)
    svg.end()


@drawing("juice_pitcher")
def juice_pitcher(svg):
    o = svg.ow
    svg.path("M160 72 Q186 76 184 110 Q182 144 156 148", "none", INK, 20, GLASS_INK_OPACITY)
    svg.path("M160 72 Q186 76 184 110 Q182 144 156 148", "none", light(GLASS, 0.2), 12)
    body = "M40 40 L8 22 L50 26 H150 Q170 80 172 130 Q172 196 100 196 Q28 196 28 130 Q30 80 40 40Z"
    svg.path(body, GLASS, opacity=0.5)
    svg.path("M32 80 H168 Q172 110 170 130 Q170 190 100 190 Q32 190 32 130 Q30 110 32 80Z", JUICE, opacity=0.9)
    svg.path("M34 82 Q100 96 166 82", "none", light(JUICE, 0.4), 4)
    svg.path("M46 100 V160", "none", WHITE, 8, 0.6)
    svg.path(body, "none", INK, o, GLASS_INK_OPACITY)
