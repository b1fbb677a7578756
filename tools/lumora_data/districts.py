"""Rows of the district and facility tables, built from the layout, the kinds and the level curves."""

import math

from . import balance, layout
from .enums import DISTRICT_TYPES, FACILITY_TYPES
from .facilities import group_items, kind
from .schema import LEVEL_INFO


def district_id(district):
    return DISTRICT_TYPES[district][0]


def facility_id(district, item_number):
    return district_id(district) * 100 + item_number


# Facilities a new cinema has working beyond what their kind starts with: the bus station its first
# bus stops at, the ticket centre and food counter its first passenger queues at on the way in and
# the first screening room, so that a new player is shown round a cinema that already runs.
START_LEVELS = {
    ("EntranceSquare", "BusStation"): 1,
    ("TicketCenter", "MainBody"): 1,
    ("FoodCounter", "MainBody"): 1,
    ("ScreeningRoom1", "MainBody"): 1,
}


def district_order():
    return [name for name, _frame in layout.DISTRICTS]


def facilities_of(district):
    """(facility id, kind name, item, role, point kind, initial level, paid in, interaction seconds)."""
    prefix = DISTRICT_TYPES[district][1]
    result = []
    for number, item in enumerate(group_items(prefix), start=1):
        role, point, init_level, paid, interaction = kind(prefix, item)
        init_level = START_LEVELS.get((district, item), init_level)
        result.append((facility_id(district, number), prefix + item, item, role, point, init_level, paid,
                       interaction))
    return result


def top_level(is_main, role, paid):
    if is_main:
        return balance.MAIN_BODY_LEVELS
    if paid == "diamond":
        return balance.DIAMOND_LEVELS
    return balance.ROLE_LEVELS[role]


def kinds_had(kind_name, role, is_main, paid):
    """The level keys this facility carries values in; the others are marked absent at level 0."""
    had = {"pre_district_id", "pre_district_level", "pre_rank", "rating", "interaction_time"}
    had.add("up_cost_diamond" if paid == "diamond" else "up_cost_cash")
    if is_main:
        had.add("up_cost_time")
    if role not in ("power", "gate"):
        had.add("cost_power")
    if role in ("gate", "arrival"):
        had.add("traffic")
    if role in ("seller", "cashier", "fixed"):
        had.add("spending")
    if role == "cashier":
        had.add("queue_time")
    if role == "speed":
        had.add("reduce_other_queue_time")
    if role in ("tip", "gate") or kind_name in ("HallMainBody",):
        had.add("tip")
    if role == "room":
        had.add("ticket_price")
    if kind_name in balance.POWER:
        had.add("power")
    if role == "reservoir":
        had.add("capacity")
    return had


def level_zero(district, had, is_main):
    entry = {}
    for key, value_kind in LEVEL_INFO:
        entry[key] = (0.0 if value_kind == "float" else 0) if key in had else (-1.0 if value_kind == "float" else -1)
    entry["pre_district_id"] = district_id(district)
    entry["pre_district_level"] = 0 if is_main else 1
    entry["pre_rank"] = 0
    return entry


