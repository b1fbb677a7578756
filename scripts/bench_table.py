#!/usr/bin/env python3
"""Prints the benchmark table of scripts/bench from Google Benchmark's JSON output, then times the
start-up into the game's first frames, plays one headless game day to measure its time and the
peak resident memory of the process, and a seven-day run of a growing cinema to see that a day
costs no more as the cinema grows."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

# (benchmark name pattern, the figure read, target, unit, what it is). A row without a target is
# shown for comparison: the plain work beside the full cost. A figure of "real_time" is the median
# wall time of one iteration; any other figure is a counter the benchmark reports.
ROWS = [
    (r"BM_LoadShippedTables$", "real_time", 50.0, "ms", "21 shipped tables loaded and checked"),
    (r"BM_ParseShippedTablesOnly$", "real_time", None, "ms", "  only parsing the same bytes"),
    (r"BM_SaveSerialiseEncryptWrite$", "real_time", 2.0, "ms", "late-game save written"),
    (r"BM_SaveSerialiseEncryptOnly$", "real_time", None, "ms", "  without the write"),
    (r"BM_OnlyAesAndBase64Encrypt$", "real_time", None, "ms", "  only AES + Base64"),
    (r"BM_LoadReadDecryptParse$", "real_time", 2.0, "ms", "late-game save read"),
    (r"BM_OnlyBase64AndAesDecrypt$", "real_time", None, "ms", "  only Base64 + AES"),
    (r"FullCinema", "real_time", 1.0, "ms", "one frame of a full cinema"),
    (r"CustomersOnGrownCinema/300(/|$)", "real_time", 1.0, "ms", "grown cinema, 300 customers"),
    (r"CustomersOnGrownCinema/300(/|$)", "per_customer", None, "us", "  per customer"),
    (r"CustomersOnGrownCinema/2000(/|$)", "real_time", 0.3, "ms", "grown cinema, 2,000 customers"),
    (r"CustomersOnGrownCinema/2000(/|$)", "per_customer", None, "us", "  per customer"),
    (r"CustomersOnGrownCinema/10000(/|$)", "real_time", 1.0, "ms", "grown cinema, 10,000 customers"),
    (r"CustomersOnGrownCinema/10000(/|$)", "per_customer", None, "us", "  per customer"),
    (r"CustomersOnGrownCinema/10000(/|$)", "visiting", None, "", "  of them visiting (holding a place)"),
    (r"BM_PathQueryPercentiles", "p99_us", 30.0, "us", "path query, 99th percentile"),
    (r"BM_PathQuery$", "real_time", None, "us", "  path query, mean"),
    (r"BM_RenderGrownCinema", "real_time", 1000.0 / 60.0, "ms", "grown cinema drawn at 720 x 1280 (60 a second)"),
    (r"BM_RenderGrownCinema", "submit_ms", None, "ms", "  its draws handed to GL"),
    (r"BM_RenderGrownCinema", "read_back_ms", None, "ms", "  a screenshot's read-back, not in the frame"),
    (r"BM_RenderGrownCinema", "gl_calls", None, "", "  its world's draw calls"),
    (r"BM_RenderGrownCinema", "triangles", None, "", "  its triangles"),
]
# Rows whose benchmark must exist: a missing one is reported, not skipped quietly. (The start-up
# to the first game frame is timed below on the game itself.)
REQUIRED = {r"BM_LoadShippedTables$", r"BM_SaveSerialiseEncryptWrite$", r"BM_LoadReadDecryptParse$",
            r"FullCinema", r"CustomersOnGrownCinema/300(/|$)", r"CustomersOnGrownCinema/2000(/|$)",
            r"CustomersOnGrownCinema/10000(/|$)", r"BM_PathQueryPercentiles"}

UNIT_SCALE = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}  # to milliseconds
GAME_DAY_SECONDS = 0.5
WEEK_SECONDS = 5.0
# The last day of the week may cost at most this much more than the first.
DAY_GROWTH = 1.5
PEAK_RSS_MB = 200.0
LEDGER_LINE = re.compile(r"^\d\d:\d\d cash=")
# A game hour is 30 s of play at 60 frames a second; the cap ends a run that never counts hours.
DAY_FRAMES = 24 * 30 * 60 + 600
# The headless fast-forward: seconds of play per frame. The game's own default is 1/60.
FAST_FORWARD_STEP = "0.1"
# Rounds of the game's timed runs, of which the median run of each is reported: a single run on a
# shared machine can be a third off either way.
GAME_RUNS = 5


def save_folder(work):
    """Where the timed runs keep their data: in memory where the machine has it, so the figure
    is the game's and not the disk's (the save's own write, flushes included, has its benchmark)."""
    return "/dev/shm" if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK) else work


