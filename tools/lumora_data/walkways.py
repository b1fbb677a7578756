"""Where customers walk and vehicles drive: the walkable floor, the walking routes, the roads, the
customer and vehicle managers of the game scene, the customer template, the passenger and vehicle
models, and the check that every place a customer is sent to can be walked to from the entrance.

Files written (paths under data/):
  Templates/World/Customer          the customer object: walking agent, controller, label anchors
  Models/Passengers/Passenger_<n>   one body per passenger row, coloured by its type
  Models/Vehicles/Bus_<n>, Car_<n>  one body per bus and car row

Scene roots (ahead of the districts): the walkable floor pieces, the customers' manager with its
routes, the shadows, the wandering pedestrians' spawner, the vehicles' manager, the passing
traffic on both lanes of the street and the extra-customer car with its road and spawn point.

Coordinates as in layout.py: the street runs west to east along z = STREET_Z, the sidewalk lies
between the street and the entrance square.
"""

from collections import deque

from . import figures, layout, roads, traffic
from .districts import district_order, facilities_of

SIDEWALK = (-6.0, -8.6)          # north and south edge of the sidewalk
SIDEWALK_REACH = 60.0            # the sidewalk runs from −x to +x
GROUNDS = (-42.0, 42.0, -6.0, 68.0)  # the cinema's grounds: x from, x to, z from, z to
EAST_LANE = roads.KERB_LANE
WEST_LANE = roads.FAR_LANE
ROAD_REACH = roads.STREET_REACH
PULL_IN_Z = roads.KERB_LANE      # a stopping vehicle stops in the kerb-side lane, clear of the sidewalk

# Walking agents (as the navigation mesh is built for them).
AGENT_RADIUS = 0.3
# A point counts as reached when the nearest walkable spot is at most this far from it.
REACH_SLACK = 2.0

# Arrival facilities: how their customers come and where they appear, in the facility's frame.
ARRIVALS = {
    "EntranceSquareMainBody": {"VehicleType": 0,
                               "points": [(x, -4.6) for x in (-3.0, -1.5, 0.0, 1.5, 3.0)]},
    "EntranceSquareBusStation": {"VehicleType": 1, "points": [(x, -3.2) for x in (0.0, -1.0, 1.0, -2.0, 2.0, 0.0)]},
    "EntranceSquareDropOffPoint": {"VehicleType": 2, "points": [(x, -3.2) for x in (0.0, -1.0, 1.0, 0.0)]},
    "EntranceSquareUndergroundTunnel": {"VehicleType": 0, "points": [(x, -1.6) for x in (-0.8, 0.0, 0.8)]},
}
# Arrival points stand in a row; later points of a spot sit one row further back.
ARRIVAL_ROW = 0.9


def _r(value):
    return round(value, 3) + 0.0


def _v(values):
    return [_r(v) for v in values]


def _waypoint(name, x, z, size=(2.0, 2.0)):
    return {"name": name, "transform": {"position": _v((x, 0.0, z)), "scale": _v((size[0], 1.0, size[1]))},
            "components": [{"type": "InteractionPoint"}]}


def _route(name, route_type, colour, waypoints):
    return {"name": name,
            "components": [{"type": "CustomerRouteController", "customerRouteType": route_type,
                            "gizmoColor": colour}],
            "children": [_waypoint(f"P{i}", x, z, size) for i, (x, z, size) in enumerate(waypoints)]}


# ---- routes (CustomerRouteType numbers)

ENTRANCE, HALL, ROOM_EXIT, WANDER, ROOM_LEFT, ROOM_RIGHT = 1, 2, 3, 4, 5, 6
SIDEWALK_Z = (SIDEWALK[0] + SIDEWALK[1]) / 2
STREET_END = SIDEWALK_REACH - 3.0
OUT_OF_SQUARE = (0.0, -5.0, (8.0, 1.6))
TICKET_GAP = (0.0, 7.5, (4.0, 1.5))
HALL_DOOR = (0.0, 21.5, (4.0, 1.5))


def _out_by(side):
    return (side * STREET_END, SIDEWALK_Z, (2.0, 1.2))


