"""The model checks find kinds sharing a model, models leaving their place, colours off the palette
and roads running through placed models; the generated cinema has none of them."""

import copy
import json
import os
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)

from lumora_data import generate, model_checks, roads  # noqa: E402


class GeneratedModelsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        texts = generate.generate()
        cls.files = {path: json.loads(text) for path, text in texts.items() if path.endswith(".json")}
        cls.placement = cls.files["FacilityModelInfoJson.json"]

    def test_the_shipped_models_hold_together(self):
        self.assertEqual(model_checks.all_faults(self.files, self.placement), [])

    def test_every_road_is_seen_by_the_check(self):
        names = [name for name, _points in model_checks.scene_roads(self.files)]
        self.assertIn("StreetEast/Road", names)
        self.assertIn("Facility_10002/Road", names)

    def test_faults_are_found(self):
        cashier = "Models/Facility_10102_L1.json"  # the food counter's cashier
        cases = []

        def shared(files):
            files["Models/Facility_10103_L1.json"] = copy.deepcopy(files[cashier])
        cases.append(("two kinds with one model", shared, "shares its model"))

        def moved(files):
            files[cashier]["components"][0]["parts"][0]["position"][0] += 9.0
        cases.append(("a part far outside its place", moved, "leaves its place"))

        def off_palette(files):
            files[cashier]["components"][0]["parts"][0]["color"] = "#123456"
        cases.append(("a colour off the palette", off_palette, "is not the palette's"))

        for name, spoil, expected in cases:
            with self.subTest(name):
                files = copy.deepcopy(self.files)
                spoil(files)
                faults = model_checks.all_faults(files, self.placement)
                self.assertTrue(any(expected in fault for fault in faults), faults)

    def test_a_road_through_the_lamps_or_the_plaza_is_found(self):
        models = model_checks.placed_models(self.files, self.placement)
        cases = [("along the sidewalk's kerb, where the lamps stand", -8.2, "Lamp_"),
                 ("through the entrance square", -3.0, "Facility_10001")]
        for name, z, expected in cases:
            with self.subTest(name):
                faults = roads.road_faults([("Road", [(-60.0, 0.0, z), (60.0, 0.0, z)])], models)
                self.assertTrue(any(expected in fault for fault in faults), faults)
        lane = [("Road", [(-60.0, 0.0, roads.KERB_LANE), (60.0, 0.0, roads.KERB_LANE)])]
        self.assertEqual(roads.road_faults(lane, models), [])


if __name__ == "__main__":
    unittest.main()
