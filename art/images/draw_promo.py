"""Publisher pictures: the two brands' splashes, play-scene backdrops and
banners, the loading circle, the ten promoted games' icons, the house ads and
the grown-up panels (parental gate keypad, privacy overlay)."""

import math

from drawings import drawing
from draw_shared import glyph_line, plum_chef
from svgkit import (INK, WHITE, PLUM, SKY, BUBBLEGUM, SUNSHINE, LILAC, LEAF, STRAWBERRY,
                    TANGERINE, MINT, WOOD_LIGHT, WOOD_MID, WOOD_DARK, METAL_LIGHT, METAL_MID,
                    METAL_DARK, CREAM, UI_GO, UI_CLOSE, YOLK, f, rrect, ellipse_d, poly, round_poly,
                    star_pts, heart_d, shade, light, mix, curve_d)

BRANDS = {
    "pelko": {"name": "Pelko Apps", "back": "#1E3A5F", "card": "#FFF4E0", "band": "#142A47",
              "word": WHITE, "word_ink": None},
    "kokomalu": {"name": "Kokomalu Games", "back": "#FF7A45", "card": "#F7E1A8", "band": "#1F5A32",
                 "word": SUNSHINE, "word_ink": "#3DBB5C"},
}
PELICAN = "#1FB5A8"
BEAK = "#FF8A3D"
COCONUT = "#8A5A3A"
GP_BLACK = "#202124"
LILAC_DARK = "#A77BD0"


# ---- mascots ----------------------------------------------------------------
def pelican(svg, cx, cy, r, ow):
    """Pelko: a round teal pelican, (cx, cy) the body centre, r its radius."""
    svg.ellipse(cx, cy + 0.1 * r, r, 0.95 * r, PELICAN, size=1.6 * r, ow=ow)
    svg.ellipse(cx, cy + 0.35 * r, 0.55 * r, 0.5 * r, light(PELICAN, 0.6), size=r, ow=0, shadow=False,
                highlight=False)
    svg.path("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx + 0.2 * r), f(cy - 0.15 * r), f(cx + 1.1 * r), f(cy - 0.2 * r), f(cx + 1.35 * r), f(cy + 0.05 * r),
        f(cx + 0.9 * r), f(cy + 0.45 * r), f(cx + 0.2 * r), f(cy + 0.15 * r)), BEAK, INK, ow)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx + 0.25 * r), f(cy), f(cx + 0.8 * r), f(cy + 0.02 * r),
                                      f(cx + 1.3 * r), f(cy + 0.05 * r)), "none", INK, max(2, ow * 0.6))
    svg.flat(ellipse_d(cx + 0.05 * r, cy - 0.4 * r, 0.13 * r, 0.16 * r), WHITE)
    svg.flat(ellipse_d(cx + 0.08 * r, cy - 0.38 * r, 0.07 * r, 0.09 * r), INK)
    svg.flat(ellipse_d(cx - 0.3 * r, cy - 0.05 * r, 0.14 * r, 0.09 * r), BUBBLEGUM, 0.8)
    svg.path("M%s %s q%s %s %s %s" % (f(cx - 0.1 * r), f(cy - 0.9 * r), f(0.05 * r), f(-0.3 * r),
                                      f(0.3 * r), f(-0.3 * r)), "none", INK, max(2, ow * 0.8))


def coconut(svg, cx, cy, r, ow):
    """Kokomalu: a smiling coconut with a palm-leaf tuft."""
    for a in (-50, -15, 20, 55):
        svg.add('<path d="M0 0 Q%s %s 0 %s Q%s %s 0 0Z" fill="%s" stroke="%s" stroke-width="%s" '
                'transform="translate(%s %s) rotate(%d)"/>' % (
                    f(-0.35 * r), f(-0.5 * r), f(-1.1 * r), f(0.35 * r), f(-0.5 * r), "#3DBB5C", INK,
                    f(ow * 0.8), f(cx), f(cy - 0.8 * r), a))
    svg.circle(cx, cy, r, COCONUT, size=1.6 * r, ow=ow)
    for ex in (-0.32, 0.32):
        svg.flat(ellipse_d(cx + ex * r, cy - 0.1 * r, 0.1 * r, 0.14 * r), INK)
        svg.flat(ellipse_d(cx + ex * r + 0.03 * r, cy - 0.15 * r, 0.04 * r, 0.05 * r), WHITE)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - 0.3 * r), f(cy + 0.25 * r), f(cx), f(cy + 0.55 * r),
                                      f(cx + 0.3 * r), f(cy + 0.25 * r)), "none", INK, max(2, ow * 0.8))
    for ex in (-0.6, 0.6):
        svg.flat(ellipse_d(cx + ex * r, cy + 0.22 * r, 0.14 * r, 0.08 * r), BUBBLEGUM, 0.8)


