"""The balance model: the built-in player's rules played on the tables, to predict the report.

The model follows the game's rules where they decide pacing (costs, construction times and the
free videos that shorten them, a district closed while it builds, the predecessor, power and rating
conditions, initial levels, the tasks' and the season's cash) and estimates income from the tables:
tips per game hour, sales limited by both the customer flow and the queues' service speed, and
ticket income of the movies the player is likely to own, each scaled to what the balance report
measures. It is an estimate for tuning, not a replay: tests/tools/test_balance.py holds it to the
report's milestones.
"""

from . import balance
from .assets import START_MOVIES as START_MOVIES_BY_QUALITY
from .districts import district_order
from .enums import SEASON_REWARD_TYPES, TASK_REWARD_TYPES, TASK_TYPES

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
# The share of each estimate above that the game pays, as the balance report measures it: the
# customers walk, queue and wait for the next show, so fewer are served than the flow allows.
PAID_SHARE = {"tips": 0.9, "sales": 0.45, "tickets": 0.42}
# The built-in player's habits: the purse it keeps, how many game hours of income it saves for the
# next district and how far back it follows the predecessors.
PURSE_SHARE = 0.1
SAVING_HOURS = 3.0
MAX_PREDECESSOR_STEPS = 4
# Season experience per game hour once the season starts (the stars the player collects), as the
# balance report measures it.
SEASON_EXP_PER_GAME_HOUR = 5.5
# The balance report's length: 30 game days.
DEFAULT_HORIZON = 30 * 24 * GAME_HOUR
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
        return sum(self.income_parts().values())

    def income_parts(self):
        """Cash per second of play by source, each scaled by the share of its estimate the game pays."""
        arrivals = self.total("traffic") / 60.0
        parts = {"tips": self.total("tip") / GAME_HOUR, "sales": 0.0, "tickets": 0.0}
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
            parts["sales"] += min(arrivals * share, service) * self.district_sum(district, "spending")
        if rooms:
            slots = min(self.movies_owned(), 24.0 * len(rooms))
            showing = max(1.0, slots / 24.0)
            audience = min(SEATS_PER_ROOM, arrivals * GAME_HOUR * AUDIENCE_SHARE / showing)
            price = sum(rooms) / len(rooms)
            parts["tickets"] = slots / (24 * GAME_HOUR) * price * AVERAGE_QUALITY_FACTOR * audience
        return {name: value * PAID_SHARE[name] for name, value in parts.items()}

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
        """Upgrades whose conditions other than cash hold: (facility id, cash cost)."""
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
            found.append((fid, cost))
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


def video_finish(seconds, videos, cooldown, cut):
    """When a construction of these seconds ends with the free videos watched as soon as each is
    ready (the first at once, then one every cooldown)."""
    left, now = float(seconds), 0.0
    for _ in range(videos):
        if left <= 0:
            break
        left -= cut(seconds)
        if left <= 0:
            break
        wait = min(cooldown, left)
        now += wait
        left -= wait
    return now + max(0.0, left)


class Rewards:
    """The cash the tasks and the season pay. A district's building task pays once it opens; the season
    starts at its rating and climbs at the report's pace of stars."""

    def __init__(self, tables, season_rank):
        self.task_cash = {}
        for row in tables["TbTasks"]:
            # The other tasks of a district come one at a time through three slots and often long
            # after it opens; the one that builds it is the one that pays on time.
            if row["reward_type"] == TASK_REWARD_TYPES["Cash"] and row["task_type"] == TASK_TYPES["BuildMainBody"]:
                self.task_cash[row["district_type"]] = self.task_cash.get(row["district_type"], 0) + row["reward_value"]
        self.season = sorted(tables["TbSeason"], key=lambda row: row["level"])
        self.season_rank = season_rank
        self.season_start = None
        self.season_paid = 0

    def tasks_of(self, district):
        return self.task_cash.pop(district, 0)

    def season_until(self, now, rank):
        if self.season_rank is None:
            return 0
        if self.season_start is None:
            if rank < self.season_rank:
                return 0
            self.season_start = now
        exp = (now - self.season_start) / GAME_HOUR * SEASON_EXP_PER_GAME_HOUR
        cash = 0
        while self.season_paid < len(self.season) and exp >= self.season_needed(self.season_paid):
            row = self.season[self.season_paid]
            if row["free_reward_type"] == SEASON_REWARD_TYPES["Cash"]:
                cash += row["free_reward_count"]
            self.season_paid += 1
        return cash

    def season_needed(self, count):
        return sum(row["exp"] for row in self.season[:count + 1])


