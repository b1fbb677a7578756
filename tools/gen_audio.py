#!/usr/bin/env python3
"""Synthesises every clip and music track that the game names into data/Audio/: those of
data/GooglePlay/AudioConfig.json and the "Audio/..." paths that the scenes in data/Scenes/ name.

    python3 tools/gen_audio.py            write the clips (16-bit mono PCM WAV, 22,050 Hz)
    python3 tools/gen_audio.py --check    fail when a named clip is missing or differs from what
                                          the generator writes

The output depends on nothing but this file, so every run writes the same bytes. A clip that the
configuration names but no recipe below describes stops the generator with its name.
"""

import argparse
import json
import math
import os
import struct
import sys

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# Equal-tempered pitch of a note name such as "C4" or "F#5".
NOTE_STEPS = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0,
              "A#": 1, "B": 2}


def pitch(note):
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2.0 ** ((NOTE_STEPS[name] + 12 * (octave - 4)) / 12.0)


def wave(kind, phase):
    cycle = phase % 1.0
    if kind == "sine":
        return math.sin(2.0 * math.pi * cycle)
    if kind == "square":
        return 1.0 if cycle < 0.5 else -1.0
    if kind == "triangle":
        return 4.0 * abs(cycle - 0.5) - 1.0
    if kind == "saw":
        return 2.0 * cycle - 1.0
    raise ValueError(kind)


