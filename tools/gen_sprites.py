#!/usr/bin/env python3
"""Draws the game's picture sprites into one PNG sheet with a JSON of their rectangles.

    python3 tools/gen_sprites.py [--out DIR]

Writes Atlases/Common.png and Atlases/Common.json under DIR (default: data/). Every shape is
computed from geometry with 4 x 4 samples a pixel, so every run writes the same bytes. A later
sprite adds one entry to SPRITES.

Every colour is a name of the cinema's one palette (lumora_data/palette.py), and the buttons, frames
and badges share one set of shape rules, so the pages read as one family with the building.
"""

import argparse
import json
import math
import os
import struct
import sys
import zlib

ATLAS = "Atlases/Common"
SHEET_WIDTH = 512
PADDING = 2
SAMPLES = 4

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lumora_data.palette import PALETTE, PALETTE_COLOURS  # noqa: E402

# The shape rules, in the atlas's pixels. A small sprite takes at most its share of its short side,
# so a 24-pixel dot keeps a face.
CORNER_RADIUS = 12
CORNER_SHARE = 0.3
OUTLINE_WIDTH = 4
SHADOW_OFFSET = 4
EDGE_SHARE = 0.08

# The deeper tone of a face's colour: its outline, and under a button the depth it is pressed from.
DEEP_TONE = {"green": "plant", "blue": "ocean", "purple": "plum", "gold": "orange", "amber": "orange",
             "orange": "ember", "red": "cherry", "teal": "pine", "indigo": "navy", "silver": "steel",
             "white": "silver", "popcorn": "amber", "trim": "graphite", "graphite": "ink"}

# The button looks the pages ask for by their colour.
BUTTON_LOOKS = {"green": "green", "yellow": "gold", "blue": "blue", "purple": "purple", "disabled": "silver"}


def rgba(name, alpha=255):
    text = PALETTE[name].lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def deep(name):
    return DEEP_TONE[name]


def corner(w, h):
    return min(CORNER_RADIUS, min(w, h) * CORNER_SHARE)


def outline(w, h):
    return min(OUTLINE_WIDTH, min(w, h) * EDGE_SHARE)


def shadow(w, h):
    return min(SHADOW_OFFSET, min(w, h) * EDGE_SHARE)


# ---- shapes: each answers whether a point (in the sprite's own pixels, y down) is inside

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def polygon(points):
    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % len(points)]
            if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
                hit = not hit
        return hit
    return inside


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        angle = -math.pi / 2 + i * math.pi / points
        radius = outer if i % 2 == 0 else inner
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(corners)


def key_shape(w, h):
    bow = ring(w * 0.3, h * 0.5, h * 0.3, h * 0.14)
    shaft = polygon([(w * 0.52, h * 0.44), (w * 0.94, h * 0.44), (w * 0.94, h * 0.56), (w * 0.52, h * 0.56)])
    teeth = polygon([(w * 0.72, h * 0.56), (w * 0.8, h * 0.56), (w * 0.8, h * 0.74), (w * 0.72, h * 0.74)])
    tip = polygon([(w * 0.86, h * 0.56), (w * 0.94, h * 0.56), (w * 0.94, h * 0.7), (w * 0.86, h * 0.7)])
    return lambda x, y: bow(x, y) or shaft(x, y) or teeth(x, y) or tip(x, y)


# ---- sprites: a name, a size and layers of (shape, colour), painted in order

def gem(w, h):
    outline = polygon([(w * 0.2, h * 0.36), (w * 0.36, h * 0.16), (w * 0.64, h * 0.16), (w * 0.8, h * 0.36),
                       (w * 0.5, h * 0.86)])
    top = polygon([(w * 0.2, h * 0.36), (w * 0.36, h * 0.16), (w * 0.64, h * 0.16), (w * 0.8, h * 0.36)])
    facet = polygon([(w * 0.36, h * 0.36), (w * 0.64, h * 0.36), (w * 0.5, h * 0.86)])
    return [(outline, rgba("blue")), (top, rgba("glass")), (facet, rgba("sky"))]


def coin(w, h):
    return [(circle(w / 2, h / 2, w * 0.44), rgba("amber")),
            (circle(w / 2, h / 2, w * 0.34), rgba("gold")),
            (polygon([(w * 0.44, h * 0.28), (w * 0.56, h * 0.28), (w * 0.56, h * 0.72), (w * 0.44, h * 0.72)]),
             rgba("amber"))]


def key(colour, shade):
    def layers(w, h):
        return [(key_shape(w, h), rgba(shade)),
                (ring(w * 0.3, h * 0.5, h * 0.24, h * 0.18), rgba(colour))]
    return layers


def face(fill, edge, pressed=True):
    """A rounded face in its outline; a pressable one stands on its edge's depth."""
    def layers(w, h):
        r, o = corner(w, h), outline(w, h)
        s = shadow(w, h) if pressed else 0
        return [(rounded_rect(0, 0, w, h, r), rgba(edge)),
                (rounded_rect(o, o, w - o, h - o - s, max(r - o, 1)), rgba(fill))]
    return layers


def button(look):
    fill = BUTTON_LOOKS[look]
    return face(fill, deep(fill))


def rate(w, h):
    return [(star(w / 2, h * 0.53, w * 0.46, w * 0.2), rgba("amber")),
            (star(w / 2, h * 0.53, w * 0.3, w * 0.13), rgba("popcorn"))]


def power(w, h):
    bolt = polygon([(w * 0.58, h * 0.06), (w * 0.22, h * 0.56), (w * 0.46, h * 0.56), (w * 0.38, h * 0.94),
                    (w * 0.78, h * 0.42), (w * 0.54, h * 0.42)])
    return [(bolt, rgba("yellow"))]


def clock(w, h):
    hands = polygon([(w * 0.47, h * 0.2), (w * 0.53, h * 0.2), (w * 0.53, h * 0.53), (w * 0.47, h * 0.53)])
    minute = polygon([(w * 0.47, h * 0.47), (w * 0.75, h * 0.47), (w * 0.75, h * 0.53), (w * 0.47, h * 0.53)])
    return [(circle(w / 2, h / 2, w * 0.46), rgba("paper")), (ring(w / 2, h / 2, w * 0.46, w * 0.38),
            rgba("steel")), (hands, rgba("graphite")), (minute, rgba("graphite"))]


def timetable(w, h):
    layers = [(rounded_rect(w * 0.08, h * 0.12, w * 0.92, h * 0.9, w * 0.08), rgba("white")),
              (polygon([(w * 0.08, h * 0.12), (w * 0.92, h * 0.12), (w * 0.92, h * 0.3), (w * 0.08, h * 0.3)]),
               rgba("red"))]
    for row in range(3):
        for col in range(3):
            x0 = w * (0.18 + col * 0.24)
            y0 = h * (0.38 + row * 0.17)
            layers.append((polygon([(x0, y0), (x0 + w * 0.16, y0), (x0 + w * 0.16, y0 + h * 0.11),
                                    (x0, y0 + h * 0.11)]), rgba("indigo")))
    return layers


def plus(w, h):
    bar_h = polygon([(w * 0.22, h * 0.42), (w * 0.78, h * 0.42), (w * 0.78, h * 0.58), (w * 0.22, h * 0.58)])
    bar_v = polygon([(w * 0.42, h * 0.22), (w * 0.58, h * 0.22), (w * 0.58, h * 0.78), (w * 0.42, h * 0.78)])
    return [(circle(w / 2, h / 2, w * 0.48), rgba("green")), (bar_h, rgba("white")),
            (bar_v, rgba("white"))]


