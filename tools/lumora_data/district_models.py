"""The districts' main bodies: a floor in the district kind's colour, walls with a top trim, and the
features that say what the district is (the entrance gate with its marquee, the rooms' screen wall
and door). Walls that face the camera are low, so the diorama shows what stands inside.

A district under construction shows its site instead: a dirt slab, a fence with its posts, the
scaffolding and a crane (the flag, the small parts and the workers are the site's children).
"""

from . import layout
from .palette import box, cylinder, wedge

WALL = 0.3
# The gate keeps its height at every level, so the animated marquee sign stays on its panel.
GATE_HEIGHT = 4.0
ROOM_WALL = 3.0
OPEN_WALL = 2.4
LOW_WALL = 0.6

FLOORS = {
    "EntranceSquare": "floor_entrance", "TicketCenter": "floor_ticket", "Hall": "floor_hall",
    "FoodCounter": "floor_food", "Restroom": "floor_restroom", "ElectricRoom": "floor_electric",
    "ArcadeHall": "floor_arcade", "Lounge": "floor_lounge", "SouvenirShop": "floor_souvenir", "KTV": "floor_ktv",
}
# The trim colour on the walls' tops, by look tier.
TRIMS = ["trim", "blue", "teal", "purple", "gold"]
WALL_COLOURS = ["wall", "wall", "cream", "cream", "white"]


def _faces_camera(facing, side):
    """Whether a wall on a side of the footprint (local 'back' +z, 'left' -x, 'right' +x, 'front' -z)
    faces the camera, which looks north-east from the south-west."""
    normals = {"back": (0.0, 1.0), "left": (-1.0, 0.0), "right": (1.0, 0.0), "front": (0.0, -1.0)}
    x, z = layout.rotate(*normals[side], facing)
    return x + z < -0.5


def _wall(length, height, centre, along_x, colour, trim):
    x, z = centre
    size = (length, height, WALL) if along_x else (WALL, height, length)
    trim_size = (length + 0.04, 0.12, WALL + 0.08) if along_x else (WALL + 0.08, 0.12, length + 0.04)
    return [box(size, (x, height / 2, z), colour), box(trim_size, (x, height + 0.06, z), trim)]


def _walls(district, width, depth, facing, height, tier, door=0.0):
    colour = WALL_COLOURS[min(tier, 4)]
    trim = TRIMS[min(tier, 4)]
    parts = []
    sides = [("back", width, (0.0, depth / 2 - WALL / 2), True),
             ("left", depth, (-width / 2 + WALL / 2, 0.0), False),
             ("right", depth, (width / 2 - WALL / 2, 0.0), False)]
    for side, length, centre, along_x in sides:
        tall = LOW_WALL if _faces_camera(facing, side) else height
        parts += _wall(length, tall, centre, along_x, colour, trim)
    if door > 0.0:
        # The front wall on both sides of the door; low where it faces the camera.
        tall = LOW_WALL if _faces_camera(facing, "front") else min(height, 1.2)
        stub = (width - door) / 2
        for sx in (-1, 1):
            parts += _wall(stub, tall, (sx * (door / 2 + stub / 2), -depth / 2 + WALL / 2), True, colour, trim)
        parts += [box((0.2, 2.4, 0.4), (sx * door / 2, 1.2, -depth / 2 + 0.3), "walnut") for sx in (-1, 1)]
        parts.append(box((door + 0.4, 0.3, 0.4), (0, 2.5, -depth / 2 + 0.3), "walnut"))
        parts.append(box((door * 0.7, 0.2, 0.05), (0, 2.5, -depth / 2 + 0.06), "red", glow=0.9))
    return parts


def _wall_lamps(width, depth, tier):
    if tier < 1:
        return []
    parts = []
    for k in range(3):
        x = -width / 3 + k * width / 3
        parts.append(box((0.3, 0.3, 0.12), (x, 1.9, depth / 2 - WALL - 0.06), "lamp", glow=1.0))
    return parts


