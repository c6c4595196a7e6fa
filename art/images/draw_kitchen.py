"""Kitchen decoration and end scene pieces: the floor, category buttons, the
foreground table, the photo border and the item picker's panel, cross and
boxes."""

from drawings import drawing
from draw_shared import disc_button, glyph_line, glyph_lines
from scenery import planks, fill_rect, FURNITURE_INK
from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, UI_CLOSE, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_MID,
                    FLOOR_WOOD, CREAM, f, rrect, ellipse_d, poly, round_poly, star_pts,
                    heart_d, shade, light, mix)

FLOOR_TOP = 768 - 116
SKIRTING_TOP, SKIRTING_BOTTOM = 768 - 130, 768 - 108
CATEGORY_COLOURS = {"cupboard": TANGERINE, "frame": BUBBLEGUM, "oven": STRAWBERRY,
                    "utensil": LEAF, "wallpaper": PLUM, "window": SKY}
PHOTO_BORDER = 40
PHOTO_TOP_BORDER = 14
LILAC_DARK = "#A77BD0"


@drawing("bg_decoration")
def bg_decoration(svg):
    planks(svg, FLOOR_TOP)
    svg.path("M-10 %sH1034V%sH-10Z" % (f(SKIRTING_TOP), f(SKIRTING_BOTTOM)), WHITE, INK, FURNITURE_INK)
    fill_rect(svg, 0, SKIRTING_BOTTOM - 6, 1024, 4, mix(WHITE, INK, 0.15))


def icon_stroke(svg, d, width=3):
    svg.path(d, "none", INK, width)


@drawing("category_button")
def category_button(svg, kind):
    svg.ow = 4
    disc_button(svg, CATEGORY_COLOURS[kind], 46)
    g = WHITE
    if kind == "cupboard":
        svg.path(rrect(27, 30, 46, 42, 5), g, INK, 3)
        svg.path("M50 30V72M22 30H78", "none", INK, 3)
        svg.path("M44 46V56M56 46V56", "none", WOOD_DARK, 4)
        svg.path("M30 72V78M70 72V78", "none", INK, 4)
    elif kind == "frame":
        svg.path(rrect(28, 24, 44, 52, 5), WOOD_LIGHT, INK, 3)
        svg.path(rrect(35, 31, 30, 38, 3), g, INK, 2)
        svg.path("M37 66 L46 52 L52 60 L56 55 L63 66Z", LEAF, INK, 2)
        svg.flat(ellipse_d(57, 40, 4, 4), SUNSHINE)
    elif kind == "oven":
        svg.path(rrect(28, 24, 44, 54, 6), g, INK, 3)
        svg.path("M28 36H72", "none", INK, 3)
        for x in (36, 46, 56):
            svg.flat(ellipse_d(x, 30, 3, 3), INK)
        svg.path(rrect(34, 43, 32, 26, 4), "#FFB36B", INK, 2)
    elif kind == "utensil":
        glyph_line(svg, [(36, 76), (46, 44)], 5, WOOD_LIGHT)
        svg.path(ellipse_d(48, 34, 8, 12), WOOD_LIGHT, INK, 3)
        glyph_line(svg, [(64, 76), (58, 50)], 5, METAL_MID)
        svg.path("M58 50 Q46 30 56 20 Q70 26 58 50Z M58 50 Q57 32 56 20", g, INK, 2.5)
    elif kind == "wallpaper":
        svg.path(rrect(24, 26, 42, 22, 6), SUNSHINE, INK, 3)
        svg.path("M66 37H74V56H50V64", "none", INK, 3)
        svg.path(rrect(45, 62, 10, 18, 3), WOOD_LIGHT, INK, 3)
    elif kind == "window":
        svg.path(rrect(28, 26, 44, 46, 5), light(SKY, 0.6), INK, 3)
        svg.path("M50 26V72M28 49H72", "none", INK, 3)
        svg.path(rrect(22, 72, 56, 7, 3), g, INK, 3)


