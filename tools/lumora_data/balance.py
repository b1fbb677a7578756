"""Balance parameters of the districts and facilities and the level curves built from them.

Every number that shapes the economy is here; the tables are produced from these curves and the
balance simulation (simulate.py) checks the pacing that results.
"""

import math

from . import layout

# Scale of costs and of values by the district's place in the unlock order (index 0 = entrance).
COST_BASE = 90.0
COST_GROWTH_PER_DISTRICT = 1.8
# Past this district each costs only this much more than the one before: the late districts' values
# grow by far less than 1.8 each, so at the early growth the last ones would cost days of income
# when their turn comes and never open.
LATE_COST_FROM_DISTRICT = 9
LATE_COST_GROWTH_PER_DISTRICT = 1.5
VALUE_BASE = 20.0
VALUE_GROWTH_PER_DISTRICT = 1.14

MAIN_BODY_LEVELS = 10
MAIN_BODY_COST_FACTOR = 6.0
MAIN_BODY_COST_GROWTH = 1.62
FACILITY_COST_GROWTH = 1.37

# Construction time of a main body: base seconds, growth per district and per level, cap. A
# district is closed while it builds, so even the last levels stay within a game day (30 s of play
# a game hour); the free videos and diamonds shorten them further.
BUILD_TIME_BASE = 6.0
BUILD_TIME_PER_DISTRICT = 1.25
BUILD_TIME_PER_LEVEL = 1.45
BUILD_TIME_CAP = 12 * 30

# Cinema rating needed to build each district's main body (by unlock index).
DISTRICT_RANK = [0, 0, 2, 5, 9, 14, 20, 27, 36, 46, 58, 72, 88, 105, 125, 150, 180, 215]

# Top level of a facility by role (main bodies: MAIN_BODY_LEVELS); diamond-paid facilities have fewer.
ROLE_LEVELS = {"gate": 10, "arrival": 20, "tip": 10, "seller": 20, "cashier": 20, "speed": 10, "room": 20,
               "reservoir": 15, "fixed": 15, "power": 20}
DIAMOND_LEVELS = 5
DIAMOND_COST_BASE = 20
DIAMOND_COST_GROWTH = 1.8

# Cost factor of a facility's first level by role.
ROLE_COST = {"gate": 1.0, "arrival": 1.6, "tip": 0.8, "seller": 1.2, "cashier": 1.5, "speed": 1.4,
             "room": 1.0, "reservoir": 0.9, "fixed": 1.1, "power": 1.3}

# Values by role (multiplied by the district's value scale where they are money).
SPENDING_WEIGHT = {"seller": 1.0, "cashier": 0.6, "fixed": 0.5}
SPENDING_LEVEL_STEP = 0.35
TIP_WEIGHT = 2.2
TICKET_WEIGHT = 1.7
TICKET_LEVEL_STEP = 0.25
QUEUE_TIME_FIRST = {"TicketCenter": 3.0, "FoodCounter": 4.0, "EntranceSquare": 5.0, "ArcadeHall": 4.0,
                    "Lounge": 5.0, "SouvenirShop": 4.0, "KTV": 5.0}
QUEUE_TIME_LEVEL_FACTOR = 0.96
REDUCE_QUEUE_PER_LEVEL = 0.05
TRAFFIC = {"EntranceSquareMainBody": (30.0, 4.0), "EntranceSquareBusStation": (15.0, 3.0),
           "EntranceSquareDropOffPoint": (10.0, 2.0), "EntranceSquareUndergroundTunnel": (10.0, 2.0)}
# Waiting places (first level, step per level). The hall's benches start with enough waiting
# customers for the screening rooms' line-up to seat an audience at the first show.
CAPACITY = {"HallMainBody": (6, 1), "HallSeat": (20, 1)}
POWER = {"EntranceSquareMainBody": (60, 30), "ElectricRoomMainBody": (60, 60),
         "ElectricRoomGenerator": (40, 40), "ElectricRoomBatteryPack": (30, 30)}
# Power use at a level: the level times this, rounded up (main bodies, other facilities).
COST_POWER_PER_LEVEL = {"main": 1.0, "other": 0.5}
RATING_PER_LEVEL = {"main": 2, "cash": 1, "diamond": 3}
STAR_CHANCE = {"cashier": 0.05, "fixed": 0.04, "room": 0.0, "reservoir": 0.02}
STAR_MAX = 3


def district_index(district):
    return [name for name, _frame in layout.DISTRICTS].index(district)


def cost_scale(index):
    early = min(index, LATE_COST_FROM_DISTRICT)
    return COST_BASE * COST_GROWTH_PER_DISTRICT ** early * LATE_COST_GROWTH_PER_DISTRICT ** (index - early)


def value_scale(index):
    return VALUE_BASE * VALUE_GROWTH_PER_DISTRICT ** index


def nice(value):
    """Rounds a price to two significant digits so that costs read well."""
    if value < 100:
        return int(round(value))
    digits = int(math.floor(math.log10(value))) - 1
    return int(round(value / 10 ** digits) * 10 ** digits)


def main_body_cost(index, level):
    return nice(cost_scale(index) * MAIN_BODY_COST_FACTOR * MAIN_BODY_COST_GROWTH ** (level - 1))


def main_body_time(index, level):
    seconds = BUILD_TIME_BASE * BUILD_TIME_PER_DISTRICT ** index * BUILD_TIME_PER_LEVEL ** (level - 1)
    return int(min(BUILD_TIME_CAP, nice(seconds)))


def facility_cost(index, role, level):
    return nice(cost_scale(index) * ROLE_COST[role] * FACILITY_COST_GROWTH ** (level - 1))


def diamond_cost(level):
    return nice(DIAMOND_COST_BASE * DIAMOND_COST_GROWTH ** (level - 1))
