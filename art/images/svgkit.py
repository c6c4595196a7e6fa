"""Drawing kit shared by every picture: the palette, colour mixing and shapes
with the house style (ink outline, one flat shadow tone on the lower right,
one white highlight crescent on the upper left)."""

# Palette of the whole game; every picture takes its colours from here.
INK = "#3B2A4A"
WALL_CREAM, WALL_TILE, WALL_MINT = "#FFF4E0", "#FDE7C8", "#D9F2E6"
FLOOR_WOOD, FLOOR_LIGHT, FLOOR_SEAM = "#E0A36A", "#F2C48D", "#C98650"
WOOD_LIGHT, WOOD_MID, WOOD_DARK = "#F0B878", "#D98C4A", "#A9622F"
METAL_LIGHT, METAL_MID, METAL_DARK = "#E4E9F0", "#B8C2CF", "#7D8A9C"
GLASS, WATER, BROTH = "#DFF4FF", "#8FD8FF", "#F3DDB0"
PLUM, STRAWBERRY, TANGERINE, SUNSHINE = "#8E4FB5", "#F0475B", "#FF9A3C", "#FFD23F"
LEAF, SKY, BUBBLEGUM, MINT = "#6CC04A", "#4FB3F6", "#FF8FC0", "#5ED6B4"
BATTER, CHOCOLATE, HONEY, YOLK, JUICE, NOODLE = (
    "#FBE3A6", "#6B3A23", "#F6B221", "#FFC21A", "#E8344E", "#F7D36B")
UI_GO, UI_BACK, UI_CHROME, UI_CLOSE = "#5BC236", "#FF9A3C", "#4FB3F6", "#FF6F91"
WHITE = "#FFFFFF"
LILAC = "#C9A7E8"
CREAM = "#FFF8EC"

