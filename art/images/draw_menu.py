"""Main menu and dish selection: backgrounds, title, menu buttons and the
three dish cards."""

from drawings import drawing
from draw_shared import plum_chef, disc_button
from scenery import (wall, tiles, scallops, planks, worktop, shelf, jar, bunting, sky_window,
                     fill_rect, hanging_utensils, FURNITURE_INK)
from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, UI_GO, LILAC, LEAF,
                    STRAWBERRY, TANGERINE, MINT, WALL_CREAM, WALL_TILE, WALL_MINT,
                    WOOD_LIGHT, WOOD_MID, WOOD_DARK, JUICE, NOODLE, BATTER, CHOCOLATE, YOLK,
                    CREAM, GLASS, f, rrect, ellipse_d, poly, round_poly, star_pts, heart_d,
                    shade, light, mix, curve_d)

TITLE_TEXT = "Plumcrest"


@drawing("bg_main")
def bg_main(svg):
    wall(svg, WALL_CREAM)
    tiles(svg, 0, 470, 1024, 600, WALL_MINT, size=44)
    sky_window(svg, 330, 250, 200, 170)
    shelf(svg, 600, 470, 300)
    for i, (c, lid) in enumerate(((STRAWBERRY, WHITE), (SUNSHINE, LEAF), (MINT, TANGERINE), (BUBBLEGUM, SKY))):
        jar(svg, 620 + i * 70, 470, 46, 56 + (i % 2) * 14, light(c, 0.3), lid)
    hanging_utensils(svg, 700, 110)
    worktop(svg, 600, 768, WOOD_LIGHT, WOOD_MID)
    # four drawers inside the picture: one crossing a side edge would stretch into a long
    # drawer front on a wide window
    for x in (12, 272, 532, 792):
        svg.rect(x, 650, 220, 100, light(WOOD_MID, 0.15), r=10, ow=FURNITURE_INK, highlight=False)
        svg.rect(x + 90, 665, 40, 12, WOOD_DARK, r=6, ow=3, shadow=False, highlight=False)
    svg.flat(ellipse_d(150, 612, 110, 12), INK, 0.18)
    svg.ow = 6
    plum_chef(svg, 145, 500, 112, spoon=True)


@drawing("title")
def title(svg):
    x, y, size = 222, 172, 82
    common = ('x="%s" y="%s" font-family="Roboto" font-weight="900" font-size="%s" '
              'text-anchor="middle" letter-spacing="-1"' % (x, y, size))
    svg.add('<text %s fill="%s" stroke="%s" stroke-width="14" stroke-linejoin="round">%s</text>'
            % (common, INK, INK, TITLE_TEXT))
    svg.add('<text %s fill="%s">%s</text>' % (common.replace('y="%s"' % y, 'y="%s"' % (y - 4)), CREAM, TITLE_TEXT))
    svg.add('<text %s fill="%s" transform="translate(3 2)">%s</text>'
            % (common.replace('y="%s"' % y, 'y="%s"' % (y - 4)), PLUM, TITLE_TEXT))
    # whisk and spoon crossed under the word
    svg.ow = 4
    svg.begin("translate(0 -8) rotate(-14 220 222)")
    svg.rect(110, 214, 130, 12, WOOD_MID, r=6, shadow=False)
    svg.ellipse(258, 220, 26, 14, WOOD_MID, highlight=False)
    svg.end()
    svg.begin("translate(0 -8) rotate(12 220 222)")
    svg.rect(200, 216, 80, 12, TANGERINE, r=6, shadow=False)
    for k in (-10, -4, 4, 10):
        svg.path("M280 222 Q%s %s 334 222 Q%s %s 280 222" % (f(300), f(222 - 2 * k), f(300), f(222 + k)),
                 "none", INK, 3)
    svg.path(ellipse_d(307, 222, 28, 13), "none", INK, 4)
    svg.end()
    # the mascot sits on the P
    svg.ow = 4
    plum_chef(svg, 48, 70, 30)


@drawing("play_icon")
def play_icon(svg):
    svg.ow = 5
    disc_button(svg, UI_GO, 104)
    svg.path(round_poly([(86, 48), (86, 132), (156, 90)], 8), WHITE, INK, 4)
    svg.path(rrect(28, 142, 164, 50, 14), STRAWBERRY, INK, 5)
    svg.flat(rrect(36, 148, 148, 8, 4), WHITE, 0.45)
    svg.label(110, 183, "PLAY", 40, WHITE, stroke=INK, sw=5)


