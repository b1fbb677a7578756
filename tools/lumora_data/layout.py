"""The one layout description of the cinema, from which placements (and later the scene, floor,
routes, roads and camera bounds) are produced.

Coordinates: metres on the ground plane, x to the east, z to the north, y up. The street runs along
the south edge (z = STREET_Z); customers come in through the entrance square and walk north.
A district's footprint is given in its own frame (width along its local x, depth along its local z)
and turned by its facing in quarter turns about y; a quarter turn maps local +z onto world +x.
"""

import math

STREET_Z = -10.0

# District kind -> (origin x, origin z, width, depth, facing in quarter turns). Scene order of the
# districts is the order of this list; the district table uses the same order.
DISTRICTS = [
    ("EntranceSquare", (0.0, 0.0, 28.0, 12.0, 0)),
    ("TicketCenter", (0.0, 14.0, 16.0, 10.0, 0)),
    ("Hall", (0.0, 38.0, 12.0, 36.0, 0)),
    ("ScreeningRoom1", (-14.0, 26.0, 8.0, 14.0, 3)),
    ("FoodCounter", (-18.0, 14.0, 14.0, 10.0, 0)),
    ("Restroom", (18.0, 14.0, 14.0, 10.0, 0)),
    ("ScreeningRoom2", (14.0, 26.0, 8.0, 14.0, 1)),
    ("ElectricRoom", (0.0, 62.0, 12.0, 8.0, 2)),
    ("ScreeningRoom3", (-14.0, 34.0, 8.0, 14.0, 3)),
    ("ArcadeHall", (-32.0, 30.0, 18.0, 16.0, 3)),
    ("ScreeningRoom4", (14.0, 34.0, 8.0, 14.0, 1)),
    ("Lounge", (32.0, 30.0, 18.0, 16.0, 1)),
    ("ScreeningRoom5", (-14.0, 42.0, 8.0, 14.0, 3)),
    ("SouvenirShop", (-32.0, 50.0, 16.0, 16.0, 3)),
    ("ScreeningRoom6", (14.0, 42.0, 8.0, 14.0, 1)),
    ("KTV", (32.0, 50.0, 16.0, 16.0, 1)),
    ("ScreeningRoom7", (-14.0, 50.0, 8.0, 14.0, 3)),
    ("ScreeningRoom8", (14.0, 50.0, 8.0, 14.0, 1)),
]

# Share of the footprint (per side) inside which a district's facilities are spread.
INNER_SHARE = 0.8
# Height and distance of the stored camera position above and south of a facility.
CAMERA_HEIGHT = 22.0
CAMERA_BACK = 22.0


def district_frame(district):
    for name, frame in DISTRICTS:
        if name == district:
            return frame
    raise KeyError(district)


def rotate(local_x, local_z, quarter_turns):
    """A local offset turned by whole quarter turns about y (local +z onto world +x per turn)."""
    angle = math.radians(90 * quarter_turns)
    x = local_x * math.cos(angle) + local_z * math.sin(angle)
    z = -local_x * math.sin(angle) + local_z * math.cos(angle)
    return round(x, 3) + 0.0, round(z, 3) + 0.0


# A screening room's facilities in its own frame (screen at +z, door at -z), in the order of their
# kind: (local x, local z, width, depth) of the area each one may fill. The seats face the screen
# with the line-up's aisle in front of them.
SCREENING_ROOM_AREAS = [
    (0.0, 2.0, 4.2, 3.2),     # seats
    (-2.7, -1.6, 1.4, 1.4),   # projector
    (0.0, 5.9, 5.8, 0.9),     # screen
    (-3.3, 5.5, 0.8, 1.2),    # audio equipment
    (3.45, 2.0, 0.5, 2.0),    # air conditioning
    (-3.45, 2.0, 0.5, 2.4),   # soundproofing
    (2.7, -1.6, 1.4, 1.4),    # ordinary decoration
    (3.3, 5.5, 0.8, 1.2),     # decoration
]


def facility_areas(district, count):
    """(local x, local z, width, depth) of the area of each of `count` facilities that are not the
    main body: their own places in a screening room, elsewhere the cells of a grid over the footprint."""
    if district.startswith("ScreeningRoom") and count == len(SCREENING_ROOM_AREAS):
        return list(SCREENING_ROOM_AREAS)
    _x, _z, width, depth, _facing = district_frame(district)
    if count <= 0:
        return []
    columns = max(1, math.ceil(math.sqrt(count * width / depth)))
    rows = math.ceil(count / columns)
    cell_w = width * INNER_SHARE / columns
    cell_d = depth * INNER_SHARE / rows
    slots = []
    for index in range(count):
        row, column = divmod(index, columns)
        local_x = -width * INNER_SHARE / 2 + cell_w * (column + 0.5)
        local_z = -depth * INNER_SHARE / 2 + cell_d * (row + 0.5)
        slots.append((local_x, local_z, cell_w, cell_d))
    return slots


def facility_slots(district, count):
    """Local (x, z) of `count` facilities that are not the main body."""
    return [(x, z) for x, z, _w, _d in facility_areas(district, count)]


def place(district, local_x, local_z):
    """World position and yaw in degrees of a point given in a district's frame."""
    origin_x, origin_z, _w, _d, facing = district_frame(district)
    dx, dz = rotate(local_x, local_z, facing)
    return (origin_x + dx, 0.0, origin_z + dz), 90.0 * facing


def camera_size(district):
    _x, _z, width, depth, _facing = district_frame(district)
    return round(max(width, depth) * 0.45 + 4.0, 2)