def routes():
    result = []
    for side, label in ((-1, "West"), (1, "East")):
        result.append(_route(f"Entrance{label}", ENTRANCE, [0.2, 0.6, 1.0, 1.0],
                             [OUT_OF_SQUARE, (side * 10.0, SIDEWALK_Z, (4.0, 1.2)), _out_by(side)]))
        result.append(_route(f"Hall{label}", HALL, [1.0, 0.6, 0.2, 1.0],
                             [HALL_DOOR, TICKET_GAP, OUT_OF_SQUARE, (side * 10.0, SIDEWALK_Z, (4.0, 1.2)),
                              _out_by(side)]))
        result.append(_route(f"ScreeningRoomExit{label}", ROOM_EXIT, [0.6, 0.2, 1.0, 1.0],
                             [(side * 5.0, 38.0, (1.5, 10.0)), HALL_DOOR, TICKET_GAP, OUT_OF_SQUARE,
                              (side * 10.0, SIDEWALK_Z, (4.0, 1.2)), _out_by(side)]))
        result.append(_route(f"Wander{label}", WANDER, [0.5, 0.5, 0.5, 1.0],
                             [_out_by(-side), (0.0, SIDEWALK_Z, (6.0, 1.2)), _out_by(side)]))
    # The approach routes end at the side of the hall where the rooms' lines trail out.
    for side, route_type, label in ((-1, ROOM_LEFT, "Left"), (1, ROOM_RIGHT, "Right")):
        result.append(_route(f"ScreeningRoom{label}", route_type, [0.2, 1.0, 0.4, 1.0],
                             [(side * 2.0, 30.0, (2.0, 3.0)), (side * 5.0, 38.0, (1.0, 14.0))]))
    return result


# ---- roads

def _road_points(lane_z, west_to_east, stop_x=None):
    """A lane along the street, pulling in towards the sidewalk around stop_x when given."""
    direction = 1.0 if west_to_east else -1.0
    start, end = -direction * ROAD_REACH, direction * ROAD_REACH
    if stop_x is None:
        return [(start, 0.0, lane_z), (end, 0.0, lane_z)]
    lead = 14.0 * direction
    return [(start, 0.0, lane_z), (stop_x - 2.0 * lead, 0.0, lane_z), (stop_x - lead, 0.0, PULL_IN_Z),
            (stop_x, 0.0, PULL_IN_Z),
            (stop_x + lead, 0.0, PULL_IN_Z), (stop_x + 2.0 * lead, 0.0, lane_z), (end, 0.0, lane_z)]


def _road(name, points):
    return {"name": name, "components": [{"type": "RoadPath", "points": [_v(p) for p in points]}]}


def facility_position(fid):
    """World (x, z) and facing of a facility, as the placements put it."""
    for district in district_order():
        members = facilities_of(district)
        slots = layout.facility_slots(district, len(members) - 1)
        for position, member in enumerate(members):
            if member[0] == fid:
                local = (0.0, 0.0) if position == 0 else slots[position - 1]
                (x, _y, z), yaw = layout.place(district, *local)
                return x, z, int(round(yaw / 90.0)) % 4
    raise KeyError(fid)


def entrance_setup(kind_name, fid, controller, children):
    """Turns an arrival facility's template into an entrance: its kind of arrival, its arrival
    points and, for buses and cars, its road (points relative to the facility, which faces north)."""
    arrival = ARRIVALS.get(kind_name)
    if arrival is None:
        return False
    controller["type"] = "EntranceController"
    controller["VehicleType"] = arrival["VehicleType"]
    controller["IsTimeOutLeave"] = True
    seen = {}
    points = []
    for i, (x, z) in enumerate(arrival["points"]):
        row = seen.get(x, 0)
        seen[x] = row + 1
        points.append({"name": f"Arrival{i}", "transform": {"position": _v((x, 0.0, z - ARRIVAL_ROW * row))},
                       "components": [{"type": "InteractionPoint"}]})
    children[:] = [c for c in children if all(k["type"] != "InteractionPoint" for k in c.get("components", []))]
    children += points
    if arrival["VehicleType"] != 0:
        fx, fz, _facing = facility_position(fid)
        stop_x = fx + arrival["points"][0][0]
        world = _road_points(EAST_LANE, True, stop_x)
        children.append(_road("Road", [(x - fx, y, z - fz) for x, y, z in world]))
        controller["roadPath"] = {"ref": "Road"}
    return True


