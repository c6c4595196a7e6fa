#!/usr/bin/env python3
"""Contact sheets for looking at the pictures: every PNG of a group on a
labelled grid over a checkerboard, rendered into build/art/sheets/."""

import base64
import os
import subprocess
import sys

from generate import OUT_DIR, ROOT, read_catalogue

SHEET_DIR = os.path.join(ROOT, "build", "art", "sheets")
CELL = 200          # cell size; pictures larger than this are shown scaled
LABEL = 28
COLUMNS = 6


def data_uri(path):
    """librsvg only follows file links below the SVG's folder, so embed."""
    return "data:image/png;base64," + base64.b64encode(open(path, "rb").read()).decode()


def sheet(name, entries, cell=CELL, columns=COLUMNS):
    rows = (len(entries) + columns - 1) // columns
    W, H = columns * cell, rows * (cell + LABEL)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d"><defs><pattern id="chk" width="16" height="16" '
           'patternUnits="userSpaceOnUse"><rect width="16" height="16" fill="#ddd"/>'
           '<rect width="8" height="8" fill="#fff"/><rect x="8" y="8" width="8" height="8" '
           'fill="#fff"/></pattern></defs><rect width="100%%" height="100%%" fill="url(#chk)"/>' % (W, H)]
    for i, (rel, w, h) in enumerate(entries):
        x0, y0 = (i % columns) * cell, (i // columns) * (cell + LABEL)
        s = min(1.0, (cell - 8) / max(w, h))
        dw, dh = w * s, h * s
        out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#999"/>'
                   % (x0, y0, cell, cell + LABEL))
        if not os.path.exists(os.path.join(OUT_DIR, rel)):
            continue
        out.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" preserveAspectRatio="none" '
                   'xlink:href="%s"/>' % (x0 + (cell - dw) / 2, y0 + (cell - dh) / 2, dw, dh,
                                            data_uri(os.path.join(OUT_DIR, rel))))
        label = os.path.basename(rel)[:-4] + " %dx%d" % (w, h)
        out.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="12" '
                   'text-anchor="middle" fill="#000">%s</text>' % (x0 + cell // 2, y0 + cell + 18, label))
    out.append("</svg>")
    os.makedirs(SHEET_DIR, exist_ok=True)
    svg_path = os.path.join(SHEET_DIR, name + ".svg")
    open(svg_path, "w").write("".join(out))
    subprocess.run(["rsvg-convert", "-o", os.path.join(SHEET_DIR, name + ".png"), svg_path], check=True)
    print(os.path.join(SHEET_DIR, name + ".png"))


def main(argv):
    entries = read_catalogue()
    groups = {}
    for rel, w, h, *_ in entries:
        key = rel.split("/")[0] if "/" in rel else "root"
        if key == "Grid" and rel.count("/") > 1:
            key = "Grid_" + rel.split("/")[1]
        groups.setdefault(key, []).append((rel, w, h))
    for key, items in sorted(groups.items()):
        if argv and not any(a in key for a in argv):
            continue
        sheet(key, items)


if __name__ == "__main__":
    main(sys.argv[1:])
