"""The pacing the shipped balance promises, measured by the generator's simulation."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from lumora_data import assets, generate, simulate  # noqa: E402

MINUTE, HOUR, DAY = 60.0, 3600.0, 86400.0


class BalanceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.result = simulate.run(generate.tables_only(), gates=assets.GATES)

    def test_first_upgrade_within_the_first_minute(self):
        self.assertIsNotNone(self.result["first_purchase"])
        self.assertLess(self.result["first_purchase"], MINUTE)

    def test_districts_open_every_few_minutes_early_and_hours_apart_late(self):
        opened = [when for _name, when in self.result["opened"]]
        self.assertEqual(len(opened), 18, "every district opens")
        gaps = [later - earlier for earlier, later in zip(opened, opened[1:])]
        self.assertTrue(all(gap <= 15 * MINUTE for gap in gaps[:5]), gaps[:5])
        self.assertTrue(all(gap >= HOUR for gap in gaps[-6:]), gaps[-6:])

    def test_construction_grows_from_seconds_to_minutes_within_half_a_game_day(self):
        # A district is closed while it builds: even the last levels must reopen it within twelve
        # game hours (30 s of play each).
        times = self.result["build_times"]
        self.assertLess(min(times), MINUTE)
        self.assertGreaterEqual(max(times), 5 * MINUTE)
        self.assertLessEqual(max(times), 12 * 30)

    def test_late_levels_take_days(self):
        self.assertIsNone(self.result["stuck"])
        self.assertIsNotNone(self.result["max_level"])
        self.assertGreater(self.result["max_level"], 14 * DAY)
        late = [wait for when, wait, _cost in self.result["waits"] if when > 7 * DAY]
        self.assertGreater(max(late), 8 * HOUR)

    def test_shop_and_season_gates_open_in_the_first_hours(self):
        for name in assets.GATES:
            self.assertIn(name, self.result["gates"], f"{name} is never reached")
            _rank, when = self.result["gates"][name]
            self.assertLess(when, 3 * HOUR, name)
            self.assertGreater(when, MINUTE, name)


if __name__ == "__main__":
    unittest.main()