# ---- managers and the floor

def floor_roots():
    x0, x1, z0, z1 = GROUNDS
    pieces = [("Grounds", ((x0 + x1) / 2, (z0 + z1) / 2), (x1 - x0, z1 - z0)),
              ("Sidewalk", (0.0, (SIDEWALK[0] + SIDEWALK[1]) / 2), (2 * SIDEWALK_REACH, SIDEWALK[0] - SIDEWALK[1]))]
    children = [{"name": name, "transform": {"position": _v((cx, 0.0, cz)), "scale": _v((w, 1.0, d))},
                 "components": [{"type": "NavFloor"}]} for name, (cx, cz), (w, d) in pieces]
    return {"name": "WalkableFloor", "children": children}


EX_CAR_SPAWN = (6.0, -6.6)


def manager_roots():
    streets = []
    for name, lane, eastward in (("StreetEast", EAST_LANE, True), ("StreetWest", WEST_LANE, False)):
        streets.append({"name": name, "components": [{"type": "FreeCarRoadController"}],
                        "children": [_road("Road", _road_points(lane, eastward))]})
    ex_car = {
        "name": "ExtraCustomers",
        "components": [{"type": "ExCustomerManager", "roadPath": {"ref": "Road"}, "vehicle": {"ref": "Car"},
                        "spawnPoint": {"ref": "SpawnPoint"}, "psSpawn": {"ref": "SpawnEffect"},
                        "psReady": {"ref": "ReadyEffect"}}],
        "children": [
            _road("Road", _road_points(WEST_LANE, False, EX_CAR_SPAWN[0])),
            {"name": "Car", "active": False,
             "components": [{"type": "MeshRenderer", "parts": figures.car_parts("yellow", 1.9, 1.5, 4.4)},
                            {"type": "BoxCollider", "center": [0.0, 0.75, 0.0], "size": [1.9, 1.5, 4.4]}]},
            {"name": "SpawnPoint", "transform": {"position": _v((EX_CAR_SPAWN[0], 0.0, EX_CAR_SPAWN[1])),
                                                 "rotation": [0.0, 0.0, 0.0]}},
            {"name": "SpawnEffect", "active": False, "transform": {"position": _v((EX_CAR_SPAWN[0], 0.0, EX_CAR_SPAWN[1]))},
             "components": [{"type": "MeshRenderer", "parts": [
                 {"shape": "cylinder", "radius": 0.8, "height": 0.05, "segments": 16, "position": [0.0, 0.03, 0.0],
                  "color": "#FFF59D"}]}]},
            {"name": "ReadyEffect", "active": False, "transform": {"position": _v((EX_CAR_SPAWN[0], 0.0, PULL_IN_Z))},
             "components": [{"type": "MeshRenderer", "parts": [
                 {"shape": "cylinder", "radius": 0.3, "height": 0.3, "segments": 12, "position": [0.0, 2.2, 0.0],
                  "color": "#FFEB3B"}]}]},
        ],
    }
    return [
        floor_roots(),
        {"name": "Customers", "components": [{"type": "CustomersManager"}]},
        {"name": "CustomerShadows", "components": [{"type": "CustomerShadowsManager", "width": 0.8, "height": 0.8}]},
        {"name": "Routes", "components": [{"type": "CustomerRouteManager"}], "children": routes()},
        {"name": "Pedestrians", "transform": {"position": _v((-STREET_END, 0.0, SIDEWALK_Z))},
         "components": [{"type": "FreeCustomerSpawner"}]},
        {"name": "Vehicles", "components": [{"type": "VehiclesManager"}]},
        *streets,
        ex_car,
    ]


# ---- templates and models