@drawing("morefun_icon")
def morefun_icon(svg):
    svg.ow = 4
    disc_button(svg, SUNSHINE, 70)
    for (x, y, c) in ((36, 36, SKY), (78, 36, BUBBLEGUM), (36, 78, LEAF), (78, 78, PLUM)):
        svg.rect(x, y, 36, 36, c, r=9, ow=3)
    svg.path(round_poly(star_pts(54, 54, 11, 5), 1), WHITE, INK, 2)
    svg.path(heart_d(96, 55, 8), WHITE, INK, 2)
    svg.flat(ellipse_d(54, 96, 8, 8), WHITE)
    svg.path(round_poly([(90, 88), (90, 104), (104, 96)], 2), WHITE, INK, 2)


@drawing("feedback_icon")
def feedback_icon(svg):
    svg.ow = 4
    disc_button(svg, BUBBLEGUM, 60)
    svg.path(heart_d(62, 68, 26), STRAWBERRY, INK, 4)
    svg.flat(ellipse_d(45, 56, 6, 9), WHITE, 0.5)
    svg.path(round_poly(star_pts(90, 40, 18, 8), 2), SUNSHINE, INK, 3)


@drawing("privacy_button")
def privacy_button(svg):
    svg.ow = 4
    svg.blob(rrect(4, 4, 192, 62, 31), LILAC, size=62)
    svg.path("M40 15 L60 21 V36 Q60 50 40 57 Q20 50 20 36 V21Z", PLUM, INK, 3)
    svg.path("M31 36 L38 43 L50 29", "none", WHITE, 4)
    svg.label(126, 46, "Privacy", 28, WHITE, weight=700, stroke=INK, sw=4)


@drawing("bg_selection")
def bg_selection(svg):
    wall(svg, "#FDEFD9")
    # soft vertical stripes on the wall
    for x in range(0, 1024, 64):
        fill_rect(svg, x, 80, 32, 460, "#FBE4C6")
    bunting(svg, 90, [STRAWBERRY, SUNSHINE, SKY, LEAF, BUBBLEGUM, TANGERINE], sag=50, flags=16)
    # long table, top at y 230
    top = 768 - 230
    svg.path("M-10 %sH1034V%sH-10Z" % (f(top), f(top + 30)), WOOD_LIGHT, INK, FURNITURE_INK)
    fill_rect(svg, 0, top + 32, 1024, 236, WOOD_MID)
    # cloth hanging over the front; its scallops bottom out on the side edges, which wide
    # windows continue as a straight hem
    d = "M-32 %s H1056 V%s" % (f(top + 30), f(top + 150)) + scallops(1056, top + 150, top + 180)
    svg.path(d, light(STRAWBERRY, 0.55), INK, FURNITURE_INK)
    for x in range(-32, 1024, 64):
        fill_rect(svg, x, top + 30, 32, 120, WHITE, 0.45)
    fill_rect(svg, 0, top + 190, 1024, 40, shade(WOOD_MID), 0.5)


def juice_glass(svg, cx, bottom, s):
    """A glass of red juice with a straw, s = glass height."""
    w = 0.62 * s
    svg.path("M%s %s L%s %s" % (f(cx + 0.12 * s), f(bottom - 0.7 * s), f(cx + 0.38 * s), f(bottom - 1.15 * s)),
             "none", INK, 0.1 * s + 6)
    svg.path("M%s %s L%s %s" % (f(cx + 0.12 * s), f(bottom - 0.7 * s), f(cx + 0.38 * s), f(bottom - 1.15 * s)),
             "none", WHITE, 0.1 * s)
    body = poly([(cx - w / 2, bottom - s), (cx + w / 2, bottom - s), (cx + w * 0.4, bottom), (cx - w * 0.4, bottom)])
    juice = poly([(cx - w * 0.47, bottom - 0.8 * s), (cx + w * 0.47, bottom - 0.8 * s),
                  (cx + w * 0.4, bottom - 0.02 * s), (cx - w * 0.4, bottom - 0.02 * s)])
    svg.blob(body, GLASS, size=w, ow=0, fill_opacity=0.45, shadow=False)
    svg.blob(juice, JUICE, size=w, ow=0)
    svg.path(body, "none", INK, svg.ow, 0.7)
    svg.circle(cx - w / 2 + 4, bottom - s + 2, 0.16 * s, TANGERINE, size=0.3 * s)


