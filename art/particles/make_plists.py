#!/usr/bin/env python3
"""Writes the particle descriptions of particles.json as XML property lists with the key set
that common particle editors write, so any reader of such files can load them. Standard
library only; keys are sorted, so the output is the same on every run."""
import json
import os
import plistlib
import sys

BLEND_FUNCS = {                 # (source, destination) as GL enums
    "alpha": (770, 771),        # SRC_ALPHA, ONE_MINUS_SRC_ALPHA: liquids, crumbs, stars
    "additive": (770, 1),       # SRC_ALPHA, ONE: glowing twinkles on a dark banner
}
EMITTER_TYPES = {"gravity": 0, "radial": 1}
COLOR_CHANNELS = ("Red", "Green", "Blue")


def color(hex_text, alpha):
    """#RRGGBB plus alpha as the four 0..1 channels."""
    if len(hex_text) != 7 or not hex_text.startswith("#"):
        raise ValueError(f"colour {hex_text!r}: write #RRGGBB")
    rgb = [int(hex_text[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return [round(c, 4) for c in rgb] + [float(alpha)]


def color_keys(prefix, hex_and_alpha):
    values = color(*hex_and_alpha)
    keys = {f"{prefix}{name}": value for name, value in zip(COLOR_CHANNELS, values)}
    keys[f"{prefix}Alpha"] = values[3]
    return keys


def description(name, effect):
    """The full key set of one emitter; keys the effect does not set are zero."""
    no_variance = ["#000000", 0.0]
    life, life_variance = effect["lifespan"]
    angle, angle_variance = effect["angle"]
    speed, speed_variance = effect["speed"]
    start_size, start_size_variance, finish_size, finish_size_variance = effect["size"]
    rotation = effect.get("rotation", [0, 0, 0, 0])
    radius = effect.get("radius", {"max": [0, 0], "min": [0, 0], "rotatePerSecond": [0, 0]})
    source, destination = BLEND_FUNCS[effect["blend"]]
    keys = {
        "configName": os.path.splitext(os.path.basename(name))[0],
        "emitterType": EMITTER_TYPES[effect.get("emitterType", "gravity")],
        "duration": float(effect["duration"]),
        "maxParticles": int(effect["maxParticles"]),
        "emissionRate": float(effect["emissionRate"]),
        "particleLifespan": float(life), "particleLifespanVariance": float(life_variance),
        "angle": float(angle), "angleVariance": float(angle_variance),
        "speed": float(speed), "speedVariance": float(speed_variance),
        "gravityx": 0.0, "gravityy": float(effect["gravity"]),
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
        "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "sourcePositionVariancex": float(effect["sourceVariance"][0]),
        "sourcePositionVariancey": float(effect["sourceVariance"][1]),
        "startParticleSize": float(start_size),
        "startParticleSizeVariance": float(start_size_variance),
        "finishParticleSize": float(finish_size),
        "finishParticleSizeVariance": float(finish_size_variance),
        "rotationStart": float(rotation[0]), "rotationStartVariance": float(rotation[1]),
        "rotationEnd": float(rotation[2]), "rotationEndVariance": float(rotation[3]),
        "maxRadius": float(radius["max"][0]), "maxRadiusVariance": float(radius["max"][1]),
        "minRadius": float(radius["min"][0]), "minRadiusVariance": float(radius["min"][1]),
        "rotatePerSecond": float(radius["rotatePerSecond"][0]),
        "rotatePerSecondVariance": float(radius["rotatePerSecond"][1]),
        "blendFuncSource": source, "blendFuncDestination": destination,
        "textureFileName": effect["texture"],
    }
    keys.update(color_keys("startColor", effect["startColor"]))
    keys.update(color_keys("startColorVariance", effect.get("startColorVariance", no_variance)))
    keys.update(color_keys("finishColor", effect["finishColor"]))
    keys.update(color_keys("finishColorVariance", effect.get("finishColorVariance", no_variance)))
    return keys


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_plists.py PARTICLES.json RESOURCES_DIR")
    data_path, resources = sys.argv[1:]
    with open(data_path, encoding="utf-8") as f:
        effects = json.load(f)["effects"]
    for name, effect in effects.items():
        path = os.path.join(resources, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            plistlib.dump(description(name, effect), out, fmt=plistlib.FMT_XML, sort_keys=True)


if __name__ == "__main__":
    main()
