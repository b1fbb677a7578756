"""Tasks, ad tasks, the season pass, sign-in and online-time rewards, elite managers and collections."""

from . import balance
from . import districts
from .districts import district_order, facilities_of
from .enums import (COLLECT_BUFF_TYPES as B, COLLECTION_TYPES, DAILY_REWARD_CODES as D, DISTRICT_TYPES,
                    FACILITY_TYPES, SEASON_REWARD_TYPES as S, TASK_REWARD_TYPES as T, TASK_TYPES)
from .movies import movie_ids_of

FIRST_ELITE_MANAGER_ID = 4001
FIRST_COLLECTION_ID = 5001


def _task(task_type, district="", kind="", room=0, level=0, count=0, reward=("Cash", 0)):
    return {
        "task_type": TASK_TYPES[task_type],
        "district_type": DISTRICT_TYPES[district][0] if district else 0,
        "facility_type": FACILITY_TYPES[kind] if kind else 0,
        "screening_room_index": room,
        "target_level": level,
        "target_count": count,
        "reward_type": T[reward[0]],
        "reward_value": reward[1],
    }


def _cash_reward(index):
    """Cash worth a share of the next district's price, so task rewards keep pace with the cinema."""
    return ("Cash", balance.nice(balance.main_body_cost(min(index + 1, 17), 1) * 0.35))


# A rating task asks for what the cinema has with the districts opened so far half built up.
RATING_TASK_LEVEL_SHARE = 0.5


def _rating_target(index):
    """Rating of districts 0..index with every facility at this share of its top level, rounded to tens."""
    opened = {row["id"] for row in districts.district_rows()[:index + 1]}
    owner = {fid: row["id"] for row in districts.district_rows() for fid in row["facility_ids"]}
    total = 0
    for row in districts.facility_rows():
        if owner[row["id"]] in opened:
            top = len(row["level_info"]) - 1
            total += row["level_info"][max(1, int(top * RATING_TASK_LEVEL_SHARE))]["rating"]
    return max(10, int(round(total / 10.0)) * 10)


def task_rows():
    tasks = []
    order = district_order()
    rooms_seen = 0
    for index, district in enumerate(order):
        members = facilities_of(district)
        # Main-body tasks name the main body's kind: its level change is what announces them.
        main_body = members[0][1]
        starter = next((m for m in members[1:] if m[5] > 0), None)
        bought = [m for m in members[1:] if m[5] == 0 and m[6] == "cash"]
        if index == 0:
            # In the order a new player gets there: the first purchase, the square's first
            # upgrade, then the purchase raised further.
            tasks.append(_task("BuildMultiFacility", district, bought[0][1], count=1, reward=("Diamond", 10)))
            tasks.append(_task("UpdateMainBody", district, main_body, level=2, reward=("KeyCommon", 1)))
            tasks.append(_task("UpdateMultiFacility", district, bought[0][1], level=3, count=1,
                               reward=_cash_reward(index)))
            continue
        # A district a new cinema starts with is not a task to build.
        if members[0][5] == 0:
            tasks.append(_task("BuildMainBody", district, main_body, reward=_cash_reward(index)))
        if district.startswith("ScreeningRoom"):
            rooms_seen += 1
            tasks.append(_task("ScheduleMovie", district, room=rooms_seen, count=2, reward=("Diamond", 10)))
        if starter is not None:
            tasks.append(_task("UpdateMultiFacility", district, starter[1], level=3 + index // 4, count=1,
                               reward=_cash_reward(index)))
        if bought:
            tasks.append(_task("BuildMultiFacility", district, bought[0][1], count=1,
                               reward=("KeyCommon", 1) if index % 2 else ("Diamond", 15)))
        tasks.append(_task("UpdateMainBody", district, main_body, level=2 + index // 6,
                           reward=_cash_reward(index)))
        if index % 3 == 2:
            tasks.append(_task("RateUpdate", level=_rating_target(index),
                               reward=("KeyRare", 1) if index % 2 else ("Diamond", 20)))
            tasks.append(_task("CustomerCount", count=50 * (index + 1), reward=("Diamond", 10 + index)))
    rows = []
    for number, task in enumerate(tasks, start=1):
        rows.append({"id": number, **task})
    return rows


AD_TASKS = [(1, "Diamond", 5), (2, "KeyCommon", 1), (3, "Diamond", 10), (4, "KeyRare", 1), (5, "Diamond", 20),
            (6, "KeySuperRare", 1)]


