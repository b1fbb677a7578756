#!/usr/bin/env python3
"""Runs one scripted page flow of the shipped game and checks how it ended.

    run_flow.py --game BIN --flow F.json [--window WxH --out DIR] [--expect-failure-step N]

Each run gets a fresh data directory and a fixed clock and seed. Headless (the default) the flow's
screenshots are skipped; with --window the game runs in its window (SDL's offscreen driver under
ctest) with DIR as its working directory, and every screenshot the flow names must be there as a
PNG afterwards. With --expect-failure-step the run must end with 1 and name that step.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

CLOCK_START = "2026-12-27 10:00:00"
SEED = "7"
PNG_MAGIC = b"\x89PNG\r\n\x1a\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--flow", required=True)
    parser.add_argument("--window")
    parser.add_argument("--out", default=".")
    parser.add_argument("--expect-failure-step", type=int)
    args = parser.parse_args()

    flow_path = os.path.abspath(args.flow)
    with open(flow_path, encoding="utf-8") as handle:
        flow = json.load(handle)
    shots = [step["name"] + ".png" for step in flow["steps"] if step.get("do") == "screenshot"]

    os.makedirs(args.out, exist_ok=True)
    out = os.path.abspath(args.out)
    for shot in shots:
        if os.path.exists(os.path.join(out, shot)):
            os.remove(os.path.join(out, shot))

    with tempfile.TemporaryDirectory(prefix="lumora-flow-") as data_dir:
        command = [os.path.abspath(args.game), "--flow", flow_path, "--data-dir", data_dir,
                   "--clock-start", CLOCK_START, "--seed", SEED]
        command += ["--window", args.window] if args.window else ["--headless"]
        try:
            run = subprocess.run(command, cwd=out, capture_output=True, text=True, timeout=280)
        except subprocess.TimeoutExpired:
            print(f"{args.flow}: the run did not end", file=sys.stderr)
            return 1

    flow_lines = [line for line in (run.stdout + run.stderr).splitlines() if line.startswith("flow ")]
    print("\n".join(flow_lines))
    if args.expect_failure_step is not None:
        wanted = f"step {args.expect_failure_step} failed"
        if run.returncode != 1 or wanted not in run.stderr:
            print(f"expected exit 1 naming '{wanted}', got {run.returncode}:\n{run.stderr[-3000:]}", file=sys.stderr)
            return 1
        return 0
    if run.returncode != 0:
        print(f"exit {run.returncode}:\n{run.stderr[-4000:]}", file=sys.stderr)
        return 1
    if args.window:
        for shot in shots:
            path = os.path.join(out, shot)
            if not os.path.exists(path):
                print(f"no screenshot {path}", file=sys.stderr)
                return 1
            with open(path, "rb") as handle:
                if handle.read(8) != PNG_MAGIC:
                    print(f"{path} is not a PNG", file=sys.stderr)
                    return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