def medians(results_path):
    with open(results_path) as f:
        report = json.load(f)
    found, failed = {}, {}
    for entry in report.get("benchmarks", []):
        if entry.get("error_occurred"):
            failed[entry["run_name"]] = entry.get("error_message", "failed")
        elif entry.get("aggregate_name") == "median":
            found[entry["run_name"]] = entry
    return found, failed


def figure(entry, field, unit):
    if field in ("real_time", "per_customer"):
        millis = entry["real_time"] * UNIT_SCALE[entry.get("time_unit", "ns")]
        if field == "per_customer":
            # The benchmark's argument is its crowd: "BM_x/2000", maybe followed by its settings.
            millis /= float(re.search(r"/(\d+)(/|$)", entry["run_name"]).group(1))
        return millis / UNIT_SCALE[unit]
    return entry.get(field)


def format_row(name, value, target, unit):
    shown = "-" if value is None else f"{value:.3g} {unit}".rstrip()
    goal = "-" if target is None else f"< {target:g} {unit}".rstrip()
    ratio = "-" if value is None or target is None else f"{value / target:.2f}"
    return f"{name:<44} {shown:>14} {goal:>12} {ratio:>7}"


def game_day(game, work, step):
    """Plays 24 game hours headless with the built-in player at `step` seconds a frame; answers
    (seconds, peak MB, problem)."""
    with tempfile.TemporaryDirectory(dir=save_folder(work)) as data_dir:
        command = [game, "--headless", "--skip-splash", "--auto-build", "--hours", "24", "--seed", "1",
                   "--step", step, "--frames", str(DAY_FRAMES), "--data-dir", data_dir]
        ledger_path = os.path.join(data_dir, "ledger.txt")
        start = time.monotonic()
        with open(ledger_path, "w") as ledger:
            game_process = subprocess.Popen(command, stdout=ledger, stderr=subprocess.DEVNULL)
            # This one process's usage: the children's total of RUSAGE_CHILDREN would also count
            # what the shell that became this script ran before (the benchmarks).
            _, status, usage = os.wait4(game_process.pid, 0)
        seconds = time.monotonic() - start
        with open(ledger_path) as ledger:
            hours = sum(1 for line in ledger if LEDGER_LINE.match(line))
    peak_mb = usage.ru_maxrss / 1024.0
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        return seconds, peak_mb, f"the run ended with exit code {code}"
    if hours < 24:
        return seconds, peak_mb, f"the run printed {hours} of 24 ledger lines"
    return seconds, peak_mb, None


def week(game, work):
    """Plays seven game days headless with the built-in player, the cinema growing as it goes;
    answers (seconds, seconds of each day, problem)."""
    hours = 7 * 24
    with tempfile.TemporaryDirectory(dir=save_folder(work)) as data_dir:
        command = [game, "--headless", "--skip-splash", "--auto-build", "--hours", str(hours), "--seed", "1",
                   "--step", FAST_FORWARD_STEP, "--frames", str(7 * DAY_FRAMES), "--data-dir", data_dir]
        start = time.monotonic()
        day_ends = []
        printed = 0
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as run:
            for line in run.stdout:
                if LEDGER_LINE.match(line):
                    printed += 1
                    if printed % 24 == 0:
                        day_ends.append(time.monotonic() - start)
            code = run.wait()
        seconds = time.monotonic() - start
    days = [end - begin for begin, end in zip([0.0] + day_ends, day_ends)]
    if code != 0:
        return seconds, days, f"the run ended with exit code {code}"
    if printed < hours:
        return seconds, days, f"the run printed {printed} of {hours} ledger lines"
    return seconds, days, None


def start_up(game, work):
    """Seconds from process start through the splash skipped into the game scene's first frames
    (30 frames, half a second of play, so the game manager's start has run); answers (seconds,
    problem)."""
    with tempfile.TemporaryDirectory(dir=save_folder(work)) as data_dir:
        command = [game, "--headless", "--skip-splash", "--skip-tutorial", "--frames", "30", "--data-dir", data_dir]
        start = time.monotonic()
        result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seconds = time.monotonic() - start
    if result.returncode != 0:
        return seconds, f"the run ended with exit code {result.returncode}"
    return seconds, None


