"""The street in front of the cinema as it is drawn (asphalt, two lanes with their markings, kerbs,
the sidewalk's paving, a verge) and the check that every road a vehicle drives keeps clear of every
model placed in the world: the districts, their facilities, the lamps and the construction sites.

Coordinates as in layout.py: the street runs west to east south of the entrance square.
"""

from . import layout
from .palette import box

SIDEWALK_NORTH = -6.0
SIDEWALK_SOUTH = -8.6
KERB = 0.25
# The kerb-side lane (eastbound, where buses and cars stop for the cinema) and the far lane.
KERB_LANE = -10.2
FAR_LANE = -13.2
ROAD_SOUTH = -15.2
STREET_REACH = 70.0
# The paved grounds (x from, to; z up to) that the districts stand on.
GROUNDS_X = (-42.0, 42.0)
GROUNDS_Z = (-6.0, 70.0)
# Half the widest vehicle (a bus) plus room on each side.
VEHICLE_HALF_WIDTH = 1.25
CLEARANCE = 0.2


def street_root():
    """The scene root that draws the street."""
    reach = STREET_REACH
    mid_road = (SIDEWALK_SOUTH + ROAD_SOUTH) / 2
    parts = [
        box((2 * reach, 0.06, SIDEWALK_SOUTH - ROAD_SOUTH), (0, 0.03, mid_road), "asphalt"),
        box((2 * reach, 0.18, KERB), (0, 0.09, SIDEWALK_SOUTH - KERB / 2), "kerb"),
        box((2 * reach, 0.18, KERB), (0, 0.09, ROAD_SOUTH + KERB / 2), "kerb"),
        box((2 * reach, 0.1, SIDEWALK_NORTH - SIDEWALK_SOUTH + KERB), (0, 0.05, (SIDEWALK_NORTH + SIDEWALK_SOUTH) / 2), "concrete"),
        box((4 * reach, 0.08, 60.0), (0, 0.04, ROAD_SOUTH - 30.0), "grass"),
    ]
    # The cinema's grounds: paved between the districts, a lawn around them.
    parts += [box((GROUNDS_X[1] - GROUNDS_X[0], 0.04, GROUNDS_Z[1] - SIDEWALK_NORTH), (sum(GROUNDS_X) / 2, -0.02, (GROUNDS_Z[1] + SIDEWALK_NORTH) / 2), "kerb"),
              ]
    # The lawn only where the paving is not, so no pixel is drawn twice.
    far = 2 * reach
    x0, x1 = GROUNDS_X
    parts += [box((far - x1, 0.04, 160.0), ((far + x1) / 2, -0.02, SIDEWALK_NORTH + 80.0), "grass"),
              box((x0 + far, 0.04, 160.0), ((x0 - far) / 2, -0.02, SIDEWALK_NORTH + 80.0), "grass"),
              box((x1 - x0, 0.04, 160.0 - (GROUNDS_Z[1] - SIDEWALK_NORTH)), ((x0 + x1) / 2, -0.02, (GROUNDS_Z[1] + SIDEWALK_NORTH + 160.0) / 2), "grass")]
    # The dashed line between the lanes and the solid edge lines.
    centre = (KERB_LANE + FAR_LANE) / 2
    x = -reach + 1.0
    while x < reach:
        parts.append(box((2.0, 0.01, 0.15), (x + 1.0, 0.065, centre), "lane"))
        x += 4.0
    for z in (SIDEWALK_SOUTH - KERB - 0.3, ROAD_SOUTH + KERB + 0.3):
        parts.append(box((2 * reach, 0.01, 0.1), (0, 0.065, z), "lane"))
    # Paving joints across the sidewalk.
    x = -reach
    while x <= reach:
        parts.append(box((0.05, 0.01, SIDEWALK_NORTH - SIDEWALK_SOUTH), (x, 0.105, (SIDEWALK_NORTH + SIDEWALK_SOUTH) / 2), "silver"))
        x += 2.0
    # A zebra crossing in front of the gate.
    for k in range(6):
        parts.append(box((0.5, 0.01, SIDEWALK_SOUTH - ROAD_SOUTH - 1.2), (-2.5 + k, 0.066, mid_road), "lane"))
    return {"name": "Street", "components": [{"type": "MeshRenderer", "parts": parts}]}


# ---- clearance

def _part_box(part):
    x, y, z = part["position"]
    if part["shape"] == "cylinder":
        r = part["radius"]
        return x - r, x + r, z - r, z + r
    sx, _sy, sz = part["size"]
    rotation = part.get("rotation") or [0, 0, 0]
    if round(rotation[1]) % 180 == 90:
        sx, sz = sz, sx
    elif rotation[1] % 90:
        reach = (sx * sx + sz * sz) ** 0.5 / 2
        return x - reach, x + reach, z - reach, z + reach
    return x - sx / 2, x + sx / 2, z - sz / 2, z + sz / 2


def footprint(parts, origin=(0.0, 0.0), facing=0):
    """A model's ground rectangle in the world: (x0, x1, z0, z1)."""
    xs, zs = [], []
    for part in parts:
        x0, x1, z0, z1 = _part_box(part)
        for lx, lz in ((x0, z0), (x0, z1), (x1, z0), (x1, z1)):
            dx, dz = layout.rotate(lx, lz, facing)
            xs.append(origin[0] + dx)
            zs.append(origin[1] + dz)
    return min(xs), max(xs), min(zs), max(zs)


def _overlaps(a, b):
    return a[0] < b[1] and b[0] < a[1] and a[2] < b[3] and b[2] < a[3]


def road_boxes(points, step=0.5):
    """The ground a vehicle sweeps along a polyline of road points, as small squares."""
    reach = VEHICLE_HALF_WIDTH + CLEARANCE
    boxes = []
    for (ax, _ay, az), (bx, _by, bz) in zip(points, points[1:]):
        length = ((bx - ax) ** 2 + (bz - az) ** 2) ** 0.5
        count = max(1, int(length / step))
        for k in range(count + 1):
            t = k / count
            x, z = ax + (bx - ax) * t, az + (bz - az) * t
            boxes.append((x - reach, x + reach, z - reach, z + reach))
    return boxes


def road_faults(roads, models):
    """Names of (road, model) pairs where a road comes too close to a model. roads: (name, world
    points); models: (name, world footprint)."""
    faults = []
    for road_name, points in roads:
        swept = road_boxes(points)
        for model_name, area in models:
            if any(_overlaps(square, area) for square in swept):
                faults.append(f"{road_name} runs through {model_name}")
    return faults
