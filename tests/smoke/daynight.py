#!/usr/bin/env python3
"""Day and night on screen: the game plays from a new record to 12:00 and, in a second save, to
22:00 (headless, past the tutorial), then each save is opened in the window and photographed. The
night picture must be clearly darker than the noon one."""

import argparse
import os
import subprocess
import sys
import tempfile

from smoke import game_environment, read_png


def mean_luminance(path):
    _width, _height, rows = read_png(path)
    total, count = 0.0, 0
    for row in rows[::8]:
        for i in range(0, len(row), 32):
            r, g, b = row[i], row[i + 1], row[i + 2]
            total += 0.2126 * r + 0.7152 * g + 0.0722 * b
            count += 1
    return total / count


def run(command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=240, env=game_environment())
    if result.returncode != 0:
        sys.stderr.write(result.stderr[-4000:])
        raise RuntimeError(f"{' '.join(command)} ended with {result.returncode}")
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", required=True, help="folder for the two screenshots")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    common = ["--skip-tutorial", "--skip-splash"]

    brightness = {}
    with tempfile.TemporaryDirectory(prefix="lumora-daynight-") as work:
        # A new record starts at 08:33; the clock stands on the hour once the last one has passed.
        for name, hours in (("noon", 4), ("night", 14)):
            save = os.path.join(work, name)
            run([args.game, "--headless", *common, "--hours", str(hours), "--data-dir", save])
            shot = os.path.join(args.out, f"daynight-{name}.png")
            if os.path.exists(shot):
                os.remove(shot)
            run([args.game, *common, "--data-dir", save, "--frames", "30", "--window", "720x1280",
                 "--screenshot", shot])
            brightness[name] = mean_luminance(shot)

    print(f"mean luminance at 12:00 {brightness['noon']:.1f}, at 22:00 {brightness['night']:.1f}")
    if not brightness["night"] < brightness["noon"] * 0.75:
        print("the night picture is not clearly darker than the noon one")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
