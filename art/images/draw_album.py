"""The photo album: its button on the main menu, its wall, and the picture an empty
album shows (the mascot with a camera over an open album waiting for photos)."""

from drawings import drawing
from draw_shared import plum_chef, disc_button, glyph
from scenery import wall, planks, fill_rect, bunting
from svgkit import (INK, WHITE, SKY, SUNSHINE, LEAF, STRAWBERRY, TANGERINE, BUBBLEGUM, PLUM,
                    WOOD_LIGHT, WOOD_MID, CREAM, f, rrect, ellipse_d, poly, round_poly, star_pts,
                    light, shade)

ALBUM_WALL = "#E6F4FB"      # sky, calmed: the photos are the colour here
ALBUM_STRIPE = "#D8EEF8"
FLOOR_TOP = 668             # floor y 0-100 in the scene


def little_photo(svg, x, y, w, h, tilt, sw):
    """A white-bordered photo of a sunny hill, tilted by `tilt` degrees about its centre."""
    svg.begin("rotate(%s %s %s)" % (f(tilt), f(x + w / 2), f(y + h / 2)))
    svg.rect(x, y, w, h, WHITE, r=max(3, 0.08 * w), ow=sw, highlight=False)
    border = 0.12 * w
    inner = rrect(x + border, y + border, w - 2 * border, h - 2.6 * border, 2)
    svg.flat(inner, SKY)
    hill = ("M%s %s Q%s %s %s %s V%s H%sZ"
            % (f(x + border), f(y + h - 2.2 * border), f(x + w / 2), f(y + 0.35 * h),
               f(x + w - border), f(y + h - 2.0 * border), f(y + h - 1.6 * border), f(x + border)))
    svg.flat(hill, LEAF)
    svg.flat(ellipse_d(x + 0.7 * w, y + 0.3 * h, 0.09 * w, 0.09 * w), SUNSHINE)
    svg.path(inner, "none", INK, max(2, sw / 2))
    svg.end()


@drawing("album_icon")
def album_icon(svg):
    svg.ow = 4
    disc_button(svg, SKY, 60)
    little_photo(svg, 30, 38, 56, 50, -12, 3)
    little_photo(svg, 46, 42, 58, 52, 9, 3)
    svg.path(round_poly(star_pts(96, 36, 13, 6), 2), SUNSHINE, INK, 3)


@drawing("bg_album")
def bg_album(svg):
    wall(svg, ALBUM_WALL)
    for x in range(0, 1024, 64):
        fill_rect(svg, x, 80, 32, FLOOR_TOP - 80, ALBUM_STRIPE)
    # the rope ends inside the picture: a flag on a side edge would stretch on a wide window
    bunting(svg, 86, [STRAWBERRY, SUNSHINE, LEAF, BUBBLEGUM, TANGERINE, PLUM], 40, 984, 30, 16)
    svg.path("M-10 %sH1034V%sH-10Z" % (f(FLOOR_TOP - 14), f(FLOOR_TOP)), WHITE, INK, 4)
    planks(svg, FLOOR_TOP)


@drawing("album_empty")
def album_empty(svg):
    w, h = svg.w, svg.h
    # the open album: two cream pages on a plum cover
    cover = rrect(20, 200, w - 40, 150, 24)
    svg.blob(cover, PLUM, size=150, ow=5)
    for x0 in (34, w / 2 + 4):
        svg.rect(x0, 190, w / 2 - 38, 146, CREAM, r=14, ow=4, highlight=False)
        # empty photo places, their corners marked
        for px in (x0 + 18, x0 + 108):
            svg.path(rrect(px, 214, 74, 58, 6), "none", light(PLUM, 0.4), 3)
            for (cx, cy, dx, dy) in ((px, 214, 1, 1), (px + 74, 214, -1, 1),
                                     (px, 272, 1, -1), (px + 74, 272, -1, -1)):
                svg.path(poly([(cx, cy), (cx + 16 * dx, cy), (cx, cy + 16 * dy)]),
                         TANGERINE, INK, 2)
    svg.path("M%s 194 V334" % f(w / 2), "none", shade(CREAM), 4)
    svg.flat(ellipse_d(w / 2, 352, w / 2 - 40, 8), INK, 0.18)
    # the mascot holds up a camera over it
    svg.ow = 5
    plum_chef(svg, w / 2, 128, 58)
    cam_x, cam_y = w / 2 + 58, 128
    svg.rect(cam_x, cam_y, 74, 52, BUBBLEGUM, r=10, ow=4)
    svg.rect(cam_x + 22, cam_y - 12, 30, 14, BUBBLEGUM, r=4, ow=4, highlight=False)
    svg.path(ellipse_d(cam_x + 37, cam_y + 27, 16, 16), WHITE, INK, 4)
    svg.path(ellipse_d(cam_x + 37, cam_y + 27, 8, 8), SKY, INK, 2)
    svg.flat(ellipse_d(cam_x + 33, cam_y + 23, 3, 3), WHITE)
    # a flash of stars from the camera
    for (sx, sy, r) in ((cam_x + 96, cam_y - 12, 14), (cam_x + 110, cam_y + 30, 9),
                        (cam_x - 4, cam_y - 30, 8)):
        svg.path(round_poly(star_pts(sx, sy, r, r * 0.45), 1.5), SUNSHINE, INK, 3)