def mascot(svg, brand, cx, cy, r, ow):
    (pelican if brand == "pelko" else coconut)(svg, cx, cy, r, ow)


def wordmark(svg, brand, x, y, size, anchor="middle", text=None):
    b = BRANDS[brand]
    text = text or b["name"]
    if b["word_ink"]:
        svg.label(x, y, text, size, b["word"], anchor=anchor, stroke=b["word_ink"], sw=size * 0.14)
    else:
        svg.label(x, y, text, size, b["word"], anchor=anchor)


# ---- splashes and play scene ---------------------------------------------------
@drawing("splash")
def splash(svg, brand):
    b = BRANDS[brand]
    w, h = svg.w, svg.h
    svg.path("M0 0H%sV%sH0Z" % (w, h), b["back"])
    for k in range(7):
        a = math.radians(k * 360 / 7)
        svg.flat(ellipse_d(w / 2 + w * 0.42 * math.cos(a), h * 0.35 + h * 0.3 * math.sin(a), 6, 6), WHITE, 0.15)
    r = min(w, h) * 0.14
    mascot(svg, brand, w / 2, h * (0.32 if h > w else 0.3), r, 6)
    wordmark(svg, brand, w / 2, h * (0.32 if h > w else 0.3) + r * 1.9, min(w, h) * 0.11)


def scale_box(svg, x0, y0, x1, y1):
    """A box given on the 1024 x 768 landscape frame (engine y up), mapped onto
    this picture's frame; returns SVG x, y, w, h."""
    sx, sy = svg.w / 1024.0, svg.h / 768.0
    return x0 * sx, svg.h - y1 * sy, (x1 - x0) * sx, (y1 - y0) * sy


@drawing("promo_backdrop")
def promo_backdrop(svg, brand):
    b = BRANDS[brand]
    w, h = svg.w, svg.h
    svg.path("M0 0H%sV%sH0Z" % (w, h), b["back"])
    x, y, cw, ch = scale_box(svg, 205, 411, 819, 564)
    svg.rect(x, y, cw, ch, b["card"], r=24, ow=5, size=120, highlight=False)
    x, y, bw, bh = scale_box(svg, 0, 173, 1024, 311)
    svg.path("M0 %sH%sV%sH0Z" % (f(y), f(w), f(y + bh)), b["band"])
    svg.path("M0 %sH%s M0 %sH%s" % (f(y), f(w), f(y + bh), f(w)), "none", WHITE, 3, 0.3)
    r = min(w, h) * 0.06
    mascot(svg, brand, w * 0.1, h * 0.15 if h > w else h * 0.14, r, 4)
    word_y, word_size = (h * 0.13 if h > w else h * 0.16), min(w, h) * 0.07
    wordmark(svg, brand, w / 2, word_y, word_size)
    # The header says what the scene is: a grown-up sees at once that it shows other games.
    svg.label(w / 2, word_y + word_size * 0.85, "Ads for other games by " + b["name"],
              word_size * 0.42, b["word"], weight=700)


@drawing("promo_play_button")
def promo_play_button(svg):
    svg.blob(rrect(4, 4, 192, 64, 32), UI_GO, size=64)
    svg.path(round_poly([(30, 18), (30, 54), (60, 36)], 4), WHITE, INK, 3)
    svg.label(126, 49, "PLAY", 34, WHITE, stroke=INK, sw=4)


@drawing("promo_banner")
def promo_banner(svg, brand):
    b = BRANDS[brand]
    w, h = svg.w, svg.h
    svg.path("M0 0H%sV%sH0Z" % (w, h), b["back"])
    r = h * 0.34
    mascot(svg, brand, h * 0.7, h * 0.55, r, 3)
    size = h * 0.36
    name = ('<tspan fill="%s" stroke="%s" stroke-width="%s" paint-order="stroke">%s</tspan>'
            % (b["word"], b["word_ink"], f(size * 0.14), b["name"]) if b["word_ink"]
            else '<tspan fill="%s">%s</tspan>' % (b["word"], b["name"]))
    svg.add('<text x="%s" y="%s" font-family="Roboto" font-size="%s" fill="%s" font-weight="700">'
            'More games from <tspan font-weight="900">%s</tspan></text>'
            % (f(h * 1.4), f(h * 0.66), f(size), WHITE, name))
    for k in range(3):
        x = w - h * (0.6 + k * 0.55)
        svg.path(round_poly(star_pts(x, h / 2, h * 0.16, h * 0.07), 1), SUNSHINE, opacity=0.9)


