#!/usr/bin/env python3
"""Checks the shipped data set: the row format of every table, the cross-table rules, the
configuration assets, the placements and the term table (a text in every language, keeping its
placeholders and rich-text tags).

    python3 tools/check_data.py [--data DIR] [--regenerate]

--regenerate also runs the generators (data and sprites) into a temporary folder and fails when
the committed files differ from what they write. Exit status 0 when everything holds; each fault is printed.
"""

import argparse
import csv
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_sprites  # noqa: E402
from lumora_data import generate, page_grid, term_checks  # noqa: E402
from lumora_data.assets import CLIPS, PAGES  # noqa: E402
from lumora_data.enums import (DISTRICT_TYPES, FACILITY_GROUPS, FACILITY_TYPES, GACHA_BOX_TYPES,  # noqa: E402
                               LANGUAGES, MOVIE_QUALITIES, TASK_REWARD_TYPES, TASK_TYPES)
from lumora_data.fixed_terms import FIXED  # noqa: E402
from lumora_data.schema import LEVEL_INFO, ROWS, TABLE_ORDER, TERM_KEYS, document_name  # noqa: E402

INT32 = (-2 ** 31, 2 ** 31 - 1)
CASH_CAP = 1_000_000_000
PRODUCT_IDS = ["SeasonPass", "Dailypack1", "Dailypack2", "MoviesPack", "OnlySoldOnce", "BeginnerPack",
               "PremiumPack", "MasterPack", "RoyalPack", "Noads", "Fund", "Assistant1", "Assistant2", "Assistant3",
               "Assistant4", "Diamond80", "Diamond500", "Diamond1200", "Diamond2500", "Diamond6500", "Diamond14000"]
ASSET_FILES = ["GameConfig", "StoreConfig", "UIConfig", "AudioConfig"]
# Members without a default: the shipped asset must set them.
REQUIRED_MEMBERS = {
    "GameConfig": ["InitUnlockMovieData", "NoviceMovieData", "ReservoirType", "ADAccBuildInfos", "TipsIdts",
                   "OffLineSetTime", "MovieStartTime", "ScreeningRoom3DModels", "ChangeMovieQualityDiamondCount",
                   "MovieLevelUpRequiredDebrisCount", "EnableCollect"],
    "StoreConfig": ["imageBgs", "imageBgGlows", "GahcaBoxes", "CashBoxes"],
    "UIConfig": PAGES + ["facilityPropertyDatas", "btnImageEnableYellow", "btnImageEnableGreen",
                         "btnImageEnableBlue", "btnImageEnablePurple", "btnImageDisable", "FacilityNormalMaterial",
                         "FacilityHighlightMaterial", "FacilityHighlightBlue", "FacilityHighlightWhite",
                         "spriteAtlas", "sprites", "spriteIconCash", "spriteIconCustomer", "spriteIconTime",
                         "spriteIconEfficiency"],
    "AudioConfig": ["GameBGM", "GuideBGM"] + CLIPS,
}