SPRITES = [
    ("gemIcon1", 64, 64, gem),
    ("icon_money_70", 64, 64, coin),
    ("key1", 64, 64, key("sand", "walnut")),
    ("key2", 64, 64, key("screen", "steel")),
    ("key3", 64, 64, key("lemon", "amber")),
    ("button_big_blue", 128, 48, button("blue")),
    ("button_big_dis", 128, 48, button("disabled")),
    ("icon_rate", 48, 48, rate),
    ("icon_power", 48, 48, power),
    ("icon_clock", 48, 48, clock),
    ("icon_timetable", 48, 48, timetable),
    ("button_add", 48, 48, plus),
] + [
    # The facility upgrade page: grid cells, level badges and its three button faces.
    ("cell_bg_normal", 64, 56, face("white", "silver")),
    ("cell_bg_highlight", 64, 56, face("popcorn", "amber")),
    ("cell_bg_dim", 64, 56, face("kerb", "steel")),
    ("level_bg_normal", 48, 28, face("trim", "graphite")),
    ("level_bg_highlight", 48, 28, face("white", "amber")),
    ("up_level_bg_normal", 60, 28, button("green")),
    ("up_level_bg_highlight", 60, 28, face("green", "amber")),
    ("button_up_green", 128, 48, button("green")),
    ("button_up_dis", 128, 48, button("disabled")),
    ("button_up_purple", 128, 48, button("purple")),
    # The currencies a level is paid in, as inline icons of the cost line.
    ("Prop_Cash", 48, 48, coin),
    ("Prop_Diamond", 48, 48, gem),
]

# The shop's buttons: the yellow and green looks the page manager gives a live button, and its
# disabled look.
SPRITES += [
    ("Common/Button_Yellow", 128, 48, button("yellow")),
    ("Common/Button_Green", 128, 48, button("green")),
    ("Common/Button_Disabled", 128, 48, button("disabled")),
]


# ---- the main page: round buttons, badges, the season ring and the button icons

def disc(fill, edge=None, pressed=True):
    """The round face: a round button stands on its depth like the long ones."""
    def layers(w, h):
        o = outline(w, h)
        s = shadow(w, h) if pressed else 0
        return [(circle(w / 2, h / 2, w * 0.48), rgba(edge or deep(fill))),
                (circle(w / 2, h / 2 - s / 2, w * 0.48 - o - s / 2), rgba(fill))]
    return layers


def ring_sprite(w, h):
    return [(ring(w / 2, h / 2, w * 0.48, w * 0.4), rgba("white"))]


def box(x0, y0, x1, y1):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def icon_movie(w, h):
    holes = [circle(w * (0.5 + 0.2 * math.cos(a)), h * (0.5 + 0.2 * math.sin(a)), w * 0.07)
             for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)]
    return [(circle(w / 2, h / 2, w * 0.42), rgba("graphite"))] + [(hole, rgba("kerb")) for hole in holes]


def icon_room(w, h):
    seats = [(box(w * (0.16 + 0.24 * i), h * 0.62, w * (0.32 + 0.24 * i), h * 0.82), rgba("red"))
             for i in range(3)]
    return [(box(w * 0.1, h * 0.14, w * 0.9, h * 0.52), rgba("screen"))] + seats


def icon_task(w, h):
    lines = [(box(w * 0.3, h * (0.34 + 0.16 * i), w * 0.72, h * (0.4 + 0.16 * i)), rgba("walnut"))
             for i in range(3)]
    return [(rounded_rect(w * 0.18, h * 0.12, w * 0.82, h * 0.9, w * 0.08), rgba("cream")),
            (box(w * 0.36, h * 0.06, w * 0.64, h * 0.18), rgba("walnut"))] + lines


def icon_shop(w, h):
    return [(ring(w / 2, h * 0.34, w * 0.2, w * 0.13), rgba("walnut")),
            (rounded_rect(w * 0.16, h * 0.34, w * 0.84, h * 0.9, w * 0.08), rgba("orange"))]


def icon_signin(w, h):
    return [(rounded_rect(w * 0.14, h * 0.18, w * 0.86, h * 0.88, w * 0.08), rgba("white")),
            (box(w * 0.14, h * 0.18, w * 0.86, h * 0.36), rgba("green")),
            (star(w / 2, h * 0.62, w * 0.2, w * 0.09), rgba("amber"))]


def icon_settings(w, h):
    teeth = [(box(w * 0.44, h * 0.06, w * 0.56, h * 0.94), rgba("steel")),
             (box(w * 0.06, h * 0.44, w * 0.94, h * 0.56), rgba("steel"))]
    return teeth + [(circle(w / 2, h / 2, w * 0.32), rgba("steel")), (circle(w / 2, h / 2, w * 0.13),
                                                                             rgba("graphite"))]


def icon_stats(w, h):
    return [(box(w * (0.14 + 0.26 * i), h * (0.62 - 0.2 * i), w * (0.34 + 0.26 * i), h * 0.88),
             rgba(colour)) for i, colour in enumerate(("sky", "green", "gold"))]


def icon_collect(w, h):
    return [(polygon([(w * 0.2, h * 0.14), (w * 0.8, h * 0.14), (w * 0.7, h * 0.5), (w * 0.3, h * 0.5)]),
             rgba("amber")), (box(w * 0.44, h * 0.5, w * 0.56, h * 0.72), rgba("orange")),
            (box(w * 0.28, h * 0.72, w * 0.72, h * 0.86), rgba("walnut"))]


def icon_boost(w, h):
    return [(polygon([(w * 0.5, h * 0.08), (w * 0.88, h * 0.5), (w * 0.64, h * 0.5), (w * 0.64, h * 0.9),
                      (w * 0.36, h * 0.9), (w * 0.36, h * 0.5), (w * 0.12, h * 0.5)]), rgba("yellow"))]


def icon_gift(w, h):
    return [(box(w * 0.14, h * 0.36, w * 0.86, h * 0.88), rgba("pink")),
            (box(w * 0.1, h * 0.26, w * 0.9, h * 0.4), rgba("rose")),
            (box(w * 0.44, h * 0.26, w * 0.56, h * 0.88), rgba("yellow"))]


def icon_pack(w, h):
    return [(rounded_rect(w * 0.12, h * 0.2, w * 0.88, h * 0.84, w * 0.1), rgba("purple")),
            (star(w / 2, h * 0.52, w * 0.24, w * 0.1), rgba("yellow"))]


def icon_noads(w, h):
    slash = polygon([(w * 0.22, h * 0.3), (w * 0.3, h * 0.22), (w * 0.78, h * 0.7), (w * 0.7, h * 0.78)])
    return [(ring(w / 2, h / 2, w * 0.42, w * 0.32), rgba("red")), (slash, rgba("red"))]


def icon_fund(w, h):
    return [(circle(w * 0.4, h * 0.58, w * 0.3), rgba("amber")),
            (circle(w * 0.6, h * 0.42, w * 0.3), rgba("gold")),
            (box(w * 0.56, h * 0.28, w * 0.64, h * 0.56), rgba("amber"))]


SPRITES += [
    ("button_round", 96, 96, disc("indigo")),
    ("button_round_gold", 96, 96, disc("amber", "ember")),
    ("badge_red", 32, 32, disc("red", "white", pressed=False)),
    ("ring", 96, 96, ring_sprite),
    ("gift_bg_1", 96, 96, disc("green")),
    ("gift_bg_2", 96, 96, disc("blue")),
    ("gift_bg_3", 96, 96, disc("purple")),
    ("gift_bg_4", 96, 96, disc("orange")),
    ("fund_bg_0", 96, 96, disc("teal")),
    ("fund_bg_1", 96, 96, disc("gold", "ember")),
    ("icon_movie", 64, 64, icon_movie),
    ("icon_room", 64, 64, icon_room),
    ("icon_task", 64, 64, icon_task),
    ("icon_shop", 64, 64, icon_shop),
    ("icon_signin", 64, 64, icon_signin),
    ("icon_settings", 64, 64, icon_settings),
    ("icon_stats", 64, 64, icon_stats),
    ("icon_collect", 64, 64, icon_collect),
    ("icon_boost", 64, 64, icon_boost),
    ("icon_gift", 64, 64, icon_gift),
    ("icon_pack", 64, 64, icon_pack),
    ("icon_noads", 64, 64, icon_noads),
    ("icon_fund", 64, 64, icon_fund),
]