@drawing("end_table")
def end_table(svg):
    svg.ow = 5
    svg.path(rrect(4, 4, 632, 22, 8), light(STRAWBERRY, 0.75), INK, 5)
    svg.flat(rrect(12, 8, 616, 6, 3), WHITE, 0.45)
    # checked cloth hanging to the screen edge
    cloth = "M6 24 H634 V124 H6Z"
    cid = svg.clip(cloth)
    svg.begin(clip=cid)
    fill_rect(svg, 0, 24, 640, 100, WHITE)
    for i in range(0, 640, 40):
        fill_rect(svg, i, 24, 20, 100, STRAWBERRY, 0.45)
    for j in range(24, 126, 40):
        fill_rect(svg, 0, j, 640, 20, STRAWBERRY, 0.45)
    fill_rect(svg, 560, 24, 80, 100, INK, 0.12)
    svg.end()
    svg.path("M6 24 V124 M634 24 V124", "none", INK, 5)


@drawing("photo_frame")
def photo_frame(svg):
    w, h = 1024, 768
    b, t = PHOTO_BORDER, PHOTO_TOP_BORDER
    ring = "M0 0H%sV%sH0Z M%s %sV%sH%sV%sZ" % (w, h, b, t, h - b, w - b, t)
    svg.path(ring, PLUM, extra='fill-rule="evenodd"')
    inner = "M12 6H%sV%sH12Z M%s %sV%sH%sV%sZ" % (w - 12, h - 12, b, t, h - b, w - b, t)
    svg.path(inner, WHITE, extra='fill-rule="evenodd"')
    svg.path(rrect(b, t, w - 2 * b, h - t - b, 6), "none", INK, 4)
    svg.path("M12 6H%sV%sH12Z" % (w - 12, h - 12), "none", INK, 3)
    svg.ow = 3
    for cx in (60, w - 60):
        svg.path(heart_d(cx, h - 40, 24), STRAWBERRY, INK, 3)
        svg.path(round_poly(star_pts(cx + (60 if cx < 500 else -60), h - 26, 18, 8), 2), SUNSHINE, INK, 3)
        svg.path(round_poly(star_pts(cx + (-18 if cx < 500 else 18), h - 92, 13, 6), 2), SKY, INK, 3)


@drawing("grid_background")
def grid_background(svg):
    w, h = svg.w, svg.h            # authored at on-screen proportions 560 x 576
    svg.ow = 6
    svg.rect(4, 34, w - 8, h - 38, LILAC, r=24, size=200, highlight=False)
    svg.flat(rrect(14, 44, w - 28, 10, 5), WHITE, 0.45)
    # light inner area: x 36-524, 54-477 px from the bottom on screen
    top, bottom = h - 477, h - 54
    svg.path(rrect(36, top, 488, bottom - top, 18), CREAM, INK, 4)
    svg.path(rrect(16, 44, w - 32, h - 58, 20), "none", LILAC_DARK, 3)
    # star ribbon
    rib = "M120 8 H440 L418 38 L440 68 H120 L142 38Z"
    svg.path("M104 24 H170 V78 H104 L120 51Z", shade(STRAWBERRY), INK, 4)
    svg.path("M456 24 H390 V78 H456 L440 51Z", shade(STRAWBERRY), INK, 4)
    svg.blob(rib, STRAWBERRY, size=60)
    for i, x in enumerate((200, 240, 280, 320, 360)):
        svg.path(round_poly(star_pts(x, 40, 13 if i == 2 else 10, 5 if i == 2 else 4), 1.5),
                 SUNSHINE, INK, 2.5)


@drawing("grid_cross")
def grid_cross(svg):
    svg.ow = 3
    svg.circle(40, 39.6, 36, UI_CLOSE, size=40)
    glyph_lines(svg, [[(27, 26.6), (53, 52.6)], [(53, 26.6), (27, 52.6)]], 9)


@drawing("grid_item_box")
def grid_item_box(svg):
    w, h = svg.w, svg.h
    svg.path(rrect(5, 5, w - 10, h - 10, 16), WHITE, LILAC_DARK, 8)
    svg.flat(rrect(12, 10, w - 24, 8, 4), LILAC, 0.35)
