"""The tutorial's script: the steps of its three phases, each an object under its phase with its
step component and values, in running order.

  StartPhase          a new player's first minutes: the first bus and its passenger, the food
                      counter's queue, a star, the cinema's name, the first district, the free
                      movie box and the first showing, then the full main page
  ScreeningRoomPhase  the second screening room, once it can be built: steps 0-3 lead to its
                      district, steps 4 on run on its build page (the page starts the phase there
                      when the player opens it first)
  SeasonPhase         stars and the season pass, once the season opens

The facilities and districts are found in the tables by their kind, never by number, so that the
script follows the layout when it changes.
"""

import json
import os

from . import layout, tutorial_dialog
from .districts import district_order, facilities_of, facility_rows
from .enums import DISTRICT_TYPES
from .main_page import node, rect

MAIN_PAGE = "Templates/UI/MainPage"
SHOP_PAGE = "Templates/UI/ShopPage"
BOX_SHOW = "Templates/UI/ShopOpenBoxPage"
BUILD_PAGE = "Templates/UI/DistrictBuildPage"
ROOMS_PAGE = "Templates/UI/ScreeningRoomInfoPage"
SCHEDULE_PAGE = "Templates/UI/MovieSchedulePage"
SEASON_PAGE = "Templates/UI/SeasonPassPage"
RENAME_PAGE = "Templates/UI/ChangeNamePop"

# The tip's place around the hole (see GuideTypes).
TIP_LEFT, TIP_RIGHT, TIP_LEFT_BOTTOM, TIP_RIGHT_BOTTOM, TIP_NONE = range(5)
FOLLOW, FOCUS, DIRECT_SET = range(3)
FIRST_BUS, FIRST_PASSENGER, FOOD_COUNTER = range(3)
EMOJI_HAPPY = 1
NPC_IDLE, NPC_GOOD, NPC_HAPPY = range(3)

# Places in each page's guide targets (tutorial_pages.GUIDE_TARGETS), counted from 1.
MAIN_SHOP, MAIN_ROOMS, MAIN_SEASON = 1, 2, 5
SHOP_FREE_BOX, SHOP_CLOSE = 1, 2
BUILD_BUILD, BUILD_DIAMONDS = 1, 3
ROOMS_SCHEDULE, ROOMS_CLOSE = 1, 2
SCHEDULE_MOVIES_LIST, SCHEDULE_APPLY = 0, 2  # the list counted from 0 (the scroller step)
SCHEDULE_FIRST_MOVIE = 1  # scroller target 1: the list's first cell
RENAME_PANEL = 5

# The own rectangle of the steps that point into the world, in the tutorial canvas's units.
WORLD_POINTER = (150, 150)
# The bus is framed this close while the camera follows it.
FOLLOW_SIZE = 9.0
APP_CONFIG = os.path.join(os.path.dirname(__file__), "..", "..", "data", "GooglePlay", "AppConfig.json")


def attribution_token(moment):
    """The attribution event token the app's configuration gives a tutorial milestone."""
    with open(APP_CONFIG, encoding="utf-8") as handle:
        tokens = json.load(handle)["AttributionTokens"]
    if moment not in tokens:
        raise ValueError(f"AppConfig has no attribution token for {moment}")
    return tokens[moment]


def facility_of_kind(district, item):
    """The id of a district's facility of that kind (FoodCounter, Cashier -> its cashier)."""
    for fid, _kind, found, *_rest in facilities_of(district):
        if found == item:
            return fid
    raise ValueError(f"the tutorial needs a {item} in {district}")


def district_id(district):
    return DISTRICT_TYPES[district][0]


def first_build_district():
    """The district a new player builds first: the first in building order that a new cinema does
    not start with."""
    for district in district_order():
        if not starts_with(district):
            return district
    raise ValueError("a new cinema starts with every district: the tutorial has none to build")


def main_body_focus(district):
    """The ground point the camera frames a district's main body at, and the view's size: the
    stored camera position stands CAMERA_HEIGHT above and CAMERA_BACK south of it."""
    main_body = facilities_of(district)[0][0]
    row = next(r for r in facility_rows() if r["id"] == main_body)
    at = row["camera_pos"]
    return [at["x"], 0.0, at["z"] + layout.CAMERA_BACK], row["camera_size"]


def step(name, kind, own=(10, 10), **values):
    return node(name, [rect(own), {"type": kind, **values}])