class Checker:
    def __init__(self, root):
        self.root = root
        self.faults = []

    def fault(self, text):
        self.faults.append(text)

    def load(self, relative):
        path = os.path.join(self.root, relative)
        try:
            with open(path, encoding="utf-8") as handle:
                return json.load(handle)
        except (OSError, ValueError) as error:
            self.fault(f"{relative}: cannot be read ({error})")
            return None

    # --- row format -------------------------------------------------------------------------

    def is_int(self, value):
        return isinstance(value, int) and not isinstance(value, bool) and INT32[0] <= value <= INT32[1]

    def is_number(self, value):
        return (isinstance(value, (int, float)) and not isinstance(value, bool)
                and value == value and abs(value) < 3.4e38)

    def is_vector(self, value, names):
        return (isinstance(value, dict) and set(value) == set(names)
                and all(self.is_number(value[name]) for name in names))

    def kind_holds(self, kind, value):
        if kind in ("int", "enum"):
            return self.is_int(value)
        if kind == "float":
            return self.is_number(value)
        if kind == "text":
            return isinstance(value, str)
        if kind in ("ints", "enums"):
            return isinstance(value, list) and all(self.is_int(v) for v in value)
        if kind == "floats":
            return isinstance(value, list) and all(self.is_number(v) for v in value)
        if kind == "vector2":
            return self.is_vector(value, "xy")
        if kind == "vector3":
            return self.is_vector(value, "xyz")
        if kind == "vector2s":
            return isinstance(value, list) and all(self.is_vector(v, "xy") for v in value)
        if kind == "levels":
            return isinstance(value, list) and all(isinstance(v, dict) for v in value)
        raise ValueError(kind)

    def check_object(self, where, value, keys):
        if not isinstance(value, dict):
            self.fault(f"{where}: not an object")
            return False
        names = [key for key, _kind in keys]
        for extra in sorted(set(value) - set(names)):
            self.fault(f"{where}: key {extra!r} is not in the row format")
        good = True
        for key, kind in keys:
            if key not in value:
                self.fault(f"{where}: key {key!r} is missing")
                good = False
            elif not self.kind_holds(kind, value[key]):
                self.fault(f"{where}: key {key!r} does not hold a {kind}: {value[key]!r}")
                good = False
        return good

    def check_rows(self, table, rows):
        document = document_name(table)
        if not isinstance(rows, list):
            self.fault(f"{document}: the document is not an array")
            return []
        good_rows = []
        ids = set()
        for index, row in enumerate(rows):
            where = f"{document}[{index}]"
            if isinstance(row, dict) and self.is_int(row.get("id")):
                if row["id"] in ids:
                    self.fault(f"{where}: id {row['id']} appears twice")
                ids.add(row["id"])
            if not self.check_object(where, row, ROWS[table]):
                continue
            if table == "TbFacilites":
                for level, entry in enumerate(row["level_info"]):
                    self.check_object(f"{where}.level_info[{level}]", entry, LEVEL_INFO)
            good_rows.append(row)
        return good_rows

    # --- cross-table rules ----------------------------------------------------------------

    def check_districts(self, tables):
        facilities = {row["id"]: row for row in tables["TbFacilites"]}
        districts = tables["TbDistricts"]
        groups = {prefix: group for group, prefix, _items in FACILITY_GROUPS}
        position = {row["id"]: index for index, row in enumerate(districts)}
        kinds = {value for value, _group in DISTRICT_TYPES.values()}
        if sorted(row["type"] for row in districts) != sorted(kinds):
            self.fault("TbDistricts: every district kind must have exactly one row")
        owners = {}
        for row in districts:
            if not row["facility_ids"]:
                self.fault(f"district {row['id']}: has no facilities")
                continue
            for fid in row["facility_ids"]:
                owners.setdefault(fid, []).append(row["id"])
                if fid not in facilities:
                    self.fault(f"district {row['id']}: facility {fid} is not in the facility table")
            group_name = next((g for name, (value, g) in DISTRICT_TYPES.items() if value == row["type"]), None)
            main = facilities.get(row["facility_ids"][0])
            if group_name is None or main is None:
                continue
            expected_main = groups[group_name] * 1000 + 1
            if main["type"] != expected_main:
                self.fault(f"district {row['id']}: facility_ids must start with its main body")
            for fid in row["facility_ids"][1:]:
                other = facilities.get(fid)
                if other is None:
                    continue
                if other["type"] == expected_main:
                    self.fault(f"district {row['id']}: facility {fid} is a second main body")
                if other["type"] // 1000 != groups[group_name]:
                    self.fault(f"district {row['id']}: facility {fid} is of another district's kind")
        for fid in facilities:
            if len(owners.get(fid, [])) != 1:
                self.fault(f"facility {fid}: listed by {len(owners.get(fid, []))} districts, needs exactly one")
        present = {row["type"] for row in facilities.values()}
        for name, value in FACILITY_TYPES.items():
            if value and value not in present:
                self.fault(f"TbFacilites: no facility of kind {name}")
        rooms = [row for row in tables["TbFacilites"] if row["type"] == FACILITY_TYPES["ScreeningRoomMainBody"]]
        if len(rooms) != 8:
            self.fault(f"TbFacilites: {len(rooms)} screening-room main bodies, the rooms need 8")
        for fid, row in facilities.items():
            self.check_levels(fid, row, owners.get(fid, [None])[0], position, facilities, districts)

    def check_levels(self, fid, row, owner, position, facilities, districts):
        levels = row["level_info"]
        if not levels:
            self.fault(f"facility {fid}: has no level entries")
            return
        if not 0 <= row["init_level"] < len(levels):
            self.fault(f"facility {fid}: init_level {row['init_level']} is not one of its levels")
        if owner is None:
            return
        district = next(d for d in districts if d["id"] == owner)
        is_main = district["facility_ids"][0] == fid
        reduce_top = sum(max(0.0, facilities[other]["level_info"][-1]["reduce_other_queue_time"])
                         for other in district["facility_ids"] if other in facilities
                         and facilities[other]["level_info"])
        for level, entry in enumerate(levels):
            if not isinstance(entry, dict) or any(key not in entry for key, _kind in LEVEL_INFO):
                continue
            where = f"facility {fid} level {level}"
            pre = entry["pre_district_id"]
            if pre not in position:
                self.fault(f"{where}: pre_district_id {pre} names no district")
            elif position[pre] > position[owner]:
                self.fault(f"{where}: pre_district_id {pre} registers after the facility's own district")
            if entry["up_cost_cash"] > CASH_CAP:
                self.fault(f"{where}: costs more cash than the cash cap allows")
            if level == 0:
                continue
            # The upgrade page names one currency per level, and tints facilities bought with
            # diamonds by their level-0 cash mark.
            if entry["up_cost_diamond"] > 0 and entry["up_cost_cash"] > 0:
                self.fault(f"{where}: costs both cash and diamonds")
            if entry["up_cost_diamond"] > 0 and levels[0]["up_cost_cash"] != -1:
                self.fault(f"{where}: costs diamonds, but level 0 does not mark the facility with a cash cost of -1")
            if not is_main and entry["up_cost_time"] != 0:
                self.fault(f"{where}: only a main body may have a construction time")
            if levels[0]["queue_time"] >= 0 and entry["queue_time"] <= reduce_top:
                self.fault(f"{where}: queue time {entry['queue_time']} is not above the district's reduction")

    def check_movies(self, tables):
        qualities = {row["id"] for row in tables["TbMovieQualities"]}
        if qualities != set(MOVIE_QUALITIES.values()):
            self.fault("TbMovieQualities: needs exactly the rows 1001 to 1004")
        for quality, value in MOVIE_QUALITIES.items():
            if not any(row["quality_id"] == value for row in tables["TbMovies"]):
                self.fault(f"TbMovies: no movie of quality {quality}")
        for row in tables["TbMovies"]:
            if row["quality_id"] not in qualities:
                self.fault(f"movie {row['id']}: quality {row['quality_id']} has no row")
            if not 1 <= row["elite_room_index"] <= 8:
                self.fault(f"movie {row['id']}: elite room {row['elite_room_index']} is not 1 to 8")
        boxes = {row["gacha_box_type"] for row in tables["TbGachaBox"]}
        for name, value in GACHA_BOX_TYPES.items():
            if value not in boxes:
                self.fault(f"TbGachaBox: no row for the {name} box ({value})")
        for row in tables["TbGachaBox"]:
            weights = [row["weight_c"], row["weight_b"], row["weight_a"], row["weight_s"]]
            if min(weights) < 0 or sum(weights) <= 0:
                self.fault(f"gacha box row {row['id']}: weights must be 0 or more with a sum above 0")

    def check_weights(self, tables):
        for table in ("TbCars", "TbBuses", "TbPassengers", "TbEliteManager"):
            if not tables[table]:
                self.fault(f"{table}: has no rows")
            for row in tables[table]:
                if row["weight"] <= 0:
                    self.fault(f"{table} row {row['id']}: weight must be above 0")
        for table in ("TbCars", "TbBuses"):
            for row in tables[table]:
                if row["passenger_count"] < 1:
                    self.fault(f"{table} row {row['id']}: brings no passengers")

    def check_progression(self, tables, assets):
        movies = {row["id"] for row in tables["TbMovies"]}
        collections = {row["id"]: row for row in tables["TbCollection"]}
        for row in tables["TbEliteManager"]:
            if len(row["buff_value"]) != len(row["levelup_piece"]):
                self.fault(f"elite manager {row['id']}: needs a buff value for each of its levels")
        for row in tables["TbCollection"]:
            if len(row["buff_value"]) != len(row["unlock_cost"]) or not row["unlock_cost"]:
                self.fault(f"collection {row['id']}: needs a buff value for each of its levels")
        for position, row in enumerate(tables["TbSeason"]):
            if row["level"] != position + 1:
                self.fault(f"season row {row['id']}: level {row['level']} must be its position + 1")
            for track in ("free", "paid"):
                kind, target = row[f"{track}_reward_type"], row[f"{track}_movie_id"]
                if kind == 6 and target not in movies:
                    self.fault(f"season level {row['level']}: {track} movie {target} is not in the movie table")
                if kind == 4 and (target not in collections or collections[target]["type"] != 1):
                    self.fault(f"season level {row['level']}: {track} reward names no season-pass collection")
        if sorted(row["id"] for row in tables["TbSignIn"]) != list(range(1, 9)):
            self.fault("TbSignIn: needs the days 1 to 8")
        for row in tables["TbSignIn"]:
            if row["reward_type"] == 6 and row["value"] not in movies:
                self.fault(f"sign-in day {row['id']}: movie {row['value']} is not in the movie table")
        ids = [row["id"] for row in tables["TbOnlineTime"]]
        if ids != list(range(1, len(ids) + 1)):
            self.fault("TbOnlineTime: ids must count 1, 2, ... in table order")
        if len(tables["TbTasks"]) < 3:
            self.fault("TbTasks: the three task slots need at least three rows")
        self.check_tasks(tables)
        store = assets.get("StoreConfig") or {}
        game = assets.get("GameConfig") or {}
        fund = sum(row["diamond"] for row in tables["TbFund"])
        if fund != store.get("FundTotalDiamond"):
            self.fault(f"TbFund: steps pay {fund} diamonds, StoreConfig.FundTotalDiamond says "
                       f"{store.get('FundTotalDiamond')}")
        for entry in game.get("InitUnlockMovieData", []) + [game.get("NoviceMovieData", {})]:
            if entry.get("MovieId", 0) > 0 and entry["MovieId"] not in movies:
                self.fault(f"GameConfig: movie {entry['MovieId']} is not in the movie table")
        prices = game.get("ChangeMovieQualityDiamondCount", {})
        for value in MOVIE_QUALITIES.values():
            if str(value) not in prices:
                self.fault(f"GameConfig.ChangeMovieQualityDiamondCount: no price for quality {value}")

    def check_tasks(self, tables):
        """Tasks lead the player through the districts in the order the districts open: a task of
        a district never comes after a task of a later one, and a district's build task comes
        before its other tasks."""
        kinds = {value: name for name, value in TASK_TYPES.items()}
        districts = {row["type"]: (index, row) for index, row in enumerate(tables["TbDistricts"])}
        facilities = {row["id"]: row for row in tables["TbFacilites"]}
        built_at = {}
        for position, row in enumerate(tables["TbTasks"]):
            if row["task_type"] == TASK_TYPES["BuildMainBody"]:
                built_at.setdefault(row["district_type"], position)
        reached = -1
        for position, row in enumerate(tables["TbTasks"]):
            where = f"task row {row['id']}"
            kind = kinds.get(row["task_type"])
            if kind is None:
                self.fault(f"{where}: unknown task type {row['task_type']}")
                continue
            if row["reward_type"] not in TASK_REWARD_TYPES.values() or row["reward_value"] <= 0:
                self.fault(f"{where}: needs a known reward kind and an amount above 0")
            if kind in ("RateUpdate", "CustomerCount", "AdTask"):
                if kind != "AdTask" and max(row["target_level"], row["target_count"]) <= 0:
                    self.fault(f"{where}: a {kind} task needs a target above 0")
                continue
            if row["district_type"] not in districts:
                self.fault(f"{where}: district {row['district_type']} is not in the district table")
                continue
            index, district = districts[row["district_type"]]
            if index < reached:
                self.fault(f"{where}: district {row['district_type']} comes before a district of an earlier task")
            reached = max(reached, index)
            if kind != "BuildMainBody" and built_at.get(row["district_type"], -1) > position:
                self.fault(f"{where}: comes before the task that builds district {row['district_type']}")
            own = [facilities[fid] for fid in district["facility_ids"] if fid in facilities]
            if kind in ("BuildMainBody", "UpdateMainBody") and own and row["facility_type"] != own[0]["type"]:
                self.fault(f"{where}: names facility kind {row['facility_type']}, not its district's main body "
                           f"(the main body's level change announces the task)")
            if kind == "UpdateMainBody" and own and row["target_level"] > len(own[0]["level_info"]) - 1:
                self.fault(f"{where}: the main building has no level {row['target_level']}")
            if kind == "ScheduleMovie":
                room = row["district_type"] - DISTRICT_TYPES["ScreeningRoom1"][0] + 1
                if row["screening_room_index"] != room or row["target_count"] <= 0:
                    self.fault(f"{where}: schedules room {row['screening_room_index']}, its district is room {room}")
            if kind in ("BuildMultiFacility", "UpdateMultiFacility"):
                of_kind = [f for f in own if f["type"] == row["facility_type"]]
                if not 0 < row["target_count"] <= len(of_kind):
                    self.fault(f"{where}: asks for {row['target_count']} of facility kind {row['facility_type']}, "
                               f"its district has {len(of_kind)}")
                elif kind == "UpdateMultiFacility" and any(row["target_level"] > len(f["level_info"]) - 1
                                                            for f in of_kind):
                    self.fault(f"{where}: level {row['target_level']} is above a facility's top level")
        if not tables["TbAdTasks"]:
            self.fault("TbAdTasks: the ad task needs at least one row")
        for row in tables["TbAdTasks"]:
            if row["target_count"] <= 0 or row["reward_type"] not in TASK_REWARD_TYPES.values():
                self.fault(f"ad task row {row['id']}: needs a target above 0 and a known reward kind")

    def check_shop(self, tables, assets):
        store = assets.get("StoreConfig") or {}
        products = {row["iap_id"] for row in tables["TbGiftPack"]}
        for product in PRODUCT_IDS + list(store.get("mainPageGiftIapIdList", [])):
            if product not in products:
                self.fault(f"TbGiftPack: no row for product {product!r}")
        assistants = {row["id"] for row in tables["TbAssistant"]}
        for required in range(1, 5):
            if required not in assistants:
                self.fault(f"TbAssistant: assistant {required} is missing")
        for row in tables["TbGiftPack"]:
            for reward in row["rewards"]:
                if int(reward["x"]) == 6 and int(reward["y"]) not in assistants:
                    self.fault(f"product {row['iap_id']}: grants assistant {int(reward['y'])}, which has no row")
        boxes = store.get("GahcaBoxes", [])
        gacha = {row["gacha_box_type"] for row in tables["TbGachaBox"]}
        if len(boxes) != 3 or len(store.get("CashBoxes", [])) != 3:
            self.fault("StoreConfig: GahcaBoxes and CashBoxes need their three entries each")
        for box in boxes:
            if box.get("gachaBoxType") not in gacha:
                self.fault(f"StoreConfig: box type {box.get('gachaBoxType')} has no gacha row")

    def check_store_catalogue(self, tables, app):
        infos = app.get("IAPInfos", [])
        prices = {row["iap_id"]: row["price"] for row in tables["TbGiftPack"]}
        skus = [info.get("inAppSKU", "") for info in infos]
        for info in infos:
            product = info.get("IAPId", "")
            if product not in prices:
                self.fault(f"AppConfig: product {product!r} has no gift-pack row")
            if not info.get("inAppSKU") or skus.count(info.get("inAppSKU")) > 1:
                self.fault(f"AppConfig: product {product!r} needs a store id of its own")
            if product in prices and info.get("price") != f"${prices[product]:.2f}":
                self.fault(f"AppConfig: the price of {product!r} differs from its gift-pack row")
        listed = {info.get("IAPId") for info in infos}
        for product in PRODUCT_IDS:
            if product not in listed:
                self.fault(f"AppConfig: product {product!r} is not in the store catalogue")

    def check_assets(self, assets):
        for name, members in REQUIRED_MEMBERS.items():
            asset = assets.get(name)
            if asset is None:
                continue
            for member in members:
                if member not in asset:
                    self.fault(f"GooglePlay/{name}.json: member {member} has no default and must be set")
        game = assets.get("GameConfig") or {}
        if len(game.get("ScreeningRoom3DModels", [])) != 8:
            self.fault("GameConfig.ScreeningRoom3DModels: needs one marker per screening room")
        if not game.get("MovieLevelUpRequiredDebrisCount"):
            self.fault("GameConfig.MovieLevelUpRequiredDebrisCount: needs at least level 0")
        thresholds = [entry.get("minCostTime") for entry in game.get("ADAccBuildInfos", [])]
        if thresholds != sorted(thresholds):
            self.fault("GameConfig.ADAccBuildInfos: entries must rise by minCostTime")

    def check_flow(self, tables):
        kinds = {row["type"] for row in tables["TbFacilites"]}
        seen = set()
        for row in tables["TbLine"]:
            if row["type"] in seen:
                self.fault(f"TbLine row {row['id']}: a second row for kind {row['type']} is never read")
            seen.add(row["type"])
            if row["type"] not in kinds:
                self.fault(f"TbLine row {row['id']}: kind {row['type']} has no facility")
            for key in ("next_type", "second_type", "third_type"):
                for kind in row[key]:
                    if kind not in kinds:
                        self.fault(f"TbLine row {row['id']}: {key} names kind {kind}, which has no facility")

    def check_placements(self, tables, placements):
        if not isinstance(placements, dict):
            return
        for row in tables["TbFacilites"]:
            info = placements.get(str(row["id"]))
            if info is None:
                self.fault(f"FacilityModelInfoJson: facility {row['id']} has no placement")
                continue
            for key in ("Position", "Rotation", "Scale"):
                if not self.is_vector(info.get(key), "xyz"):
                    self.fault(f"FacilityModelInfoJson {row['id']}: {key} is not a vector")
            if info.get("FacilityId") != row["id"]:
                self.fault(f"FacilityModelInfoJson {row['id']}: FacilityId does not match its member name")
            paths = info.get("PrefabPaths")
            if not isinstance(paths, dict) or not all(isinstance(v, str) and v for v in paths.values()):
                self.fault(f"FacilityModelInfoJson {row['id']}: PrefabPaths must map levels to paths")
                continue
            for level in range(1, len(row["level_info"])):
                if str(level) not in paths:
                    self.fault(f"FacilityModelInfoJson {row['id']}: no model for level {level}")
        known = {str(row["id"]) for row in tables["TbFacilites"]}
        for name in placements:
            if name not in known:
                self.fault(f"FacilityModelInfoJson: placement {name} names no facility")

    def check_terms(self, tables, assets):
        path = os.path.join(self.root, "Loc", "Terms.csv")
        try:
            with open(path, encoding="utf-8", newline="") as handle:
                rows = list(csv.reader(handle))
        except OSError as error:
            self.fault(f"Loc/Terms.csv: cannot be read ({error})")
            return
        if not rows or rows[0] != ["Term"] + LANGUAGES:
            self.fault("Loc/Terms.csv: the first row must be Term and the language columns")
            return
        texts = {}
        for number, row in enumerate(rows[1:], start=2):
            if len(row) != len(rows[0]):
                self.fault(f"Loc/Terms.csv line {number}: {len(row)} cells, the header has {len(rows[0])}")
                continue
            if row[0] in texts:
                self.fault(f"Loc/Terms.csv: term {row[0]} appears twice")
            texts[row[0]] = dict(zip(LANGUAGES, row[1:]))
        named = set()
        for table, keys in TERM_KEYS.items():
            for row in tables[table]:
                named.update(row[key] for key in keys if row[key])
        named.update((assets.get("GameConfig") or {}).get("TipsIdts", []))
        named.update(entry.get("NameIDT", "") for entry in (assets.get("UIConfig") or {}).get("facilityPropertyDatas", []))
        named.discard("")
        documents = {}
        for term, relative in term_checks.named_in_documents(self.root):
            documents.setdefault(term, relative)
        for term in sorted(named | set(FIXED) | set(documents)):
            if term not in texts:
                where = f" (by {documents[term]})" if term in documents and term not in named else ""
                self.fault(f"term {term} is named{where} but not in the term table")
        for fault in term_checks.table_faults(texts, LANGUAGES):
            self.fault(fault)

    def run(self):
        tables = {}
        for table in TABLE_ORDER:
            rows = self.load(f"Data/{document_name(table)}.json")
            tables[table] = self.check_rows(table, rows) if rows is not None else []
        assets = {}
        for name in ASSET_FILES:
            value = self.load(f"GooglePlay/{name}.json")
            if value is not None and not isinstance(value, dict):
                self.fault(f"GooglePlay/{name}.json: not an object")
                value = None
            assets[name] = value
        placements = self.load("FacilityModelInfoJson.json")
        self.check_districts(tables)
        self.check_movies(tables)
        self.check_weights(tables)
        self.check_progression(tables, assets)
        self.check_shop(tables, assets)
        # The app's identity is written by hand, not generated: a generated set alone has none.
        if os.path.exists(os.path.join(self.root, "GooglePlay/AppConfig.json")):
            self.check_store_catalogue(tables, self.load("GooglePlay/AppConfig.json") or {})
        self.check_assets(assets)
        self.check_flow(tables)
        self.check_placements(tables, placements)
        self.check_terms(tables, assets)
        for fault in page_grid.grid_faults(self.root):
            self.fault(fault)
        return self.faults


def committed_fault(root, relative, expected, generator):
    try:
        with open(os.path.join(root, relative), "rb") as committed:
            if committed.read() != expected:
                return f"{relative}: differs from what tools/{generator} generates"
    except OSError:
        return f"{relative}: missing; run tools/{generator}"
    return None


def regeneration_faults(root):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        files = generate.generate()
        generate.write_all(scratch, files)
        for relative in sorted(files):
            with open(os.path.join(scratch, relative), "rb") as fresh:
                faults.append(committed_fault(root, relative, fresh.read(), "gen_data.py"))
    for relative, expected in gen_sprites.build().items():
        faults.append(committed_fault(root, relative, expected, "gen_sprites.py"))
    return [fault for fault in faults if fault]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    parser.add_argument("--regenerate", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.data)
    faults = Checker(root).run()
    if args.regenerate:
        faults += regeneration_faults(root)
    for fault in faults:
        print(fault)
    print(f"check_data: {len(faults)} fault(s) in {root}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