# ---- the district build page and its requirement bar
def warning(w, h):
    mark = polygon([(w * 0.45, h * 0.3), (w * 0.55, h * 0.3), (w * 0.53, h * 0.66), (w * 0.47, h * 0.66)])
    return [(polygon([(w * 0.5, h * 0.06), (w * 0.96, h * 0.92), (w * 0.04, h * 0.92)]), rgba("amber")),
            (mark, rgba("hair")), (circle(w * 0.5, h * 0.78, w * 0.06), rgba("hair"))]


def video(w, h):
    return [(rounded_rect(w * 0.06, h * 0.2, w * 0.94, h * 0.8, h * 0.12), rgba("white")),
            (polygon([(w * 0.4, h * 0.34), (w * 0.66, h * 0.5), (w * 0.4, h * 0.66)]), rgba("green"))]


def ticket(w, h):
    card = rounded_rect(w * 0.06, h * 0.24, w * 0.94, h * 0.76, h * 0.08)
    notch = circle(w * 0.06, h * 0.5, h * 0.1)
    return [(lambda x, y: card(x, y) and not notch(x, y), rgba("gold")),
            (polygon([(w * 0.3, h * 0.44), (w * 0.7, h * 0.44), (w * 0.7, h * 0.56), (w * 0.3, h * 0.56)]),
             rgba("purple"))]


def crane(w, h):
    return [(polygon([(w * 0.2, h * 0.9), (w * 0.32, h * 0.9), (w * 0.32, h * 0.14), (w * 0.2, h * 0.14)]),
             rgba("amber")),
            (polygon([(w * 0.2, h * 0.14), (w * 0.9, h * 0.14), (w * 0.9, h * 0.24), (w * 0.2, h * 0.24)]),
             rgba("amber")),
            (polygon([(w * 0.76, h * 0.24), (w * 0.8, h * 0.24), (w * 0.8, h * 0.56), (w * 0.76, h * 0.56)]),
             rgba("paper")),
            (rounded_rect(w * 0.66, h * 0.56, w * 0.9, h * 0.72, w * 0.03), rgba("walnut"))]


SPRITES += [
    ("Warning", 48, 48, warning),
    ("WarningDistrict", 48, 48, warning),
    ("button_green", 128, 48, button("green")),
    ("button_purple", 128, 48, button("purple")),
    ("icon_video", 48, 48, video),
    ("icon_ticket", 48, 48, ticket),
    ("icon_build", 48, 48, crane),
    # The inline icons of the costs and the power a level uses.
    ("Prop_Power", 40, 40, power),
    ("Prop_Cash", 40, 40, coin),
    ("Prop_Time", 40, 40, clock),
    ("Prop_Diamond", 40, 40, gem),
]


# ---- the task page and banner: reward icons by the names the rows ask for, the finished mark
# and the ad row's two backgrounds

def check_mark(w, h):
    tick = polygon([(w * 0.2, h * 0.5), (w * 0.32, h * 0.38), (w * 0.44, h * 0.52), (w * 0.72, h * 0.22),
                    (w * 0.84, h * 0.34), (w * 0.44, h * 0.76)])
    return [(circle(w / 2, h / 2, w * 0.46), rgba("green")), (tick, rgba("white"))]


def frame(fill, edge):
    return face(fill, edge, pressed=False)


SPRITES += [
    ("propertyMoney", 64, 64, coin),
    ("gemIcon", 64, 64, gem),
    ("task_done", 48, 48, check_mark),
    ("task_row_ad", 310, 85, frame("screen", "sky")),
    ("task_row_ad_ready", 310, 85, frame("cream", "amber")),
]


# ---- the screening-room overview, the timetable editor and the schedule ticker

# Seven-segment strokes in a unit box (x, y down): a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle.
SEGMENTS = {
    "a": (0.2, 0.08, 0.8, 0.18), "b": (0.7, 0.12, 0.8, 0.5), "c": (0.7, 0.5, 0.8, 0.88),
    "d": (0.2, 0.82, 0.8, 0.92), "e": (0.2, 0.5, 0.3, 0.88), "f": (0.2, 0.12, 0.3, 0.5),
    "g": (0.2, 0.45, 0.8, 0.55),
}
GLYPHS = {"1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc", "7": "abc",
          "8": "abcdefg"}


