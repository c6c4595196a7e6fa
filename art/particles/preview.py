#!/usr/bin/env python3
"""Draws a contact sheet of every particle description: each emitter is simulated the way
particle engines run these files (gravity or radial mode, linear colour and size over life)
and one moment of it is drawn as SVG, rendered to PNG with rsvg-convert. A looking aid for
whoever tunes particles.json; nothing in the game uses it. Standard library only."""
import json
import math
import os
import plistlib
import random
import subprocess
import sys

CELL = 320                   # px per sheet cell
STEP_SECONDS = 1 / 60
SNAPSHOT_SECONDS = {"blue_particle": 0.45, "stars_upward": 4.5, "stars": 3.0}
DEFAULT_SNAPSHOT_SECONDS = 1.5
BACKGROUND = {"stars": "#000000"}
DEFAULT_BACKGROUND = "#FFF4E0"
SHAPES = {  # texture file name -> SVG path in a 32-unit box centred on 0,0
    "dot.png": None,
    "drop.png": "M0 -14.5 C2.5 -9 9.5 -2.5 9.5 4.5 A9.5 9.5 0 0 1 -9.5 4.5 "
                "C-9.5 -2.5 -2.5 -9 0 -14.5 Z",
    "sparkle.png": "M0 -13.5 L3.9 -4.4 L13.6 -3.6 L6.3 2.9 L8.5 12.6 L0 7.5 L-8.5 12.6 "
                   "L-6.3 2.9 L-13.6 -3.6 L-3.9 -4.4 Z",
    "star.png": "M0 -14 Q2 -2 14 0 Q2 2 0 14 Q-2 2 -14 0 Q-2 -2 0 -14 Z",
}


def spread(rng, value, variance):
    return value + variance * rng.uniform(-1, 1)


def simulate(keys, seconds, seed=1):
    rng = random.Random(seed)
    rate = keys.get("emissionRate") or keys["maxParticles"] / keys["particleLifespan"]
    duration = keys["duration"]
    particles, owed, time = [], 0.0, 0.0
    while time < seconds:
        if duration < 0 or time < duration:
            owed += rate * STEP_SECONDS
        while owed >= 1 and len(particles) < keys["maxParticles"]:
            owed -= 1
            particles.append(spawn(keys, rng))
        owed = min(owed, 1.0)
        for p in particles:
            advance(keys, p, STEP_SECONDS)
        particles = [p for p in particles if p["age"] < p["life"]]
        time += STEP_SECONDS
    return particles


def color(keys, rng, prefix):
    return [min(1.0, max(0.0, spread(rng, keys[f"{prefix}{c}"], keys[f"{prefix}Variance{c}"])))
            for c in ("Red", "Green", "Blue", "Alpha")]


def spawn(keys, rng):
    direction = math.radians(spread(rng, keys["angle"], keys["angleVariance"]))
    speed = spread(rng, keys["speed"], keys["speedVariance"])
    p = {
        "x": spread(rng, 0, keys["sourcePositionVariancex"]),
        "y": spread(rng, 0, keys["sourcePositionVariancey"]),
        "vx": math.cos(direction) * speed, "vy": math.sin(direction) * speed,
        "age": 0.0, "life": max(0.05, spread(rng, keys["particleLifespan"],
                                            keys["particleLifespanVariance"])),
        "size0": max(0.0, spread(rng, keys["startParticleSize"],
                                 keys["startParticleSizeVariance"])),
        "size1": max(0.0, spread(rng, keys["finishParticleSize"],
                                 keys["finishParticleSizeVariance"])),
        "rot0": spread(rng, keys["rotationStart"], keys["rotationStartVariance"]),
        "rot1": spread(rng, keys["rotationEnd"], keys["rotationEndVariance"]),
        "c0": color(keys, rng, "startColor"), "c1": color(keys, rng, "finishColor"),
        "angle": direction,
        "radius": spread(rng, keys["maxRadius"], keys["maxRadiusVariance"]),
        "spin": math.radians(spread(rng, keys["rotatePerSecond"],
                                    keys["rotatePerSecondVariance"])),
    }
    p["ox"], p["oy"] = p["x"], p["y"]
    p["radiusStep"] = (keys["minRadius"] - p["radius"]) / p["life"]
    return p


