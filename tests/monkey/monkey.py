#!/usr/bin/env python3
"""The monkey run: the shipped game played at random, headless on virtual time, on a new game and
on a grown save, each for M minutes of play (30 by default).

    monkey.py --game BIN [--seed N] [--minutes M] [--work DIR] [--only new|grown]

A run fails on a crash, a sanitizer report, an error line, a negative cash or diamond balance, an
input block left standing (the game's own monkey step checks these every frame), or a save that
does not load afterwards: a second start on the same data must load it without a complaint and
find the diamonds the monkey saved. The logs of every start stay in DIR.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

CLOCK_START = "2026-12-27 10:00:00"
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")
COMPLAINTS = ("[error]", "does not read as a saved game", "was damaged")
REPORT = re.compile(r"^monkey: .*; (saved|not saved)[^=]* cash=(-?\d+) diamonds=(-?\d+)$", re.M)


def start(game, data_dir, flow, seed, log, timeout):
    """One headless start of the game on data_dir playing flow; answers (exit code, output)."""
    flow_path = data_dir + "-" + flow["title"] + ".json"
    with open(flow_path, "w", encoding="utf-8") as handle:
        json.dump(flow, handle)
    command = [game, "--headless", "--flow", flow_path, "--data-dir", data_dir, "--seed", str(seed),
               "--clock-start", CLOCK_START]
    try:
        run = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
        code, output = run.returncode, run.stdout + run.stderr
    except subprocess.TimeoutExpired as expired:
        code = "timeout"
        output = (expired.stdout or b"").decode(errors="replace") + (expired.stderr or b"").decode(errors="replace")
    with open(log, "w", encoding="utf-8") as handle:
        handle.write(" ".join(command) + "\n" + output)
    return code, output


def faults(code, output):
    """What went wrong in one start, as lines; none when it ended well."""
    found = []
    if code != 0:
        found.append(f"exit {code}")
    for line in output.splitlines():
        if any(mark in line for mark in SANITIZER_MARKS) or any(mark in line for mark in COMPLAINTS) \
                or (line.startswith("flow ") and " failed" in line):
            found.append(line)
    return found


def play(args, name, work):
    data_dir = os.path.join(work, name)
    shutil.rmtree(data_dir, ignore_errors=True)
    os.makedirs(data_dir)
    budget = args.seconds * 20 + 600
    if name == "grown":
        code, output = start(args.game, data_dir, {"title": "grow", "skipTutorial": True,
                                                   "steps": [{"do": "growCinema"}]},
                             args.seed, os.path.join(work, "grown-grow.log"), 600)
        if faults(code, output):
            return [f"growing the cinema: {line}" for line in faults(code, output)]
    monkey = {"title": "monkey", "steps": [{"do": "monkey", "seed": args.seed, "seconds": args.seconds}]}
    code, output = start(args.game, data_dir, monkey, args.seed, os.path.join(work, name + "-monkey.log"), budget)
    found = faults(code, output)
    report = REPORT.search(output)
    if report:
        print("\n".join(f"{name}: {line}" for line in output.splitlines() if line.startswith("monkey: ")))
    elif not found:
        found.append("the monkey did not report")
    if found:
        return found
    saved, cash, diamonds = report.group(1), int(report.group(2)), int(report.group(3))
    steps = [{"expect": "record", "field": "Diamond", "equals": diamonds}] if saved == "saved" else []
    code, output = start(args.game, data_dir, {"title": "reload", "steps": steps + [{"do": "wait", "seconds": 2}]},
                         args.seed, os.path.join(work, name + "-reload.log"), 600)
    return [f"the save does not load afterwards: {line}" for line in faults(code, output)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=30.0)
    parser.add_argument("--work")
    parser.add_argument("--only", choices=["new", "grown"])
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    args.seconds = args.minutes * 60.0

    work = os.path.abspath(args.work) if args.work else tempfile.mkdtemp(prefix="lumora-monkey-")
    os.makedirs(work, exist_ok=True)
    failed = False
    for name in ["new", "grown"]:
        if args.only and name != args.only:
            continue
        found = play(args, name, work)
        for line in found:
            print(f"{name} (seed {args.seed}): {line}", file=sys.stderr)
        failed = failed or bool(found)
        print(f"{name}: {'failed' if found else 'passed'}; logs in {work}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