def ad_task_rows():
    return [{"id": number, "target_count": count, "reward_type": T[kind], "reward_value": value}
            for number, (count, kind, value) in enumerate(AD_TASKS, start=1)]


SEASON_LEVELS = 30
SEASON_CASH_BASE = 100000
SEASON_CASH_GROWTH = 1.15
SEASON_FREE_CYCLE = [("Cash", 1), ("KeyCommon", 1), ("Diamond", 10), ("Cash", 1), ("KeyRare", 1)]
SEASON_PAID_CYCLE = [("Diamond", 20), ("KeyRare", 1), ("Cash", 2), ("KeyCommon", 2), ("KeySuperRare", 1)]
SEASON_DESC = {
    "Cash": ("SeasonPass_Reward_Cash", "Cash", "现金"),
    "KeySuperRare": ("SeasonPass_Reward_KeySuperRare", "Super rare key", "超稀有钥匙"),
    "KeyRare": ("SeasonPass_Reward_KeyRare", "Rare key", "稀有钥匙"),
    "KeyCommon": ("SeasonPass_Reward_KeyCommon", "Common key", "普通钥匙"),
    "Marketing": ("SeasonPass_Reward_Marketing", "Collection", "收藏品"),
    "Diamond": ("SeasonPass_Reward_Diamond", "Diamonds", "钻石"),
    "Movie": ("SeasonPass_Reward_Movie", "Movie", "电影"),
}


