#!/usr/bin/env python3
"""Regenerates every picture of Resources/Images from catalogue.txt: templates
each SVG with the drawing named on its line, rasterises it with rsvg-convert at
the file size and stores a recompressed PNG. Deterministic: same sources, same
bytes."""

import os
import re
import struct
import subprocess
import sys
from multiprocessing import Pool

import pngpack
import drawings

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "Resources", "Images")
SVG_DIR = os.path.join(ROOT, "build", "art", "svg")
WORKERS = 6


def read_catalogue(path=os.path.join(HERE, "catalogue.txt")):
    """Entries (path, width, height, drawing, args, viewbox) in file order."""
    entries = []
    for raw in open(path, encoding="utf-8"):
        line = raw.split("#", 1)[0].strip() if raw.lstrip().startswith("#") else raw.strip()
        if not line:
            continue
        m = re.search(r"\s+for n=(\d+)\.\.(\d+)$", line)
        numbers = [None]
        if m:
            numbers = range(int(m.group(1)), int(m.group(2)) + 1)
            line = line[:m.start()]
        for n in numbers:
            text = line if n is None else line.replace("{n}", str(n))
            words = text.split()
            rel, w, h, name = words[0], int(words[1]), int(words[2]), words[3]
            args, vb = [], (float(w), float(h))
            for word in words[4:]:
                if word.startswith("vb="):
                    vb = tuple(float(v) for v in word[3:].split(","))
                else:
                    args.append(word)
            entries.append((rel, w, h, name, args, vb))
    return entries


def svg_text(entry):
    rel, w, h, name, args, vb = entry
    return drawings.draw(name, vb[0], vb[1], args)


def render(entry):
    rel, w, h, name, args, vb = entry
    svg_path = os.path.join(SVG_DIR, os.path.splitext(rel)[0] + ".svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as out:
        out.write(svg_text(entry))
    raw = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), svg_path],
                         check=True, stdout=subprocess.PIPE).stdout
    packed = pngpack.repack(raw)
    size = struct.unpack(">II", packed[16:24])
    assert size == (w, h), "%s came out %dx%d: check the catalogue line" % (rel, size[0], size[1])
    png_path = os.path.join(OUT_DIR, rel)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with open(png_path, "wb") as out:
        out.write(packed)
    return rel


def main(argv):
    entries = read_catalogue()
    wanted = [e for e in entries if not argv or any(a in e[0] for a in argv)]
    with Pool(WORKERS) as pool:
        for rel in pool.imap_unordered(render, wanted):
            print(rel)
    if not argv:
        known = {e[0] for e in entries}
        for base, _, files in os.walk(OUT_DIR):
            for name in files:
                rel = os.path.relpath(os.path.join(base, name), OUT_DIR)
                if name.endswith(".png") and rel not in known:
                    print("stale picture removed:", rel)
                    os.remove(os.path.join(base, name))


if __name__ == "__main__":
    main(sys.argv[1:])