def entrance_sign_frame(depth):
    """The marquee panel's face in the entrance square's frame: centre (x, y, z) just in front of the
    panel, width and height. The animated sign lies on it."""
    return (0.0, GATE_HEIGHT + 0.95, depth / 2 - 0.62), 6.0, 0.8


def room_screen_frame(width, depth):
    """The screen wall's face in a room's frame, as entrance_sign_frame gives the marquee's."""
    return (0.0, 1.7, depth / 2 - WALL - 0.12), width - 1.4, 2.1


def _entrance_square(width, depth, tier):
    trim = TRIMS[min(tier, 4)]
    parts = [box((width, 0.1, depth), (0, 0.05, 0), "silver"),
             box((width - 1.0, 0.01, depth - 1.0), (0, 0.105, 0), "floor_entrance")]
    # Paving stripes across the square.
    parts += [box((0.12, 0.01, depth - 1.0), (x, 0.11, 0), "kerb") for x in range(-12, 13, 3)]
    # Planters along the back, with the gate in the middle.
    for sx in (-1, 1):
        length = width / 2 - 4.0
        x = sx * (4.0 + length / 2)
        parts += [box((length, 0.5, 0.8), (x, 0.25, depth / 2 - 0.4), "concrete"),
                  box((length - 0.2, 0.12, 0.6), (x, 0.52, depth / 2 - 0.4), "grass")]
        parts += [cylinder(0.3, 0.5, (x + k * length / 4, 0.8, depth / 2 - 0.4), "plant", segments=8)
                  for k in (-1, 0, 1)]
    # The gate: two pillars, a lintel and the marquee sign.
    h = GATE_HEIGHT
    for sx in (-1, 1):
        parts += [box((0.8, h, 0.8), (sx * 3.4, h / 2, depth / 2 - 0.4), "white"),
                  box((0.9, 0.2, 0.9), (sx * 3.4, h + 0.1, depth / 2 - 0.4), trim)]
    parts += [box((7.6, 0.6, 0.8), (0, h + 0.1, depth / 2 - 0.4), "red"),
              box((6.4, 1.1, 0.3), (0, h + 0.95, depth / 2 - 0.4), "ink"),
              box((6.0, 0.8, 0.04), (0, h + 0.95, depth / 2 - 0.57), "lamp", glow=1.0)]
    parts += [box((0.16, 0.16, 0.05), (-3.0 + k * 0.5, h + 0.1, depth / 2 - 0.83), "yellow", glow=1.0) for k in range(13)]
    if tier >= 2:
        parts += [box((0.8, 0.05, 3.0), (0, 0.13, depth / 2 - 2.3), "red")]
    if tier >= 3:
        parts += [cylinder(0.25, 0.3, (sx * 3.4, h + 0.35, depth / 2 - 0.4), "gold", segments=10, glow=0.6) for sx in (-1, 1)]
    return parts


def _room(width, depth, facing, tier):
    parts = [box((width, 0.1, depth), (0, 0.05, 0), "carpet"),
             box((1.6, 0.01, depth - 1.0), (0, 0.105, -0.5), "velvet")]
    parts += _walls("room", width, depth, facing, ROOM_WALL, tier, door=2.2)
    # The screen wall.
    parts += [box((width - 1.0, 2.4, 0.08), (0, 1.7, depth / 2 - WALL - 0.05), "black")]
    parts += _wall_lamps(width, depth, tier)
    return parts


