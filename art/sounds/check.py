#!/usr/bin/env python3
"""Checks the generated sounds: the exact set of files, the one WAV format, lengths, levels
and that the music loops are whole bars. Exits non-zero naming every fault. Standard
library only."""
import json
import math
import os
import struct
import sys
import wave

SAMPLE_RATE = 22050
OPENER_MAX_SECONDS = 0.95    # the next prompt follows a dish opener 1.0 s later
PROMPT_SECONDS = (0.4, 3.0)
CHEER_SECONDS = (0.6, 1.0)
VOICE_RMS_DB = (-20.5, -18.5)   # matched loudness; a few peaky sentences stop short of it
VOICE_PEAK_MAX_DB = -1.4
EFFECT_PEAK_DB = (-7.0, -5.4)            # short effects
SUSTAINED_EFFECT_SECONDS = 1.0
SUSTAINED_EFFECT_RMS_DB = (-21.5, -20.5)  # unless the peak ceiling stopped the gain
MUSIC_RMS_DB = (-22.5, -21.5)
LENGTH_TOLERANCE_SECONDS = 0.01
SOUND_BUDGET_BYTES = 8 * 1024 * 1024
OPENERS = {"Sounds/cake/lets_make_cake.wav", "Sounds/juice/lets_make_juice.wav",
           "Sounds/noodles/lets_make_noodles.wav"}
EFFECT_SECONDS = {
    "btn_click": 0.07, "all_item_click": 0.1, "next_click": 0.15, "back_click": 0.15,
    "camera_shutter": 0.4, "celebration": 3.0, "cake_grinder": 6.0,
    "grinder_straberry": 6.0, "water_pouring": 3.0, "gas_fire": 2.0, "oven_start": 2.5,
    "salt": 3.0, "spoon_mixture": 2.0, "swap": 0.35, "touch": 0.09, "soft_no": 0.3,
}


def read_table(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f
                if line.strip() and not line.startswith("#")]


def samples_of(path, faults):
    with wave.open(path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, SAMPLE_RATE):
            faults.append(f"{path}: {w.getnchannels()} ch, {8 * w.getsampwidth()} bit, "
                          f"{w.getframerate()} Hz; want mono 16-bit {SAMPLE_RATE} Hz")
        frames = w.readframes(w.getnframes())
    return struct.unpack(f"<{len(frames) // 2}h", frames)


def db(value):
    return 20 * math.log10(max(value, 1e-9) / 32768)


def within(label, value, bounds, faults):
    if not bounds[0] <= value <= bounds[1]:
        faults.append(f"{label}: {value:.3f} outside {bounds[0]}..{bounds[1]}")


def main():
    art_dir, resources = sys.argv[1:3]
    faults = []
    expected = {}  # path under Resources/ -> kind
    for path, *_ in read_table(os.path.join(art_dir, "prompts.tsv")):
        expected[path] = "opener" if path in OPENERS else "prompt"
    for path, *_ in read_table(os.path.join(art_dir, "cheers.tsv")):
        expected[path] = "cheer"
    for name in EFFECT_SECONDS:
        expected[f"Sounds/{name}.wav"] = "effect"
    with open(os.path.join(art_dir, "scores.json"), encoding="utf-8") as f:
        tracks = json.load(f)["tracks"]
    for name in tracks:
        expected[f"Sounds/{name}.wav"] = "music"

    present = set()
    for folder, _, files in os.walk(os.path.join(resources, "Sounds")):
        for file in files:
            present.add(os.path.relpath(os.path.join(folder, file), resources))
    for path in sorted(present - expected.keys()):
        faults.append(f"{path}: made by no recipe")
    for path in sorted(expected.keys() - present):
        faults.append(f"{path}: missing")

    total_bytes = 0
    for path in sorted(expected.keys() & present):
        full = os.path.join(resources, path)
        total_bytes += os.path.getsize(full)
        samples = samples_of(full, faults)
        seconds = len(samples) / SAMPLE_RATE
        peak_db = db(max(abs(s) for s in samples))
        kind = expected[path]
        name = os.path.basename(path)[:-4]
        rms_db = db(math.sqrt(sum(s * s for s in samples) / len(samples)))
        if kind in ("prompt", "opener", "cheer"):
            within(f"{path} RMS dB", rms_db, VOICE_RMS_DB, faults)
            within(f"{path} peak dB", peak_db, (-40.0, VOICE_PEAK_MAX_DB), faults)
            bounds = {"prompt": PROMPT_SECONDS, "cheer": CHEER_SECONDS,
                      "opener": (PROMPT_SECONDS[0], OPENER_MAX_SECONDS)}[kind]
            within(f"{path} seconds", seconds, bounds, faults)
        elif kind == "effect":
            want = EFFECT_SECONDS[name]
            if want < SUSTAINED_EFFECT_SECONDS:
                within(f"{path} peak dB", peak_db, EFFECT_PEAK_DB, faults)
            elif peak_db < EFFECT_PEAK_DB[0]:
                within(f"{path} RMS dB", rms_db, SUSTAINED_EFFECT_RMS_DB, faults)
            else:
                within(f"{path} peak dB", peak_db, (EFFECT_PEAK_DB[0], EFFECT_PEAK_DB[1]), faults)
            within(f"{path} seconds", seconds,
                   (want - LENGTH_TOLERANCE_SECONDS, want + LENGTH_TOLERANCE_SECONDS), faults)
        else:
            track = tracks[name]
            want = track["bars"] * track["beatsPerBar"] * 60.0 / track["bpm"]
            if len(samples) != round(want * SAMPLE_RATE):
                faults.append(f"{path}: {len(samples)} samples, not {want} s of whole bars")
            within(f"{path} RMS dB", rms_db, MUSIC_RMS_DB, faults)
            # Played in a loop, the jump from the last sample to the first must be no
            # bigger than the steps inside the track.
            steepest = max(abs(b - a) for a, b in zip(samples, samples[1:]))
            if abs(samples[0] - samples[-1]) > steepest:
                faults.append(f"{path}: the loop seam jumps {abs(samples[0] - samples[-1])}")

    if total_bytes > SOUND_BUDGET_BYTES:
        faults.append(f"sounds take {total_bytes} bytes, over {SOUND_BUDGET_BYTES}")
    for fault in faults:
        print(f"sound check: {fault}", file=sys.stderr)
    print(f"sound check: {len(expected)} files, {total_bytes / 1e6:.2f} MB"
          + (f", {len(faults)} faults" if faults else ", all good"), file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
