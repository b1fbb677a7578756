"""The generator's balance model against what the built-in player does in the game.

The model plays the built-in player's rules on the shipped tables; its milestones have to meet the
balance report's targets and to stay near the openings the last `scripts/balance` run measured.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from lumora_data import simulate  # noqa: E402

DAY = 24

# Game hour of each district's opening in the last full report, the median of seeds 1, 2 and 3 (the
# five a new cinema starts with count from hour 1). After a balance change, run `scripts/balance`
# and copy its openings here.
MEASURED_OPENINGS = [1, 1, 1, 1, 1, 6, 12, 18, 27, 34, 38, 46, 51, 61, 77, 84, 97, 107]
# The model leaves out the customers' walks and the wait for the next show, so it runs ahead of the
# game in the first days; from the second week it is close.
OPENING_TOLERANCE_SHARE = 0.45
OPENING_TOLERANCE_HOURS = 12


class BalanceModelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.result = simulate.run_shipped()
        cls.openings = [hour for _district, hour in simulate.opening_hours(cls.result)]

    def test_the_model_meets_the_report_targets(self):
        self.assertIsNotNone(self.result["first_purchase"])
        self.assertLessEqual(self.result["first_purchase"], 10.0, "the first purchase comes within 10 s of play")
        for by_hour, count in ((1 * DAY, 6), (7 * DAY, 12), (30 * DAY, 18)):
            with self.subTest(by_hour=by_hour):
                opened = sum(1 for hour in self.openings if hour <= by_hour)
                self.assertGreaterEqual(opened, count, f"districts open by game hour {by_hour}")
        room_two = dict(simulate.opening_hours(self.result))["ScreeningRoom2"]
        self.assertLessEqual(room_two, DAY)

    def test_the_model_predicts_the_measured_openings(self):
        self.assertEqual(len(self.openings), len(MEASURED_OPENINGS), "every district opens in the model")
        for number, (predicted, measured) in enumerate(zip(self.openings, MEASURED_OPENINGS), start=1):
            with self.subTest(district=number):
                allowed = max(OPENING_TOLERANCE_HOURS, OPENING_TOLERANCE_SHARE * measured)
                self.assertLessEqual(abs(predicted - measured), allowed,
                                     f"district {number}: model {predicted:.1f}, report {measured}")

    def test_the_late_game_always_has_something_to_buy(self):
        self.assertIsNone(self.result["stuck"])
        self.assertIsNone(self.result["max_level"], "something is left to buy after 30 game days")
        bought = [0.0] + self.result["bought"] + [self.result["end"]]
        longest = max(later - earlier for earlier, later in zip(bought, bought[1:]))
        self.assertLessEqual(simulate.game_hours(longest), 2 * DAY)

    def test_a_closed_district_reopens_within_half_a_game_day(self):
        times = self.result["build_times"]
        self.assertLessEqual(max(times), 12 * simulate.GAME_HOUR)

    def test_shop_and_season_gates_open_in_the_first_days_not_at_once(self):
        for name, (_rank, when) in self.result["gates"].items():
            with self.subTest(gate=name):
                self.assertGreater(simulate.game_hours(when), 1)
                self.assertLess(simulate.game_hours(when), 2 * DAY)


class VideoSpeedUpTest(unittest.TestCase):
    """Three videos, 30 s apart, each cutting 60 s (300 s from a construction of 600 s)."""

    @staticmethod
    def cut(total):
        return 300 if total >= 600 else 60

    def test_construction_end_with_the_videos(self):
        cases = [
            (0, 0.0),       # nothing to speed up
            (45, 0.0),      # the first video finishes it at once
            (60, 0.0),
            (90, 30.0),     # 30 s left after the first, the wait for the second finishes it
            (150, 30.0),    # the second video ends it as soon as it is ready
            (360, 180.0),   # three videos cut 180 s off the time
            (900, 30.0 + 30.0 + 0.0),  # 900 - 300 - 30 - 300 - 30 - 300 < 0: the third ends it
        ]
        for seconds, expected in cases:
            with self.subTest(seconds=seconds):
                self.assertAlmostEqual(simulate.video_finish(seconds, 3, 30, self.cut), expected)

    def test_no_videos_leaves_the_time(self):
        self.assertEqual(simulate.player_finish(200, None), 200)


if __name__ == "__main__":
    unittest.main()
