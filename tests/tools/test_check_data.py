"""The data checker catches the slips it exists for, on a copy of the generated data set."""

import csv
import json
import os
import shutil
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)

import check_data  # noqa: E402
from lumora_data import generate  # noqa: E402


def edit_json(relative, change):
    def apply(root):
        path = os.path.join(root, relative)
        with open(path, encoding="utf-8") as handle:
            value = json.load(handle)
        change(value)
        with open(path, "w", encoding="utf-8") as handle:
            json.dump(value, handle, ensure_ascii=False)
    return apply


def drop_term_line(term):
    def apply(root):
        path = os.path.join(root, "Loc", "Terms.csv")
        with open(path, encoding="utf-8") as handle:
            lines = [line for line in handle if not line.startswith(term + ",")]
        with open(path, "w", encoding="utf-8") as handle:
            handle.writelines(lines)
    return apply


def blank_cell(term, column):
    def apply(root):
        path = os.path.join(root, "Loc", "Terms.csv")
        with open(path, encoding="utf-8") as handle:
            lines = handle.readlines()
        for index, line in enumerate(lines):
            if line.startswith(term + ","):
                cells = line.rstrip("\n").split(",")
                cells[column] = ""
                lines[index] = ",".join(cells) + "\n"
        with open(path, "w", encoding="utf-8") as handle:
            handle.writelines(lines)
    return apply


def edit_term(term, language, change):
    """Rewrites one cell of the term table through the csv module, so texts holding commas stay whole."""
    def apply(root):
        path = os.path.join(root, "Loc", "Terms.csv")
        with open(path, encoding="utf-8", newline="") as handle:
            rows = list(csv.reader(handle))
        column = rows[0].index(language)
        for row in rows[1:]:
            if row[0] == term:
                row[column] = change(row[column])
        with open(path, "w", encoding="utf-8", newline="") as handle:
            csv.writer(handle, lineterminator="\n").writerows(rows)
    return apply


def rename_template_term(relative, old, new):
    def apply(root):
        path = os.path.join(root, relative)
        with open(path, encoding="utf-8") as handle:
            text = handle.read()
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(text.replace(f'"{old}"', f'"{new}"', 1))
    return apply


def set_level(row_index, level, key, value):
    def change(rows):
        rows[row_index]["level_info"][level][key] = value
    return edit_json("Data/lumora_tbfacilites.json", change)


FACILITIES = "Data/lumora_tbfacilites.json"
DISTRICTS = "Data/lumora_tbdistricts.json"
TASKS = "Data/lumora_tbtasks.json"

