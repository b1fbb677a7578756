#!/usr/bin/env python3
"""The gallery's pictures hold together: the gallery program photographs a district at its top
level, then the grown cinema at noon and at midnight, and the pictures are read back. The noon
picture is not one flat colour, the midnight one is clearly darker, and the focused district's box
on screen looks different from the ground beside it."""

import argparse
import json
import os
import subprocess
import sys

from smoke import read_png

SHOTS = ["district-Hall-top", "grown-noon", "grown-midnight"]


def luminance(rows, left, top, right, bottom, step=4):
    total, count = 0.0, 0
    for y in range(top, bottom, step):
        row = rows[y]
        for x in range(left, right, step):
            i = x * 4
            total += 0.2126 * row[i] + 0.7152 * row[i + 1] + 0.0722 * row[i + 2]
            count += 1
    return total / max(count, 1)


def mean_colour(rows, rect, step=3):
    left, top, right, bottom = rect
    sums, count = [0.0, 0.0, 0.0], 0
    for y in range(top, bottom, step):
        row = rows[y]
        for x in range(left, right, step):
            for c in range(3):
                sums[c] += row[x * 4 + c]
            count += 1
    return [s / max(count, 1) for s in sums]


def distinct_colours(rows, step=16):
    seen = set()
    for row in rows[::step]:
        for i in range(0, len(row), 4 * step):
            seen.add((row[i] // 16, row[i + 1] // 16, row[i + 2] // 16))
    return len(seen)


def faults_of(folder):
    with open(os.path.join(folder, "shots.json"), encoding="utf-8") as handle:
        listing = {entry["name"]: entry for entry in json.load(handle)}
    missing = [name for name in SHOTS if name not in listing]
    if missing:
        return [f"the gallery wrote no {', '.join(missing)}"]
    pictures = {name: read_png(os.path.join(folder, listing[name]["file"])) for name in SHOTS}
    faults = []
    width, height, noon = pictures["grown-noon"]
    colours = distinct_colours(noon)
    if colours < 12:
        faults.append(f"the noon picture has only {colours} colours")
    day = luminance(noon, 0, 0, width, height)
    night = luminance(pictures["grown-midnight"][2], 0, 0, width, height)
    print(f"mean luminance at noon {day:.1f}, at midnight {night:.1f}")
    if not night < day * 0.75:
        faults.append("the midnight picture is not clearly darker than the noon one")
    width, height, rows = pictures["district-Hall-top"]
    focus = listing["district-Hall-top"].get("focus")
    if not focus or focus[2] - focus[0] < 8 or focus[3] - focus[1] < 8:
        faults.append("the focused district is not on screen")
        return faults
    left, top, right, bottom = focus
    inside = mean_colour(rows, focus)
    box_width, box_height = right - left, bottom - top
    besides = []
    for dx, dy in ((-box_width, 0), (box_width, 0), (0, -box_height), (0, box_height)):
        l, r = max(0, left + dx), min(width, right + dx)
        t, b = max(0, top + dy), min(height, bottom + dy)
        if (r - l) * (b - t) >= box_width * box_height // 3:
            besides.append(mean_colour(rows, (l, t, r, b)))
    difference = max((sum(abs(a - b) for a, b in zip(inside, other)) for other in besides), default=0.0)
    print(f"the focused district differs from the ground beside it by {difference:.1f}")
    if difference < 20.0:
        faults.append("the focused district looks like the ground beside it")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--gallery", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    # A sanitizer build's GL preload (see cmake/LumoraLeakCheck.cmake) is for the game only.
    environment = dict(os.environ)
    if environment.get("LUMORA_GAME_PRELOAD"):
        environment["LD_PRELOAD"] = environment["LUMORA_GAME_PRELOAD"]
    result = subprocess.run([args.gallery, args.out, *SHOTS], capture_output=True, text=True, timeout=280,
                            env=environment)
    if result.returncode != 0:
        sys.stderr.write(result.stderr[-4000:])
        print(f"the gallery ended with {result.returncode}")
        return 1
    faults = faults_of(args.out)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
