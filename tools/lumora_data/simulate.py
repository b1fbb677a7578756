"""A small balance simulation: a player who spends sensibly, from a new game to the last level.

The model follows the game's rules where they decide pacing (costs, construction times, the
predecessor, power and rating conditions, initial levels) and estimates income from the tables:
tips per game hour, sales limited by both the customer flow and the queues' service speed, and
ticket income of the movies the player is likely to own. It is an estimate for tuning, not a replay.
"""

from . import balance
from .assets import START_MOVIES as START_MOVIES_BY_QUALITY
from .districts import district_order

GAME_HOUR = 30.0
SEATS_PER_ROOM = 20
# Share of customers that visit a district's queues, by district kind.
VISIT_SHARE = {"TicketCenter": 1.0, "FoodCounter": 0.7, "EntranceSquare": 0.3, "ArcadeHall": 0.35,
               "Lounge": 0.3, "SouvenirShop": 0.4, "KTV": 0.3}
AUDIENCE_SHARE = 0.8
START_MOVIES = sum(START_MOVIES_BY_QUALITY.values())
MOVIES_PER_HOUR = 1.0
MAX_MOVIES = 44
AVERAGE_QUALITY_FACTOR = 1.2
# The player saves up for a new main-body level as if it cost this share of its price.
MAIN_BODY_PRIORITY = 0.35
DEFAULT_HORIZON = 90 * 86400.0
CASH_CAP = 1_000_000_000


class Cinema:
    def __init__(self, tables, start_cash):
        self.facilities = {row["id"]: row for row in tables["TbFacilites"]}
        self.districts = [row for row in tables["TbDistricts"]]
        self.order = district_order()
        self.kind_of = {row["id"]: name for row, name in zip(self.districts, self.order)}
        self.main = {row["id"]: row["facility_ids"][0] for row in self.districts}
        self.owner = {fid: row["id"] for row in self.districts for fid in row["facility_ids"]}
        self.level = {fid: 0 for fid in self.facilities}
        self.building_until = {}
        self.cash = float(start_cash)
        self.time = 0.0
        for row in self.districts:
            main = self.main[row["id"]]
            self.level[main] = self.facilities[main]["init_level"]
        self.raise_initial_levels()

    def entry(self, fid, level):
        return self.facilities[fid]["level_info"][level]

    def main_level(self, district, for_condition=False):
        level = self.level[self.main[district]]
        if for_condition and district in self.building_until:
            level -= 1
        return level

    def operating(self, district):
        return self.main_level(district) >= 1 and district not in self.building_until

    def raise_initial_levels(self):
        for fid, row in self.facilities.items():
            if fid == self.main[self.owner[fid]]:
                continue
            entry = self.entry(fid, self.level[fid])
            if self.level[fid] < row["init_level"] and \
                    self.main_level(entry["pre_district_id"]) >= entry["pre_district_level"]:
                self.level[fid] = row["init_level"]

    def counted(self, fid):
        return self.level[fid] >= 1 and self.main_level(self.owner[fid]) >= 1

    def total(self, key):
        return sum(max(0, self.entry(fid, self.level[fid])[key]) for fid in self.facilities if self.counted(fid))

    def rank(self):
        return self.total("rating")

    def district_sum(self, district, key):
        return sum(max(0, self.entry(fid, self.level[fid])[key]) for fid in self.district_ids(district)
                   if self.counted(fid))

    def district_ids(self, district):
        return next(row["facility_ids"] for row in self.districts if row["id"] == district)

    def movies_owned(self):
        return min(MAX_MOVIES, START_MOVIES + MOVIES_PER_HOUR * self.time / 3600.0)

    def income(self):
        arrivals = self.total("traffic") / 60.0
        rate = self.total("tip") / GAME_HOUR
        rooms = []
        for row in self.districts:
            district = row["id"]
            if not self.operating(district):
                continue
            kind = self.kind_of[district]
            if kind.startswith("ScreeningRoom"):
                rooms.append(self.district_sum(district, "ticket_price"))
                continue
            share = VISIT_SHARE.get(kind, 0.0)
            if share <= 0:
                continue
            reduce = self.district_sum(district, "reduce_other_queue_time")
            service = 0.0
            for fid in row["facility_ids"]:
                if self.counted(fid):
                    queue = self.entry(fid, self.level[fid])["queue_time"]
                    if queue > 0:
                        service += 1.0 / max(0.1, queue - reduce)
            rate += min(arrivals * share, service) * self.district_sum(district, "spending")
        if rooms:
            slots = min(self.movies_owned(), 24.0 * len(rooms))
            showing = max(1.0, slots / 24.0)
            audience = min(SEATS_PER_ROOM, arrivals * GAME_HOUR * AUDIENCE_SHARE / showing)
            price = sum(rooms) / len(rooms)
            rate += slots / (24 * GAME_HOUR) * price * AVERAGE_QUALITY_FACTOR * audience
        return rate

    def power_enough(self, fid, free):
        level = self.level[fid]
        current = max(0, self.entry(fid, level)["cost_power"]) if self.counted(fid) else 0
        nxt = max(0, self.entry(fid, level + 1)["cost_power"])
        district = self.owner[fid]
        if fid == self.main[district] and level == 0:
            for other in self.district_ids(district)[1:]:
                if self.facilities[other]["init_level"] > 0:
                    nxt += max(0, self.entry(other, 1)["cost_power"])
        return free - nxt + current >= 0

    def options(self):
        """Upgrades whose conditions other than cash hold: (ranking cost, facility id, cash cost)."""
        found = []
        rank = self.rank()
        free = self.total("power") - self.total("cost_power")
        for fid, row in self.facilities.items():
            level = self.level[fid]
            district = self.owner[fid]
            if level >= len(row["level_info"]) - 1 or district in self.building_until:
                continue
            if fid != self.main[district] and self.main_level(district) < 1:
                continue
            entry = self.entry(fid, level + 1)
            if entry["up_cost_diamond"] > 0:
                continue
            if self.main_level(entry["pre_district_id"], True) < entry["pre_district_level"]:
                continue
            if entry["pre_rank"] > rank or not self.power_enough(fid, free):
                continue
            cost = entry["up_cost_cash"]
            if cost > CASH_CAP:
                continue
            weight = MAIN_BODY_PRIORITY if fid == self.main[district] else 1.0
            found.append((cost * weight, fid, cost))
        return found

    def buy(self, fid, cost):
        self.cash -= cost
        district = self.owner[fid]
        self.level[fid] += 1
        seconds = self.entry(fid, self.level[fid])["up_cost_time"]
        if fid == self.main[district] and seconds > 0:
            self.building_until[district] = self.time + seconds
            return seconds
        self.raise_initial_levels()
        return 0

    def advance(self, seconds):
        self.cash = min(CASH_CAP, self.cash + self.income() * seconds)
        self.time += seconds

    def complete_builds(self):
        opened = []
        for district, until in list(self.building_until.items()):
            if until <= self.time + 1e-9:
                del self.building_until[district]
                self.raise_initial_levels()
                if self.main_level(district) == 1:
                    opened.append(district)
        return opened