def noodle_bowl(svg, cx, top, w):
    """A bowl heaped with noodles and chopsticks, w = bowl width."""
    for dx, a in ((0.12, 14), (0.2, 22)):
        svg.add('<g transform="rotate(%d %s %s)">' % (a, f(cx + dx * w), f(top - w * 0.2)))
        svg.rect(cx + dx * w - 4, top - w * 0.55, 8, w * 0.5, WOOD_MID, r=4, size=8, highlight=False)
        svg.end()
    heap = "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx - w * 0.44), f(top + 4), f(cx - w * 0.4), f(top - w * 0.26), f(cx), f(top - w * 0.28),
        f(cx + w * 0.4), f(top - w * 0.26), f(cx + w * 0.44), f(top + 4))
    svg.blob(heap, NOODLE, size=w * 0.3)
    cid = svg.clip(heap)
    svg.begin(clip=cid)
    for k in range(4):
        y = top - w * 0.2 + k * w * 0.06
        d = "M%s %s" % (f(cx - w / 2), f(y))
        for i in range(10):
            d += " q%s %s %s 0" % (f(w * 0.05), f(-w * 0.04 if i % 2 else w * 0.04), f(w * 0.1))
        svg.path(d, "none", shade(NOODLE), 3)
    svg.end()
    svg.circle(cx - w * 0.16, top - w * 0.12, w * 0.09, WHITE, size=w * 0.15)
    svg.circle(cx - w * 0.16, top - w * 0.11, w * 0.04, YOLK, size=w * 0.08, ow=2)
    svg.ellipse(cx, top, w / 2, w * 0.09, light(STRAWBERRY, 0.5), highlight=False)
    d = curve_d((cx - w / 2, top), [((cx - w / 2, top), (cx + w / 2, top), (cx + w / 2, top)),
                                    ((cx + w / 2, top + w * 0.35), (cx + w * 0.2, top + w * 0.5), (cx, top + w * 0.5)),
                                    ((cx - w * 0.2, top + w * 0.5), (cx - w / 2, top + w * 0.35), (cx - w / 2, top))])
    svg.blob(d, STRAWBERRY, size=w * 0.5)
    svg.path("M%s %s q%s %s %s 0 t%s 0 t%s 0" % (f(cx - w * 0.3), f(top + w * 0.22), f(w * 0.075), f(-w * 0.08),
                                                f(w * 0.15), f(w * 0.15), f(w * 0.15)), "none", WHITE, 4)
    svg.rect(cx - w * 0.18, top + w * 0.48, w * 0.36, w * 0.1, shade(STRAWBERRY), r=4)


def layer_cake(svg, cx, bottom, w, h, sponge=BATTER, icing=BUBBLEGUM, cherry=True):
    """A two-layer cake on its bottom edge."""
    svg.rect(cx - w / 2, bottom - h, w, h, sponge, r=w * 0.08)
    svg.path("M%s %sH%s" % (f(cx - w / 2 + 2), f(bottom - h / 2), f(cx + w / 2 - 2)), "none", icing, h * 0.12,
             extra='stroke-linecap="butt"')
    svg.path("M%s %sH%s" % (f(cx - w / 2 + 2), f(bottom - h / 2), f(cx + w / 2 - 2)), "none", INK, 2, 0.3)
    d = "M%s %s H%s V%s" % (f(cx - w / 2), f(bottom - h - 6), f(cx + w / 2), f(bottom - h + 0.25 * h))
    n = 5
    for i in range(n, 0, -1):
        x_right = cx - w / 2 + i * w / n
        x_left = x_right - w / n
        d += " Q%s %s %s %s" % (f((x_left + x_right) / 2), f(bottom - h + 0.45 * h), f(x_left),
                                f(bottom - h + (0.25 if i > 1 else 0.25) * h))
    d += "Z"
    svg.blob(d, icing, size=h * 0.5)
    if cherry:
        svg.circle(cx, bottom - h - 14, 14, STRAWBERRY, size=28)
        svg.path("M%s %s q6 -14 14 -16" % (f(cx), f(bottom - h - 26)), "none", INK, 3)


@drawing("dish_card")
def dish_card(svg, dish, glow=None):
    colour = {"juice": BUBBLEGUM, "noodle": SUNSHINE, "cake": LILAC}[dish]
    x0, y0, w, h = 8, 8, 228, 264
    if glow:
        svg.flat(rrect(1, 1, 242, 278, 30), SUNSHINE)
        svg.flat(rrect(4, 4, 236, 272, 28), "#FFE98A")
    svg.ow = 5
    svg.rect(x0, y0, w, h, light(colour, 0.25), r=24, size=120)
    svg.path(rrect(x0 + 14, y0 + 14, w - 28, h - 28, 16), light(colour, 0.7), INK, 2, 0.35)
    if glow:
        svg.path(rrect(x0 + 7, y0 + 7, w - 14, h - 14, 20), "none", "#FFB800", 6)
    svg.flat(ellipse_d(122, 232, 80, 12), INK, 0.15)
    svg.ow = 5
    if dish == "juice":
        juice_glass(svg, 122, 232, 150)
    elif dish == "noodle":
        noodle_bowl(svg, 122, 150, 180)
    else:
        layer_cake(svg, 122, 230, 160, 120)