@drawing("loading_circle")
def loading_circle(svg):
    for k in range(8):
        a = math.radians(k * 45 - 90)
        svg.path(ellipse_d(80 + 58 * math.cos(a), 80 + 58 * math.sin(a), 15, 15), WHITE,
                 opacity=0.25 + 0.75 * (k / 7.0))


# ---- promoted games' icons (64 x 64, opaque) -------------------------------------
def icon_back(svg, colour):
    svg.path("M0 0H64V64H0Z", colour)


def face(svg, cx, cy, s, ow=2):
    for ex in (-0.35, 0.35):
        svg.flat(ellipse_d(cx + ex * s, cy, 0.1 * s, 0.13 * s), INK)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - 0.25 * s), f(cy + 0.3 * s), f(cx), f(cy + 0.55 * s),
                                      f(cx + 0.25 * s), f(cy + 0.3 * s)), "none", INK, ow)


@drawing("promo_icon")
def promo_icon(svg, game):
    o = 3
    svg.ow = o
    if game == "pipkinpets":
        icon_back(svg, "#BDEFD9")
        for dx in (-1, 1):
            svg.ellipse(32 + dx * 20, 26, 8, 14, WOOD_MID, size=14, highlight=False)
        svg.circle(32, 32, 18, "#F2C48D", size=30)
        svg.ellipse(32, 40, 8, 6, WHITE, ow=0, shadow=False, highlight=False)
        svg.flat(ellipse_d(32, 37, 4, 3), INK)
        face(svg, 32, 28, 16)
        svg.rect(18, 50, 28, 8, SKY, r=4, ow=2.5, shadow=False)
    elif game == "mossyfarm":
        icon_back(svg, "#FFE680")
        svg.circle(48, 16, 10, SUNSHINE, size=18, ow=2.5)
        face(svg, 48, 14, 9, 1.5)
        svg.blob("M12 58 V32 L28 20 L44 32 V58Z", STRAWBERRY, size=30, ow=o)
        svg.path("M20 58 V42 H36 V58 M20 42 L36 58 M36 42 L20 58", "none", WHITE, 2.5)
        svg.path("M0 58 H64 V64 H0Z", LEAF)
    elif game == "bloopsea":
        icon_back(svg, "#7FE0E6")
        svg.path("M42 34 L56 24 L56 44Z", SKY, INK, 2.5)
        svg.circle(30, 34, 16, SKY, size=28)
        svg.flat(ellipse_d(24, 30, 3, 3.5), INK)
        svg.path(ellipse_d(14, 14, 6, 6), WHITE, INK, 2, 0.9)
        svg.path(ellipse_d(22, 6, 3, 3), "none", INK, 1.5)
        svg.path(ellipse_d(18, 34, 3, 3), BUBBLEGUM)
    elif game == "trundletrain":
        icon_back(svg, "#A9DBFF")
        svg.path(ellipse_d(16, 12, 10, 7) + ellipse_d(26, 10, 8, 6), WHITE)
        svg.rect(14, 20, 10, 12, "#3A3340", r=2, ow=2, shadow=False, highlight=False)
        svg.rect(8, 30, 34, 20, STRAWBERRY, r=5, size=20, ow=o)
        svg.rect(36, 18, 20, 32, STRAWBERRY, r=4, size=20, ow=o)
        svg.rect(40, 22, 12, 10, WHITE, r=2, ow=2, shadow=False, highlight=False)
        for x in (16, 32, 48):
            svg.circle(x, 52, 7, "#3A3340", ow=2, size=12, highlight=False)
    elif game == "dinodabble":
        icon_back(svg, "#FFB870")
        svg.circle(32, 26, 14, LEAF, size=24)
        face(svg, 32, 24, 12, 1.5)
        svg.path(round_poly(star_pts(32, 10, 5, 2.5, 3), 1), SUNSHINE, INK, 1.5)
        svg.blob("M12 36 L20 32 L26 38 L32 32 L38 38 L44 32 L52 36 Q54 60 32 60 Q10 60 12 36Z", CREAM,
                 size=24, ow=o)
    elif game == "duckysuds":
        icon_back(svg, "#B58BDB")
        svg.circle(36, 22, 11, SUNSHINE, size=20)
        svg.path("M46 20 L56 24 L46 28Z", TANGERINE, INK, 2)
        svg.flat(ellipse_d(38, 19, 2, 2.5), INK)
        svg.ellipse(30, 40, 18, 11, SUNSHINE, size=20)
        for x, y, r in ((10, 52, 9), (24, 56, 10), (40, 56, 10), (54, 52, 9), (32, 50, 6)):
            svg.circle(x, y, r, WHITE, ow=2, size=14, highlight=False)
    elif game == "pizzaloo":
        icon_back(svg, "#FFF1D6")
        svg.blob("M10 14 Q32 4 54 14 L32 60Z", SUNSHINE, size=30, ow=o)
        svg.path("M10 14 Q32 4 54 14", "none", WOOD_MID, 6)
        for x, y in ((24, 22), (40, 22), (32, 38)):
            svg.circle(x, y, 4, STRAWBERRY, ow=1.5, shadow=False, highlight=False)
        face(svg, 32, 28, 10, 1.5)
    elif game == "scrawlyzoo":
        icon_back(svg, WHITE)
        for k in range(12):
            a = math.radians(k * 30)
            svg.path("M%s %s L%s %s" % (f(32 + 14 * math.cos(a)), f(32 + 14 * math.sin(a)),
                                        f(32 + 26 * math.cos(a + 0.15)), f(32 + 26 * math.sin(a + 0.15))),
                     "none", TANGERINE, 5)
        svg.path(ellipse_d(32, 33, 14, 13), SUNSHINE, INK, 2.5)
        svg.path(poly([(29, 36), (35, 36), (32, 39)]), INK)
        for ex in (-5, 5):
            svg.flat(ellipse_d(32 + ex, 30, 1.8, 2.4), INK)
        svg.path("M26 42 Q32 46 38 42", "none", INK, 2)
    elif game == "sundaesprinkle":
        icon_back(svg, "#FFC7DF")
        svg.path("M14 34 H50 L42 56 H22Z", light(SKY, 0.4), INK, 2.5)
        for x, y, c in ((22, 28, CREAM), (42, 28, BUBBLEGUM), (32, 22, "#F6E0A0")):
            svg.circle(x, y, 11, c, size=18, ow=2.5, highlight=False)
        svg.circle(32, 10, 6, STRAWBERRY, size=10, ow=2)
        for k in range(6):
            svg.path("M%s %s l3 -2" % (20 + k * 5, 24 + (k % 3) * 3), "none", [SKY, LEAF, TANGERINE][k % 3], 2)
    else:   # starrynap
        icon_back(svg, "#243A6B")
        svg.path("M40 10 A22 22 0 1 0 40 54 A17 17 0 1 1 40 10Z", SUNSHINE, INK, 2.5)
        svg.path("M22 30 q3 3 6 0 M30 38 q3 3 6 0", "none", INK, 2)
        for x, y, r in ((50, 16, 5), (54, 40, 4), (12, 12, 3.5)):
            svg.path(round_poly(star_pts(x, y, r, r * 0.45), 0.5), WHITE)


