"""Assembles the 21 table documents."""

from . import districts, flow, movies, names, progression, shop, traffic
from .assets import GATES
from .enums import FACILITY_TYPE_NAMES


def max_rating(facility_rows):
    return sum(row["level_info"][-1]["rating"] for row in facility_rows)


def build_tables(terms):
    facility_rows = districts.facility_rows()
    district_rows = districts.district_rows()
    for row in district_rows:
        name = row["IDTName"][len("District_Name_"):]
        terms.add(row["IDTName"], *names.DISTRICTS[name])
    for row in facility_rows:
        kind_name = FACILITY_TYPE_NAMES[row["type"]]
        english, chinese, desc, desc_zh = names.FACILITIES[kind_name]
        terms.add(row["IDTName"], english, chinese)
        terms.add(row["IDTDesc"], desc, desc_zh)
    return {
        "TbFacilites": facility_rows,
        "TbDistricts": district_rows,
        "TbLine": flow.line_rows(),
        "TbCars": traffic.vehicle_rows("Car", traffic.CARS),
        "TbBuses": traffic.vehicle_rows("Bus", traffic.BUSES),
        "TbPassengers": traffic.passenger_rows(),
        "TbMovies": movies.movie_rows(terms),
        "TbVantleRoads": [],
        "TbMovieQualities": movies.quality_rows(terms),
        "TbVantleElite": [],
        "TbTasks": progression.task_rows(),
        "TbAdTasks": progression.ad_task_rows(),
        "TbSeason": progression.season_rows(terms, progression.season_collection_ids()),
        "TbGachaBox": movies.gacha_rows(),
        "TbGiftPack": shop.gift_pack_rows(),
        "TbAssistant": shop.assistant_rows(),
        "TbFund": shop.fund_rows(max_rating(facility_rows), GATES["rankForFund"]),
        "TbEliteManager": progression.elite_manager_rows(terms),
        "TbCollection": progression.collection_rows(terms),
        "TbSignIn": progression.sign_in_rows(),
        "TbOnlineTime": progression.online_time_rows(terms),
    }
