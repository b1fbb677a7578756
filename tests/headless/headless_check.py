#!/usr/bin/env python3
"""Plays a few game hours headless with the built-in player, then starts again on the save it
left: the ledger has one line per hour, tips are paid every hour, something was bought, and the
second run goes on from the saved cinema. A last run starts on a damaged save: it plays on from a
new cinema, keeps the damaged file aside, and the message box that tells the player opens without
an error."""

import argparse
import os
import re
import subprocess
import sys
import tempfile

LINE = re.compile(r"^(\d\d):00 cash=(-?\d+) diamonds=(\d+) tips=(\d+) tickets=(\d+) sales=(\d+) served=(\d+) "
                  r"operating=(\d+) rating=(\d+)$")


def run(game, data_dir, hours, *extra):
    command = [game, "--headless", "--hours", str(hours), "--seed", "1", "--data-dir", data_dir,
               "--clock-start", "2026-12-26 09:00:00", *extra]
    result = subprocess.run(command, capture_output=True, text=True, timeout=240)
    if result.returncode != 0:
        sys.stderr.write(result.stderr[-4000:])
        raise SystemExit(f"{' '.join(command)} ended with {result.returncode}")
    lines = result.stdout.strip().splitlines()
    hourly = [LINE.match(line) for line in lines[:-1]]
    if len(hourly) != hours or not all(hourly) or not lines[-1].startswith("total "):
        raise SystemExit(f"unexpected ledger:\n{result.stdout}")
    return hourly, dict(part.split("=") for part in lines[-1].split()[1:]), result.stderr


def check_damaged_save(game):
    with tempfile.TemporaryDirectory(prefix="lumora-damaged-") as data_dir:
        save = os.path.join(data_dir, "Save")
        os.makedirs(save)
        with open(os.path.join(save, "SaveData.sav"), "w") as file:
            file.write("not a saved game")
        _, _, log = run(game, data_dir, 1)
        if not any(name.startswith("SaveData.sav.damaged-") for name in os.listdir(save)):
            raise SystemExit(f"the damaged save was not kept aside: {os.listdir(save)}")
        # The record's own report of the damaged file is the one error expected.
        errors = [line for line in log.splitlines() if "[error]" in line and "RecordManager:" not in line]
        if errors:
            raise SystemExit("the damaged save's message box did not open cleanly:\n" + "\n".join(errors))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--hours", type=int, default=3)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="lumora-headless-") as data_dir:
        hourly, total, _ = run(args.game, data_dir, args.hours, "--auto-build")
        if any(int(match.group(4)) <= 0 for match in hourly):
            raise SystemExit("an hour paid no tips")
        if int(total["purchases"]) == 0:
            raise SystemExit("the player bought nothing")
        rating = int(total["rating"])
        again, _, _ = run(args.game, data_dir, 1)
        if int(again[0].group(9)) != rating:
            raise SystemExit(f"the next run did not start from the save (rating {again[0].group(9)}, saved {rating})")
    check_damaged_save(args.game)
    print("headless ledger and save: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
