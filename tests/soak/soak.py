#!/usr/bin/env python3
"""Soak runs of the headless game with the built-in player.

Each seed plays --days game days. Every ledger line (one per game hour) is checked as it arrives,
and the run stops at the first broken invariant. With --kills K the process is killed with SIGKILL
at random moments K times and restarted on its save; each restart starts the virtual clock past the
killed run's last moment, must load the save it left, and must not lose more game time or cash than
the save throttle allows.
"""

import argparse
import math
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from datetime import datetime, timedelta

LEDGER = re.compile(r"^(\d\d):(\d\d) (.*)$")
FIELDS = ("cash", "diamonds", "tips", "tickets", "sales", "served", "operating", "rating")
INT64_MAX = 2**63 - 1
INT32_MAX = 2**31 - 1
# Upper bounds of counters the ledger may carry; a counter the ledger does not carry is not checked.
BOUNDS = {"diamonds": INT32_MAX, "operating": 18, "customers": 300, "pooled": 2000, "stuck_seconds": 120}
# Log lines that mean a restart did not load the save it was killed on.
SAVE_NOT_LOADED = ("does not read as a saved game", "was damaged", "a new game starts",
                   "the last save did not finish", "no usable save key")
CLOCK_FORMAT = "%Y-%m-%d %H:%M:%S"


class Broken(Exception):
    pass


def parse_ledger(line):
    """(hour, minute, values) of a ledger line, or None for any other line."""
    match = LEDGER.match(line)
    if not match:
        return None
    values = {}
    for item in match.group(3).split():
        key, _, text = item.partition("=")
        values[key] = text
    return int(match.group(1)), int(match.group(2)), values


def check_values(values):
    """The first broken invariant of one ledger line, or None."""
    for key in FIELDS:
        if key not in values:
            return f"{key}= is missing"
    numbers = {}
    for key, text in values.items():
        try:
            number = float(text)
        except ValueError:
            return f"{key}={text} is not a number"
        if math.isnan(number) or math.isinf(number):
            return f"{key}={text} is not a finite number"
        if number < 0:
            return f"{key}={text} is negative"
        numbers[key] = number
    if numbers["cash"] > INT64_MAX:
        return f"cash={values['cash']} is beyond its bound"
    for key, bound in BOUNDS.items():
        if key in numbers and numbers[key] > bound:
            return f"{key}={values[key]} is beyond its bound {bound}"
    return None


class Run:
    """One process of the game; its ledger lines are read and checked as they come."""

    def __init__(self, command, log_path):
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                        bufsize=1)
        self.lines = []  # (hour, minute, values)
        self.errors = []
        self.save_problems = []
        self.summary = None
        self.new_line = threading.Condition()
        self.stderr_reader = threading.Thread(target=self._read_stderr, daemon=True)
        self.stderr_reader.start()
        self.stdout_reader = threading.Thread(target=self._read_stdout, daemon=True)
        self.stdout_reader.start()

    def _read_stdout(self):
        for line in self.process.stdout:
            self.log.write(line)
            parsed = parse_ledger(line.rstrip("\n"))
            with self.new_line:
                if parsed:
                    self.lines.append(parsed)
                elif line.startswith("total "):
                    self.summary = line.strip()
                self.new_line.notify_all()
        with self.new_line:
            self.new_line.notify_all()

    def _read_stderr(self):
        for line in self.process.stderr:
            self.log.write(line)
            if line.startswith("[error]"):
                self.errors.append(line.strip())
            if any(text in line for text in SAVE_NOT_LOADED):
                self.save_problems.append(line.strip())

    def wait_for_lines(self, count, timeout):
        deadline = time.monotonic() + timeout
        with self.new_line:
            while len(self.lines) < count and self.process.poll() is None:
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self.new_line.wait(min(left, 0.2))
        return len(self.lines) >= count

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.finish()

    def finish(self, timeout=None):
        code = self.process.wait(timeout=timeout)
        self.stdout_reader.join()
        self.stderr_reader.join()
        self.log.close()
        return code