def customer_template():
    anchors = [("EmojiAnchor", 2.2), ("InteractionAnchor", 2.6), ("FoodAnchor", 0.9), ("GlassAnchor", 1.5)]
    return {"name": "Customer",
            "components": [{"type": "NavAgent", "speed": 2.0},
                           {"type": "CustomerController", "emojiUIPosition": {"ref": "EmojiAnchor"},
                            "interactionUIPosition": {"ref": "InteractionAnchor"},
                            "foodPosition": {"ref": "FoodAnchor"}, "glassPosition": {"ref": "GlassAnchor"}}],
            "children": [{"name": name, "transform": {"position": [0.0, height, 0.0]}} for name, height in anchors]}


def model_files():
    files = {"Templates/World/Customer.json": customer_template()}
    for row in traffic.passenger_rows():
        height = 1.45 + 0.05 * (row["id"] % 5)
        files[f"Models/Passengers/Passenger_{row['id']}.json"] = figures.passenger_model(row["id"], height)
    for (vid, _speed, _weight, passengers), colour in zip(traffic.BUSES, figures.BUS_COLOURS):
        length = 8.0 + 0.25 * passengers
        files[f"Models/Vehicles/Bus_{vid}.json"] = figures.bus_model(f"Bus_{vid}", colour, 2.5, 3.0, length)
    for (vid, _speed, _weight, _passengers), colour in zip(traffic.CARS, figures.CAR_COLOURS):
        files[f"Models/Vehicles/Car_{vid}.json"] = figures.car_model(f"Car_{vid}", colour, 1.8, 1.4, 4.2)
    return files


# ---- reachability

CELL = 0.2


def _part_bounds(part):
    """The (min, max) corners of a model part in its model's frame."""
    x, y, z = part["position"]
    if part["shape"] == "cylinder":
        r, h = part["radius"], part["height"]
        return (x - r, y - h / 2, z - r), (x + r, y + h / 2, z + r)
    sx, sy, sz = part["size"]
    return (x - sx / 2, y - sy / 2, z - sz / 2), (x + sx / 2, y + sy / 2, z + sz / 2)


def model_cut(parts, facing):
    """The cut a model makes, as the game sets it: its ground size (turned with the facility)
    plus 0.2 each way, centred on the facility."""
    lows, highs = zip(*(_part_bounds(p) for p in parts))
    size_x = max(h[0] for h in highs) - min(lo[0] for lo in lows)
    size_z = max(h[2] for h in highs) - min(lo[2] for lo in lows)
    if facing % 2:
        size_x, size_z = size_z, size_x
    return size_x + 0.2, size_z + 0.2


def _to_world(fx, fz, facing, local_x, local_z):
    dx, dz = layout.rotate(local_x, local_z, facing)
    return fx + dx, fz + dz