def voice_of(name, npc):
    """One of the guide's clips for the face he shows, chosen by the step's name so that the
    lines of one face do not all sound alike."""
    face = tutorial_dialog.FACES[npc]
    return f"Audio/GuideVoice_{face}_{1 + sum(map(ord, name)) % tutorial_dialog.VOICES[face]}"


def dialog(name, terms, npc=NPC_IDLE, wait=0.0):
    return step(name, "NoviceStepDialog", IDTs=list(terms), noviceNpcState=npc, waitDuration=wait,
                voiceClip=voice_of(name, npc))


def icons(name, movie=False, rooms=False, tasks=False, shop=False):
    return step(name, "NoviceStepSetMainPageIcon", ShowMainMovieBtn=movie, ShowMainScreeningRoomBtn=rooms,
                ShowMainTaskBtn=tasks, ShowMainShopBtn=shop)


def flags(name, pause=None, spawn=None):
    return step(name, "NoviceStepSetFlag", SetGameTime=pause is not None, GameTimePause=bool(pause),
                SetEntranceCanSpawn=spawn is not None, EntranceCanSpawn=bool(spawn))


def button(name, page, target=0, scroller_target=0, tip=TIP_LEFT):
    return step(name, "NoviceStepButton", page=page, normalTargetIndex=target,
                scrollerTargetIndex=scroller_target, guideTipType=tip)


def follow(name, follow_type, facility=0):
    return step(name, "NoviceStepCamera", guideCameraType=FOLLOW, guideFollowType=follow_type, size=FOLLOW_SIZE,
                facilityId=facility, isChangeDisableInput=True, isDisableInput=True)


def starts_with(district, item="MainBody"):
    """Whether a new player's cinema has this facility working from the start."""
    members = {found: init_level for _fid, _kind, found, _role, _point, init_level, *_rest in facilities_of(district)}
    return members["MainBody"] > 0 and members[item] > 0


def first_arrivals():
    """The first bus followed to its passenger and the food counter's queue: only where a new
    cinema has a bus station and a food counter to queue at, since a step waiting for either
    would hold a new player for good."""
    steps = []
    if starts_with("EntranceSquare", "BusStation"):
        steps += [
            flags("LetTheBusIn", spawn=True),
            follow("FollowFirstBus", FIRST_BUS),
            follow("FollowFirstPassenger", FIRST_PASSENGER),
            # Held arrivals stop the stop's own countdown too, so the first passenger is let off
            # before the entrances are held; later ones wait at the stop while the guide talks.
            flags("HoldArrivals", spawn=False),
        ]
    if starts_with("FoodCounter", "Cashier"):
        steps += [
            # The camera stays where the first passenger stopped: the counter whose queue is
            # tapped and whose stars show is brought into view, or its bar lies off the screen.
            focus_on("FocusFoodCounter", "FoodCounter"),
            dialog("QueueHint", ["Guide_Txt_4"], NPC_GOOD),
            step("QueueTap", "NoviceStepQueueCountDown", WORLD_POINTER, uiTargetType=FOOD_COUNTER,
                 facilityId=facility_of_kind("FoodCounter", "Cashier")),
            step("HappyGuest", "NoviceStepShowEmoji", noviceStepEmojiType=EMOJI_HAPPY),
        ]
    return steps


def first_showing():
    """The movie from the box put on the timetable: only where a new cinema has a room."""
    if not starts_with("ScreeningRoom1"):
        return []
    return [
        dialog("ScheduleHint", ["Guide_Txt_9"]),
        icons("ShowRooms", rooms=True, shop=True),
        button("OpenRooms", MAIN_PAGE, MAIN_ROOMS, tip=TIP_RIGHT),
        button("OpenTimetable", ROOMS_PAGE, ROOMS_SCHEDULE),
        dialog("PlaceHint", ["Guide_Txt_10"]),
        step("ScrollMovies", "NoviceStepScroller", page=SCHEDULE_PAGE, targetIndex=SCHEDULE_MOVIES_LIST,
             scrollerTargetPosition=0.0),
        # The first cell sits at the screen's left edge: the tip points at it from the right.
        button("PlaceMovie", SCHEDULE_PAGE, scroller_target=SCHEDULE_FIRST_MOVIE, tip=TIP_RIGHT),
        button("Apply", SCHEDULE_PAGE, SCHEDULE_APPLY),
        button("LeaveRooms", ROOMS_PAGE, ROOMS_CLOSE),
    ]


def star_district():
    """Where the tutorial's stars show: the food counter when a new cinema has its cashier, else
    the entrance square every cinema starts with."""
    return "FoodCounter" if starts_with("FoodCounter", "Cashier") else "EntranceSquare"


