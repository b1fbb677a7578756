#!/usr/bin/env python3
"""The balance report of scripts/balance: plays the built-in player headless on each seed, then
prints per seed the milestones and a day-by-day table, checks the pacing targets and exits 1
naming every target missed. The ledger lines and the player's lines are the game's own output
(--hours with --auto-build --verbose)."""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

HOUR = re.compile(r"^(\d\d):(\d\d) (.*)$")
FIELD = re.compile(r"(\w+)=(-?\d+)")
PLAYER = re.compile(r"^player (\d\d:\d\d) t=([\d.]+) (.*)$")
# A game hour is 30 s of play at 60 frames a second; the cap ends a run that never counts hours.
FRAMES_PER_HOUR = 30 * 60

# The targets, each checked on every seed when the run is long enough to reach it.
FIRST_PURCHASE_SECONDS = 10.0
FIRST_TICKETS_HOUR = 6
ROOM_TWO_HOUR = 24
TICKET_HOURS_SHARE = 0.90
IDLE_HOURS_SHARE = 0.05
DISTRICTS_BY_HOUR = [(24, 6), (7 * 24, 12), (30 * 24, 18)]
MAX_HOURS_WITHOUT_PURCHASE = 48
DIAMONDS_SPENT_BY_HOUR = 72
SEASON_LEVEL = 10
UNSPENT_INCOME_HOURS = 3
UNSPENT_STRETCH_HOURS = 6


def play(game, seed, hours, work):
    with tempfile.TemporaryDirectory(dir=work) as data_dir:
        command = [game, "--headless", "--skip-splash", "--auto-build", "--verbose", "--hours", str(hours),
                   "--seed", str(seed), "--frames", str((hours + 2) * FRAMES_PER_HOUR + 600), "--data-dir", data_dir]
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    ledger, choices = [], []
    for line in run.stdout.splitlines():
        if m := PLAYER.match(line):
            choices.append((m.group(1), float(m.group(2)), m.group(3)))
        elif m := HOUR.match(line):
            row = {k: int(v) for k, v in FIELD.findall(m.group(3))}
            row["clock"] = f"{m.group(1)}:{m.group(2)}"
            ledger.append(row)
    return run.returncode, ledger, choices


def first_hour(ledger, test):
    return next((n + 1 for n, row in enumerate(ledger) if test(row)), None)


def milestones(ledger, choices):
    found = {}
    purchases = [t for _, t, what in choices if what.startswith("buys ")]
    found["first purchase (s of play)"] = purchases[0] if purchases else None
    found["first tickets (game hour)"] = first_hour(ledger, lambda r: r.get("tickets", 0) > 0)
    found["room 1 built (game hour)"] = first_hour(ledger, lambda r: r.get("rooms", 0) >= 1)
    found["room 2 built (game hour)"] = first_hour(ledger, lambda r: r.get("rooms", 0) >= 2)
    openings = []
    for count in range(1, 19):
        hour = first_hour(ledger, lambda r, c=count: r.get("opened", 0) >= c)
        openings.append("-" if hour is None else str(hour))
    found["district openings (game hour of the 1st..18th)"] = " ".join(openings)
    return found