def arc(cx, cy, rx, ry, start, end, steps=16):
    """Points along an ellipse from angle start to end, in degrees, y down (90 is straight down)."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


# The quality letters are drawn as pen strokes in the unit box: on a seven-segment grid a B reads
# as a small b and an S as a 5.
LETTER_STROKES = {
    "A": [[(0.14, 0.92), (0.5, 0.1), (0.86, 0.92)], [(0.3, 0.62), (0.7, 0.62)]],
    "B": [[(0.26, 0.1), (0.26, 0.9)],
          [(0.26, 0.1), (0.5, 0.1)] + arc(0.5, 0.3, 0.22, 0.2, -90, 90) + [(0.26, 0.5)],
          [(0.26, 0.5), (0.52, 0.5)] + arc(0.52, 0.7, 0.24, 0.2, -90, 90) + [(0.26, 0.9)]],
    "C": [arc(0.54, 0.5, 0.34, 0.4, -40, -320, 24)],
    "S": [arc(0.5, 0.3, 0.27, 0.2, -20, -270) + arc(0.5, 0.7, 0.27, 0.2, -90, 160)],
}
STROKE_HALF_WIDTH = 0.085


def near_polyline(points, reach):
    def inside(u, v):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy or 1.0)))
            if (u - ax - t * dx) ** 2 + (v - ay - t * dy) ** 2 <= reach * reach:
                return True
        return False
    return inside


def glyph(character, x0, y0, x1, y1, bold=0.0):
    """bold widens every stroke by that fraction of the box on each side."""
    if character in LETTER_STROKES:
        strokes = [near_polyline(line, STROKE_HALF_WIDTH + bold) for line in LETTER_STROKES[character]]
        return lambda x, y: any(stroke((x - x0) / (x1 - x0), (y - y0) / (y1 - y0)) for stroke in strokes)
    bars = [rounded_rect(x0 + (x1 - x0) * (a - bold), y0 + (y1 - y0) * (b - bold), x0 + (x1 - x0) * (c + bold),
                         y0 + (y1 - y0) * (d + bold), (x1 - x0) * (0.05 + bold))
            for a, b, c, d in (SEGMENTS[s] for s in GLYPHS[character])]
    return lambda x, y: any(bar(x, y) for bar in bars)


def badge(character, fill, ink="white"):
    def layers(w, h):
        return disc(fill, pressed=False)(w, h) + [(glyph(character, w * 0.22, h * 0.2, w * 0.78, h * 0.8), rgba(ink))]
    return layers


def letter(character, ink):
    def layers(w, h):
        x0, y0, x1, y1 = w * 0.08, h * 0.06, w * 0.92, h * 0.94
        return [(glyph(character, x0, y0, x1, y1, 0.07), rgba("ink")),
                (glyph(character, x0, y0, x1, y1, 0.03), rgba(ink))]
    return layers


def arrow(pointing_left):
    def layers(w, h):
        tip, back = (w * 0.18, w * 0.82) if pointing_left else (w * 0.82, w * 0.18)
        return [(polygon([(back, h * 0.1), (tip, h * 0.5), (back, h * 0.9)]), rgba("white", 230))]
    return layers


def film(colour):
    def layers(w, h):
        holes = [rounded_rect(w * x, h * y, w * (x + 0.12), h * (y + 0.12), w * 0.02)
                 for x in (0.14, 0.74) for y in (0.22, 0.44, 0.66)]
        return [(rounded_rect(w * 0.06, h * 0.14, w * 0.94, h * 0.86, w * 0.1), rgba(colour))] + \
               [(hole, rgba("black")) for hole in holes]
    return layers


def minus(w, h):
    bar = polygon([(w * 0.22, h * 0.42), (w * 0.78, h * 0.42), (w * 0.78, h * 0.58), (w * 0.22, h * 0.58)])
    return [(circle(w / 2, h / 2, w * 0.48), rgba("red")), (bar, rgba("white"))]


def thumbs(w, h):
    return disc("popcorn", "amber", pressed=False)(w, h) + [
            (star(w / 2, h * 0.53, w * 0.3, w * 0.13), rgba("orange"))]


QUALITY_LOOKS = {"C": ("steel", "paper"), "B": ("green", "mint"), "A": ("purple", "lilac"),
                 "S": ("amber", "lemon")}

SPRITES += [(f"n{room}", 48, 48, badge(str(room), "indigo")) for room in range(1, 9)]
SPRITES += [(f"ScreeningRoom{room}", 32, 32, badge(str(room), "indigo")) for room in range(1, 9)]
SPRITES += [(f"Quality_Bg_{q}", 48, 48, frame(fill, "ink")) for q, (fill, _ink) in QUALITY_LOOKS.items()]
SPRITES += [(f"Quality_Letter_{q}", 32, 32, letter(q, ink)) for q, (_fill, ink) in QUALITY_LOOKS.items()]
SPRITES += [
    ("haoping_th_1", 96, 96, thumbs),
    ("red_dot", 24, 24, lambda w, h: [(circle(w / 2, h / 2, w * 0.46), rgba("red"))]),
    ("arrow_left", 40, 72, arrow(True)),
    ("arrow_right", 40, 72, arrow(False)),
    ("room_nav_dim", 80, 80, frame("graphite", "ink")),
    ("room_nav_highlight", 80, 80, frame("amber", "orange")),
    ("played_tick", 32, 32, check_mark),
    ("button_remove", 48, 48, minus),
    ("MovieGreen", 32, 32, film("lime")),
    ("MoviePurple", 32, 32, film("violet")),
    ("MovieRed", 32, 32, film("red")),
    ("Movie", 32, 32, film("paper")),
    ("Time", 32, 32, clock),
]


# ---- the movie posters: one "Poster_<movie id>" for every movie of the table, told apart by the
# frame of its quality, the colour of its sky and its motif

from lumora_data import movies  # noqa: E402

POSTER_FRAMES = {"C": "steel", "B": "green", "A": "purple", "S": "amber"}
POSTER_SKIES = ["blue", "red", "teal", "orange", "purple", "lime", "pink", "navy"]


def poster(quality, number):
    def layers(w, h):
        sky = rgba(POSTER_SKIES[number % len(POSTER_SKIES)])
        motif = (number // len(POSTER_SKIES)) % 3
        drawn = [(rounded_rect(0, 0, w, h, w * 0.12), rgba(POSTER_FRAMES[quality])),
                 (rounded_rect(w * 0.1, h * 0.07, w * 0.9, h * 0.8, w * 0.06), sky)]
        if motif == 0:
            drawn.append((circle(w * 0.62, h * 0.3, w * 0.18), rgba("lemon")))
        elif motif == 1:
            drawn.append((star(w * 0.5, h * 0.34, w * 0.26, w * 0.11), rgba("white")))
        else:
            drawn.append((circle(w * 0.36, h * 0.28, w * 0.12), rgba("white", 200)))
        drawn.append((polygon([(w * 0.1, h * 0.8), (w * 0.42, h * 0.46), (w * 0.62, h * 0.64), (w * 0.74, h * 0.54),
                               (w * 0.9, h * 0.7), (w * 0.9, h * 0.8)]), rgba("ink", 220)))
        drawn.append((rounded_rect(w * 0.16, h * 0.85, w * 0.84, h * 0.93, h * 0.03), rgba("white")))
        return drawn
    return layers


def ad_video(w, h):
    play = polygon([(w * 0.4, h * 0.34), (w * 0.68, h * 0.5), (w * 0.4, h * 0.66)])
    return [(rounded_rect(w * 0.06, h * 0.18, w * 0.94, h * 0.82, w * 0.12), rgba("white")),
            (play, rgba("blue"))]


def loading(w, h):
    layers = []
    for n in range(8):
        angle = n * math.pi / 4
        layers.append((circle(w / 2 + math.cos(angle) * w * 0.32, h / 2 + math.sin(angle) * h * 0.32, w * 0.08),
                       rgba("white", 90 + n * 20)))
    return layers


# The ad buttons' looks: a video ready, and still loading.
SPRITES += [("icon_ad_video", 48, 48, ad_video), ("icon_loading", 48, 48, loading)]

SPRITES += [(f"Poster_{movies.FIRST_MOVIE_ID + number}", 32, 48, poster(quality, number))
            for number, (quality, *_rest) in enumerate(movies.MOVIES)]


# ---- the movie list, the movie detail and the elite room page: level stars, the rooms to pick,
# the district icons of the screening rooms, the wide buttons and the small marks

def star_white(w, h):
    return [(star(w / 2, h * 0.53, w * 0.48, w * 0.2), rgba("white"))]


def crown(w, h):
    return [(circle(w / 2, h / 2, w * 0.48), rgba("plum")),
            (polygon([(w * 0.2, h * 0.68), (w * 0.22, h * 0.32), (w * 0.38, h * 0.5), (w * 0.5, h * 0.26),
                      (w * 0.62, h * 0.5), (w * 0.78, h * 0.32), (w * 0.8, h * 0.68)]), rgba("gold"))]


def level_up(w, h):
    return disc("green", pressed=False)(w, h) + [
            (polygon([(w * 0.5, h * 0.2), (w * 0.78, h * 0.52), (w * 0.6, h * 0.52), (w * 0.6, h * 0.8),
                      (w * 0.4, h * 0.8), (w * 0.4, h * 0.52), (w * 0.22, h * 0.52)]), rgba("white"))]


def question(w, h):
    hook = [rounded_rect(w * 0.32, h * 0.2, w * 0.68, h * 0.3, w * 0.04), rounded_rect(w * 0.6, h * 0.2, w * 0.7, h * 0.5, w * 0.04),
            rounded_rect(w * 0.45, h * 0.44, w * 0.68, h * 0.54, w * 0.04), rounded_rect(w * 0.45, h * 0.44, w * 0.55, h * 0.64, w * 0.04)]
    return [(circle(w / 2, h / 2, w * 0.48), rgba("blue")),
            (lambda x, y: any(part(x, y) for part in hook), rgba("white")),
            (circle(w * 0.5, h * 0.76, w * 0.06), rgba("white"))]


def cinema(room):
    def layers(w, h):
        seats = [rounded_rect(w * (0.2 + 0.22 * k), h * 0.62, w * (0.36 + 0.22 * k), h * 0.8, w * 0.04) for k in range(3)]
        return [(rounded_rect(0, 0, w, h, corner(w, h)), rgba("navy")),
                (rounded_rect(w * 0.12, h * 0.1, w * 0.88, h * 0.5, w * 0.06), rgba("glass")),
                (glyph(str(room), w * 0.34, h * 0.12, w * 0.66, h * 0.48, 0.02), rgba("navy")),
                (lambda x, y: any(seat(x, y) for seat in seats), rgba("red"))]
    return layers


def room_icon(room):
    def layers(w, h):
        return disc("gold", "red", pressed=False)(w, h) + [
                (glyph(str(room), w * 0.26, h * 0.2, w * 0.74, h * 0.8, 0.02), rgba("cherry"))]
    return layers


SPRITES += [(f"cinema{room}", 96, 96, cinema(room)) for room in range(1, 9)]
SPRITES += [(f"Icon_District_ScreeningRoom{room}", 48, 48, room_icon(room)) for room in range(1, 9)]
SPRITES += [
    ("star_white", 32, 32, star_white),
    ("elite_crown", 40, 40, crown),
    ("icon_level_up", 40, 40, level_up),
    ("icon_help", 64, 64, question),
    ("button_huge_purple", 192, 64, button("purple")),
    ("button_huge_dis", 192, 64, button("disabled")),
    ("button_huge_green", 192, 64, button("green")),
    # The inline icons of cash and diamond amounts in rich text.
    ("Cash", 32, 32, coin),
    ("Diamond", 32, 32, gem),
]


# ---- the boosts: the extra customers' icon and the special building's cash bubble

def customers(w, h):
    people = []
    for cx, colour in ((0.32, "blue"), (0.68, "red"), (0.5, "gold")):
        people += [(circle(w * cx, h * 0.34, w * 0.12), rgba("skin")),
                   (rounded_rect(w * (cx - 0.16), h * 0.5, w * (cx + 0.16), h * 0.9, w * 0.08), rgba(colour))]
    return people


def cash_bubble(w, h):
    return [(circle(w / 2, h / 2, w * 0.48), rgba("white", 230)), (circle(w / 2, h / 2, w * 0.42), rgba("mint", 230)),
            (circle(w / 2, h / 2, w * 0.3), rgba("amber")), (circle(w / 2, h / 2, w * 0.22), rgba("yellow"))]


SPRITES += [("icon_customers", 64, 64, customers), ("bubble_cash", 64, 64, cash_bubble)]

# ---- season pass: the reward icons of a movie and of a season collection

def movie(w, h):
    frame = rounded_rect(w * 0.1, h * 0.18, w * 0.9, h * 0.82, w * 0.08)
    screen = polygon([(w * 0.22, h * 0.3), (w * 0.78, h * 0.3), (w * 0.78, h * 0.7), (w * 0.22, h * 0.7)])
    play = polygon([(w * 0.42, h * 0.38), (w * 0.62, h * 0.5), (w * 0.42, h * 0.62)])
    return [(frame, rgba("purple")), (screen, rgba("violet")), (play, rgba("white"))]


def marketing(w, h):
    return [(circle(w / 2, h / 2, w * 0.46), rgba("teal")),
            (star(w / 2, h * 0.53, w * 0.34, w * 0.15), rgba("popcorn"))]


SEASON_PASS_SPRITES = [
    ("icon_movie", 64, 64, movie),
    ("icon_marketing", 64, 64, marketing),
]
SPRITES = SPRITES + SEASON_PASS_SPRITES

# ---- the shop window: a card background and a glow behind the poster for each quality on sale

# A card's edge, its face and the glow behind its poster, by quality.
SHOPWINDOW_LOOKS = {"B": ("plant", "mint", "green"), "A": ("plum", "lilac", "purple"), "S": ("ember", "popcorn", "amber")}


def shopwindow_card(edge, fill):
    def layers(w, h):
        o = outline(w, h)
        return frame(fill, edge)(w, h) + [
            (rounded_rect(o, h * 0.62, w - o, h - o, max(corner(w, h) - o, 1)), rgba("white", 150))]
    return layers


def shopwindow_glow(colour):
    def layers(w, h):
        return [(circle(w / 2, h / 2, w * (0.5 - 0.08 * n)), rgba(colour, 50 + 40 * n)) for n in range(4)]
    return layers


SPRITES += [(f"Common/ShopwindowBg_{q}", 72, 110, shopwindow_card(edge, fill))
            for q, (edge, fill, _glow) in SHOPWINDOW_LOOKS.items()]
SPRITES += [(f"Common/ShopwindowGlow_{q}", 64, 64, shopwindow_glow(glow)) for q, (_edge, _fill, glow) in SHOPWINDOW_LOOKS.items()]

# ---- the settings page's music and sound switches: a pill track and the knob that slides on it

def switch_track(w, h):
    o = outline(w, h)
    return [(rounded_rect(0, 0, w, h, h / 2), rgba(deep("green"))),
            (rounded_rect(o, o, w - o, h - o, h / 2 - o), rgba("green"))]


def switch_knob(w, h):
    return disc("white", "concrete", pressed=False)(w, h)


SPRITES += [("switch_track", 120, 60, switch_track), ("switch_knob", 56, 56, switch_knob)]



# ---- purchases: the title picture of the message box after a purchase went through

def purchased(w, h):
    tick = polygon([(w * 0.26, h * 0.5), (w * 0.36, h * 0.4), (w * 0.46, h * 0.52), (w * 0.68, h * 0.28),
                    (w * 0.78, h * 0.38), (w * 0.46, h * 0.72)])
    return disc("green", "amber", pressed=False)(w, h) + [(tick, rgba("white"))]


SPRITES += [("haoping_th_2", 96, 96, purchased)]

# ---- collections: elite-manager portraits (small and big), collection items, the buff icons by
# kind, the rows' star and lock

COLLECT_TINTS = ["red", "purple", "indigo", "sky", "teal", "lime", "gold", "orange",
                 "wood", "steel", "pink", "violet"]


def portrait(tint):
    def layers(w, h):
        return [(rounded_rect(0, 0, w, h, corner(w, h)), rgba(tint)),
                (circle(w * 0.5, h * 0.38, w * 0.2), rgba("skin")),
                (polygon([(w * 0.18, h), (w * 0.26, h * 0.66), (w * 0.74, h * 0.66), (w * 0.82, h)]),
                 rgba("ink")),
                (polygon([(w * 0.44, h * 0.66), (w * 0.56, h * 0.66), (w * 0.5, h * 0.9)]), rgba("white")),
                (box(w * 0.3, h * 0.12, w * 0.7, h * 0.22), rgba("hair"))]
    return layers


def keepsake(tint, kind):
    def layers(w, h):
        drawn = [(rounded_rect(0, 0, w, h, corner(w, h)), rgba("graphite"))]
        if kind == 0:
            drawn.append((star(w / 2, h * 0.52, w * 0.38, w * 0.16), rgba(tint)))
        elif kind == 1:
            drawn += [(ring(w / 2, h / 2, w * 0.38, w * 0.14), rgba(tint)), (circle(w / 2, h / 2, w * 0.07),
                                                                                 rgba("paper"))]
        else:
            drawn += [(polygon([(w * 0.2, h * 0.8), (w * 0.5, h * 0.16), (w * 0.8, h * 0.8)]), rgba(tint)),
                      (circle(w / 2, h * 0.58, w * 0.1), rgba("paper"))]
        return drawn
    return layers


def buff_icon(fill, mark):
    def layers(w, h):
        return [(circle(w / 2, h / 2, w * 0.48), rgba(fill)), (mark(w, h), rgba("white"))]
    return layers


def lock(w, h):
    return [(ring(w / 2, h * 0.4, w * 0.28, w * 0.16), rgba("kerb")),
            (rounded_rect(w * 0.18, h * 0.42, w * 0.82, h * 0.92, w * 0.08), rgba("amber")),
            (circle(w / 2, h * 0.64, w * 0.07), rgba("hair"))]


COLLECT_SPRITES = [(f"EliteManager_{4001 + i}", 64, 64, portrait(tint)) for i, tint in enumerate(COLLECT_TINTS)]
COLLECT_SPRITES += [(f"EliteManager_Big_{4001 + i}", 128, 128, portrait(tint)) for i, tint in enumerate(COLLECT_TINTS)]
COLLECT_SPRITES += [(f"Collection_{5001 + i}", 64, 64, keepsake(tint, i % 3)) for i, tint in enumerate(COLLECT_TINTS)]
COLLECT_SPRITES += [
    ("Buff_Cash", 32, 32, buff_icon("green", lambda w, h: circle(w / 2, h / 2, w * 0.2))),
    ("Buff_Customer", 32, 32, buff_icon("blue", lambda w, h: circle(w / 2, h * 0.4, w * 0.16))),
    ("Buff_Time", 32, 32, buff_icon("purple", lambda w, h: box(w * 0.46, h * 0.2, w * 0.54, h * 0.56))),
    ("Buff_Efficiency", 32, 32, buff_icon("orange", lambda w, h: polygon(
        [(w * 0.56, h * 0.12), (w * 0.3, h * 0.56), (w * 0.5, h * 0.56), (w * 0.44, h * 0.88), (w * 0.7, h * 0.44),
         (w * 0.5, h * 0.44)]))),
    ("collect_star", 32, 32, lambda w, h: [(star(w / 2, h * 0.53, w * 0.48, w * 0.2), rgba("white"))]),
    ("collect_lock", 48, 48, lock),
]
SPRITES = SPRITES + COLLECT_SPRITES
# ---- the tutorial: the guide's ring around a hole and the arrows pointing into it

def guide_ring(w, h):
    return [(ring(w / 2, h / 2, w * 0.48, w * 0.42), rgba("gold"))]


def guide_arrow(angle):
    """An arrow whose head points along angle (radians, x right, y down) at the sprite's centre side."""
    def layers(w, h):
        def at(u, v):
            # (u along the arrow, v across it), both from -0.5 to 0.5 of the sprite.
            c, s_ = math.cos(angle), math.sin(angle)
            return (w / 2 + (u * c - v * s_) * w, h / 2 + (u * s_ + v * c) * h)
        outline = [at(0.46, 0.0), at(0.1, -0.3), at(0.1, -0.12), at(-0.44, -0.12), at(-0.44, 0.12),
                   at(0.1, 0.12), at(0.1, 0.3)]
        inner = [at(0.38, 0.0), at(0.14, -0.2), at(0.14, -0.06), at(-0.38, -0.06), at(-0.38, 0.06),
                 at(0.14, 0.06), at(0.14, 0.2)]
        return [(polygon(outline), rgba("hair")), (polygon(inner), rgba("gold"))]
    return layers


