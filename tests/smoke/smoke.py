#!/usr/bin/env python3
"""Starts the game windowed, lets it render past the splash into the game scene with its pages, and
checks the screenshot: a PNG of the window's size that is not one flat colour."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def game_environment():
    """A sanitizer build's GL preload (see cmake/LumoraLeakCheck.cmake) is for the game only."""
    environment = dict(os.environ)
    if environment.get("LUMORA_GAME_PRELOAD"):
        environment["LD_PRELOAD"] = environment["LUMORA_GAME_PRELOAD"]
    return environment


def read_png(path):
    """Width, height and RGBA rows of an 8-bit RGBA PNG."""
    with open(path, "rb") as handle:
        data = handle.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    offset, idat, header = 8, b"", None
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        offset += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour != 6:
        raise ValueError(f"expected 8-bit RGBA, found depth {depth} colour type {colour}")
    raw = zlib.decompress(idat)
    stride, rows, previous = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--screenshot", required=True)
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--size", default="720x1280")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))

    with tempfile.TemporaryDirectory(prefix="lumora-smoke-") as work:
        resources = os.path.join(work, "data")
        shutil.copytree(args.data, resources)
        if os.path.exists(args.screenshot):
            os.remove(args.screenshot)
        command = [args.game, "--resources", resources, "--data-dir", os.path.join(work, "save"),
                   "--frames", str(args.frames), "--window", args.size, "--screenshot", args.screenshot]
        result = subprocess.run(command, capture_output=True, text=True, timeout=240, env=game_environment())
        sys.stderr.write(result.stderr[-4000:])
        if result.returncode != 0:
            print(f"the game ended with {result.returncode}")
            return 1
        if "windowed" not in result.stderr:
            print("the game did not open its window")
            return 1

    if not os.path.exists(args.screenshot):
        print(f"no screenshot at {args.screenshot}")
        return 1
    got_width, got_height, rows = read_png(args.screenshot)
    if (got_width, got_height) != (width, height):
        print(f"screenshot is {got_width}x{got_height}, expected {width}x{height}")
        return 1
    colours = {row[i:i + 3] for row in rows[::16] for i in range(0, len(row), 64)}
    if len(colours) < 4:
        print(f"screenshot shows only {len(colours)} colour(s)")
        return 1
    print(f"screenshot {width}x{height} with {len(colours)} sampled colours: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