# Style constants.
SHADOW_TOWARD_INK = 0.22   # shadow tone = base mixed this far toward ink
HIGHLIGHT_OPACITY = 0.45   # white highlight crescent
SHADOW_SHIFT = 0.14        # crescent depths as fractions of a shape's size
HIGHLIGHT_SHIFT = 0.08
GLASS_INK_OPACITY = 0.7


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a moved the fraction t toward colour b."""
    ca, cb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def shade(c):
    return mix(c, INK, SHADOW_TOWARD_INK)


def light(c, t=0.45):
    return mix(c, WHITE, t)


def outline_width(larger_side):
    """Ink width for an object by its larger on-screen side."""
    if larger_side >= 400:
        return 6
    if larger_side >= 150:
        return 5
    if larger_side >= 90:
        return 4
    return 3


def radius(w, h):
    return max(6, min(24, 0.12 * min(w, h)))


def f(v):
    """Short decimal for SVG attributes."""
    s = "%.2f" % v
    return s.rstrip("0").rstrip(".") if "." in s else s


class Svg:
    """One picture under construction: a viewBox, a list of elements and a
    counter for unique mask and clip ids."""

    def __init__(self, w, h, ow=4):
        self.w, self.h = w, h
        self.ow = ow          # outline width of the main object
        self.parts = []
        self.defs = []
        self._next_id = 0

    def uid(self, stem):
        self._next_id += 1
        return "%s%d" % (stem, self._next_id)

    def add(self, text):
        self.parts.append(text)
        return self

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" '
                'xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%s" height="%s" viewBox="0 0 %s %s">'
                '<defs>%s</defs>%s</svg>\n' % (
                    f(self.w), f(self.h), f(self.w), f(self.h),
                    "".join(self.defs), "".join(self.parts)))

    # ---- low-level elements -------------------------------------------
    def path(self, d, fill="none", stroke=None, sw=None, opacity=None, extra=""):
        a = ['d="%s"' % d, 'fill="%s"' % fill]
        if stroke:
            cap = "" if "stroke-linecap" in extra else ' stroke-linecap="round"'
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round"%s'
                     % (stroke, f(sw if sw is not None else self.ow), cap))
        if opacity is not None:
            a.append('opacity="%s"' % f(opacity))
        if extra:
            a.append(extra)
        return self.add("<path %s/>" % " ".join(a))

    def line(self, pts, stroke=INK, sw=None, opacity=None):
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
        return self.path(d, "none", stroke, sw if sw is not None else max(2, self.ow / 2), opacity)

    def group(self, inner_fn, transform="", opacity=None, clip=None):
        attrs = []
        if transform:
            attrs.append('transform="%s"' % transform)
        if opacity is not None:
            attrs.append('opacity="%s"' % f(opacity))
        if clip:
            attrs.append('clip-path="url(#%s)"' % clip)
        self.add("<g %s>" % " ".join(attrs))
        inner_fn()
        self.add("</g>")

    def begin(self, transform="", opacity=None, clip=None):
        attrs = []
        if transform:
            attrs.append('transform="%s"' % transform)
        if opacity is not None:
            attrs.append('opacity="%s"' % f(opacity))
        if clip:
            attrs.append('clip-path="url(#%s)"' % clip)
        self.add("<g %s>" % " ".join(attrs))

    def end(self):
        self.add("</g>")

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    # ---- styled shapes ------------------------------------------------
    def blob(self, d, fill, size, ow=None, shadow=True, highlight=True,
             ink_opacity=None, fill_opacity=None, hl_dir=(1, 1)):
        """A filled shape with the house shading and an ink outline.
        size is the shape's characteristic size (its smaller side) and sets
        the depth of the shadow and highlight crescents."""
        ow = self.ow if ow is None else ow
        fo = '' if fill_opacity is None else ' fill-opacity="%s"' % f(fill_opacity)
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, fo))
        if shadow:
            s = max(2.0, size * SHADOW_SHIFT)
            mid = self.uid("m")
            self.defs.append(
                '<mask id="%s" maskUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000">'
                '<path d="%s" fill="white"/><path d="%s" fill="black" transform="translate(%s %s)"/></mask>'
                % (mid, d, d, f(-s), f(-s)))
            op = '' if fill_opacity is None else ' fill-opacity="%s"' % f(fill_opacity)
            self.add('<path d="%s" fill="%s"%s mask="url(#%s)"/>' % (d, shade(fill), op, mid))
        if highlight:
            s = max(2.0, size * HIGHLIGHT_SHIFT)
            mid = self.uid("m")
            self.defs.append(
                '<mask id="%s" maskUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000">'
                '<path d="%s" fill="white"/><path d="%s" fill="black" transform="translate(%s %s)"/></mask>'
                % (mid, d, d, f(s * hl_dir[0]), f(s * hl_dir[1])))
            self.add('<path d="%s" fill="white" fill-opacity="%s" mask="url(#%s)"/>'
                     % (d, f(HIGHLIGHT_OPACITY * (1 if fill_opacity is None else fill_opacity)), mid))
        if ow:
            io = '' if ink_opacity is None else ' stroke-opacity="%s"' % f(ink_opacity)
            self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round"%s/>' % (d, INK, f(ow), io))
        return self

    def rect(self, x, y, w, h, fill, r=None, **kw):
        r = radius(w, h) if r is None else r
        kw.setdefault("size", min(w, h))
        return self.blob(rrect(x, y, w, h, r), fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        kw.setdefault("size", 2 * min(rx, ry))
        return self.blob(ellipse_d(cx, cy, rx, ry), fill, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        return self.ellipse(cx, cy, r, r, fill, **kw)

    def flat(self, d, fill, opacity=None):
        """A shape with no outline or shading (details, shadows, patterns)."""
        return self.path(d, fill, opacity=opacity)

    def label(self, x, y, text, size, fill=WHITE, weight=900, anchor="middle",
              stroke=None, sw=0, family="Roboto"):
        st = ''
        if stroke:
            st = (' stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                  'paint-order="stroke"' % (stroke, f(sw)))
        return self.add('<text x="%s" y="%s" font-family="%s" font-weight="%d" '
                        'font-size="%s" text-anchor="%s" fill="%s"%s>%s</text>'
                        % (f(x), f(y), family, weight, f(size), anchor, fill, st, text))


# ---- path builders ----------------------------------------------------
def rrect(x, y, w, h, r):
    r = max(0, min(r, w / 2, h / 2))
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r),
               f(r), f(r), f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r),
               f(y + r), f(r), f(r), f(x + r), f(y)))


def ellipse_d(cx, cy, rx, ry):
    return ("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ"
            % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy)))


def poly(pts, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + ("Z" if closed else "")


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_poly(pts, r):
    """Closed polygon with its corners rounded by quadratic curves."""
    import math
    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        def toward(a, b, d):
            dx, dy = b[0] - a[0], b[1] - a[1]
            L = math.hypot(dx, dy) or 1
            d = min(d, L / 2)
            return (a[0] + dx / L * d, a[1] + dy / L * d)
        a = toward(p1, p0, r)
        b = toward(p1, p2, r)
        out.append((a, p1, b))
    d = "M%s %s" % (f(out[0][0][0]), f(out[0][0][1]))
    for i, (a, c, b) in enumerate(out):
        if i:
            d += " L%s %s" % (f(a[0]), f(a[1]))
        d += " Q%s %s %s %s" % (f(c[0]), f(c[1]), f(b[0]), f(b[1]))
    return d + "Z"


def heart_d(cx, cy, s):
    """Heart about 2.4 s wide centred on (cx, cy), point down."""
    p = [(cx, cy + 0.9 * s),
         (cx - 1.3 * s, cy + 0.1 * s), (cx - 1.1 * s, cy - 0.95 * s), (cx - 0.5 * s, cy - 0.9 * s),
         (cx - 0.15 * s, cy - 0.88 * s), (cx, cy - 0.6 * s), (cx, cy - 0.45 * s),
         (cx, cy - 0.6 * s), (cx + 0.15 * s, cy - 0.88 * s), (cx + 0.5 * s, cy - 0.9 * s),
         (cx + 1.1 * s, cy - 0.95 * s), (cx + 1.3 * s, cy + 0.1 * s), (cx, cy + 0.9 * s)]
    d = "M%s %s" % (f(p[0][0]), f(p[0][1]))
    for k in range(1, 13, 3):
        d += " C" + " ".join("%s %s" % (f(x), f(y)) for x, y in p[k:k + 3])
    return d + "Z"


def curve_d(start, segments, closed=True):
    """Path through cubic segments, each (control1, control2, end)."""
    d = "M%s %s" % (f(start[0]), f(start[1]))
    for c1, c2, p in segments:
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p[0]), f(p[1]))
    return d + ("Z" if closed else "")