TUTORIAL_SPRITES = [
    ("guide_ring", 96, 96, guide_ring),
    ("guide_arrow_right", 72, 72, guide_arrow(0.0)),
    ("guide_arrow_left", 72, 72, guide_arrow(math.pi)),
    ("guide_arrow_up_right", 72, 72, guide_arrow(-math.pi / 4)),
    ("guide_arrow_up_left", 72, 72, guide_arrow(-3 * math.pi / 4)),
]
SPRITES = SPRITES + TUTORIAL_SPRITES

# ---- the tutorial's guide: a cinema usher in the velvet and brass of the building (his five
# faces, his body with the torch raised) and the dialogue box's frame and next mark

def clipped(shape, keep):
    return lambda x, y: shape(x, y) and keep(x, y)


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def guide_body(w, h):
    u, v = w / 150, h / 135
    def r(x0, y0, x1, y1, rad):
        return rounded_rect(x0 * u, y0 * v, x1 * u, y1 * v, rad * u)
    def c(x, y, rad):
        return circle(x * u, y * v, rad * u)
    def p(points):
        return polygon([(x * u, y * v) for x, y in points])
    return [
        (c(128, 12, 14), rgba("lamp", 150)),
        (r(14, 52, 38, 135, 11), rgba("velvet")),
        (r(116, 24, 140, 74, 11), rgba("velvet")),
        (r(30, 40, 120, 150, 20), rgba("velvet")),
        (r(24, 46, 52, 56, 4), rgba("brass")),
        (r(98, 46, 126, 56, 4), rgba("brass")),
        (p([(60, 40), (90, 40), (75, 84)]), rgba("white")),
        (p([(62, 42), (75, 49), (62, 56)]), rgba("ink")),
        (p([(88, 42), (75, 49), (88, 56)]), rgba("ink")),
        (c(75, 49, 4), rgba("black")),
        (r(73, 84, 77, 135, 1), rgba("cherry")),
        (c(66, 96, 4), rgba("gold")), (c(84, 96, 4), rgba("gold")),
        (c(66, 114, 4), rgba("gold")), (c(84, 114, 4), rgba("gold")),
        (r(121, 2, 135, 30, 3), rgba("graphite")),
        (r(119, 0, 137, 8, 3), rgba("brass")),
        (c(128, 28, 10), rgba("skin")),
    ]