def _features(district, width, depth, tier):
    """What tells an open district from the next: its own counter-top, rug or machines' backdrop."""
    accent = TRIMS[min(tier, 4)]
    back = depth / 2 - WALL - 0.05
    if district == "TicketCenter":
        return [box((width * 0.7, 0.9, 0.05), (0, 2.6, back), "navy"), box((width * 0.5, 0.5, 0.02), (0, 2.6, back - 0.04), "sky", glow=0.9)]
    if district == "Hall":
        return [box((width * 0.6, 0.01, depth * 0.8), (0, 0.105, 0), "rose"),
                box((width * 0.5, 0.01, depth * 0.76), (0, 0.11, 0), "velvet")]
    if district == "FoodCounter":
        return [box((width * 0.8, 0.6, 0.05), (0, 2.7, back), "red"), box((width * 0.7, 0.35, 0.02), (0, 2.7, back - 0.04), "popcorn", glow=0.9)]
    if district == "Restroom":
        return [box((0.05, 2.0, depth * 0.3), (0, 1.0, depth * 0.3), "paper"),
                box((0.5, 0.5, 0.02), (-width * 0.3, 2.0, back - 0.02), "blue", glow=0.8),
                box((0.5, 0.5, 0.02), (width * 0.3, 2.0, back - 0.02), "pink", glow=0.8)]
    if district == "ElectricRoom":
        return [box((width * 0.9, 0.02, 0.3), (0, 0.11, -depth / 2 + 0.6), "hazard"),
                box((1.2, 1.8, 0.4), (-width / 2 + 1.0, 0.9, back - 0.2), "graphite"),
                box((0.4, 0.3, 0.02), (-width / 2 + 1.0, 1.3, back - 0.41), "lime", glow=0.9)]
    if district == "ArcadeHall":
        return [box((width * 0.8, 0.01, depth * 0.6), (0, 0.105, 0), "navy"),
                box((width * 0.7, 0.15, 0.05), (0, 2.2, back), "neon", glow=1.0)]
    if district == "Lounge":
        return [box((width * 0.5, 0.01, depth * 0.5), (0, 0.105, 0), "sand")] + \
            [box((1.2, 1.2, 0.05), (x, 1.6, back), "sky", glow=0.4) for x in (-width / 4, width / 4)]
    if district == "SouvenirShop":
        return [box((width * 0.8, 0.5, 0.05), (0, 2.7, back), "pink"), box((width * 0.6, 0.3, 0.02), (0, 2.7, back - 0.04), "lemon", glow=0.9)]
    if district == "KTV":
        return [box((width * 0.8, 0.01, depth * 0.7), (0, 0.105, 0), "ink"),
                box((width * 0.8, 0.12, 0.05), (0, 2.1, back), "neon", glow=1.0),
                box((width * 0.6, 0.12, 0.05), (0, 1.8, back), "cyan", glow=1.0)]
    return [box((0.3, 0.3, 0.3), (0, 0.25, 0), accent)]


def main_body_parts(district, tier):
    """A built district's floor, walls and features, in the main body's frame."""
    _x, _z, width, depth, facing = layout.district_frame(district)
    if district == "EntranceSquare":
        return _entrance_square(width, depth, tier)
    if district.startswith("ScreeningRoom"):
        return _room(width, depth, facing, tier)
    parts = [box((width, 0.1, depth), (0, 0.05, 0), FLOORS[district])]
    parts += _walls(district, width, depth, facing, OPEN_WALL, tier)
    parts += _wall_lamps(width, depth, tier)
    parts += _features(district, width, depth, tier)
    return parts


def construction_parts(district):
    """The site of a district not yet built: dirt, its foundation and the fence."""
    _x, _z, width, depth, _facing = layout.district_frame(district)
    parts = [box((width, 0.06, depth), (0, 0.03, 0), "dirt"),
             box((width * 0.5, 0.25, depth * 0.4), (-width * 0.1, 0.15, depth * 0.1), "concrete")]
    # The fence: posts every two metres, boards between them, gap at the front for the workers.
    inset = 0.3
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(cylinder(0.1, 1.2, (sx * (width / 2 - inset), 0.6, sz * (depth / 2 - inset)), "hazard", segments=6))
    parts += [box((width - 2 * inset, 0.7, 0.05), (0, 0.5, depth / 2 - inset), "hazard"),
              box((0.05, 0.7, depth - 2 * inset), (-width / 2 + inset, 0.5, 0), "hazard"),
              box((0.05, 0.7, depth - 2 * inset), (width / 2 - inset, 0.5, 0), "hazard")]
    front = (width - 2 * inset - 2.0) / 2
    parts += [box((front, 0.7, 0.05), (sx * (1.0 + front / 2), 0.5, -depth / 2 + inset), "hazard") for sx in (-1, 1)]
    parts += [box((front * 0.8, 0.12, 0.06), (sx * (1.0 + front / 2), 0.7, -depth / 2 + inset - 0.02), "ink") for sx in (-1, 1)]
    return parts