# ---- house ads -------------------------------------------------------------------
@drawing("house_banner")
def house_banner(svg):
    w, h = svg.w, svg.h
    b = BRANDS["pelko"]
    svg.path(rrect(0, 0, w, h, 12), b["back"])
    pelican(svg, 48, 46, 26, 3)
    svg.label(w / 2 + 10, 57, "Fun games from Pelko Apps!", 34, WHITE)
    ad_badge(svg, w - 84, (h - 36) / 2)


# The poster's four games: the first four promoted games, drawn as their own icons.
POSTER_GAMES = ("pipkinpets", "mossyfarm", "bloopsea", "trundletrain")


def ad_badge(svg, x, y):
    """The "Ad" mark that tells a grown-up (and a store reviewer) this is an advert."""
    svg.path(rrect(x, y, 64, 36, 18), SUNSHINE, INK, 3)
    svg.label(x + 32, y + 27, "Ad", 24, INK, weight=900)


@drawing("house_poster")
def house_poster(svg):
    w, h = svg.w, svg.h          # authored at on-screen proportions 640 x 640
    b = BRANDS["pelko"]
    svg.path(rrect(2, 2, w - 4, h - 4, 30), b["back"], INK, 4)
    ad_badge(svg, 22, 22)
    pelican(svg, 118, 145, 56, 5)
    wordmark(svg, "pelko", 420, 150, 60)
    svg.label(420, 200, "More games for little ones", 28, light(SKY, 0.5), weight=700)
    tile, step, top = 102, 126, 240
    outline = svg.ow
    for k, game in enumerate(POSTER_GAMES):
        x = 80 + k * step
        corner = rrect(x, top, tile, tile, 20)
        svg.begin(clip=svg.clip(corner))
        svg.begin(transform="translate(%s %s) scale(%s)" % (f(x), f(top), f(tile / 64.0)))
        promo_icon(svg, game)
        svg.end()
        svg.end()
        svg.path(corner, "none", INK, 4)
    svg.ow = outline
    # clear place for the store badge: 190 x 48 round (333, 435)
    svg.path(rrect(333 - 105, 435 - 32, 210, 64, 32), light(b["back"], 0.12))
    for x, y in ((60, 560), (580, 560), (560, 420), (90, 440)):
        svg.path(round_poly(star_pts(x, y, 16, 7), 2), SUNSHINE)
    svg.label(w / 2, 560, "Ask a grown-up", 40, WHITE)