GUIDE_FACES = ["idle", "good", "happy", "lose", "dismay"]


def guide_head(face):
    def layers(w, h):
        u = w / 112
        def c(x, y, rad):
            return circle(x * u, y * u, rad * u)
        def r(x0, y0, x1, y1, rad):
            return rounded_rect(x0 * u, y0 * u, x1 * u, y1 * u, rad * u)
        def p(points):
            return polygon([(x * u, y * u) for x, y in points])
        def arc(x, y, outer, inner, upper):
            return clipped(ring(x * u, y * u, outer * u, inner * u), (lambda _x, y_: y_ <= y * u) if upper
                           else (lambda _x, y_: y_ >= y * u))
        def eye(x, y):
            return [(c(x, y, 5.5), rgba("ink")), (c(x + 1.8, y - 1.8, 1.8), rgba("white"))]
        drawn = [(c(56, 62, 40), rgba("hair")),
                 (c(19, 68, 8), rgba("skin")), (c(93, 68, 8), rgba("skin")),
                 (ellipse(56 * u, 68 * u, 36 * u, 34 * u), rgba("skin")),
                 (p([(22, 30), (90, 30), (86, 46), (70, 40), (56, 48), (42, 40), (26, 46)]), rgba("hair")),
                 (r(26, 6, 86, 34, 7), rgba("velvet")),
                 (r(24, 28, 88, 36, 3), rgba("brass")),
                 (star(56 * u, 19 * u, 8 * u, 3.4 * u), rgba("gold"))]
        blush = rgba("rose", 170 if face in ("happy", "good") else 110)
        if face != "dismay":
            drawn += [(c(33, 82, 6.5), blush), (c(79, 82, 6.5), blush)]
        if face == "idle":
            drawn += eye(42, 66) + eye(70, 66) + [(arc(56, 78, 12, 8.5, False), rgba("walnut"))]
        elif face == "good":
            drawn += eye(42, 66) + [(arc(70, 68, 6.5, 3.8, True), rgba("ink")),
                                    (arc(56, 78, 13, 9, False), rgba("walnut")),
                                    (star(100 * u, 30 * u, 9 * u, 3.5 * u), rgba("gold"))]
        elif face == "happy":
            mouth = clipped(c(56, 80, 13), lambda _x, y: y >= 80 * u)
            drawn += [(arc(42, 68, 6.5, 3.8, True), rgba("ink")), (arc(70, 68, 6.5, 3.8, True), rgba("ink")),
                      (mouth, rgba("cherry")), (clipped(c(56, 92, 7), mouth), rgba("pink"))]
        elif face == "lose":
            drawn += eye(42, 68) + eye(70, 68) + [
                (p([(33, 59), (49, 54), (49, 57), (33, 62)]), rgba("hair")),
                (p([(79, 59), (63, 54), (63, 57), (79, 62)]), rgba("hair")),
                (arc(56, 92, 11, 7.5, True), rgba("walnut")),
                (p([(92, 40), (97, 52), (87, 52)]), rgba("sky")), (c(92, 53, 5), rgba("sky"))]
        else:
            drawn += [(c(42, 66, 8.5), rgba("white")), (c(70, 66, 8.5), rgba("white")),
                      (c(42, 67, 4), rgba("ink")), (c(70, 67, 4), rgba("ink")),
                      (p([(32, 52), (50, 49), (50, 52), (32, 55)]), rgba("hair")),
                      (p([(80, 52), (62, 49), (62, 52), (80, 55)]), rgba("hair")),
                      (ellipse(56 * u, 86 * u, 7 * u, 9 * u), rgba("cherry")),
                      (p([(14, 30), (20, 40), (10, 40)]), rgba("sky"))]
        return drawn
    return layers


def dialog_frame(w, h):
    return [(rounded_rect(2, 5, w, h, 20), rgba("walnut", 110)),
            (rounded_rect(0, 0, w - 2, h - 4, 20), rgba("velvet")),
            (rounded_rect(5, 5, w - 7, h - 9, 15), rgba("brass")),
            (rounded_rect(7, 7, w - 9, h - 11, 13), rgba("cream"))]