def advance(keys, p, dt):
    p["age"] += dt
    if keys["emitterType"] == 1:
        p["angle"] += p["spin"] * dt
        p["radius"] += p["radiusStep"] * dt
        p["x"] = p["ox"] - math.cos(p["angle"]) * p["radius"]
        p["y"] = p["oy"] - math.sin(p["angle"]) * p["radius"]
        return
    p["vx"] += keys["gravityx"] * dt
    p["vy"] += keys["gravityy"] * dt
    p["x"] += p["vx"] * dt
    p["y"] += p["vy"] * dt


def particle_svg(p, texture, scale, ox, oy):
    t = min(1.0, p["age"] / p["life"])
    size = (p["size0"] + (p["size1"] - p["size0"]) * t) * scale
    r, g, b, a = [c0 + (c1 - c0) * t for c0, c1 in zip(p["c0"], p["c1"])]
    fill = f"rgb({round(r * 255)},{round(g * 255)},{round(b * 255)})"
    x, y = ox + p["x"] * scale, oy - p["y"] * scale
    shape = SHAPES.get(texture)
    if shape is None:
        return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{size / 2:.2f}" fill="{fill}" '
                f'fill-opacity="{a:.2f}"/>')
    rotation = p["rot0"] + (p["rot1"] - p["rot0"]) * t
    return (f'<path d="{shape}" fill="{fill}" fill-opacity="{a:.2f}" transform="translate('
            f'{x:.1f} {y:.1f}) rotate({rotation:.1f}) scale({size / 32:.3f})"/>')


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: preview.py PARTICLES.json RESOURCES_DIR OUT.png")
    data_path, resources, out_png = sys.argv[1:]
    with open(data_path, encoding="utf-8") as f:
        names = list(json.load(f)["effects"])
    columns = 5
    rows = math.ceil(len(names) / columns)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{CELL * columns}" '
             f'height="{(CELL + 24) * rows}"><rect width="100%" height="100%" fill="#888"/>']
    for index, name in enumerate(names):
        with open(os.path.join(resources, name), "rb") as f:
            keys = plistlib.load(f)
        short = os.path.splitext(os.path.basename(name))[0]
        seconds = SNAPSHOT_SECONDS.get(short, DEFAULT_SNAPSHOT_SECONDS)
        particles = simulate(keys, seconds)
        left, top = (index % columns) * CELL, (index // columns) * (CELL + 24)
        xs = [p["x"] for p in particles] or [0]
        ys = [p["y"] for p in particles] or [0]
        extent = max(max(xs) - min(xs), max(ys) - min(ys), 1) + 40
        scale = min(1.0, (CELL - 20) / extent)
        ox = left + CELL / 2 - (max(xs) + min(xs)) / 2 * scale
        oy = top + CELL / 2 + (max(ys) + min(ys)) / 2 * scale
        parts.append(f'<rect x="{left + 2}" y="{top + 2}" width="{CELL - 4}" height="{CELL - 4}"'
                     f' fill="{BACKGROUND.get(short, DEFAULT_BACKGROUND)}"/>')
        texture = os.path.basename(keys["textureFileName"])
        parts += [particle_svg(p, texture, scale, ox, oy) for p in particles]
        parts.append(f'<circle cx="{ox:.1f}" cy="{oy:.1f}" r="3" fill="none" stroke="#F0F"/>')
        parts.append(f'<text x="{left + 6}" y="{top + CELL + 16}" font-family="sans-serif" '
                     f'font-size="14" fill="#000">{short} at {seconds} s, scale {scale:.2f}, '
                     f'{len(particles)} alive</text>')
    parts.append("</svg>")
    subprocess.run(["rsvg-convert", "-o", out_png], input="\n".join(parts).encode(), check=True)


if __name__ == "__main__":
    main()