class Grid:
    """The walkable floor in cells of CELL metres, less the floor's rim and every cut, both widened
    by the walkers' radius."""

    def __init__(self, floor_rects, cuts):
        self.x0 = min(r[0] for r in floor_rects)
        self.z0 = min(r[2] for r in floor_rects)
        self.nx = int(round((max(r[1] for r in floor_rects) - self.x0) / CELL))
        self.nz = int(round((max(r[3] for r in floor_rects) - self.z0) / CELL))
        self.free = bytearray(self.nx * self.nz)
        for x0, x1, z0, z1 in floor_rects:
            self._fill(x0, x1, z0, z1, 1)
        rim = [i for i in range(len(self.free)) if self.free[i] and self._at_rim(i)]
        for i in rim:
            self._clear_around(i)
        for cx, cz, w, d in cuts:
            pad = AGENT_RADIUS
            self._fill(cx - w / 2 - pad, cx + w / 2 + pad, cz - d / 2 - pad, cz + d / 2 + pad, 0)

    def _cells(self, x0, x1, z0, z1):
        i0 = max(0, int((x0 - self.x0) / CELL + 0.5))
        i1 = min(self.nx, int((x1 - self.x0) / CELL + 0.5))
        k0 = max(0, int((z0 - self.z0) / CELL + 0.5))
        k1 = min(self.nz, int((z1 - self.z0) / CELL + 0.5))
        return i0, i1, k0, k1

    def _fill(self, x0, x1, z0, z1, value):
        i0, i1, k0, k1 = self._cells(x0, x1, z0, z1)
        for k in range(k0, k1):
            row = k * self.nx
            self.free[row + i0:row + i1] = bytes([value]) * max(0, i1 - i0)

    def _at_rim(self, index):
        k, i = divmod(index, self.nx)
        for dk, di in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            kk, ii = k + dk, i + di
            if not (0 <= kk < self.nz and 0 <= ii < self.nx) or not self.free[kk * self.nx + ii]:
                return True
        return False

    def _clear_around(self, index):
        k, i = divmod(index, self.nx)
        reach = int(AGENT_RADIUS / CELL + 0.5)
        for kk in range(max(0, k - reach + 1), min(self.nz, k + reach)):
            for ii in range(max(0, i - reach + 1), min(self.nx, i + reach)):
                self.free[kk * self.nx + ii] = 0

    def nearest_free(self, x, z, slack=REACH_SLACK):
        ci, ck = int((x - self.x0) / CELL), int((z - self.z0) / CELL)
        reach = int(slack / CELL) + 1
        best = None
        for kk in range(max(0, ck - reach), min(self.nz, ck + reach + 1)):
            for ii in range(max(0, ci - reach), min(self.nx, ci + reach + 1)):
                if self.free[kk * self.nx + ii]:
                    d = (ii - ci) ** 2 + (kk - ck) ** 2
                    if best is None or d < best[0]:
                        best = (d, kk * self.nx + ii)
        if best is None or best[0] ** 0.5 * CELL > slack:
            return None
        return best[1]

    def reachable_from(self, start):
        seen = bytearray(len(self.free))
        seen[start] = 1
        queue = deque([start])
        while queue:
            index = queue.popleft()
            k, i = divmod(index, self.nx)
            for kk, ii in ((k, i + 1), (k, i - 1), (k + 1, i), (k - 1, i)):
                if 0 <= kk < self.nz and 0 <= ii < self.nx:
                    j = kk * self.nx + ii
                    if self.free[j] and not seen[j]:
                        seen[j] = 1
                        queue.append(j)
        return seen


def floor_rects():
    x0, x1, z0, z1 = GROUNDS
    return [(x0, x1, z0, z1), (-SIDEWALK_REACH, SIDEWALK_REACH, SIDEWALK[1], SIDEWALK[0])]


def unreachable_points(files, placement):
    """Names of the interaction points and route waypoints that cannot be walked to from the
    entrance gate with every facility of the cinema built at its largest model and cut. The
    scene's files are the generator's output (path under data/ → document); placement is the
    facility model placements document."""
    cuts = []
    places = []
    for district in district_order():
        for position, member in enumerate(facilities_of(district)):
            fid = member[0]
            fx, fz, facing = facility_position(fid)
            template = files[f"Templates/Facilities/Facility_{fid}.json"]
            for child in template.get("children", []):
                if any(c["type"] == "InteractionPoint" for c in child.get("components", [])):
                    px, _py, pz = child["transform"]["position"]
                    places.append((f"{template['name']}/{child['name']}", *_to_world(fx, fz, facing, px, pz)))
            if position == 0:
                continue  # a built main body cuts nothing
            biggest = None
            for path in set(placement[str(fid)]["PrefabPaths"].values()):
                parts = files[path + ".json"]["components"][0]["parts"]
                w, d = model_cut(parts, facing)
                if biggest is None or w * d > biggest[0] * biggest[1]:
                    biggest = (w, d)
            if biggest is not None:
                cuts.append((fx, fz, *biggest))
    for route in files["Scenes/Game.json"]:
        if route["name"] != "Routes":
            continue
        for child in route["children"]:
            for waypoint in child["children"]:
                x, _y, z = waypoint["transform"]["position"]
                places.append((f"{child['name']}/{waypoint['name']}", x, z))
    grid = Grid(floor_rects(), cuts)
    gate = next(p for p in places if p[0].startswith(f"Facility_{facilities_of('EntranceSquare')[0][0]}/"))
    start = grid.nearest_free(gate[1], gate[2])
    if start is None:
        return [gate[0]]
    reached = grid.reachable_from(start)
    faults = []
    for name, x, z in places:
        cell = grid.nearest_free(x, z)
        if cell is None or not reached[cell]:
            faults.append(name)
    return faults

