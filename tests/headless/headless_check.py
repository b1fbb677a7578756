#!/usr/bin/env python3
"""Plays a few game hours headless with the built-in player, then starts again on the save it
left: the ledger has one line per hour, tips are paid every hour, something was bought, and the
second run goes on from the saved cinema. A last run starts on a damaged save: it plays on from a
new cinema, keeps the damaged file aside, and the message box that tells the player opens without
an error.

With --saved-values it checks instead what the shipped start does with values a save may hold but
no play can produce (a time of day past 23:59, a profit bonus no assistants give, a district state
that does not exist), that the settings reach their file, and what a data folder that cannot be
written gives the player. Save files are edited through the openssl command with the game's key."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

LINE = re.compile(r"^(\d\d):00 cash=(-?\d+) diamonds=(\d+) tips=(\d+) tickets=(\d+) sales=(\d+) served=(\d+) "
                  r"operating=(\d+) rating=(\d+)(?: \w+=-?\d+)*$")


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
        _, _, log = run(game, data_dir, 1, "--skip-tutorial")
        if not any(name.startswith("SaveData.sav.damaged-") for name in os.listdir(save)):
            raise SystemExit(f"the damaged save was not kept aside: {os.listdir(save)}")
        # The record's own report of the damaged file is the one error expected.
        errors = [line for line in log.splitlines() if "[error]" in line and "RecordManager:" not in line]
        if errors:
            raise SystemExit("the damaged save's message box did not open cleanly:\n" + "\n".join(errors))


def save_cipher(data, decrypt):
    with open(os.path.join(os.environ["LUMORA_RESOURCES"], "GooglePlay", "BuildConfig.json")) as file:
        key = json.load(file)["SaveKey"]
    command = ["openssl", "enc", "-aes-256-ecb", "-K", key.encode().hex(), "-base64", "-A"]
    if decrypt:
        command.append("-d")
    return subprocess.run(command, input=data, capture_output=True, check=True).stdout


def read_save(data_dir):
    with open(os.path.join(data_dir, "Save", "SaveData.sav"), "rb") as file:
        return json.loads(save_cipher(file.read(), decrypt=True))


def write_save(data_dir, record):
    os.makedirs(os.path.join(data_dir, "Save"), exist_ok=True)
    with open(os.path.join(data_dir, "Save", "SaveData.sav"), "wb") as file:
        file.write(save_cipher(json.dumps(record).encode(), decrypt=False))


def run_on(game, record, *extra):
    with tempfile.TemporaryDirectory(prefix="lumora-saved-") as data_dir:
        write_save(data_dir, record)
        return run(game, data_dir, 1, "--skip-tutorial", *extra)


def check_saved_values(game):
    with tempfile.TemporaryDirectory(prefix="lumora-played-") as data_dir:
        run(game, data_dir, 1, "--skip-tutorial")
        # The settings reach their file without being asked to: the next start measures the absence.
        with open(os.path.join(data_dir, "prefs.json")) as file:
            if "settings_LeaveTime" not in file.read():
                raise SystemExit("the leave time was not written to prefs.json")
        played = read_save(data_dir)
    control, _, _ = run_on(game, played)
    control_tips = int(control[0].group(4))
    control_operating = int(control[0].group(8))

    for hour in (24, -1, 1000):
        record = dict(played, GameHour=hour, GameMinute=10)
        hourly, _, log = run_on(game, record)
        if hourly[0].group(1) != "09" or "no time of day" not in log:
            raise SystemExit(f"a saved hour of {hour} did not start the clock at 08:33: {hourly[0].group(0)}")

    for bonus, highest in ((-5.0, control_tips), (3e38, control_tips * 10)):
        hourly, _, log = run_on(game, dict(played, exProfitPermanent=bonus))
        tips = int(hourly[0].group(4))
        if not 0 <= tips <= highest or "saved profit bonus" not in log:
            raise SystemExit(f"a saved profit bonus of {bonus} paid {tips} tips (a played save pays {control_tips})")

    districts = played["districtRecordData"]
    opened = next(key for key, district in districts.items() if district["DistrictState"] == 2)
    record = dict(played, districtRecordData=dict(districts, **{opened: dict(districts[opened], DistrictState=77)}))
    hourly, _, log = run_on(game, record)
    if int(hourly[0].group(8)) != control_operating or "no district state" not in log:
        raise SystemExit(f"district {opened} saved in state 77 did not open again: {hourly[0].group(0)}")

    with tempfile.TemporaryDirectory(prefix="lumora-blocked-") as parent:
        blocked = os.path.join(parent, "file")
        with open(blocked, "w") as file:
            file.write("a file where the data folder should be")
        data_dir = os.path.join(blocked, "lumora")
        _, _, log = run(game, data_dir, 1, "--skip-tutorial")
        folder = os.path.join(data_dir, "Save")
        if "Not a directory" not in log or f"progress cannot be saved in {folder}" not in log:
            raise SystemExit("an unwritable data folder was not reported with its reason and name:\n" + log[-3000:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--hours", type=int, default=3)
    parser.add_argument("--saved-values", action="store_true")
    args = parser.parse_args()
    if args.saved_values:
        check_saved_values(args.game)
        print("headless saved values, settings and data folder: ok")
        return 0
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
