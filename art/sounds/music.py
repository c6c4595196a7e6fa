#!/usr/bin/env python3
"""Renders the music loops of scores.json with sox: every note is a sox synth, each voice is
its notes laid end to end, the voices are mixed, given a little room, and the room's tail is
folded back onto the start so the loop joins without a seam. Standard library only."""
import json
import math
import os
import re
import subprocess
import sys

SAMPLE_RATE = 22050
FORMAT = ["-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", "-e", "signed-integer"]
ATTACK_SECONDS = 0.003      # every note starts from silence: no clicks at note onsets
REVERB_TAIL_SECONDS = 2.0   # room tail rendered past the loop end, then folded to its start
PEAK_CEILING_DB = -1.0      # the loudness target never pushes a track past this peak
SOFT_HIT_DB = -6.0          # "o" hits of unpitched voices, against "x" at 0 dB
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def sox(*args):
    """sox without dither and with a fixed seed, so a build gives the same bytes every time."""
    subprocess.run(["sox", "-D", "-R", "-V1", *map(str, args)], check=True)


def note_hz(name):
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not match:
        raise ValueError(f"bad note name {name!r}: use a letter, an optional # or b, an octave")
    letter, accidental, octave = match.groups()
    semitone = NOTE_INDEX[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    midi = 12 * (int(octave) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


def parse_bar(text, beats_per_bar):
    """A bar as (token, beats) pairs; a token without ":beats" lasts one beat."""
    events = []
    for token in text.split():
        name, _, beats = token.partition(":")
        events.append((name, float(beats) if beats else 1.0))
    total = sum(beats for _, beats in events)
    if abs(total - beats_per_bar) > 1e-9:
        raise ValueError(f"bar {text!r} has {total} beats, not {beats_per_bar}")
    return events


class NoteRenderer:
    """Renders each distinct (instrument, token, length) once into the scratch folder."""

    def __init__(self, instruments, work):
        self.instruments = instruments
        self.work = work
        self.cache = {}

    def render(self, instrument_name, token, seconds):
        key = (instrument_name, token, round(seconds, 6))
        if key not in self.cache:
            path = os.path.join(self.work, f"note{len(self.cache)}.wav")
            if token == "R":
                sox("-n", *FORMAT, path, "trim", 0, f"{seconds:.6f}")
            else:
                self._render_note(self.instruments[instrument_name], token, seconds, path)
            self.cache[key] = path
        return self.cache[key]

    def _render_note(self, instrument, token, seconds, path):
        hit_gain = {"x": 0.0, "o": SOFT_HIT_DB}.get(token)
        base_hz = None if hit_gain is not None else note_hz(token)
        partial_paths = []
        for index, partial in enumerate(instrument["partials"]):
            partial_path = f"{path[:-4]}_p{index}.wav"
            sound = min(seconds, partial.get("decay", seconds))
            if "sweepHz" in partial:
                frequency = "{}:{}".format(*partial["sweepHz"])
            elif base_hz is not None:
                frequency = f"{base_hz * partial['ratio']:.4f}"
            else:
                frequency = ""
            synth = ["synth", f"{sound:.6f}", partial["wave"]] + ([frequency] if frequency else [])
            attack = partial.get("attack", ATTACK_SECONDS)
            if "release" in partial:
                envelope = ["fade", "q", attack, f"{sound:.6f}", partial["release"]]
            else:
                envelope = ["fade", "q", attack, f"{sound:.6f}", f"{sound - attack:.6f}"]
            gain = partial["gainDb"] + (hit_gain or 0.0)
            sox("-n", *FORMAT, partial_path, *synth, *instrument["effects"], *envelope,
                "gain", gain, "pad", 0, f"{seconds - sound:.6f}")
            partial_paths.append(partial_path)
        if len(partial_paths) == 1:
            os.replace(partial_paths[0], path)
        else:
            mix = [arg for p in partial_paths for arg in ("-v", 1, p)]
            sox("-m", *mix, *FORMAT, path)


def level_db(path, label):
    result = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True,
                            check=True)
    for line in result.stderr.splitlines():
        if line.startswith(label):
            return float(line.split()[-1])
    raise RuntimeError(f"sox stats printed no {label!r} line for {path}")


def render_track(name, track, renderer, out_dir, work):
    beat = 60.0 / track["bpm"]
    loop_seconds = track["bars"] * track["beatsPerBar"] * beat
    voice_paths = []
    for index, voice in enumerate(track["voices"]):
        bars = voice["bars"]
        notes = []
        for bar in range(track["bars"]):
            for token, beats in parse_bar(bars[bar % len(bars)], track["beatsPerBar"]):
                notes.append(renderer.render(voice["instrument"], token, beats * beat))
        voice_path = os.path.join(work, f"{name}_voice{index}.wav")
        sox(*notes, *FORMAT, voice_path, "gain", voice["gainDb"])
        voice_paths.append(voice_path)

    mixed = os.path.join(work, f"{name}_mix.wav")
    sox("-m", *[arg for p in voice_paths for arg in ("-v", 1, p)], *FORMAT, mixed,
        "pad", 0, REVERB_TAIL_SECONDS, "reverb", track["reverb"])
    # Fold what rings past the loop end back onto its start: played in a loop, the sound
    # then continues exactly as it would have, with no fade and no jump at the seam.
    body = os.path.join(work, f"{name}_body.wav")
    tail = os.path.join(work, f"{name}_tail.wav")
    sox(mixed, body, "trim", 0, f"{loop_seconds:.6f}")
    sox(mixed, tail, "trim", f"{loop_seconds:.6f}")
    folded = os.path.join(work, f"{name}_folded.wav")
    sox("-m", "-v", 1, body, "-v", 1, tail, *FORMAT, folded)

    gain = track["rmsDb"] - level_db(folded, "RMS lev dB")
    gain = min(gain, PEAK_CEILING_DB - level_db(folded, "Pk lev dB"))
    sox(folded, *FORMAT, os.path.join(out_dir, f"{name}.wav"), "gain", f"{gain:.3f}")


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: music.py SCORES.json OUT_DIR WORK_DIR")
    scores_path, out_dir, work = sys.argv[1:]
    with open(scores_path, encoding="utf-8") as f:
        scores = json.load(f)
    renderer = NoteRenderer(scores["instruments"], work)
    for name, track in scores["tracks"].items():
        render_track(name, track, renderer, out_dir, work)


if __name__ == "__main__":
    main()
