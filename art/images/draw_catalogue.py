"""Catalogue pictures: each kind's in-game picture and its picker thumbnail,
the thumbnail being the same drawing scaled into the box with a 3 px ink."""

import draw_cupboards
import draw_ovens
import draw_utensils
import draw_walls
import draw_tableware
from drawings import drawing

THUMB_INK = 3     # ink width kept in every picker thumbnail file
THUMB_MARGIN = 3  # px left free round a thumbnail


def thumbnail(svg, art, art_w, art_h, pieces=None, stands_at=None):
    """Paint art (a function of svg, drawn in an art_w x art_h frame) scaled to
    fit svg's box, centred. With pieces, a list of (x0, x1, shift), only those
    strips of the art are shown, each moved shift along x, side by side. With
    stands_at (the art's y its object stands on) the object stands on the
    canvas's bottom margin instead, as things that a scene puts a ground shadow
    under must."""
    pieces = pieces or [(0, art_w, 0)]
    x0 = min(a + shift for a, _, shift in pieces)
    x1 = max(b + shift for _, b, shift in pieces)
    cw = x1 - x0
    scale = min((svg.w - 2 * THUMB_MARGIN) / cw, (svg.h - 2 * THUMB_MARGIN) / art_h)
    tx = (svg.w - cw * scale) / 2 - x0 * scale
    ty = (svg.h - art_h * scale) / 2
    if stands_at is not None:
        ty = svg.h - THUMB_MARGIN - THUMB_INK / 2 - stands_at * scale
    svg.ow = THUMB_INK / scale
    svg.begin("translate(%.2f %.2f) scale(%.4f)" % (tx, ty, scale))
    for a, b, shift in pieces:
        whole = (a, b) == (0, art_w)
        svg.begin("translate(%s 0)" % shift)
        if not whole:
            svg.begin(clip=svg.clip("M%s 0H%sV%sH%sZ" % (a, b, art_h, a)))
        art(svg)
        if not whole:
            svg.end()
        svg.end()
    svg.end()


def sized(svg, w, h):
    """Make svg's frame match the art frame (vb already equals file size)."""
    assert (svg.w, svg.h) == (w, h), "catalogue size must match the art frame %dx%d" % (w, h)


@drawing("cupboard")
def cupboard(svg, n):
    sized(svg, draw_cupboards.W, draw_cupboards.H)
    draw_cupboards.draw(svg, int(n))


@drawing("cupboard_grid")
def cupboard_grid(svg, n):
    thumbnail(svg, lambda s: draw_cupboards.draw(s, int(n)), draw_cupboards.W, draw_cupboards.H,
              draw_cupboards.GRID_PIECES)


@drawing("oven")
def oven(svg, n):
    sized(svg, draw_ovens.W, draw_ovens.H)
    draw_ovens.draw(svg, int(n))


@drawing("oven_grid")
def oven_grid(svg, n):
    thumbnail(svg, lambda s: draw_ovens.draw(s, int(n)), draw_ovens.W, draw_ovens.H)


@drawing("utensil")
def utensil(svg, n):
    draw_utensils.draw(svg, int(n))


@drawing("utensil_grid")
def utensil_grid(svg, n):
    thumbnail(svg, lambda s: draw_utensils.draw(s, int(n)), 118, 118)


@drawing("frame")
def frame(svg, n):
    draw_walls.frame_art(svg, int(n))


@drawing("frame_grid")
def frame_grid(svg, n):
    thumbnail(svg, lambda s: draw_walls.frame_art(s, int(n)), 120, 150)


@drawing("window")
def window(svg, n):
    draw_walls.window_art(svg, int(n))


@drawing("window_grid")
def window_grid(svg, n):
    thumbnail(svg, lambda s: draw_walls.window_art(s, int(n)), 200, 230)


@drawing("wallpaper")
def wallpaper(svg, n):
    draw_walls.wallpaper_art(svg, int(n))


@drawing("wallpaper_grid")
def wallpaper_grid(svg, n):
    draw_walls.wallpaper_swatch(svg, int(n))


@drawing("glass")
def glass(svg, n):
    draw_tableware.glass_art(svg, int(n))


@drawing("glass_juice")
def glass_juice(svg):
    draw_tableware.glass_juice(svg)


@drawing("bowl_front")
def bowl_front(svg, n):
    draw_tableware.bowl_front_art(svg, int(n))


@drawing("bowl_back")
def bowl_back(svg, n):
    draw_tableware.bowl_back_art(svg, int(n))


@drawing("bowl_grid")
def bowl_grid(svg, n):
    # The bowl scene's buttons stand on ground shadows: the foot on the canvas's bottom.
    thumbnail(svg, lambda s: draw_tableware.bowl_whole(s, int(n)), 320, 200,
              stands_at=draw_tableware.FOOT_BOTTOM)


@drawing("fruit")
def fruit(svg, n):
    draw_tableware.fruit_art(svg, int(n))


@drawing("candy")
def candy(svg, n):
    draw_tableware.candy_art(svg, int(n))