class Player:
    """The built-in player's rules: the next district in the order as soon as it may, saving for it
    while it costs at most a few game hours of income; otherwise the most rating per cash, keeping a
    purse; free videos on every construction."""

    def __init__(self, cinema, videos):
        self.cinema = cinema
        self.videos = videos

    def affordable(self, cost):
        return cost <= self.cinema.cash * (1.0 - PURSE_SHARE)

    def next_district(self):
        """(facility id, cost) of the next opening to buy or save for, or None."""
        cinema = self.cinema
        rank = cinema.rank()
        free = cinema.total("power") - cinema.total("cost_power")
        for row in cinema.districts:
            wanted = cinema.main[row["id"]]
            if cinema.level[wanted] > 0 or row["id"] in cinema.building_until:
                continue
            for _step in range(MAX_PREDECESSOR_STEPS):
                district = cinema.owner[wanted]
                if district in cinema.building_until:
                    return None
                level = cinema.level[wanted]
                if level >= len(cinema.facilities[wanted]["level_info"]) - 1:
                    return None
                entry = cinema.entry(wanted, level + 1)
                if cinema.main_level(entry["pre_district_id"], True) < entry["pre_district_level"]:
                    wanted = cinema.main[entry["pre_district_id"]]
                    continue
                if entry["pre_rank"] > rank or not cinema.power_enough(wanted, free):
                    return None
                cost = entry["up_cost_cash"]
                if self.affordable(cost) or cost <= cinema.income() * GAME_HOUR * SAVING_HOURS:
                    return wanted, cost
                return None
            return None
        return None

    def best_upgrade(self):
        cinema = self.cinema
        best, best_score = None, 0.0
        for fid, cost in cinema.options():
            if not self.affordable(cost):
                continue
            level = cinema.level[fid]
            gain = cinema.entry(fid, level + 1)["rating"] - max(0, cinema.entry(fid, level)["rating"]) + 1.0
            score = gain / max(1, cost)
            if score > best_score:
                best, best_score = (fid, cost), score
        return best

    def cheapest_wanted(self):
        costs = [cost for _fid, cost in self.cinema.options()]
        return min(costs) if costs else None


def run(tables, start_cash=6000, horizon=DEFAULT_HORIZON, gates=None, videos=None):
    """Plays the built-in player's rules from a new cinema; times are seconds of play."""
    cinema = Cinema(tables, start_cash)
    player = Player(cinema, videos)
    gates = dict(gates or {})
    curve_marks = [60, 300, 600, 1800, 3600, 7200, 4 * 3600, 8 * 3600, 86400, 3 * 86400, 7 * 86400]
    # The districts a new cinema starts with open at once.
    opened = [(cinema.kind_of[d["id"]], 0.0) for d in cinema.districts if cinema.operating(d["id"])]
    result = {"gates": {}, "curve": [], "opened": opened, "first_purchase": None, "purchases": 0, "bought": [],
              "build_times": [], "waits": [], "stuck": None, "end": None, "max_level": None,
              }
    rewards = Rewards(tables, gates.get("EnableSeasonRank"))
    while cinema.time < horizon:
        for district in cinema.complete_builds():
            result["opened"].append((cinema.kind_of[district], cinema.time))
            cinema.cash += rewards.tasks_of(district)
        rank = cinema.rank()
        cinema.cash += rewards.season_until(cinema.time, rank)
        for name, mark in gates.items():
            if rank >= mark and name not in result["gates"]:
                result["gates"][name] = (mark, cinema.time)
        while curve_marks and cinema.time >= curve_marks[0]:
            result["curve"].append((curve_marks.pop(0), rank, cinema.income()))
        pending = [until - cinema.time for until in cinema.building_until.values()]
        target = player.next_district()
        if target is None:
            target = player.best_upgrade()
            saving = None if target is not None else player.cheapest_wanted()
        else:
            saving = target[1] if not player.affordable(target[1]) else None
            target = None if saving is not None else target
        if target is not None:
            fid, cost = target
            if result["first_purchase"] is None:
                result["first_purchase"] = cinema.time
            seconds = cinema.buy(fid, cost)
            if seconds:
                result["build_times"].append(seconds)
                cinema.building_until[cinema.owner[fid]] = cinema.time + player_finish(seconds, videos)
            result["purchases"] += 1
            result["bought"].append(cinema.time)
            continue
        if saving is None and not pending:
            done = all(cinema.level[fid] >= len(row["level_info"]) - 1 or
                       row["level_info"][-1]["up_cost_diamond"] > 0 for fid, row in cinema.facilities.items())
            result["max_level" if done else "stuck"] = cinema.time
            break
        income = cinema.income()
        wait = float("inf")
        if saving is not None:
            wait = (saving / (1.0 - PURSE_SHARE) - cinema.cash) / income if income > 0 else float("inf")
        # The player looks again once a second of play.
        step = max(1.0, min([wait] + [p for p in pending if p > 0]))
        if step == float("inf"):
            result["stuck"] = cinema.time
            break
        if step == wait:
            result["waits"].append((cinema.time, wait, saving))
        cinema.advance(step)
    result["end"] = cinema.time
    result["income"] = cinema.income()
    return result