class Seed:
    """The game of one seed across its runs, with the absolute game hour of its last ledger line."""

    def __init__(self, args, seed, folder):
        self.args = args
        self.seed = seed
        self.folder = folder
        self.data_dir = os.path.join(folder, "data")
        os.makedirs(self.data_dir, exist_ok=True)
        self.total_hours = args.days * 24
        self.clock = datetime.strptime(args.clock_start, CLOCK_FORMAT)
        self.last = None  # (absolute minute, cash, hour income) of the last ledger line
        self.hours_played = 0
        self.runs = 0

    def command(self, hours):
        return [self.args.game, "--headless", "--auto-build", "--skip-splash", "--seed", str(self.seed),
                "--hours", str(hours), "--data-dir", self.data_dir, "--clock-start",
                self.clock.strftime(CLOCK_FORMAT)]

    def start(self):
        self.runs += 1
        hours = self.total_hours - self.hours_played
        log = os.path.join(self.folder, f"run-{self.runs:02}.log")
        return Run(self.command(hours), log)

    def where(self, run):
        return f"seed {self.seed}, run {self.runs} (log {run.log.name})"

    def check(self, run, first_index, restarted):
        """Checks the lines run has printed from first_index on; answers the index after them."""
        with run.new_line:
            fresh = run.lines[first_index:]
        for offset, (hour, minute, values) in enumerate(fresh):
            at = f"{self.where(run)}, ledger line {first_index + offset + 1} ({hour:02}:{minute:02})"
            problem = check_values(values)
            if problem:
                raise Broken(f"{at}: {problem}")
            if run.errors:
                raise Broken(f"{at}: the log has an error line: {run.errors[0]}")
            cash = int(float(values["cash"]))
            income = int(float(values["sales"])) + int(float(values["tips"])) + int(float(values["tickets"]))
            minute_of_day = hour * 60 + minute
            if self.last is None:
                absolute = minute_of_day
            else:
                last_absolute, last_cash, last_income = self.last
                absolute = (last_absolute // 1440) * 1440 + minute_of_day
                # A restart may replay the hour its save was taken in, never an earlier one.
                if absolute < last_absolute - (self.args.throttle_minutes if restarted and offset == 0 else 0):
                    absolute += 1440
                step = absolute - last_absolute
                if restarted and offset == 0:
                    if step < -self.args.throttle_minutes or step > 60 + self.args.throttle_minutes:
                        raise Broken(f"{at}: the game time went from {self._text(last_absolute)} to "
                                     f"{self._text(absolute)} across the restart")
                    if step <= 0 and cash < last_cash - last_income:
                        raise Broken(f"{at}: cash went back from {last_cash} to {cash} across the restart, "
                                     f"more than the {last_income} earned in that hour")
                elif step != 60:
                    raise Broken(f"{at}: the game time went from {self._text(last_absolute)} to "
                                 f"{self._text(absolute)} in one ledger line")
            self.last = (absolute, cash, income)
        return first_index + len(fresh)

    @staticmethod
    def _text(absolute):
        return f"day {absolute // 1440 + 1} {absolute % 1440 // 60:02}:{absolute % 60:02}"

    def advance_clock(self, run, lines_seen):
        """The next run's clock start: past every moment the killed run can have reached. The kill
        came before its next ledger line, so it played less than one more game hour."""
        played = (lines_seen + 1) * self.args.seconds_per_hour + self.args.startup_seconds
        self.clock += timedelta(seconds=played)

    def play(self, kills, rng, hour_timeout):
        # Kill moments spread over the whole length, each a random line plus a random part of an hour.
        kill_after = sorted(rng.sample(range(1, self.total_hours), kills)) if kills else []
        restarted = False
        while True:
            run = self.start()
            checked = 0
            target = None
            if kill_after:
                target = kill_after.pop(0) - self.hours_played
                target = max(target, 1)
            while True:
                want = checked + 1
                if not run.wait_for_lines(want, hour_timeout):
                    if run.process.poll() is None:
                        run.kill()
                        raise Broken(f"{self.where(run)}: no ledger line within {hour_timeout} s")
                    break
                checked = self.check(run, checked, restarted)
                if run.save_problems:
                    raise Broken(f"{self.where(run)}: the restart did not load its save: {run.save_problems[0]}")
                restarted = False
                if target is not None and checked >= target:
                    # Somewhere inside the next game hour, measured on this machine's pace.
                    time.sleep(rng.uniform(0.0, self.args.kill_window))
                    break
            if target is not None and run.process.poll() is None:
                run.kill()
                # Lines printed while the kill was on its way count too.
                checked = self.check(run, checked, restarted)
                self.hours_played += checked
                self.advance_clock(run, checked)
                restarted = True
                continue
            code = run.finish(timeout=hour_timeout)
            checked = self.check(run, checked, restarted)
            self.hours_played += checked
            if code != 0:
                raise Broken(f"{self.where(run)}: the game ended with exit code {code}")
            if run.errors:
                raise Broken(f"{self.where(run)}: the log has an error line: {run.errors[0]}")
            if run.save_problems:
                raise Broken(f"{self.where(run)}: the restart did not load its save: {run.save_problems[0]}")
            if run.summary is None:
                raise Broken(f"{self.where(run)}: the run ended without its summary line")
            if self.hours_played < self.total_hours:
                raise Broken(f"{self.where(run)}: {self.hours_played} of {self.total_hours} game hours were played")
            return


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--seeds", default="1", help="comma-separated seeds")
    parser.add_argument("--days", type=int, default=2)
    parser.add_argument("--kills", type=int, default=0, help="SIGKILL and restart this many times per seed")
    parser.add_argument("--clock-start", default="2026-03-02 09:00:00")
    parser.add_argument("--work", help="folder for the runs' data and logs (kept); default a temporary one")
    parser.add_argument("--random-seed", type=int, default=None, help="seed of the kill moments")
    parser.add_argument("--seconds-per-hour", type=float, default=30.0, help="seconds of play in a game hour")
    parser.add_argument("--startup-seconds", type=float, default=30.0,
                        help="an upper bound of the play seconds a run spends before its game hours start")
    parser.add_argument("--throttle-minutes", type=int, default=10,
                        help="game minutes the save throttle may lose (5 s of play)")
    parser.add_argument("--kill-window", type=float, default=0.1,
                        help="wall seconds after a ledger line within which the kill falls")
    parser.add_argument("--hour-timeout", type=float, default=120.0)
    args = parser.parse_args()

    work = args.work or tempfile.mkdtemp(prefix="lumora-soak-")
    os.makedirs(work, exist_ok=True)
    random_seed = args.random_seed if args.random_seed is not None else random.randrange(2**31)
    rng = random.Random(random_seed)
    print(f"soak: {args.days} game days per seed, seeds {args.seeds}, {args.kills} kills each, "
          f"kill moments from random seed {random_seed}, runs in {work}", flush=True)
    started = time.monotonic()
    for seed in (int(s) for s in args.seeds.split(",")):
        game = Seed(args, seed, os.path.join(work, f"seed-{seed}"))
        try:
            game.play(args.kills, rng, args.hour_timeout)
        except Broken as broken:
            print(f"soak FAILED: {broken}", flush=True)
            return 1
        print(f"soak: seed {seed} played {game.hours_played} game hours in {game.runs} runs, "
              f"last cash {game.last[1] if game.last else '-'}", flush=True)
    print(f"soak passed in {time.monotonic() - started:.0f} s", flush=True)
    if not args.work:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
