"""The sprites are drawn from the cinema's one palette: no sprite paints a colour the palette does
not name, and the sprite generator spells no colour of its own."""

import os
import re
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)

import gen_sprites  # noqa: E402

COLOUR_LITERAL = re.compile(r"#[0-9A-Fa-f]{6}\b|0x[0-9A-Fa-f]{6}\b")


class SpritePaletteTest(unittest.TestCase):
    def test_every_sprite_paints_palette_colours_only(self):
        foreign = gen_sprites.foreign_colours(gen_sprites.SPRITES)
        self.assertEqual([], foreign, "sprites paint colours the palette does not name:\n" + "\n".join(foreign))

    def test_a_colour_off_the_palette_is_named_with_its_sprite(self):
        def stray(w, h):
            return [(gen_sprites.circle(w / 2, h / 2, w / 2), gen_sprites.rgba("green")),
                    (gen_sprites.circle(w / 2, h / 2, w / 4), (0x12, 0x34, 0x56, 255)),
                    (gen_sprites.circle(w / 2, h / 2, w / 8), (0x12, 0x34, 0x56, 0))]
        found = gen_sprites.foreign_colours([("fixture_ok", 8, 8, gen_sprites.button("green")),
                                             ("fixture_stray", 8, 8, stray)])
        # A fully clear layer paints nothing, so only the opaque stray is a fault.
        self.assertEqual(["fixture_stray: #123456"], found)

    def test_the_generator_spells_no_colour_of_its_own(self):
        with open(os.path.join(TOOLS, "gen_sprites.py"), encoding="utf-8") as handle:
            lines = [f"line {n}: {line.strip()}" for n, line in enumerate(handle, 1) if COLOUR_LITERAL.search(line)]
        self.assertEqual([], lines, "colours written out instead of taken from the palette by name")


if __name__ == "__main__":
    unittest.main()