def dialog_next(w, h):
    return [(polygon([(w * 0.1, h * 0.22), (w * 0.9, h * 0.22), (w * 0.5, h * 0.86)]), rgba("brass")),
            (polygon([(w * 0.24, h * 0.3), (w * 0.76, h * 0.3), (w * 0.5, h * 0.72)]), rgba("velvet"))]


GUIDE_SPRITES = [("guide_body", 150, 135, guide_body), ("dialog_frame", 340, 130, dialog_frame),
                 ("dialog_next", 24, 24, dialog_next)]
GUIDE_SPRITES += [(f"guide_head_{face}", 112, 112, guide_head(face)) for face in GUIDE_FACES]
SPRITES = SPRITES + GUIDE_SPRITES


# ---- the named art: every sprite a table or configuration asset names, drawn from one small
# palette: a district's own colour, white marks, and the quality colours above

from lumora_data import districts as district_rows  # noqa: E402
from lumora_data.enums import DISTRICT_TYPES  # noqa: E402

DISTRICT_COLOURS = {"EntranceSquare": "indigo", "FoodCounter": "orange", "TicketCenter": "blue", "Hall": "teal",
                    "Restroom": "green", "ScreeningRoom": "purple", "ArcadeHall": "red", "Lounge": "amber",
                    "ElectricRoom": "amber", "SouvenirShop": "orange", "KTV": "purple"}


# A facility's mark by the first word of its kind that the list knows; any other kind gets a dot.
def mark_seat(w, h):
    return [polygon([(w * 0.3, h * 0.25), (w * 0.45, h * 0.25), (w * 0.45, h * 0.55), (w * 0.72, h * 0.55),
                     (w * 0.72, h * 0.75), (w * 0.3, h * 0.75)])]


def mark_screen(w, h):
    return [box(w * 0.22, h * 0.3, w * 0.78, h * 0.62), box(w * 0.45, h * 0.62, w * 0.55, h * 0.74)]


def mark_counter(w, h):
    return [box(w * 0.2, h * 0.5, w * 0.8, h * 0.72), box(w * 0.3, h * 0.3, w * 0.5, h * 0.5)]


def mark_machine(w, h):
    return [box(w * 0.3, h * 0.22, w * 0.7, h * 0.78)]


def mark_light(w, h):
    return [star(w / 2, h / 2, w * 0.3, w * 0.13, points=8)]


def mark_house(w, h):
    return [polygon([(w * 0.5, h * 0.2), (w * 0.8, h * 0.45), (w * 0.72, h * 0.45), (w * 0.72, h * 0.78),
                     (w * 0.28, h * 0.78), (w * 0.28, h * 0.45), (w * 0.2, h * 0.45)])]


def mark_star(w, h):
    return [star(w / 2, h * 0.52, w * 0.3, w * 0.13)]


def mark_dot(w, h):
    return [circle(w / 2, h / 2, w * 0.16)]


FACILITY_MARKS = [("MainBody", mark_house), ("Decorate", mark_star), ("Seat", mark_seat), ("Couch", mark_seat),
                  ("Chair", mark_seat), ("Screen", mark_screen), ("LED", mark_screen), ("PC", mark_screen),
                  ("Signboard", mark_screen), ("Counter", mark_counter), ("Cashier", mark_counter),
                  ("Bar", mark_counter), ("Machine", mark_machine), ("Freezer", mark_machine),
                  ("Generator", mark_machine), ("Battery", mark_machine), ("Console", mark_machine),
                  ("Light", mark_light), ("Projector", mark_light), ("Dancing", mark_light), ("Dance", mark_light)]


def marked_tile(colour, marks):
    def layers(w, h):
        return frame(colour, deep(colour))(w, h) + [(shape, rgba("white")) for shape in marks(w, h)]
    return layers


def facility_mark(item):
    return next((mark for word, mark in FACILITY_MARKS if word in item), mark_dot)


# The build page's picture of a district: its storefront in the district's colour, with a striped
# awning and the district's mark on the sign.
PREVIEW_MARKS = {"EntranceSquare": mark_star, "FoodCounter": mark_counter, "TicketCenter": mark_counter,
                 "Hall": mark_seat, "Restroom": mark_dot, "ScreeningRoom": mark_screen, "ArcadeHall": mark_machine,
                 "Lounge": mark_seat, "ElectricRoom": mark_light, "SouvenirShop": mark_star, "KTV": mark_light}


def placed(marks, x0, y0, size):
    """A mark drawn for a size-by-size tile, moved to the tile at (x0, y0)."""
    return [lambda x, y, shape=shape: shape(x - x0, y - y0) for shape in marks(size, size)]


def district_preview(group):
    colour = DISTRICT_COLOURS[group]
    marks = PREVIEW_MARKS.get(group, mark_house)

    def layers(w, h):
        o = outline(w, h)
        stripe = w * 0.76 / 8
        awning = [(box(w * 0.12 + i * stripe, h * 0.5, w * 0.12 + (i + 1) * stripe, h * 0.58),
                   rgba(colour if i % 2 == 0 else "white")) for i in range(8)]
        scallops = [(circle(w * 0.12 + (i + 0.5) * stripe, h * 0.58, stripe / 2),
                     rgba(colour if i % 2 == 0 else "white")) for i in range(8)]
        sign = h * 0.2
        return ([(rounded_rect(0, 0, w, h, corner(w, h)), rgba("glass")),
                 (box(0, h * 0.84, w, h), rgba("concrete")),
                 (box(w * 0.1, h * 0.22, w * 0.9, h * 0.86), rgba(deep(colour))),
                 (box(w * 0.1 + o, h * 0.22 + o, w * 0.9 - o, h * 0.86), rgba("wall")),
                 (box(w * 0.1, h * 0.22, w * 0.9, h * 0.3), rgba(deep(colour))),
                 (box(w * 0.22, h * 0.3, w * 0.78, h * 0.3 + sign), rgba(deep(colour))),
                 (box(w * 0.22 + o / 2, h * 0.3 + o / 2, w * 0.78 - o / 2, h * 0.3 + sign - o / 2), rgba("cream")),
                 (box(w * 0.2, h * 0.5, w * 0.8, h * 0.52), rgba(deep(colour)))]
                + awning + scallops
                + [(box(w * 0.18, h * 0.66, w * 0.36, h * 0.8), rgba("trim")),
                   (box(w * 0.18 + o / 2, h * 0.66 + o / 2, w * 0.36 - o / 2, h * 0.8 - o / 2), rgba("sky")),
                   (box(w * 0.64, h * 0.66, w * 0.82, h * 0.8), rgba("trim")),
                   (box(w * 0.64 + o / 2, h * 0.66 + o / 2, w * 0.82 - o / 2, h * 0.8 - o / 2), rgba("sky")),
                   (box(w * 0.42, h * 0.64, w * 0.58, h * 0.86), rgba(deep(colour))),
                   (box(w * 0.42 + o / 2, h * 0.64 + o / 2, w * 0.58 - o / 2, h * 0.86), rgba("glass"))]
                + [(shape, rgba(colour)) for shape in placed(marks, w * 0.5 - sign / 2, h * 0.3, sign)])
    return layers


def up_arrow(colour):
    def layers(w, h):
        return [(polygon([(w * 0.5, h * 0.1), (w * 0.9, h * 0.55), (w * 0.65, h * 0.55), (w * 0.65, h * 0.9),
                          (w * 0.35, h * 0.9), (w * 0.35, h * 0.55), (w * 0.1, h * 0.55)]), rgba(colour))]
    return layers