def play_round(game, work):
    """One round of the game's timed runs: its start-up, the day at the fast-forward step and at
    1/60 s, and the week."""
    return {"start": start_up(game, work), "day": game_day(game, work, FAST_FORWARD_STEP),
            "every_frame": game_day(game, work, str(1.0 / 60.0)), "week": week(game, work)}


def median_of(runs):
    """The median of (seconds, problem) runs, or the first problem."""
    for _, problem in runs:
        if problem is not None:
            return None, problem
    times = sorted(seconds for seconds, _ in runs)
    return times[len(times) // 2], None


def median_play(rounds, kind):
    """Of the rounds' runs of `kind`, the one whose time less its round's start-up is the median:
    answers (that time, the run's whole time, its other figure, problem); a run with a problem is
    answered at once."""
    played = []
    for r in rounds:
        whole, other, problem = r[kind]
        if problem is not None or r["start"][1] is not None:
            return None, whole, other, problem or r["start"][1]
        played.append((whole - r["start"][0], whole, other))
    played.sort(key=lambda run: run[0])
    return (*played[len(played) // 2], None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--results", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    found, failed = medians(args.results)
    missed, missing = [], []
    print(f"{'benchmark (median)':<44} {'measured':>14} {'target':>12} {'ratio':>7}")
    shown = set()
    for pattern, field, target, unit, label in ROWS:
        names = [name for name in found if re.search(pattern, name)]
        if not names:
            errors = [f"{name}: {message}" for name, message in failed.items() if re.search(pattern, name)]
            if errors or pattern in REQUIRED:
                missing.append(label.strip())
                why = errors[0] if errors else "no such benchmark yet"
                print(format_row(label, None, target, unit) + f"  ({why})")
            continue
        for name in names:
            shown.add(name)
            value = figure(found[name], field, unit)
            print(format_row(label if len(names) == 1 else f"{label} [{name}]", value, target, unit))
            if target is not None and value is not None and value >= target:
                missed.append(name)
    for name in sorted(set(found) - shown):
        print(format_row(name, figure(found[name], "real_time", "ms"), None, "ms"))

    # The game's runs go in rounds, each a start-up, the day both ways and the week, so that a
    # while of a busy machine slows one round rather than every run of one figure; each run's
    # start-up is that of its own round.
    rounds = [play_round(args.game, args.work) for _ in range(GAME_RUNS)]
    first, problem = median_of([r["start"] for r in rounds])
    print(format_row("start-up to the game's first frames", first, None, "s") + (f"  ({problem})" if problem else ""))
    if problem:
        missing.append(f"start-up: {problem}")

    seconds, whole, peak_mb, problem = median_play(rounds, "day")
    print(format_row(f"headless game day ({FAST_FORWARD_STEP} s steps, auto-build)", seconds, GAME_DAY_SECONDS, "s")
          + (f"  ({problem})" if problem else ""))
    print(format_row("  the whole run, start-up included", whole, None, "s"))
    print(format_row("  peak resident memory of that run", peak_mb, PEAK_RSS_MB, "MB"))
    every_frame, _, _, _ = median_play(rounds, "every_frame")
    print(format_row("  the same day at 1/60 s steps", every_frame, None, "s"))
    if problem:
        missing.append(f"headless game day: {problem}")
    else:
        if seconds >= GAME_DAY_SECONDS:
            missed.append("headless game day")
        if peak_mb >= PEAK_RSS_MB:
            missed.append("peak resident memory")

    seconds, _, days, problem = median_play(rounds, "week")
    print(format_row(f"headless 7 days of a growing cinema ({FAST_FORWARD_STEP} s steps)", seconds, WEEK_SECONDS, "s")
          + (f"  ({problem})" if problem else ""))
    growth = days[-1] / days[1] if days and len(days) >= 7 and days[1] > 0 else None
    # The first day carries the start-up, so the second is the one to compare with.
    print(format_row("  last day over second day", growth, DAY_GROWTH, ""))
    if days:
        print("  days (s): " + " ".join(f"{day:.2f}" for day in days))
    if problem:
        missing.append(f"7-day run: {problem}")
    else:
        if seconds >= WEEK_SECONDS:
            missed.append("7-day run")
        if growth is None or growth >= DAY_GROWTH:
            missed.append("cost per day as the cinema grows")

    if missing:
        print("not measured: " + "; ".join(missing))
    if missed:
        print("targets missed: " + ", ".join(missed))
    if missing or missed:
        return 1
    print("every target met")
    return 0


if __name__ == "__main__":
    sys.exit(main())