@drawing("ad_mark")
def ad_mark(svg):
    """The "Ad" mark alone, for the icon strip the game lays out itself."""
    ad_badge(svg, 2, 2)


@drawing("house_close")
def house_close(svg):
    svg.ow = 3
    svg.circle(36, 36, 32, UI_CLOSE, size=40)
    for a, b in (((24, 24), (48, 48)), ((48, 24), (24, 48))):
        svg.path("M%s %s L%s %s" % (a + b), "none", INK, 12)
    for a, b in (((24, 24), (48, 48)), ((48, 24), (24, 48))):
        svg.path("M%s %s L%s %s" % (a + b), "none", WHITE, 7)


@drawing("store_badge")
def store_badge(svg):
    w, h = svg.w, svg.h          # authored at on-screen proportions 180 x 54.4
    svg.path(rrect(1, 1, w - 2, h - 2, 9), GP_BLACK, "#A6A6A6", 1.5)
    svg.path("M14 10 L40 27 L14 44Z", LEAF)
    svg.path("M14 10 L31 27 L14 44Z", SKY)
    svg.path("M31 27 L40 21 L40 33Z", SUNSHINE)
    svg.label(50, 21, "GET IT ON", 11, WHITE, weight=700, anchor="start")
    svg.label(50, 43, "Google Play", 22, WHITE, weight=700, anchor="start")


# ---- grown-up panels ------------------------------------------------------------
@drawing("panel")
def panel(svg, colour):
    w, h = svg.w, svg.h
    svg.path(rrect(4, 4, w - 8, h - 8, 24), WHITE, INK, 6)
    svg.path(rrect(16, 16, w - 32, h - 32, 16), "none", LILAC, 3)


@drawing("keypad_tray")
def keypad_tray(svg):
    w, h = svg.w, svg.h
    svg.rect(4, 4, w - 8, h - 8, LILAC, r=24, size=200, highlight=False)


@drawing("keypad_key")
def keypad_key(svg, state):
    w, h = svg.w, svg.h
    if state == "up":
        svg.path(rrect(3, 3, w - 6, h - 6, 14), LILAC_DARK, INK, 3)
        svg.path(rrect(6, 5, w - 12, h - 15, 11), WHITE)
    else:
        svg.path(rrect(3, 6, w - 6, h - 9, 14), LILAC_DARK, INK, 3)
        svg.path(rrect(6, 9, w - 12, h - 15, 11), LILAC)


@drawing("edit_box")
def edit_box(svg):
    w, h = svg.w, svg.h
    svg.path(rrect(3, 3, w - 6, h - 6, 14), WHITE, INK, 3)
    svg.path(rrect(8, 8, w - 16, 8, 4), METAL_LIGHT)


@drawing("privacy_header")
def privacy_header(svg):
    w, h = svg.w, svg.h
    d = "M4 %s V28 Q4 4 28 4 H%s Q%s 4 %s 28 V%sZ" % (h - 2, w - 28, w - 4, w - 4, h - 2)
    svg.path(d, PLUM, INK, 6)
    svg.path("M24 20 H%s" % (w - 24), "none", WHITE, 5, 0.3)
    # The panel puts the app icon over the band's left 160 px; the title fills the rest.
    svg.label((160 + w) / 2, h / 2 + 16, "Privacy &amp; Ads", 44, WHITE, stroke=INK, sw=6)


@drawing("accept_button")
def accept_button(svg):
    svg.blob(rrect(4, 4, 212, 72, 36), UI_GO, size=72)
    svg.path("M28 40 L40 52 L62 28", "none", INK, 12)
    svg.path("M28 40 L40 52 L62 28", "none", WHITE, 7)
    svg.label(136, 52, "ACCEPT", 32, WHITE, stroke=INK, sw=4)
