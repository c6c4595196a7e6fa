"""Registry of the drawings named in catalogue.txt. Each drawing module
registers its functions with @drawing; a function gets a fresh Svg of the
authoring size and the catalogue arguments and paints into it."""

from svgkit import Svg, outline_width

REGISTRY = {}


def drawing(name):
    def register(fn):
        REGISTRY[name] = fn
        return fn
    return register


def draw(name, w, h, args):
    import draw_shared, draw_menu, draw_kitchen, draw_catalogue, draw_cake  # noqa: F401
    import draw_juice, draw_noodle, draw_promo, draw_album  # noqa: F401
    assert name in REGISTRY, "add a @drawing(%r) function for this catalogue line" % name
    svg = Svg(w, h, outline_width(max(w, h)))
    REGISTRY[name](svg, *args)
    return svg.text()
