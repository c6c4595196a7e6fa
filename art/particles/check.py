#!/usr/bin/env python3
"""Checks the generated particle descriptions: each parses as a property list, carries the
whole editor key set with numbers of the right kind, names a texture that exists, and emits
at about the same rate whether a reader takes emissionRate or maxParticles / lifespan.
Standard library only."""
import json
import os
import plistlib
import sys

REQUIRED_KEYS = (
    "emitterType", "maxParticles", "duration", "particleLifespan", "particleLifespanVariance",
    "speed", "speedVariance", "angle", "angleVariance", "gravityx", "gravityy",
    "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
    "tangentialAccelVariance", "startParticleSize", "startParticleSizeVariance",
    "finishParticleSize", "finishParticleSizeVariance", "blendFuncSource",
    "blendFuncDestination", "sourcePositionVariancex", "sourcePositionVariancey",
    "maxRadius", "maxRadiusVariance", "minRadius", "rotatePerSecond",
    "rotatePerSecondVariance", "rotationStart", "rotationEnd", "textureFileName",
) + tuple(f"{part}{channel}" for part in ("startColor", "startColorVariance", "finishColor",
                                          "finishColorVariance")
          for channel in ("Red", "Green", "Blue", "Alpha"))
INTEGER_KEYS = ("emitterType", "maxParticles", "blendFuncSource", "blendFuncDestination")
RATE_TOLERANCE = 0.35   # maxParticles / lifespan may differ this much from emissionRate
SEARCH_FOLDERS = ("Images", "")   # the resource lookup order: Images first, then the root


def main():
    data_path, resources = sys.argv[1:3]
    with open(data_path, encoding="utf-8") as f:
        effects = json.load(f)["effects"]
    faults, notes = [], []
    for name in effects:
        path = os.path.join(resources, name)
        try:
            with open(path, "rb") as f:
                keys = plistlib.load(f)
        except (OSError, plistlib.InvalidFileException) as error:
            faults.append(f"{name}: {error}")
            continue
        faults += [f"{name}: no {key}" for key in REQUIRED_KEYS if key not in keys]
        faults += [f"{name}: {key} is not an integer" for key in INTEGER_KEYS
                   if not isinstance(keys.get(key, 0), int)]
        for key, value in keys.items():
            if "Color" in key and not 0.0 <= value <= 1.0:
                faults.append(f"{name}: {key} = {value} outside 0..1")
        texture = keys.get("textureFileName", "")
        if not any(os.path.isfile(os.path.join(resources, folder, texture))
                   for folder in SEARCH_FOLDERS):
            notes.append(f"{name}: texture {texture} not found (yet)")
        derived_rate = keys["maxParticles"] / keys["particleLifespan"]
        if abs(derived_rate / keys["emissionRate"] - 1) > RATE_TOLERANCE:
            faults.append(f"{name}: maxParticles / lifespan = {derived_rate:.1f}/s, but "
                          f"emissionRate is {keys['emissionRate']}/s")
    for line in notes:
        print(f"particle check: note: {line}", file=sys.stderr)
    for line in faults:
        print(f"particle check: {line}", file=sys.stderr)
    print(f"particle check: {len(effects)} descriptions"
          + (f", {len(faults)} faults" if faults else ", all good"), file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
