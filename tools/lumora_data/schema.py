"""The row format of the 21 table documents: keys in reading order with the JSON kind each must hold.

Kinds: int, float, text, enum (a number), ints/floats/enums (arrays of numbers), vector2, vector3,
vector2s (array of vector2 objects), levels (array of level-entry objects).
"""

LEVEL_INFO = [
    ("pre_district_id", "int"), ("pre_district_level", "int"), ("pre_rank", "int"), ("cost_power", "int"),
    ("up_cost_cash", "int"), ("up_cost_diamond", "int"), ("up_cost_time", "int"), ("traffic", "float"),
    ("spending", "int"), ("queue_time", "float"), ("reduce_other_queue_time", "float"), ("tip", "int"),
    ("ticket_price", "int"), ("power", "int"), ("rating", "int"), ("interaction_time", "int"),
    ("capacity", "int"),
]

VEHICLE = [("id", "int"), ("speed", "float"), ("weight", "int"), ("passenger_count", "int"),
           ("prefab_path", "text")]

ROWS = {
    "TbFacilites": [
        ("id", "int"), ("type", "enum"), ("init_level", "int"), ("IDTName", "text"), ("IDTDesc", "text"),
        ("icon_name", "text"), ("camera_pos", "vector3"), ("camera_size", "float"),
        ("controller_prefab", "text"), ("spawn_star_chance", "float"), ("spawn_star_max_count", "int"),
        ("level_info", "levels"),
    ],
    "TbDistricts": [("id", "int"), ("type", "enum"), ("IDTName", "text"), ("icon_name", "text"),
                    ("preview_icon", "text"), ("facility_ids", "ints")],
    "TbLine": [("id", "int"), ("type", "enum"), ("next_type", "enums"), ("second_type", "enums"),
               ("third_type", "enums")],
    "TbCars": VEHICLE,
    "TbBuses": VEHICLE,
    "TbPassengers": [("id", "int"), ("speed", "float"), ("weight", "int"), ("prefab_path", "text")],
    "TbMovies": [("id", "int"), ("quality_id", "int"), ("elite_room_index", "int"), ("idt_name", "text"),
                 ("idt_desc", "text"), ("preview_icon_name", "text")],
    "TbVantleRoads": [
        ("id", "int"), ("elite_id", "int"), ("preview_icon", "text"), ("backgroundColor_icon", "text"),
        ("background_icon", "text"), ("node_title_icon", "text"), ("preview_desc_icon", "text"),
        ("pure_color_icon", "text"), ("idt_type_name", "text"), ("idt_name", "text"), ("ticket_price", "int"),
        ("unlock_level", "int"), ("cash", "int"),
    ],
    "TbMovieQualities": [
        ("id", "int"), ("init_buff", "float"), ("level_buff", "float"), ("idt_name", "text"), ("weight", "int"),
        ("change_elite_diamond_count", "int"), ("bg_icon", "text"), ("letter_icon", "text"),
        ("addition_bg_icon", "text"), ("arrow_icon", "text"),
    ],
    "TbVantleElite": [("id", "int"), ("road_type", "enum"), ("preview_icon", "text"),
                      ("preview_desc_icon", "text"), ("idt_type_name", "text")],
    "TbTasks": [("id", "int"), ("task_type", "enum"), ("district_type", "enum"), ("facility_type", "enum"),
                ("screening_room_index", "int"), ("target_level", "int"), ("target_count", "int"),
                ("reward_type", "enum"), ("reward_value", "int")],
    "TbAdTasks": [("id", "int"), ("target_count", "int"), ("reward_type", "enum"), ("reward_value", "int")],
    "TbSeason": [
        ("id", "int"), ("level", "int"), ("exp", "int"), ("super_mark", "int"), ("free_reward_type", "enum"),
        ("free_reward_count", "int"), ("free_reward_desc", "text"), ("free_movie_id", "int"),
        ("paid_reward_type", "enum"), ("paid_reward_count", "int"), ("paid_reward_desc", "text"),
        ("paid_movie_id", "int"),
    ],
    "TbGachaBox": [("id", "int"), ("gacha_box_type", "enum"), ("weight_c", "int"), ("weight_b", "int"),
                   ("weight_a", "int"), ("weight_s", "int")],
    "TbGiftPack": [("id", "int"), ("iap_id", "text"), ("rewards", "vector2s"), ("discount", "int"),
                   ("price", "float"), ("purchase_time", "int"), ("refresh", "int")],
    "TbAssistant": [("id", "int"), ("effect", "vector2"), ("diamond", "int")],
    "TbFund": [("id", "int"), ("rank", "int"), ("diamond", "int")],
    "TbEliteManager": [
        ("id", "int"), ("name_idt", "text"), ("desc_idt", "text"), ("icon", "text"), ("icon_big", "text"),
        ("levelup_piece", "ints"), ("buff_type", "int"), ("buff_desc_idt", "text"), ("buff_value", "floats"),
        ("weight", "int"),
    ],
    "TbCollection": [
        ("id", "int"), ("type", "enum"), ("name_idt", "text"), ("desc_idt", "text"), ("icon", "text"),
        ("unlock_cost", "ints"), ("buff_type", "int"), ("buff_desc_idt", "text"), ("buff_value", "floats"),
    ],
    "TbSignIn": [("id", "int"), ("reward_type", "int"), ("value", "int")],
    "TbOnlineTime": [("id", "int"), ("time", "int"), ("reward_type", "int"), ("value", "int"),
                     ("desc_idt", "text")],
}

# Load order of the registry; the document of a table is "lumora_tb" + its name in lower case.
TABLE_ORDER = ["TbFacilites", "TbDistricts", "TbLine", "TbCars", "TbBuses", "TbPassengers", "TbMovies",
               "TbVantleRoads", "TbMovieQualities", "TbVantleElite", "TbTasks", "TbAdTasks", "TbSeason",
               "TbGachaBox", "TbGiftPack", "TbAssistant", "TbFund", "TbEliteManager", "TbCollection",
               "TbSignIn", "TbOnlineTime"]

# Row keys whose text is a localisation term.
TERM_KEYS = {
    "TbFacilites": ["IDTName", "IDTDesc"],
    "TbDistricts": ["IDTName"],
    "TbMovies": ["idt_name", "idt_desc"],
    "TbMovieQualities": ["idt_name"],
    "TbSeason": ["free_reward_desc", "paid_reward_desc"],
    "TbEliteManager": ["name_idt", "desc_idt", "buff_desc_idt"],
    "TbCollection": ["name_idt", "desc_idt", "buff_desc_idt"],
    "TbOnlineTime": ["desc_idt"],
}


def document_name(table):
    return "lumora_" + table.lower()
