"""The walking check finds the places customers cannot walk to, and the generated cinema has none."""

import json
import os
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)

from lumora_data import generate, walkways  # noqa: E402


class GridTest(unittest.TestCase):
    def test_a_spot_walled_in_by_cuts_is_not_reached(self):
        # A 10 x 10 floor; four cuts close a pocket around (5, 5).
        walls = [(5.0, 3.0, 4.0, 0.6), (5.0, 7.0, 4.0, 0.6), (3.0, 5.0, 0.6, 4.0), (7.0, 5.0, 0.6, 4.0)]
        grid = walkways.Grid([(0.0, 10.0, 0.0, 10.0)], walls)
        reached = grid.reachable_from(grid.nearest_free(1.0, 1.0))
        self.assertFalse(reached[grid.nearest_free(5.0, 5.0)])
        self.assertTrue(reached[grid.nearest_free(9.0, 9.0)])

    def test_a_point_inside_a_cut_counts_at_its_nearest_walkable_spot(self):
        grid = walkways.Grid([(0.0, 10.0, 0.0, 10.0)], [(5.0, 5.0, 1.0, 1.0)])
        self.assertIsNotNone(grid.nearest_free(5.0, 5.0))
        # Off the floor by more than the slack: no spot at all.
        self.assertIsNone(grid.nearest_free(20.0, 5.0))

    def test_the_floor_rim_is_kept_clear_by_the_walkers_radius(self):
        grid = walkways.Grid([(0.0, 10.0, 0.0, 10.0)], [])
        cell = grid.nearest_free(0.0, 5.0)
        x = grid.x0 + (cell % grid.nx + 0.5) * walkways.CELL
        self.assertGreaterEqual(x, walkways.AGENT_RADIUS - 1e-6)


class GeneratedCinemaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        texts = generate.generate()
        cls.files = {path: json.loads(text) for path, text in texts.items() if path.endswith(".json")}

    def test_every_point_and_waypoint_is_reached_from_the_entrance(self):
        self.assertEqual(walkways.unreachable_points(self.files, self.files["FacilityModelInfoJson.json"]), [])

    def test_a_waypoint_off_the_grounds_is_reported(self):
        scene = self.files["Scenes/Game.json"]
        routes = next(root for root in scene if root["name"] == "Routes")
        waypoints = routes["children"][0]["children"]
        waypoints.append({"name": "Lost", "transform": {"position": [200.0, 0.0, 200.0]}})
        try:
            faults = walkways.unreachable_points(self.files, self.files["FacilityModelInfoJson.json"])
        finally:
            waypoints.pop()
        self.assertEqual(faults, [routes["children"][0]["name"] + "/Lost"])

    def test_a_point_near_the_floor_but_off_it_is_reported_until_placed_on_it(self):
        # Within the walking check's reach of the floor, so only the on-surface rule catches it.
        scene = self.files["Scenes/Game.json"]
        routes = next(root for root in scene if root["name"] == "Routes")
        waypoints = routes["children"][0]["children"]
        lost = {"name": "JustOff", "transform": {"position": [walkways.GROUNDS[1] + 0.6, 0.0, 30.0]}}
        waypoints.append(lost)
        placement = self.files["FacilityModelInfoJson.json"]
        try:
            self.assertEqual(walkways.unreachable_points(self.files, placement),
                             [routes["children"][0]["name"] + "/JustOff"])
            self.assertEqual(walkways.place_on_surface(self.files, placement),
                             [routes["children"][0]["name"] + "/JustOff"])
            self.assertLess(lost["transform"]["position"][0], walkways.GROUNDS[1] - walkways.AGENT_RADIUS)
            self.assertEqual(walkways.unreachable_points(self.files, placement), [])
        finally:
            waypoints.pop()

    def test_a_facility_point_is_placed_back_in_its_own_frame(self):
        # A turned facility: the moved point, read back through the facility's turn, is on the floor.
        placement = self.files["FacilityModelInfoJson.json"]
        grid, places = walkways._places(self.files, placement)
        turned = [p for p in places if p[4] is not None and p[4][2] % 4 != 0]
        self.assertTrue(turned)
        for name, _x, _z, _transform, frame in turned:
            self.assertTrue(walkways._on_surface(grid, *walkways._to_world(frame[0], frame[1], frame[2],
                                                                           _transform["position"][0],
                                                                           _transform["position"][2])), name)

    def test_every_route_kind_the_game_uses_has_a_route(self):
        scene = self.files["Scenes/Game.json"]
        routes = next(root for root in scene if root["name"] == "Routes")
        kinds = {child["components"][0]["customerRouteType"] for child in routes["children"]}
        self.assertEqual(kinds, {1, 2, 3, 4, 5, 6})

    def test_bus_and_car_entrances_have_a_road_and_points(self):
        for fid, vehicle in ((10002, 1), (10003, 2)):
            template = self.files[f"Templates/Facilities/Facility_{fid}.json"]
            controller = template["components"][0]
            self.assertEqual((controller["type"], controller["VehicleType"]), ("EntranceController", vehicle))
            names = [child["name"] for child in template["children"]]
            self.assertIn("Road", names)
            self.assertTrue(any(name.startswith("Arrival") for name in names))


if __name__ == "__main__":
    unittest.main()