def star_facility():
    """The facility the tutorial's stars show over: the food counter's cashier, or the entrance
    gate."""
    district = star_district()
    return facility_of_kind(district, "Cashier" if district == "FoodCounter" else "MainBody")


def focus_on(name, district):
    at, size = main_body_focus(district)
    return step(name, "NoviceStepCamera", guideCameraType=FOCUS, offset=at, size=size)


def start_phase():
    first_build = first_build_district()
    return [
        icons("HideMainButtons"),
        flags("PauseClock", pause=True),
        dialog("Welcome", ["Guide_Txt_1", "Guide_Txt_2"], NPC_HAPPY),
        *first_arrivals(),
        # The first star shown while the tutorial runs collects itself and flies to the star
        # counter: this one shows the player where stars go, and the one the guide points at next
        # waits for the player's tap.
        step("FirstStar", "NoviceStepSpawnStars", facilityId=star_facility()),
        dialog("StarHint", ["Guide_Txt_5"], NPC_HAPPY),
        step("CollectStar", "NoviceStepClickStar", WORLD_POINTER, facilityId=star_facility()),
        dialog("NameHint", ["Guide_Txt_6"]),
        step("Rename", "NoviceStepRename", page=RENAME_PAGE, targetIndex=RENAME_PANEL),
        dialog("NamePraise", ["Guide_Txt_3", "Guide_Txt_7"], NPC_HAPPY),
        # The camera has followed the guests round; the district to build is brought into view.
        focus_on("FocusDistrict", first_build),
        step("TapDistrict", "NoviceStepDistrict", WORLD_POINTER, districtId=district_id(first_build)),
        button("Build", BUILD_PAGE, BUILD_BUILD),
        button("FinishFree", BUILD_PAGE, BUILD_DIAMONDS),
        dialog("BoxHint", ["Guide_Txt_8"], NPC_GOOD),
        icons("ShowShop", shop=True),
        button("OpenShop", MAIN_PAGE, MAIN_SHOP, tip=TIP_RIGHT),
        button("FreeBox", SHOP_PAGE, SHOP_FREE_BOX),
        step("WatchTheShow", "NoviceStepWaitPageClose", page=BOX_SHOW, adjustEventId=attribution_token("tutorial_first_box")),
        button("LeaveShop", SHOP_PAGE, SHOP_CLOSE),
        *first_showing(),
        flags("OpenTheDoors", pause=False, spawn=True),
        icons("ShowAllButtons", movie=True, rooms=True, tasks=True, shop=True),
        dialog("Goodbye", ["Guide_Txt_11", "Guide_Txt_12"], NPC_HAPPY),
    ]


def screening_room_phase():
    return [
        dialog("SecondRoom", ["Guide_Room_1"], NPC_HAPPY),
        focus_on("FocusRoom", "ScreeningRoom2"),
        dialog("TapRoom", ["Guide_Room_2"]),
        step("TapRoomDistrict", "NoviceStepDistrict", WORLD_POINTER, districtId=district_id("ScreeningRoom2")),
        # From here on the steps run on the room's build page.
        button("BuildRoom", BUILD_PAGE, BUILD_BUILD),
        button("SpeedUpRoom", BUILD_PAGE, BUILD_DIAMONDS),
        dialog("RoomPraise", ["Guide_Room_3"], NPC_HAPPY),
    ]


def season_phase():
    return [
        dialog("SeasonIntro", ["Guide_Season_1", "Guide_Season_2"], NPC_GOOD),
        # The player may have left the camera anywhere: the star's place is brought into view.
        focus_on("FocusSeasonStar", star_district()),
        step("SeasonStar", "NoviceStepClickStar", WORLD_POINTER, facilityId=star_facility()),
        button("OpenSeason", MAIN_PAGE, MAIN_SEASON),
        step("ReadSeason", "NoviceStepWaitPageClose", page=SEASON_PAGE, adjustEventId=attribution_token("tutorial_season_seen")),
    ]


SCRIPT = {"StartPhase": start_phase, "ScreeningRoomPhase": screening_room_phase, "SeasonPhase": season_phase}


def steps_of(phase):
    return SCRIPT[phase]()


def terms_used():
    """Every dialogue term of the script, for the terms' check."""
    used = []
    for make in SCRIPT.values():
        for entry in make():
            for component in entry["components"]:
                used += component.get("IDTs", [])
    return used