def videos_of(config):
    """(videos per construction, seconds between them, [(least construction time, seconds cut)])."""
    return (config["ADAccBuildTotalCount"], config["ADAccBuildCD"],
            [(info["minCostTime"], info["reduceTime"]) for info in config["ADAccBuildInfos"]])


def run_shipped(horizon=DEFAULT_HORIZON):
    """The built-in player's rules on the shipped tables and game configuration."""
    from . import assets, generate
    from .terms import Terms
    config = assets.game_config(Terms())
    return run(generate.tables_only(), start_cash=config["InitCashCount"], horizon=horizon, gates=assets.GATES,
               videos=videos_of(config))


def player_finish(seconds, videos):
    if not videos:
        return seconds
    count, cooldown, infos = videos
    def cut(total):
        found = 0
        for least, reduce in infos:
            if least < total:
                found = reduce
        return found
    return video_finish(seconds, count, cooldown, cut)


def game_hours(seconds):
    return None if seconds is None else seconds / GAME_HOUR


def opening_hours(result):
    """The game hour each district opens in, in the unlock order (the report's milestones)."""
    return [(district, game_hours(when)) for district, when in result["opened"]]


def report(result):
    print("Balance model (the built-in player's rules, in game hours of 30 s of play):")
    print(f"  first purchase after {result['first_purchase']:.0f} s of play; {result['purchases']} purchases in all")
    previous = 0.0
    for district, hour in opening_hours(result):
        print(f"  {district:<16} opens in game hour {hour:6.1f} (+{hour - previous:.1f})")
        previous = hour
    for when, rank, income in result["curve"]:
        print(f"  after game hour {game_hours(when):6.1f}: rating {rank:>5}, income {income * GAME_HOUR:,.0f} cash an hour")
    for name, (mark, when) in sorted(result["gates"].items(), key=lambda item: item[1]):
        print(f"  {name} (rating {mark}) reached in game hour {game_hours(when):.1f}")
    if result["build_times"]:
        print(f"  construction times from {min(result['build_times'])} s to {max(result['build_times'])} s of play")
    bought = [0.0] + result["bought"] + [result["end"]]
    longest = max(later - earlier for earlier, later in zip(bought, bought[1:]))
    print(f"  longest stretch without a purchase: {game_hours(longest):.1f} game hours")
    if result["stuck"] is not None:
        print(f"  STUCK in game hour {game_hours(result['stuck']):.1f}: nothing more can be bought")
    if result["max_level"] is not None:
        print(f"  everything at its top level in game hour {game_hours(result['max_level']):.1f}")
    print(f"  income at the end: {result['income'] * GAME_HOUR:,.0f} cash an hour")
