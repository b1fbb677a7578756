"""The page grid's check: a pop-up's close button and title where the grid puts them, or named."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from lumora_data import page_grid  # noqa: E402


def rect(size, offset, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeOffset": list(size), "anchorOffset": list(offset)}


def popup(close, title):
    size = (600, 400)
    return {"name": "Pop", "active": False, "components": [], "children": [
        {"name": "Panel", "components": [rect(size, (0, 0))], "children": [
            {"name": "Title", "components": [rect((400, 60), title)]},
            {"name": "BtnClose", "components": [close]}]}]}


class PageGridTest(unittest.TestCase):
    def test_places_close_and_title_or_names_what_is_off(self):
        on_grid = rect((64, 64), page_grid.popup_close_at((600, 400)))
        # The same place given from the panel's top-right corner.
        pinned = rect((64, 64), page_grid.POPUP_CLOSE, anchor=(1, 1), pivot=(1, 1))
        cases = [
            (on_grid, page_grid.popup_title_at((600, 400)), []),
            (pinned, page_grid.popup_title_at((600, 400)), []),
            (rect((60, 60), (262, 155)), (0, 155), [
                "Pop: the close button is 60 x 60, the grid's is 64 x 64",
                "Pop: the close button's centre is 38 in from the right of its panel, the grid's 45"]),
            (on_grid, (20, 140), ["Pop: the title's centre is 15 off the close button's line",
                                  "Pop: the title is 20 off the middle of its panel"]),
        ]
        for close, title, faults in cases:
            with self.subTest(close=close["anchorOffset"], title=title):
                self.assertEqual(page_grid.page_faults("Pop", popup(close, title)), faults)

    def test_a_full_screen_page_keeps_its_close_button_in_from_the_right(self):
        page = {"name": "Page", "components": [], "children": [
            {"name": "CloseBtn", "components": [rect((64, 64), (-16, -194), anchor=(1, 1), pivot=(1, 1))]}]}
        self.assertEqual(page_grid.page_faults("Page", page),
                         ["Page: the close button's centre is 48 in from the right of the screen, the grid's 45"])


if __name__ == "__main__":
    unittest.main()
