"""The gallery's own checks: a flat or wrongly sized picture is refused, a page the configuration
names without a gallery entry fails the index by name, and a reused flow runs in another language
without its language-bound expectations and with its pictures renamed."""

import json
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gallery  # noqa: E402


def write_png(path, width, height, pixel_at):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel_at(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as handle:
        handle.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Pictures(unittest.TestCase):
    def test_flat_missing_and_wrongly_sized_pictures_are_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            flat = os.path.join(folder, "flat.png")
            drawn = os.path.join(folder, "drawn.png")
            write_png(flat, 8, 6, lambda x, y: (30, 40, 50, 255))
            write_png(drawn, 8, 6, lambda x, y: (30, 40, 50, 255) if (x, y) != (5, 4) else (200, 40, 50, 255))
            cases = [(flat, [8, 6], "one flat colour"), (drawn, [8, 6], None), (drawn, [720, 1280], "8x6, not 720x1280"),
                     (os.path.join(folder, "none.png"), [8, 6], "no picture")]
            for path, size, fault in cases:
                with self.subTest(path=os.path.basename(path), size=size):
                    self.assertEqual(fault, gallery.picture_fault(path, size))


class Index(unittest.TestCase):
    def test_a_page_without_entry_or_picture_fails_by_name(self):
        with tempfile.TemporaryDirectory() as folder:
            table = {"size": [8, 6], "languages": ["English"], "settle": 0.5,
                     "sessions": [{"name": "pages", "pages": [{"page": "SettingsPage"}]}]}
            config = {"SettingsPage": "Templates/UI/SettingsPage", "ShopPage": "Templates/UI/ShopPage", "Other": "x"}
            paths = []
            for name, content in (("table.json", table), ("config.json", config)):
                paths.append(os.path.join(folder, name))
                with open(paths[-1], "w", encoding="utf-8") as handle:
                    json.dump(content, handle)
            args = type("Args", (), {"table": paths[0], "config": paths[1], "out": folder})
            os.makedirs(os.path.join(folder, "English"))
            self.assertEqual(1, gallery.run_index(args))
            write_png(os.path.join(folder, "English", "SettingsPage.png"), 8, 6, lambda x, y: (x * 20, y, 0, 255))
            config.pop("ShopPage")
            with open(paths[1], "w", encoding="utf-8") as handle:
                json.dump(config, handle)
            self.assertEqual(0, gallery.run_index(args))
            with open(os.path.join(folder, "index.html"), encoding="utf-8") as handle:
                self.assertIn("English/SettingsPage.png", handle.read())


class ReusedFlows(unittest.TestCase):
    def test_every_reused_flow_reaches_its_pictures_in_another_language(self):
        table = gallery.load(os.path.join(os.path.dirname(os.path.abspath(__file__)), "pages.json"))
        for session in table["sessions"]:
            with self.subTest(session=session["name"]):
                flow, pages = gallery.session_flow(table, session, "Chinese_Simplified")
                shots = [step["name"] for step in flow["steps"] if step.get("do") == "screenshot"]
                self.assertEqual(sorted(f"Chinese_Simplified/{page}" for page in pages), sorted(shots))
                self.assertFalse([step for step in flow["steps"] if step.get("expect") in gallery.LANGUAGE_BOUND])
                self.assertEqual(12, flow["fixture"]["preferences"]["SelectedLanguage"])


if __name__ == "__main__":
    unittest.main()