def day_table(ledger):
    rows = []
    previous = {"purchases": 0, "earned": 0, "spent": 0, "tasks": 0}
    for day in range(0, len(ledger) // 24):
        hours = ledger[day * 24:(day + 1) * 24]
        last = hours[-1]
        rows.append({
            "day": day + 1,
            "districts": last.get("opened", 0),
            "tickets": sum(h.get("tickets", 0) for h in hours),
            "sales": sum(h.get("sales", 0) for h in hours),
            "tips": sum(h.get("tips", 0) for h in hours),
            "served": sum(h.get("served", 0) for h in hours),
            "idle h": sum(1 for h in hours if h.get("served", 0) == 0),
            "buys": last.get("purchases", 0) - previous["purchases"],
            "peak cash": max(h.get("cash", 0) for h in hours),
            "dia +": last.get("earned", 0) - previous["earned"],
            "dia -": last.get("spent", 0) - previous["spent"],
            "rating": last.get("rating", 0),
            "season": last.get("season", 0),
            "tasks": last.get("tasks", 0) - previous["tasks"],
        })
        previous = last
    return rows


def misses(ledger, found):
    """The targets this run misses, each in words."""
    missed = []
    hours = len(ledger)
    first = found["first purchase (s of play)"]
    if first is None or first > FIRST_PURCHASE_SECONDS:
        missed.append(f"first purchase after {first} s (target {FIRST_PURCHASE_SECONDS:g} s)")
    tickets = found["first tickets (game hour)"]
    if hours >= FIRST_TICKETS_HOUR and (tickets is None or tickets > FIRST_TICKETS_HOUR):
        missed.append(f"first tickets in game hour {tickets} (target {FIRST_TICKETS_HOUR})")
    room_two = found["room 2 built (game hour)"]
    if hours >= ROOM_TWO_HOUR and (room_two is None or room_two > ROOM_TWO_HOUR):
        missed.append(f"room 2 built in game hour {room_two} (target {ROOM_TWO_HOUR})")
    room_one = found["room 1 built (game hour)"]
    if room_one is not None and hours > room_one:
        after = ledger[room_one:]
        share = sum(1 for h in after if h.get("tickets", 0) > 0) / len(after)
        if share < TICKET_HOURS_SHARE:
            missed.append(f"tickets paid in {share:.0%} of hours after room 1 (target {TICKET_HOURS_SHARE:.0%})")
    idle = sum(1 for h in ledger if h.get("served", 0) == 0) / max(1, hours)
    if idle > IDLE_HOURS_SHARE:
        missed.append(f"{idle:.1%} of hours serve nobody (target at most {IDLE_HOURS_SHARE:.0%})")
    for by, count in DISTRICTS_BY_HOUR:
        if hours >= by and ledger[by - 1].get("opened", 0) < count:
            missed.append(f"{ledger[by - 1].get('opened', 0)} districts open at game hour {by} (target {count})")
    stretch, longest = 0, 0
    for before, now in zip(ledger, ledger[1:]):
        stretch = 0 if now.get("purchases", 0) > before.get("purchases", 0) else stretch + 1
        longest = max(longest, stretch)
    if longest > MAX_HOURS_WITHOUT_PURCHASE:
        missed.append(f"{longest} game hours without a purchase (target at most {MAX_HOURS_WITHOUT_PURCHASE})")
    if hours >= DIAMONDS_SPENT_BY_HOUR:
        by = ledger[DIAMONDS_SPENT_BY_HOUR - 1]
        if by.get("earned", 0) <= 0 or by.get("spent", 0) <= 0:
            missed.append(f"by game hour {DIAMONDS_SPENT_BY_HOUR} {by.get('earned', 0)} diamonds earned and "
                          f"{by.get('spent', 0)} spent (target: some of each)")
    if hours >= 30 * 24 and ledger[-1].get("season", 0) < SEASON_LEVEL:
        missed.append(f"season level {ledger[-1].get('season', 0)} (target {SEASON_LEVEL})")
    stretch, longest = 0, 0
    for n in range(UNSPENT_INCOME_HOURS, hours):
        income = sum(h.get("tips", 0) + h.get("tickets", 0) + h.get("sales", 0)
                     for h in ledger[n - UNSPENT_INCOME_HOURS:n])
        stretch = stretch + 1 if ledger[n].get("cash", 0) > income else 0
        longest = max(longest, stretch)
    if longest > UNSPENT_STRETCH_HOURS:
        missed.append(f"cash above {UNSPENT_INCOME_HOURS} hours of income for {longest} game hours "
                      f"(target at most {UNSPENT_STRETCH_HOURS})")
    return missed


def report(seed, code, ledger, choices):
    lines = [f"== seed {seed}: {len(ledger)} game hours, {len(choices)} choices of the player"]
    found = milestones(ledger, choices)
    for name, value in found.items():
        lines.append(f"  {name}: {'-' if value is None else value}")
    table = day_table(ledger)
    if table:
        columns = list(table[0])
        lines.append("  " + " ".join(f"{c:>9}" for c in columns))
        for row in table:
            lines.append("  " + " ".join(f"{row[c]:>9}" for c in columns))
    missed = misses(ledger, found) if ledger else ["the run printed no ledger"]
    if code != 0:
        missed.append(f"the run ended with exit code {code}")
    lines += [f"  MISSED: {m}" for m in missed] or ["  every target held"]
    return lines, missed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--days", type=int, default=30)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    work = os.path.dirname(os.path.abspath(args.out))
    os.makedirs(work, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(len(args.seeds)) as pool:
        runs = list(pool.map(lambda s: play(args.game, s, args.days * 24, work), args.seeds))
    text, failed = [], False
    for seed, (code, ledger, choices) in zip(args.seeds, runs):
        lines, missed = report(seed, code, ledger, choices)
        text += lines
        failed = failed or bool(missed)
    with open(args.out, "w") as f:
        f.write("\n".join(text) + "\n")
    print("\n".join(text))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