class Noise:
    """A fixed linear congruential source, so noise bursts are the same on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def envelope(t, length, attack, release):
    if t < attack:
        return t / attack if attack > 0 else 1.0
    if t > length - release:
        return max(0.0, (length - t) / release) if release > 0 else 1.0
    return 1.0


def tone(buffer, start, length, freq_from, freq_to=None, kind="sine", gain=0.5, attack=0.005, release=0.05,
         vibrato=0.0):
    """Adds a tone gliding from freq_from to freq_to (exponentially) into the buffer."""
    freq_to = freq_to or freq_from
    first = int(start * RATE)
    count = int(length * RATE)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        progress = t / length
        freq = freq_from * (freq_to / freq_from) ** progress
        if vibrato:
            freq *= 1.0 + vibrato * math.sin(2.0 * math.pi * 6.0 * t)
        phase += freq / RATE
        index = first + i
        if index < len(buffer):
            buffer[index] += gain * envelope(t, length, attack, release) * wave(kind, phase)


def noise(buffer, start, length, gain=0.3, seed=1, attack=0.002, release=0.05, smooth=0.0):
    source = Noise(seed)
    first = int(start * RATE)
    count = int(length * RATE)
    held = 0.0
    for i in range(count):
        t = i / RATE
        held = smooth * held + (1.0 - smooth) * source.next()
        index = first + i
        if index < len(buffer):
            buffer[index] += gain * envelope(t, length, attack, release) * held


def arpeggio(buffer, start, notes, step, kind="triangle", gain=0.35, hold=None):
    for n, note in enumerate(notes):
        tone(buffer, start + n * step, hold or step * 1.6, pitch(note), kind=kind, gain=gain, release=0.08)


def blank(seconds):
    return [0.0] * int(seconds * RATE)


# ---- the sound effects: each recipe fills a buffer of its own length ----

def click_ui():
    b = blank(0.08)
    tone(b, 0, 0.06, 1800, 1200, kind="sine", gain=0.5, release=0.04)
    return b


def close_ui():
    b = blank(0.12)
    tone(b, 0, 0.1, 900, 500, kind="triangle", gain=0.5, release=0.06)
    return b


def ui_back():
    b = blank(0.3)
    tone(b, 0, 0.12, pitch("E5"), kind="triangle", gain=0.4)
    tone(b, 0.12, 0.16, pitch("A5"), kind="triangle", gain=0.4)
    return b


def click_building():
    b = blank(0.15)
    tone(b, 0, 0.12, 420, 300, kind="square", gain=0.2, release=0.08)
    noise(b, 0, 0.03, gain=0.15, seed=7)
    return b


def progress_speed_up():
    b = blank(0.45)
    tone(b, 0, 0.42, 300, 1500, kind="saw", gain=0.18, release=0.1)
    return b


def star_pop():
    b = blank(0.25)
    tone(b, 0, 0.08, 1200, 2400, kind="sine", gain=0.4)
    tone(b, 0.06, 0.18, pitch("E6"), kind="sine", gain=0.3, release=0.14)
    return b


def building_complete():
    b = blank(1.1)
    arpeggio(b, 0, ["C5", "E5", "G5", "C6"], 0.12, kind="square", gain=0.15)
    tone(b, 0.48, 0.6, pitch("C6"), kind="triangle", gain=0.35, release=0.4)
    return b


def bus_whistle():
    b = blank(0.9)
    tone(b, 0, 0.4, 880, 990, kind="square", gain=0.18, attack=0.02, release=0.05, vibrato=0.01)
    tone(b, 0.45, 0.4, 740, 780, kind="square", gain=0.18, attack=0.02, release=0.1, vibrato=0.01)
    return b


def earn_money():
    b = blank(0.5)
    for n in range(5):
        tone(b, n * 0.07, 0.12, 2000 + 300 * n, kind="sine", gain=0.25, release=0.08)
    return b


def get_money():
    b = blank(0.3)
    tone(b, 0, 0.08, pitch("B5"), kind="square", gain=0.15)
    tone(b, 0.07, 0.2, pitch("E6"), kind="square", gain=0.15, release=0.15)
    return b


def get_gem():
    b = blank(0.4)
    arpeggio(b, 0, ["E6", "G#6", "B6"], 0.06, kind="sine", gain=0.3)
    return b


def get_key():
    b = blank(0.35)
    tone(b, 0, 0.05, 2600, kind="triangle", gain=0.3)
    tone(b, 0.08, 0.25, 3100, kind="triangle", gain=0.25, release=0.2)
    return b


def get_star():
    b = blank(0.45)
    arpeggio(b, 0, ["G5", "D6", "G6"], 0.08, kind="sine", gain=0.3)
    return b


def get_pack():
    b = blank(0.5)
    noise(b, 0, 0.2, gain=0.15, seed=11, smooth=0.6)
    tone(b, 0.15, 0.3, pitch("A5"), kind="triangle", gain=0.3)
    return b


def box_drop():
    b = blank(0.5)
    tone(b, 0, 0.35, 180, 60, kind="sine", gain=0.6, release=0.2)
    noise(b, 0, 0.12, gain=0.25, seed=3, smooth=0.8)
    return b


def box_open():
    b = blank(0.7)
    noise(b, 0, 0.3, gain=0.2, seed=5, smooth=0.3, release=0.2)
    tone(b, 0.1, 0.5, 400, 1600, kind="triangle", gain=0.3, release=0.2)
    return b


def open_chest():
    b = blank(0.8)
    tone(b, 0, 0.2, 220, 160, kind="saw", gain=0.15)
    arpeggio(b, 0.2, ["C5", "G5", "C6"], 0.1, kind="triangle", gain=0.3)
    return b


def vantle(notes, kind, tail):
    def recipe():
        b = blank(0.12 * len(notes) + tail + 0.1)
        arpeggio(b, 0, notes, 0.12, kind=kind, gain=0.28)
        tone(b, 0.12 * len(notes), tail, pitch(notes[-1]), kind="sine", gain=0.3, release=tail * 0.8)
        return b
    return recipe


def movie_start():
    b = blank(1.4)
    for n, note in enumerate(["G4", "C5", "E5", "G5"]):
        tone(b, n * 0.18, 1.4 - n * 0.18, pitch(note), kind="saw", gain=0.08, attack=0.05, release=0.5)
    return b


def task_complete():
    b = blank(0.8)
    arpeggio(b, 0, ["C5", "E5", "G5"], 0.1, kind="square", gain=0.14)
    tone(b, 0.3, 0.45, pitch("E6"), kind="sine", gain=0.3, release=0.3)
    return b


def upgrade_item():
    b = blank(0.6)
    tone(b, 0, 0.5, 400, 1200, kind="square", gain=0.12, release=0.15)
    tone(b, 0.35, 0.2, pitch("C6"), kind="sine", gain=0.3)
    return b


def upgrade_movie():
    b = blank(0.7)
    arpeggio(b, 0, ["D5", "F#5", "A5", "D6"], 0.09, kind="triangle", gain=0.3)
    return b


def vantle_line_unlock():
    b = blank(1.0)
    arpeggio(b, 0, ["C5", "E5", "G5", "B5", "D6"], 0.1, kind="sine", gain=0.28)
    noise(b, 0.5, 0.4, gain=0.06, seed=13, smooth=0.2, release=0.3)
    return b


# ---- the tutorial's guide: the typing tick and his voice, a few syllable-like blips per face;
# each syllable is (start pitch, end pitch, length), a vowel with a short breath before it

GUIDE_TYPING = "GuideTyping"


def guide_typing():
    b = blank(0.035)
    noise(b, 0, 0.012, gain=0.08, seed=7, release=0.008, smooth=0.5)
    tone(b, 0, 0.03, 2600, 2000, kind="sine", gain=0.3, attack=0.002, release=0.02)
    return b


def guide_voice(syllables, seed):
    def recipe():
        gap = 0.03
        b = blank(sum(length + gap for _f0, _f1, length in syllables) + 0.08)
        at = 0.0
        for n, (f0, f1, length) in enumerate(syllables):
            noise(b, at, 0.015, gain=0.05, seed=seed + n, release=0.01, smooth=0.6)
            tone(b, at + 0.01, length, f0, f1, kind="triangle", gain=0.32, attack=0.015, release=0.04, vibrato=0.012)
            tone(b, at + 0.01, length, f0 * 2.5, f1 * 2.5, kind="sine", gain=0.1, attack=0.015, release=0.04)
            at += length + gap
        return b
    return recipe


# Face → its lines: level and friendly, rising, high and bouncy, falling, a startled climb.
GUIDE_VOICES = {
    "GuideVoice_Idle_1": [(300, 320, 0.1), (330, 300, 0.09), (290, 280, 0.12)],
    "GuideVoice_Idle_2": [(310, 340, 0.09), (300, 300, 0.1), (320, 290, 0.11), (280, 270, 0.1)],
    "GuideVoice_Idle_3": [(290, 310, 0.11), (320, 330, 0.09)],
    "GuideVoice_Good_1": [(300, 330, 0.09), (340, 380, 0.1), (390, 420, 0.12)],
    "GuideVoice_Good_2": [(320, 350, 0.1), (360, 400, 0.13)],
    "GuideVoice_Happy_1": [(380, 450, 0.08), (460, 400, 0.08), (420, 500, 0.09), (520, 560, 0.12)],
    "GuideVoice_Happy_2": [(400, 480, 0.09), (470, 520, 0.08), (540, 600, 0.13)],
    "GuideVoice_Lose_1": [(320, 300, 0.12), (290, 250, 0.13), (240, 190, 0.18)],
    "GuideVoice_Dismay_1": [(280, 420, 0.1), (440, 520, 0.16)],
}
GUIDE_RECIPES = {name: guide_voice(syllables, 11 + 7 * n) for n, (name, syllables) in enumerate(GUIDE_VOICES.items())}
GUIDE_RECIPES[GUIDE_TYPING] = guide_typing
# The tutorial canvas names the tick and the steps' voices; every voice ships, so the script may
# name any of them.
GUIDE_TEMPLATE = os.path.join("Templates", "UI", "Tutorial", "NoviceRoot.json")


def guide_clips(root):
    names = list(GUIDE_VOICES)
    path = os.path.join(root, GUIDE_TEMPLATE)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            names += [p[len("Audio/"):] for p in audio_paths(json.load(f)) if p.startswith("Audio/")]
    return names


# ---- the music: loops of whole bars, each note enveloped so the end meets the start ----

def music(chords, melody, beat, bass_kind="triangle", lead_kind="square"):
    def recipe():
        bar = 4 * beat
        b = blank(bar * len(chords))
        for n, chord in enumerate(chords):
            start = n * bar
            tone(b, start, bar, pitch(chord[0]) / 2, kind=bass_kind, gain=0.22, attack=0.01, release=0.1)
            for k in range(4):
                arpeggio(b, start + k * beat, chord, beat / len(chord), kind="sine", gain=0.08,
                         hold=beat / len(chord))
        step = len(chords) * bar / len(melody)
        for n, note in enumerate(melody):
            if note:
                tone(b, n * step, step * 0.9, pitch(note), kind=lead_kind, gain=0.07, attack=0.01, release=0.06)
        return b
    return recipe


RECIPES = {
    "UIBack": ui_back,
    "ProgressSpeedUp": progress_speed_up,
    "StarPop": star_pop,
    "BuildingComplete": building_complete,
    "BusWhistle": bus_whistle,
    "ClickUI": click_ui,
    "ClickBuilding": click_building,
    "CloseUI": close_ui,
    "EarnMoney": earn_money,
    "GetMoney": get_money,
    "GetGem": get_gem,
    "GetKey": get_key,
    "GetStar": get_star,
    "GetPack": get_pack,
    "BoxDrop": box_drop,
    "BoxOpen": box_open,
    "OpenChest": open_chest,
    "VantleNormal": vantle(["C5", "E5"], "triangle", 0.2),
    "VantleRare": vantle(["C5", "E5", "G5"], "triangle", 0.3),
    "VantleEpic": vantle(["C5", "E5", "G5", "B5"], "square", 0.4),
    "VantleLegend": vantle(["C5", "E5", "G5", "C6", "E6"], "square", 0.6),
    "MovieStart": movie_start,
    "TaskComplete": task_complete,
    "UpgradeItem": upgrade_item,
    "UpgradeMovie": upgrade_movie,
    "VantleLineUnlock": vantle_line_unlock,
    "GameBGM_1": music([["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
                       ["E5", "G5", "C6", None, "C6", "A5", "E5", None, "F5", "A5", "C6", "A5", "G5", "B5", "D6", None],
                       0.5),
    "GameBGM_2": music([["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"]],
                       ["A5", None, "F#5", "A5", "B5", None, "F#5", "D5", "G5", "B5", "D6", None, "E5", "A5", "C#6",
                        None],
                       0.45, lead_kind="triangle"),
    "GameBGM_3": music([["F3", "A3", "C4"], ["C4", "E4", "G4"], ["D4", "F4", "A4"], ["A#3", "D4", "F4"]],
                       ["C6", "A5", "F5", None, "G5", "E5", "C5", None, "A5", "F5", "D5", "F5", "A#5", "F5", "D5",
                        None],
                       0.55),
    "BGMLoading": music([["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["G3", "B3", "D4"]],
                        ["E5", None, "A5", None, "C6", None, "A5", None, "G5", None, "E5", None, "D5", None, "G5", None],
                        0.6, lead_kind="sine"),
    **GUIDE_RECIPES,
    "GuideBGM": music([["G3", "B3", "D4"], ["E3", "G3", "B3"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"]],
                      ["D5", "G5", "B5", "G5", "B4", "E5", "G5", "E5", "C5", "E5", "G5", "E5", "D5", "F#5", "A5",
                       "F#5"],
                      0.5, lead_kind="sine"),
}


def wav_bytes(samples):
    peak = max(1.0, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", int(round(s / peak * 32000))) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    return header + fmt + b"data" + struct.pack("<I", len(frames)) + frames


def audio_paths(value):
    """Every text under Audio/ anywhere in a JSON document."""
    if isinstance(value, str):
        return [value] if value.startswith("Audio/") else []
    if isinstance(value, list):
        return [path for item in value for path in audio_paths(item)]
    if isinstance(value, dict):
        return [path for item in value.values() for path in audio_paths(item)]
    return []


def named_clips(root):
    with open(os.path.join(root, "GooglePlay", "AudioConfig.json"), encoding="utf-8") as f:
        config = json.load(f)
    paths = []
    for value in config.values():
        paths.extend(value if isinstance(value, list) else [value])
    scenes = os.path.join(root, "Scenes")
    for name in sorted(os.listdir(scenes)) if os.path.isdir(scenes) else []:
        if name.endswith(".json"):
            with open(os.path.join(scenes, name), encoding="utf-8") as f:
                paths.extend(path for path in audio_paths(json.load(f)) if path not in paths)
    names = []
    for path in paths:
        if not path.startswith("Audio/"):
            raise SystemExit(f"gen_audio: clip path '{path}' is not under Audio/")
        names.append(path[len("Audio/"):])
    return names + [name for name in dict.fromkeys(guide_clips(root)) if name not in names]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=ROOT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.data)
    names = named_clips(root)
    missing = [name for name in names if name not in RECIPES]
    if missing:
        print("gen_audio: no recipe for " + ", ".join(missing))
        return 1
    folder = os.path.join(root, "Audio")
    os.makedirs(folder, exist_ok=True)
    faults = 0
    for name in names:
        data = wav_bytes(RECIPES[name]())
        path = os.path.join(folder, name + ".wav")
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                print(f"gen_audio: {path} is missing or differs from the generator's output")
                faults += 1
        else:
            with open(path, "wb") as f:
                f.write(data)
    print(f"gen_audio: {len(names)} clip(s), {faults} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
