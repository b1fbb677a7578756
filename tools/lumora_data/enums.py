"""Enumerations whose numbers stand in the data documents and the save file."""

# Facility groups: group number, name prefix, items in item order (item 1 is the main body).
FACILITY_GROUPS = [
    (1, "EntranceSquare", ["MainBody", "BusStation", "DropOffPoint", "UndergroundTunnel", "Signboard",
                           "Doll", "LED", "HotDog"]),
    (2, "FoodCounter", ["MainBody", "Cashier", "CandyRack", "Popcorn", "BeverageMachine", "HotDog", "LED",
                        "Decorate", "Counter"]),
    (3, "TicketCenter", ["MainBody", "Cashier", "TicketMachine", "PC", "LED", "Counter", "Decorate"]),
    (4, "Hall", ["MainBody", "Seat", "LED", "Decorate"]),
    (5, "Restroom", ["MainBody", "Toilet", "Washbasin", "HandDryer", "PaperTowels", "Decorate"]),
    (6, "ScreeningRoom", ["MainBody", "Seat", "Projector", "Screen", "AudioEquipment", "AC", "Soundproofing",
                          "OrdinaryDecorate", "Decorate"]),
    (7, "ArcadeHall", ["MainBody", "ExchangeMachine", "GameConsole", "Racing", "FPS", "Basketball", "Dancing",
                       "Couch", "Prize", "Decorate"]),
    (8, "Lounge", ["MainBody", "MassageChair", "Bar", "BeverageFreezer", "Couch", "Decorate"]),
    (9, "ElectricRoom", ["MainBody", "Generator", "BatteryPack"]),
    (10, "SouvenirShop", ["MainBody", "Cashier", "ToyCounter", "SouvenirCounter", "DollMachine", "DollCounter",
                          "CoinMachine", "Counter", "Decorate"]),
    (11, "KTV", ["MainBody", "Compartment", "DanceFloor", "AudioEquipment", "Light", "Microphone", "Couch",
                 "BeverageMachine", "Decorate"]),
]

FACILITY_TYPES = {"None": 0}
for _group, _prefix, _items in FACILITY_GROUPS:
    for _index, _item in enumerate(_items, start=1):
        FACILITY_TYPES[_prefix + _item] = _group * 1000 + _index
FACILITY_TYPE_NAMES = {value: name for name, value in FACILITY_TYPES.items()}

# District kinds with the facility group whose kinds they hold.
DISTRICT_TYPES = {
    "EntranceSquare": (100, "EntranceSquare"),
    "FoodCounter": (101, "FoodCounter"),
    "TicketCenter": (102, "TicketCenter"),
    "Hall": (103, "Hall"),
    "Restroom": (104, "Restroom"),
    **{f"ScreeningRoom{n}": (104 + n, "ScreeningRoom") for n in range(1, 9)},
    "ArcadeHall": (113, "ArcadeHall"),
    "Lounge": (114, "Lounge"),
    "ElectricRoom": (115, "ElectricRoom"),
    "SouvenirShop": (116, "SouvenirShop"),
    "KTV": (117, "KTV"),
}
DISTRICT_TYPE_NAMES = {value: name for name, (value, _group) in DISTRICT_TYPES.items()}

FACILITY_DATA_TYPES = ["Tip", "Spending", "QueueTime", "Efficiency", "CostPower", "Traffic", "SpawnInterval",
                       "Power", "UpCostCash", "UpCostTime", "UpCostDiamond", "Rating", "ReduceQueueTime",
                       "TicketPrice", "Capacity"]

MOVIE_QUALITIES = {"C": 1001, "B": 1002, "A": 1003, "S": 1004}

COLLECT_BUFF_TYPES = {
    "Unknow": 0, "FoodCounterProfit": 1, "SouvenirShopProfit": 2, "ArcadeHallProfit": 3,
    **{f"ScreeningRoom{n}Profit": 3 + n for n in range(1, 9)},
    "TipsProfit": 12, "EntranceSquareTraffic": 13, "TicketCenterEfficiency": 14, "ArcadeHallCashier": 15,
    "FoodCounterCashier": 16, "SouvenirShopCashier": 17, "AllScreeningRoomProfit": 18, "AllProfit": 19,
    "OfflineMaxTime": 20,
}

COLLECTION_TYPES = {"Diamond": 0, "SeasonPass": 1}

GIFT_PACK_REWARD_TYPES = {"None": 0, "Diamond": 1, "Cash": 2, "KeyNormal": 3, "KeyRare": 4, "KeySuperRare": 5,
                          "Assistant": 6, "MovieC": 7, "MovieB": 8, "MovieA": 9, "MovieS": 10}

TASK_TYPES = {"BuildMainBody": 0, "UpdateMainBody": 1, "RateUpdate": 2, "ScheduleMovie": 3, "CustomerCount": 4,
              "BuildMultiFacility": 5, "UpdateMultiFacility": 6, "AdTask": 7}

TASK_REWARD_TYPES = {"Cash": 0, "Diamond": 1, "KeyCommon": 2, "KeyRare": 3, "KeySuperRare": 4}

SEASON_REWARD_TYPES = {"Cash": 0, "KeySuperRare": 1, "KeyRare": 2, "KeyCommon": 3, "Marketing": 4,
                       "Diamond": 5, "Movie": 6}

GACHA_BOX_TYPES = {"Normal": 1, "Rare": 2, "SuperRare": 3}

KEY_TYPES = {"Normal": 0, "Rare": 1, "SuperRare": 2}

# Reward codes of the sign-in and online-time rows.
DAILY_REWARD_CODES = {"Diamond": 1, "Cash": 2, "KeyNormal": 3, "KeyRare": 4, "KeySuperRare": 5, "Movie": 6}

# Members of the selectable-language enumeration that have their own column in the term table.
LANGUAGES = ["English", "Chinese_Simplified", "Chinese_Traditional", "French", "German", "Italian",
             "Portuguese", "Spanish", "Japanese", "Malay", "Indonesian", "Russian", "Korean"]