def run(tables, start_cash=6000, horizon=DEFAULT_HORIZON, gates=None):
    cinema = Cinema(tables, start_cash)
    gates = dict(gates or {})
    curve_marks = [60, 300, 600, 1800, 3600, 7200, 4 * 3600, 8 * 3600, 86400, 3 * 86400, 7 * 86400]
    # The districts a new cinema starts with open at once.
    opened = [(cinema.kind_of[d["id"]], 0.0) for d in cinema.districts if cinema.operating(d["id"])]
    result = {"gates": {}, "curve": [], "opened": opened, "first_purchase": None, "purchases": 0,
              "build_times": [], "waits": [], "stuck": None, "end": None, "max_level": None}
    while cinema.time < horizon:
        for district in cinema.complete_builds():
            result["opened"].append((cinema.kind_of[district], cinema.time))
        rank = cinema.rank()
        for name, mark in gates.items():
            if rank >= mark and name not in result["gates"]:
                result["gates"][name] = (mark, cinema.time)
        while curve_marks and cinema.time >= curve_marks[0]:
            result["curve"].append((curve_marks.pop(0), rank, cinema.income()))
        options = cinema.options()
        pending = [until - cinema.time for until in cinema.building_until.values()]
        if not options:
            if not pending:
                done = all(cinema.level[fid] >= len(row["level_info"]) - 1 or
                           row["level_info"][-1]["up_cost_diamond"] > 0 for fid, row in cinema.facilities.items())
                result["max_level" if done else "stuck"] = cinema.time
                break
            cinema.advance(max(min(pending), 0.0))
            continue
        _rank, fid, cost = min(options)
        if cinema.cash >= cost:
            if result["first_purchase"] is None:
                result["first_purchase"] = cinema.time
            seconds = cinema.buy(fid, cost)
            if seconds:
                result["build_times"].append(seconds)
            result["purchases"] += 1
            continue
        income = cinema.income()
        wait = (cost - cinema.cash) / income if income > 0 else float("inf")
        step = min([wait] + [p for p in pending if p > 0])
        if step == float("inf"):
            result["stuck"] = cinema.time
            break
        if step == wait:
            result["waits"].append((cinema.time, wait, cost))
        cinema.advance(step)
    result["end"] = cinema.time
    result["income"] = cinema.income()
    return result


def clock(seconds):
    if seconds is None:
        return "never"
    if seconds < 60:
        return f"{seconds:.0f}s"
    if seconds < 3600:
        return f"{seconds / 60:.1f}min"
    if seconds < 86400:
        return f"{seconds / 3600:.1f}h"
    return f"{seconds / 86400:.1f}d"


def report(result):
    print("Balance simulation (a player who spends sensibly, no diamonds, no ads):")
    print(f"  first purchase at {clock(result['first_purchase'])}; {result['purchases']} purchases in all")
    previous = 0.0
    for district, when in result["opened"]:
        print(f"  {district:<16} opens at {clock(when):>8} (+{clock(when - previous)})")
        previous = when
    for when, rank, income in result["curve"]:
        print(f"  after {clock(when):>6}: rating {rank:>5}, income {income:,.0f} cash per second")
    for name, (mark, when) in sorted(result["gates"].items(), key=lambda item: item[1]):
        print(f"  {name} (rating {mark}) reached at {clock(when)}")
    if result["build_times"]:
        print(f"  construction times from {clock(min(result['build_times']))} to {clock(max(result['build_times']))}")
    for start, end in ((0, 3600), (3600, 86400), (86400, 7 * 86400), (7 * 86400, 1e12)):
        waits = [w for t, w, _c in result["waits"] if start <= t < end]
        if waits:
            print(f"  longest wait for cash between {clock(start)} and {clock(min(end, result['end']))}: "
                  f"{clock(max(waits))}")
    if result["stuck"] is not None:
        print(f"  STUCK at {clock(result['stuck'])}: nothing more can be bought")
    if result["max_level"] is not None:
        print(f"  everything at its top level after {clock(result['max_level'])}")
    print(f"  income at the end: {result['income']:.0f} cash per second")