def level_entry(district, index, kind_name, role, is_main, paid, interaction, level, top, had):
    value = balance.value_scale(index)
    order = district_order()
    entry = {key: (0.0 if value_kind == "float" else 0) for key, value_kind in LEVEL_INFO}
    if is_main:
        if index == 0:
            entry["pre_district_id"] = district_id(district)
            entry["pre_district_level"] = level - 1
        else:
            entry["pre_district_id"] = district_id(order[index - 1])
            entry["pre_district_level"] = max(1, level - 1)
        entry["pre_rank"] = balance.DISTRICT_RANK[index] + (level - 1) * (index + 2)
        entry["up_cost_cash"] = balance.main_body_cost(index, level)
        entry["up_cost_time"] = balance.main_body_time(index, level)
    else:
        entry["pre_district_id"] = district_id(district)
        entry["pre_district_level"] = max(1, -(-level * balance.MAIN_BODY_LEVELS // top))
        if paid == "diamond":
            entry["up_cost_diamond"] = balance.diamond_cost(level)
        else:
            entry["up_cost_cash"] = balance.facility_cost(index, role, level)
    if "cost_power" in had:
        per_level = balance.COST_POWER_PER_LEVEL["main" if is_main else "other"]
        entry["cost_power"] = int(math.ceil(per_level * level))
    if "traffic" in had:
        first, step = balance.TRAFFIC[kind_name]
        entry["traffic"] = round(first + step * (level - 1), 2)
    if "spending" in had:
        weight = balance.SPENDING_WEIGHT[role]
        entry["spending"] = max(1, int(round(value * weight * (1 + balance.SPENDING_LEVEL_STEP * (level - 1)))))
    if "queue_time" in had:
        first = balance.QUEUE_TIME_FIRST[district]
        entry["queue_time"] = round(first * balance.QUEUE_TIME_LEVEL_FACTOR ** (level - 1), 2)
    if "reduce_other_queue_time" in had:
        entry["reduce_other_queue_time"] = round(balance.REDUCE_QUEUE_PER_LEVEL * level, 2)
    if "tip" in had:
        weight = balance.TIP_WEIGHT * (2 if paid == "diamond" else 1)
        entry["tip"] = max(1, int(round(value * weight * level)))
    if "ticket_price" in had:
        weight = balance.TICKET_WEIGHT * (2 if paid == "diamond" else 1) * (1.5 if is_main else 1)
        entry["ticket_price"] = max(1, int(round(value * weight * (1 + balance.TICKET_LEVEL_STEP * (level - 1)))))
    if "power" in had:
        first, step = balance.POWER[kind_name]
        entry["power"] = first + step * (level - 1)
    if "capacity" in had:
        first, step = balance.CAPACITY[kind_name]
        entry["capacity"] = first + step * (level - 1)
    else:
        # No limit of its own: only the facility's points limit how many customers it takes.
        entry["capacity"] = -1
    entry["rating"] = level * balance.RATING_PER_LEVEL["main" if is_main else paid]
    entry["interaction_time"] = interaction
    return entry


def facility_rows():
    rows = []
    for index, district in enumerate(district_order()):
        members = facilities_of(district)
        others = members[1:]
        slots = layout.facility_slots(district, len(others))
        for position, (fid, kind_name, _item, role, _point, init_level, paid, interaction) in enumerate(members):
            is_main = position == 0
            local = (0.0, 0.0) if is_main else slots[position - 1]
            world, _yaw = layout.place(district, *local)
            top = top_level(is_main, role, paid)
            had = kinds_had(kind_name, role, is_main, paid)
            levels = [level_zero(district, had, is_main)]
            for level in range(1, top + 1):
                levels.append(level_entry(district, index, kind_name, role, is_main, paid, interaction, level,
                                          top, had))
            rows.append({
                "id": fid,
                "type": FACILITY_TYPES[kind_name],
                "init_level": init_level,
                "IDTName": "Facility_Name_" + kind_name,
                "IDTDesc": "Facility_Desc_" + kind_name,
                "icon_name": "Icon_" + kind_name,
                "camera_pos": {"x": world[0], "y": layout.CAMERA_HEIGHT, "z": world[2] - layout.CAMERA_BACK},
                "camera_size": layout.camera_size(district) if is_main else 8.0,
                "controller_prefab": f"Templates/Facilities/Facility_{fid}.prefab",
                "spawn_star_chance": balance.STAR_CHANCE.get(role, 0.0),
                "spawn_star_max_count": balance.STAR_MAX,
                "level_info": levels,
            })
    return rows


def district_rows():
    rows = []
    for district in district_order():
        rows.append({
            "id": district_id(district),
            "type": district_id(district),
            "IDTName": "District_Name_" + district,
            "icon_name": "Icon_District_" + district,
            "preview_icon": "Preview_District_" + district,
            "facility_ids": [member[0] for member in facilities_of(district)],
        })
    return rows