def season_rows(terms, season_collections):
    rows = []
    b_movies, a_movies, s_movies = movie_ids_of("B"), movie_ids_of("A"), movie_ids_of("S")
    for level in range(1, SEASON_LEVELS + 1):
        cash = balance.nice(SEASON_CASH_BASE * SEASON_CASH_GROWTH ** (level - 1))
        super_level = level % 5 == 0
        if super_level:
            free = ("Movie", 1, b_movies[(level // 5 - 1) % len(b_movies)])
            if level % 10 == 0:
                paid = ("Marketing", 1, season_collections[(level // 10 - 1) % len(season_collections)])
            else:
                movies = s_movies if level >= 15 else a_movies
                paid = ("Movie", 1, movies[(level // 5) % len(movies)])
        else:
            kind, amount = SEASON_FREE_CYCLE[(level - 1) % len(SEASON_FREE_CYCLE)]
            free = (kind, cash * amount if kind == "Cash" else amount + level // 10, 0)
            kind, amount = SEASON_PAID_CYCLE[(level - 1) % len(SEASON_PAID_CYCLE)]
            paid = (kind, cash * amount if kind == "Cash" else amount + level // 10, 0)
        row = {"id": level, "level": level, "exp": 2 + level, "super_mark": 1 if super_level else 0}
        for track, (kind, count, target) in (("free", free), ("paid", paid)):
            term, english, chinese = SEASON_DESC[kind]
            row[f"{track}_reward_type"] = S[kind]
            row[f"{track}_reward_count"] = count
            row[f"{track}_reward_desc"] = terms.add(term, english, chinese)
            row[f"{track}_movie_id"] = target
        rows.append(row)
    return rows


def sign_in_rows():
    days = [("Diamond", 20), ("Cash", 60), ("KeyNormal", 2), ("Diamond", 40), ("KeyRare", 1), ("Cash", 120),
            ("Movie", movie_ids_of("A")[0]), ("Diamond", 30)]
    return [{"id": day, "reward_type": D[kind], "value": value} for day, (kind, value) in enumerate(days, start=1)]


ONLINE_TIME = [(5, "Diamond", 5), (10, "Cash", 30), (20, "Diamond", 10), (30, "Cash", 60), (60, "Diamond", 20),
               (120, "Cash", 120)]


def online_time_rows(terms):
    rows = []
    for number, (minutes, kind, value) in enumerate(ONLINE_TIME, start=1):
        term = terms.add(f"OnlineTime_Desc_{number}", f"Play for {minutes} minutes today", f"今日在线{minutes}分钟")
        rows.append({"id": number, "time": minutes, "reward_type": D[kind], "value": value, "desc_idt": term})
    return rows


BUFF_DESCRIPTIONS = {
    "FoodCounterProfit": ("Food counter profit", "小吃柜台收益"),
    "SouvenirShopProfit": ("Souvenir shop profit", "纪念品店收益"),
    "ArcadeHallProfit": ("Arcade hall profit", "游戏厅收益"),
    **{f"ScreeningRoom{n}Profit": (f"Screening room {n} ticket price", f"{n}号放映厅票价") for n in range(1, 9)},
    "TipsProfit": ("Tips", "小费"),
    "EntranceSquareTraffic": ("Customer traffic", "客流量"),
    "TicketCenterEfficiency": ("Ticket centre service speed", "售票处服务速度"),
    "ArcadeHallCashier": ("Arcade hall service speed", "游戏厅服务速度"),
    "FoodCounterCashier": ("Food counter service speed", "小吃柜台服务速度"),
    "SouvenirShopCashier": ("Souvenir shop service speed", "纪念品店服务速度"),
    "AllScreeningRoomProfit": ("Ticket price of every screening room", "所有放映厅票价"),
    "AllProfit": ("All income", "全部收益"),
    "OfflineMaxTime": ("Offline earning hours", "离线收益时长"),
}

# Buff values by level, by the sort of buff.
BUFF_CURVES = {
    "profit": [0.05, 0.08, 0.12, 0.17, 0.25],
    "speed": [0.03, 0.05, 0.08, 0.11, 0.15],
    "broad": [0.02, 0.04, 0.06, 0.09, 0.12],
    "hours": [1.0, 2.0, 3.0, 4.0, 6.0],
}


def _curve(buff):
    if buff == "OfflineMaxTime":
        return BUFF_CURVES["hours"]
    if buff in ("TicketCenterEfficiency", "ArcadeHallCashier", "FoodCounterCashier", "SouvenirShopCashier"):
        return BUFF_CURVES["speed"]
    if buff in ("AllProfit", "AllScreeningRoomProfit", "EntranceSquareTraffic"):
        return BUFF_CURVES["broad"]
    return BUFF_CURVES["profit"]


def _buff_term(terms, buff):
    english, chinese = BUFF_DESCRIPTIONS[buff]
    return terms.add(f"Buff_Desc_{buff}", english, chinese)


ELITE_MANAGERS = [
    ("Mara Quillfeather", "玛拉·奎尔费瑟", "A snack buyer who never runs out of popcorn.", "从不让爆米花断货的采购员。", "FoodCounterProfit", 10),
    ("Otto Brambleby", "奥托·布兰布尔比", "Knows every token trick of the arcade.", "熟知游戏厅的每一个代币窍门。", "ArcadeHallProfit", 10),
    ("Juno Castellane", "朱诺·卡斯特兰", "Turns every keyring into a keepsake.", "能把每个钥匙扣变成纪念品。", "SouvenirShopProfit", 10),
    ("Felix Marrowind", "费利克斯·马罗温", "Greets every guest by name.", "能叫出每位客人的名字。", "TipsProfit", 8),
    ("Priya Lanternwick", "普莉娅·兰特维克", "Her posters fill the street with fans.", "她的海报让整条街挤满影迷。", "EntranceSquareTraffic", 6),
    ("Bram Holloway", "布拉姆·霍洛韦", "Sells tickets faster than anyone alive.", "售票速度无人能及。", "TicketCenterEfficiency", 8),
    ("Tess Ravensworth", "泰丝·雷文斯沃思", "Keeps the arcade queue moving.", "让游戏厅的队伍一直向前。", "ArcadeHallCashier", 8),
    ("Nico Applegarth", "尼科·阿普尔加思", "Pours drinks with both hands.", "双手同时倒饮料。", "FoodCounterCashier", 8),
    ("Ines Goldmere", "伊内丝·戈德米尔", "Wraps gifts in a blink.", "眨眼间就能包好礼物。", "SouvenirShopCashier", 8),
    ("Rafe Winterbourne", "拉夫·温特伯恩", "A projectionist with perfect timing.", "分秒不差的放映师。", "AllScreeningRoomProfit", 4),
    ("Odile Featherstone", "奥迪勒·费瑟斯通", "Runs the first room like a grand theatre.", "把一号厅打理得像大剧院。", "ScreeningRoom1Profit", 6),
    ("Cassius Thornfield", "卡修斯·索恩菲尔德", "A manager whose cinemas always prosper.", "他经营的影院总是兴旺。", "AllProfit", 2),
]
ELITE_LEVELUP_PIECES = [1, 3, 6, 10, 15]


def elite_manager_rows(terms):
    rows = []
    for number, (name, name_zh, desc, desc_zh, buff, weight) in enumerate(ELITE_MANAGERS):
        mid = FIRST_ELITE_MANAGER_ID + number
        rows.append({
            "id": mid,
            "name_idt": terms.add(f"EliteManager_Name_{mid}", name, name_zh),
            "desc_idt": terms.add(f"EliteManager_Desc_{mid}", desc, desc_zh),
            "icon": f"EliteManager_{mid}",
            "icon_big": f"EliteManager_Big_{mid}",
            "levelup_piece": list(ELITE_LEVELUP_PIECES),
            "buff_type": B[buff],
            "buff_desc_idt": _buff_term(terms, buff),
            "buff_value": list(_curve(buff)),
            "weight": weight,
        })
    return rows


COLLECTIONS = [
    ("Diamond", "Golden Ticket Stub", "金色票根", "The first ticket this cinema ever sold.", "这家影院售出的第一张票。", "ScreeningRoom2Profit"),
    ("Diamond", "Vintage Film Reel", "复古胶片盘", "A reel older than the building itself.", "比这座楼还要古老的胶片盘。", "ScreeningRoom3Profit"),
    ("Diamond", "Neon Marquee Letter", "霓虹招牌字母", "A glowing L rescued from the old sign.", "从旧招牌上救下的发光字母L。", "ScreeningRoom4Profit"),
    ("Diamond", "Velvet Usher Cap", "天鹅绒引座员帽", "Worn by the most polite usher in town.", "镇上最有礼貌的引座员戴过的帽子。", "ScreeningRoom5Profit"),
    ("Diamond", "Popcorn Cart No. 1", "一号爆米花车", "Still smells of butter and caramel.", "至今仍有黄油和焦糖的香味。", "ScreeningRoom6Profit"),
    ("Diamond", "Projectionist's Lamp", "放映师的台灯", "It lit a thousand late-night shows.", "它照亮过上千场午夜放映。", "ScreeningRoom7Profit"),
    ("Diamond", "Premiere Red Carpet", "首映红毯", "A strip of carpet from the grand opening.", "开业典礼上的一段红毯。", "ScreeningRoom8Profit"),
    ("Diamond", "Director's Megaphone", "导演的扩音器", "Shouts 'Action!' all by itself.", "会自己喊“开拍！”", "TipsProfit"),
    ("Diamond", "Moonlit Pillow", "月光枕", "Rest easy: the cinema earns while you sleep.", "安心休息，影院在你睡觉时照样赚钱。", "OfflineMaxTime"),
    ("SeasonPass", "Starlit Poster", "星光海报", "A poster signed by the season's stars.", "印有本季明星签名的海报。", "AllScreeningRoomProfit"),
    ("SeasonPass", "Comet Lantern", "彗星灯笼", "Glows brighter with every full house.", "每逢满座就更加明亮。", "AllProfit"),
    ("SeasonPass", "Season Crown", "赛季王冠", "Awarded to the cinema of the season.", "授予本季最佳影院。", "EntranceSquareTraffic"),
]
COLLECTION_UNLOCK_COSTS = [100, 150, 250, 400, 600]
SEASON_COLLECTION_VALUE = {"AllScreeningRoomProfit": 0.1, "AllProfit": 0.05, "EntranceSquareTraffic": 0.1}


def collection_rows(terms):
    rows = []
    for number, (kind, name, name_zh, desc, desc_zh, buff) in enumerate(COLLECTIONS):
        cid = FIRST_COLLECTION_ID + number
        if kind == "SeasonPass":
            costs, values = [0], [SEASON_COLLECTION_VALUE[buff]]
        else:
            costs, values = list(COLLECTION_UNLOCK_COSTS), list(_curve(buff))
        rows.append({
            "id": cid,
            "type": COLLECTION_TYPES[kind],
            "name_idt": terms.add(f"Collection_Name_{cid}", name, name_zh),
            "desc_idt": terms.add(f"Collection_Desc_{cid}", desc, desc_zh),
            "icon": f"Collection_{cid}",
            "unlock_cost": costs,
            "buff_type": B[buff],
            "buff_desc_idt": _buff_term(terms, buff),
            "buff_value": values,
        })
    return rows


def season_collection_ids():
    return [FIRST_COLLECTION_ID + n for n, entry in enumerate(COLLECTIONS) if entry[0] == "SeasonPass"]