def _machinery(width, depth):
    """The scaffolding and the crane, standing only while the district is being built."""
    parts = []
    # Scaffolding against the back: poles and boards in two storeys.
    span = min(width * 0.6, 8.0)
    z = depth / 2 - 1.2
    for k in range(4):
        x = -span / 2 + k * span / 3
        parts += [cylinder(0.05, 3.2, (x, 1.6, z), "steel", segments=6), cylinder(0.05, 3.2, (x, 1.6, z - 0.8), "steel", segments=6)]
    parts += [box((span, 0.06, 0.9), (0, y, z - 0.4), "oak") for y in (1.2, 2.4)]
    parts += [box((span, 0.04, 0.04), (0, y + 0.6, z - 0.8), "steel") for y in (1.2, 2.4)]
    # The crane in the corner: tower, jib and counterweight.
    cx, cz = width / 2 - 1.2, depth / 2 - 1.2
    parts += [box((0.5, 6.0, 0.5), (cx, 3.0, cz), "yellow"),
              box((0.6, 0.3, 0.6), (cx, 6.15, cz), "ink"),
              box((min(width * 0.7, 9.0), 0.25, 0.3), (cx - min(width * 0.7, 9.0) / 2 + 1.0, 6.4, cz), "yellow"),
              box((1.0, 0.5, 0.5), (cx + 0.5, 6.3, cz), "concrete"),
              cylinder(0.02, 2.2, (cx - min(width * 0.7, 9.0) + 2.0, 5.2, cz), "ink", segments=4),
              box((0.5, 0.3, 0.5), (cx - min(width * 0.7, 9.0) + 2.0, 4.0, cz), "wood"),
              box((0.2, 0.2, 0.2), (cx, 6.5, cz), "red", glow=1.0)]
    return parts


def site_children_parts(width, depth):
    """(small parts, flag, workers with their machinery) of a site."""
    small = [box((1.2, 0.6, 0.8), (width * 0.25, 0.3, -depth * 0.2), "wood"),
             box((1.0, 0.2, 0.6), (width * 0.25, 0.7, -depth * 0.2), "oak"),
             box((0.8, 0.4, 0.8), (-width * 0.25, 0.2, -depth * 0.25), "concrete"),
             cylinder(0.3, 0.7, (-width * 0.32, 0.35, -depth * 0.1), "orange", segments=8),
             wedge((1.0, 0.5, 0.8), (width * 0.05, 0.25, -depth * 0.3), "dirt")]
    flag = [cylinder(0.05, 3.0, (0, 1.5, 0), "white", segments=6),
            box((1.2, 0.7, 0.05), (0.6, 2.6, 0), "green", glow=0.3)]
    workers = _machinery(width, depth)
    for x, z in ((-width * 0.15, -depth * 0.05), (width * 0.12, depth * 0.1), (width * 0.02, -depth * 0.32)):
        workers += worker_parts(x, z)
    return small, flag, workers


def worker_parts(x, z):
    """A builder: legs, a high-visibility body, arms, head and a hard hat."""
    return [box((0.12, 0.5, 0.14), (x - 0.09, 0.25, z), "navy"), box((0.12, 0.5, 0.14), (x + 0.09, 0.25, z), "navy"),
            box((0.36, 0.5, 0.24), (x, 0.75, z), "orange"),
            box((0.1, 0.45, 0.12), (x - 0.24, 0.75, z), "orange"), box((0.1, 0.45, 0.12), (x + 0.24, 0.75, z), "orange"),
            box((0.24, 0.24, 0.24), (x, 1.14, z), "skin"),
            cylinder(0.16, 0.1, (x, 1.3, z), "yellow", segments=8)]
