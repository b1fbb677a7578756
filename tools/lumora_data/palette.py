"""The one palette of the whole cinema: every model, floor, road and figure, and every sprite of the
pages, takes its colours from these names, so the districts and the pages read as one building.
Written to data/Models/Palette.json; the checker refuses a model colour that is not in it, and a
sprite colour that is not in it fails the tools' tests.

Parts are made with the helpers below, in a model's own frame (metres, y up, customers on the -z
side); a part may glow (lamp heads, screens, signs keep their brightness by night).
"""

PALETTE = {
    # neutrals
    "white": "#FAFAFA", "cream": "#FFF4E0", "paper": "#ECEFF1", "silver": "#B0BEC5", "steel": "#78909C",
    "graphite": "#455A64", "ink": "#263238", "black": "#1B1F24",
    # warm
    "red": "#E53935", "cherry": "#B71C1C", "orange": "#FB8C00", "amber": "#FFB300", "yellow": "#FDD835",
    "lemon": "#FFF176", "popcorn": "#FFF3B0", "peach": "#FFCCBC", "sand": "#FFE0B2", "pink": "#F06292",
    "rose": "#F8BBD0",
    # cool
    "lime": "#9CCC65", "green": "#43A047", "plant": "#2E7D32", "teal": "#00897B", "cyan": "#26C6DA",
    "sky": "#4FC3F7", "blue": "#1E88E5", "navy": "#283593", "purple": "#8E24AA", "violet": "#B39DDB",
    # materials
    "wood": "#A1673F", "oak": "#C58B5A", "walnut": "#6D4C41", "brass": "#D4A437", "gold": "#FFC83D",
    "glass": "#B3E5FC", "screen": "#DDF3FF", "skin": "#FFCC99", "hair": "#4E342E", "concrete": "#9EA7AD",
    "asphalt": "#4A4F57", "kerb": "#D7DCE0", "lane": "#F5F5F5", "grass": "#8BC34A", "dirt": "#B08968",
    "hazard": "#FFB300", "velvet": "#9C2A3C", "carpet": "#7B3B4B", "wall": "#F4F1EC", "trim": "#5C6B7A",
    "lamp": "#FFF3C4", "neon": "#FF5FA2",
    # floors by district kind
    "floor_entrance": "#D9DEE3", "floor_ticket": "#F6E7CF", "floor_hall": "#E9DDD2", "floor_food": "#FBE0D3",
    "floor_restroom": "#D3F0F4", "floor_electric": "#D5DBDF", "floor_arcade": "#DCD3F0", "floor_lounge": "#D6EDD3",
    "floor_souvenir": "#FADDE7", "floor_ktv": "#CFC3EA",
    # the pages' art: the deep tones under a button's face and round a badge, and the light tints
    # of the quality cards
    "indigo": "#5C6BC0", "ocean": "#1565C0", "plum": "#5E1780", "ember": "#E65100", "pine": "#00695C",
    "mint": "#C8E6C9", "lilac": "#E1BEE7",
}

PALETTE_COLOURS = set(PALETTE.values())


def colour(name):
    return PALETTE[name]


def _r(value):
    return round(value, 3) + 0.0


def _v(values):
    return [_r(v) for v in values]


def _finish(part, glow, rotation):
    if glow:
        part["glow"] = _r(glow)
    if rotation:
        part["rotation"] = _v(rotation)
    return part


def box(size, position, name, glow=0.0, rotation=None):
    return _finish({"shape": "box", "size": _v(size), "position": _v(position), "color": PALETTE[name]}, glow, rotation)


def wedge(size, position, name, glow=0.0, rotation=None):
    """Full height at +z, nothing at -z."""
    return _finish({"shape": "wedge", "size": _v(size), "position": _v(position), "color": PALETTE[name]}, glow,
                   rotation)


def cylinder(radius, height, position, name, segments=12, glow=0.0, rotation=None):
    return _finish({"shape": "cylinder", "radius": _r(radius), "height": _r(height), "segments": segments,
                    "position": _v(position), "color": PALETTE[name]}, glow, rotation)


def quad(width, depth, position, name, glow=0.0):
    return _finish({"shape": "quad", "size": _v((width, 0.0001, depth)), "position": _v(position),
                    "color": PALETTE[name]}, glow, None)


def palette_document():
    return {"colors": dict(PALETTE)}