# (what is broken, the edit, a fragment of the fault it must produce)
CASES = [
    ("quoted number", edit_json("Data/lumora_tbcars.json", lambda r: r[0].update(weight="5")),
     "'weight' does not hold a int"),
    ("null value", set_level(3, 2, "tip", None), "'tip' does not hold a int"),
    ("fraction in an int key", edit_json("Data/lumora_tbfund.json", lambda r: r[0].update(rank=20.5)),
     "'rank' does not hold a int"),
    ("number beyond 32 bits", edit_json("Data/lumora_tbsignin.json", lambda r: r[0].update(value=2 ** 31)),
     "'value' does not hold a int"),
    ("missing key", edit_json("Data/lumora_tbmovies.json", lambda r: r[0].pop("idt_desc")),
     "'idt_desc' is missing"),
    ("key outside the format", edit_json("Data/lumora_tbbuses.json", lambda r: r[0].update(colour="red")),
     "'colour' is not in the row format"),
    ("vector without z", edit_json(FACILITIES, lambda r: r[0]["camera_pos"].pop("z")),
     "'camera_pos' does not hold a vector3"),
    ("reward without y", edit_json("Data/lumora_tbgiftpack.json", lambda r: r[1]["rewards"][0].pop("y")),
     "'rewards' does not hold a vector2s"),
    ("duplicate id in a table without lookups", edit_json("Data/lumora_tbfund.json",
                                                           lambda r: r[1].update(id=r[0]["id"])), "appears twice"),
    ("main body not first", edit_json(DISTRICTS, lambda r: r[1]["facility_ids"].reverse()),
     "must start with its main body"),
    ("facility in two districts", edit_json(DISTRICTS, lambda r: r[2]["facility_ids"].append(r[1]["facility_ids"][1])),
     "listed by 2 districts"),
    ("facility in no district", edit_json(DISTRICTS, lambda r: r[0]["facility_ids"].pop()),
     "listed by 0 districts"),
    ("predecessor registered later", set_level(9, 1, "pre_district_id", 112), "registers after"),
    ("predecessor that is no district", set_level(9, 1, "pre_district_id", 999), "names no district"),
    ("timed upgrade of a facility", set_level(9, 2, "up_cost_time", 30), "only a main body"),
    ("cost above the cash cap", set_level(0, 3, "up_cost_cash", 1_500_000_000), "cash cap"),
    ("level charged in cash and diamonds", set_level(14, 2, "up_cost_cash", 500), "costs both cash and diamonds"),
    ("diamond level of a cash facility", set_level(3, 1, "up_cost_diamond", 20), "level 0 does not mark"),
    ("movie quality without movies", edit_json("Data/lumora_tbmovies.json",
                                               lambda r: r.__setitem__(slice(None), [m for m in r if m["quality_id"] != 1004])),
     "no movie of quality S"),
    ("gacha box kind without a row", edit_json("Data/lumora_tbgachabox.json", lambda r: r.pop()),
     "no row for the SuperRare box"),
    ("weight zero", edit_json("Data/lumora_tbpassengers.json", lambda r: r[0].update(weight=0)),
     "weight must be above 0"),
    ("buff values short of the levels", edit_json("Data/lumora_tbelitemanager.json", lambda r: r[0]["buff_value"].pop()),
     "buff value for each of its levels"),
    ("product without a gift-pack row", edit_json("Data/lumora_tbgiftpack.json",
                                                  lambda r: r.__setitem__(slice(None), [p for p in r if p["iap_id"] != "RoyalPack"])),
     "product 'RoyalPack'"),
    ("fund not adding up", edit_json("Data/lumora_tbfund.json", lambda r: r[0].update(diamond=1)),
     "FundTotalDiamond"),
    ("facility without placement", edit_json("FacilityModelInfoJson.json", lambda d: d.pop("10001")),
     "facility 10001 has no placement"),
    ("level without a model", edit_json("FacilityModelInfoJson.json", lambda d: d["10002"]["PrefabPaths"].pop("3")),
     "no model for level 3"),
    ("translation drops a placeholder", edit_term("Task_Txt_AD", "French", lambda t: t.replace("{0}", "")),
     "term Task_Txt_AD: French drops the placeholder {0}"),
    ("translation adds a placeholder", edit_term("SeasonPass_Season", "German", lambda t: t + " {1}"),
     "term SeasonPass_Season: German has the placeholder {1}"),
    ("translation closes a tag twice", edit_term("Privacy_Desc", "Korean", lambda t: t.replace("</link>", "</color></link>", 1)),
     "term Privacy_Desc: Korean rich text: </color> closes no open <color>"),
    ("translation loses a link", edit_term("Privacy_Desc", "Russian", lambda t: t.replace('<link="privacy">', "<link>")),
     'term Privacy_Desc: Russian rich text lacks <link="privacy">'),
    ("term without a translation", edit_term("Movie_Name_3001", "Malay", lambda t: ""),
     "term Movie_Name_3001: no text in Malay"),
    ("template naming an unknown term", rename_template_term("Templates/UI/OffLinePage.json", "Offline_Title", "Offline_Headline"),
     "term Offline_Headline is named (by Templates/UI/OffLinePage.json) but not in the term table"),
    ("named term missing", drop_term_line("Movie_Name_3001"), "Movie_Name_3001 is named but not"),
    ("fixed term missing a language", blank_cell("Common_Button_Cancel", 13), "term Common_Button_Cancel: no text in Korean"),
    ("asset member without default missing", edit_json("GooglePlay/AudioConfig.json", lambda d: d.pop("ClickUI")),
     "member ClickUI has no default"),
    ("flow to a kind without facilities", edit_json("Data/lumora_tbline.json", lambda r: r[0]["next_type"].append(12001)),
     "names kind 12001"),
    ("task of a district before an earlier district's",
     edit_json(TASKS, lambda r: r.insert(0, r.pop(next(i for i, t in enumerate(r) if t["district_type"] == 103)))),
     "comes before a district of an earlier task"),
    ("task before its district's build task",
     edit_json(TASKS, lambda r: r.insert(next(i for i, t in enumerate(r) if t["district_type"] == 103 and t["task_type"] == 0),
                                         r.pop(next(i for i, t in enumerate(r)
                                                    if t["district_type"] == 103 and t["task_type"] == 1)))),
     "comes before the task that builds district 103"),
    ("scheduling task naming another room", edit_json(TASKS, lambda r: next(t for t in r if t["task_type"] == 3)
                                                      .update(screening_room_index=4)),
     "schedules room 4"),
    ("main-building task naming another facility kind",
     edit_json(TASKS, lambda r: next(t for t in r if t["task_type"] == 1).update(facility_type=1002)),
     "not its district's main body"),
    ("more facilities asked for than the district has", edit_json(TASKS, lambda r: r[0].update(target_count=99)),
     "asks for 99"),
    ("elite-room price missing", edit_json("GooglePlay/GameConfig.json",
                                           lambda d: d["ChangeMovieQualityDiamondCount"].pop("1004")),
     "no price for quality 1004"),
]


class CheckDataTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pristine = tempfile.mkdtemp()
        generate.write_all(cls.pristine, generate.generate())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.pristine)

    def test_generated_set_passes(self):
        self.assertEqual(check_data.Checker(self.pristine).run(), [])

    def test_each_slip_is_reported(self):
        for name, edit, fragment in CASES:
            with self.subTest(name):
                scratch = tempfile.mkdtemp()
                try:
                    root = os.path.join(scratch, "data")
                    shutil.copytree(self.pristine, root)
                    edit(root)
                    faults = check_data.Checker(root).run()
                    self.assertTrue(any(fragment in fault for fault in faults), f"{fragment!r} not in {faults}")
                finally:
                    shutil.rmtree(scratch)

    def test_generator_is_deterministic(self):
        self.assertEqual(generate.generate(), generate.generate())


if __name__ == "__main__":
    unittest.main()