# The facility page's value kinds: a disc of its colour with a mark.
PROPERTY_LOOKS = {"Tip": ("amber", mark_star), "Spending": ("orange", mark_counter), "QueueTime": ("blue", mark_dot),
                  "Efficiency": ("green", mark_light), "CostPower": ("red", mark_machine),
                  "Traffic": ("indigo", mark_seat), "SpawnInterval": ("teal", mark_dot),
                  "Rating": ("amber", mark_star), "ReduceQueueTime": ("green", mark_dot),
                  "TicketPrice": ("purple", mark_screen), "Capacity": ("indigo", mark_house)}


def marked_disc(colour, marks):
    def layers(w, h):
        return disc(colour, pressed=False)(w, h) + [(shape, rgba("white")) for shape in marks(w, h)]
    return layers


def facility_kinds():
    seen = {}
    for district in district_rows.district_order():
        group = DISTRICT_TYPES[district][1]
        for _fid, kind_name, item, *_rest in district_rows.facilities_of(district):
            seen.setdefault(kind_name, (group, item))
    return seen


NAMED_SPRITES = [(f"Icon_{kind_name}", 40, 40, marked_tile(DISTRICT_COLOURS[group], facility_mark(item)))
                 for kind_name, (group, item) in facility_kinds().items()]
NAMED_SPRITES += [(f"Icon_District_{district}", 40, 40, marked_tile(DISTRICT_COLOURS[group], mark_house))
                  for district, (_id, group) in DISTRICT_TYPES.items() if group != "ScreeningRoom"]
NAMED_SPRITES += [(f"Preview_District_{district}", 144, 96, district_preview(group))
                  for district, (_id, group) in DISTRICT_TYPES.items()]
NAMED_SPRITES += [(f"Prop_{name}", 40, 40, marked_disc(colour, marks)) for name, (colour, marks) in PROPERTY_LOOKS.items()]
NAMED_SPRITES += [(f"Quality_AdditionBg_{q}", 64, 28, frame(fill, "ink")) for q, (fill, _ink) in QUALITY_LOOKS.items()]
NAMED_SPRITES += [(f"Quality_Arrow_{q}", 24, 24, up_arrow(fill)) for q, (fill, _ink) in QUALITY_LOOKS.items()]
NAMED_SPRITES += [
    ("Common/Button_Blue", 128, 48, button("blue")),
    ("Common/Button_Purple", 128, 48, button("purple")),
    ("Icon_Cash", 48, 48, coin),
    ("Icon_Diamond", 48, 48, gem),
    ("Icon_Star", 48, 48, lambda w, h: [(star(w / 2, h * 0.53, w * 0.46, w * 0.2), rgba("amber"))]),
]
SPRITES = SPRITES + NAMED_SPRITES


# The shop's movie boxes, one look per box: a lidded gift box tied with a ribbon and a bow.
MOVIE_BOX_LOOKS = [("wood", "oak", "walnut", "red", "cherry"),
                   ("blue", "sky", "ocean", "white", "silver"),
                   ("gold", "lemon", "orange", "red", "cherry")]


def movie_box(body, lid, edge, ribbon, ribbon_edge):
    def layers(w, h):
        o = outline(w, h)
        band = w * 0.07
        return [
            (rounded_rect(w * 0.1, h * 0.34, w * 0.9, h * 0.96, corner(w, h) * 0.5), rgba(edge)),
            (box(w * 0.1 + o, h * 0.34, w * 0.9 - o, h * 0.96 - o), rgba(body)),
            (box(w * 0.1 + o, h * 0.34, w * 0.9 - o, h * 0.44), rgba(edge)),
            (box(w * 0.5 - band, h * 0.34, w * 0.5 + band, h * 0.96 - o), rgba(ribbon_edge)),
            (box(w * 0.5 - band + o / 2, h * 0.34, w * 0.5 + band - o / 2, h * 0.96 - o), rgba(ribbon)),
            (rounded_rect(w * 0.04, h * 0.2, w * 0.96, h * 0.4, corner(w, h) * 0.4), rgba(edge)),
            (box(w * 0.04 + o, h * 0.2 + o, w * 0.96 - o, h * 0.4 - o), rgba(lid)),
            (box(w * 0.5 - band, h * 0.2, w * 0.5 + band, h * 0.4), rgba(ribbon_edge)),
            (box(w * 0.5 - band + o / 2, h * 0.2 + o, w * 0.5 + band - o / 2, h * 0.4 - o), rgba(ribbon)),
            (ellipse(w * 0.36, h * 0.13, w * 0.14, h * 0.08), rgba(ribbon_edge)),
            (ellipse(w * 0.64, h * 0.13, w * 0.14, h * 0.08), rgba(ribbon_edge)),
            (ellipse(w * 0.37, h * 0.13, w * 0.09, h * 0.045), rgba(ribbon)),
            (ellipse(w * 0.63, h * 0.13, w * 0.09, h * 0.045), rgba(ribbon)),
            (circle(w * 0.5, h * 0.17, w * 0.06), rgba(ribbon_edge)),
            (circle(w * 0.5, h * 0.17, w * 0.04), rgba(ribbon)),
        ]
    return layers


SPRITES += [(f"MovieBox_{index}", 128, 128, movie_box(*look)) for index, look in enumerate(MOVIE_BOX_LOOKS)]


def foreign_colours(sprites):
    """Each colour a sprite paints that is not the palette's, as "<sprite>: #RRGGBB"."""
    found = []
    for name, w, h, layers in sprites:
        for _shape, (r, g, b, a) in layers(w, h):
            text = "#{:02X}{:02X}{:02X}".format(r, g, b)
            if a and text not in PALETTE_COLOURS and f"{name}: {text}" not in found:
                found.append(f"{name}: {text}")
    return found


def paint(width, height, layers):
    pixels = bytearray(width * height * 4)
    step = 1.0 / SAMPLES
    for y in range(height):
        for x in range(width):
            rgba = [0.0, 0.0, 0.0, 0.0]
            for shape, colour in layers:
                covered = sum(1 for sy in range(SAMPLES) for sx in range(SAMPLES)
                              if shape(x + (sx + 0.5) * step, y + (sy + 0.5) * step))
                if covered == 0:
                    continue
                a = covered / (SAMPLES * SAMPLES) * colour[3] / 255.0
                for c in range(3):
                    rgba[c] = colour[c] * a + rgba[c] * (1.0 - a)
                rgba[3] = a + rgba[3] * (1.0 - a)
            offset = (y * width + x) * 4
            alpha = rgba[3]
            for c in range(3):
                pixels[offset + c] = int(round(rgba[c] / alpha)) if alpha > 0 else 0
            pixels[offset + 3] = int(round(alpha * 255))
    return pixels


def pack(sprites):
    """Shelf packing, tallest first so each shelf holds sprites of about its own height; the places
    come back in list order."""
    order = sorted(range(len(sprites)), key=lambda i: -sprites[i][2])
    places, x, y, shelf = [None] * len(sprites), PADDING, PADDING, 0
    for i in order:
        _name, w, h, _ = sprites[i]
        if x + w + PADDING > SHEET_WIDTH:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        places[i] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    height = y + shelf + PADDING
    return places, 1 << (height - 1).bit_length()


def png(width, height, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def build():
    places, height = pack(SPRITES)
    sheet = bytearray(SHEET_WIDTH * height * 4)
    entries = []
    for (name, w, h, layers), (px, py) in zip(SPRITES, places):
        pixels = paint(w, h, layers(w, h))
        for row in range(h):
            start = ((py + row) * SHEET_WIDTH + px) * 4
            sheet[start:start + w * 4] = pixels[row * w * 4:(row + 1) * w * 4]
        entries.append({"name": name, "x": px, "y": py, "width": w, "height": h})
    atlas = {"name": ATLAS, "sheet": ATLAS + ".png", "sprites": entries}
    return {ATLAS + ".png": png(SHEET_WIDTH, height, sheet),
            ATLAS + ".json": (json.dumps(atlas, indent=2) + "\n").encode("utf-8")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    args = parser.parse_args()
    for relative, data in build().items():
        path = os.path.join(args.out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as handle:
            handle.write(data)


if __name__ == "__main__":
    main()
