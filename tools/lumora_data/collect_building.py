"""The collection building east of the entrance square and the figure that walks in front of it:
the building's model and tap collider, a simple figure whose four poses are animator clips, and
its route of points on the walkable floor with a bench to sit on and the door it opens."""

from . import figures
from .palette import box, cylinder

# The building's centre on the ground, its footprint and the route in front of it.
CENTRE = (23.0, 3.5)
SIZE = (8.0, 4.6, 5.0)
ROUTE_Z = -1.8
ROUTE_X = (18.0, 21.0, 24.0, 27.5)
BENCH = (21.0, -0.4)
DOOR = (24.0, 0.55)
POSES = ["Idle", "Walking", "Sit", "OpenDoor"]


def _v(values):
    return [round(float(value), 3) for value in values]


def building_parts():
    w, h, d = SIZE
    front = -d / 2
    return [
        box((w, 0.3, d), (0, 0.15, 0), "concrete"),
        box((w - 0.4, h - 0.6, d - 0.4), (0, 0.3 + (h - 0.6) / 2, 0), "velvet"),
        box((w, 0.5, d), (0, h - 0.05, 0), "gold"),
        box((w * 0.7, 0.9, 0.2), (0, h - 0.9, front - 0.05), "ink"),
        box((w * 0.64, 0.6, 0.1), (0, h - 0.9, front - 0.16), "neon", glow=0.6),
        box((1.4, 2.2, 0.15), (DOOR[0] - CENTRE[0], 1.4, front - 0.08), "walnut"),
        box((0.12, 0.12, 0.1), (DOOR[0] - CENTRE[0] + 0.45, 1.35, front - 0.18), "brass"),
        box((1.6, 1.2, 0.12), (-2.4, 1.9, front - 0.06), "glass"),
        box((1.2, 0.9, 0.14), (-2.4, 1.9, front - 0.1), "screen", glow=0.3),
        cylinder(0.35, 1.4, (w / 2 - 0.6, h + 0.9, 0), "brass"),
        box((0.9, 0.9, 0.9), (w / 2 - 0.6, h + 1.9, 0), "gold", glow=0.4),
    ]


def bench_parts():
    return [box((1.8, 0.12, 0.6), (0, 0.45, 0), "oak"), box((1.8, 0.5, 0.1), (0, 0.75, 0.3), "oak"),
            box((0.12, 0.45, 0.5), (-0.8, 0.22, 0), "graphite"), box((0.12, 0.45, 0.5), (0.8, 0.22, 0), "graphite")]


def _pose_clip(name):
    if name == "Walking":
        return {"length": 0.5, "loop": True, "scale": [{"time": 0, "value": [1, 1, 1]},
                                                         {"time": 0.25, "value": [1.03, 0.95, 1.03]},
                                                         {"time": 0.5, "value": [1, 1, 1]}]}
    if name == "Sit":
        return {"length": 0.3, "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.3, "value": [1.05, 0.72, 1.05]}]}
    if name == "OpenDoor":
        return {"length": 0.8, "loop": True, "scale": [{"time": 0, "value": [1, 1, 1]},
                                                         {"time": 0.4, "value": [1.12, 1.02, 0.9]},
                                                         {"time": 0.8, "value": [1, 1, 1]}]}
    return {"length": 0.2, "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.2, "value": [1, 1, 1]}]}


def pose_animator():
    transitions = [{"from": source, "to": target, "conditions": [{"parameter": "state", "mode": 4, "threshold": index}]}
                   for source in POSES for index, target in enumerate(POSES) if source != target]
    return {"type": "Animator", "defaultState": "Idle", "parameters": [{"name": "state", "type": 2}],
            "states": [{"name": name, "clip": _pose_clip(name)} for name in POSES], "transitions": transitions}


def _route_point(index, x):
    stop = {"type": "WannderPoint"}
    if index == 1:
        stop.update({"stopTime": 2.0, "animName": "sit", "animTarget": {"ref": "SitSpot"}})
    elif index == 2:
        stop.update({"stopTime": 1.5, "animName": "OpenDoor", "animTarget": {"ref": "DoorSpot"}})
    elif index == len(ROUTE_X) - 1:
        stop.update({"stopTime": 1.0})
    return {"name": f"Point{index}", "transform": {"position": _v((x, 0.0, ROUTE_Z)), "rotation": [0.0, 90.0, 0.0]},
            "components": [stop]}


def collection_root():
    cx, cz = CENTRE
    w, h, d = SIZE
    points = [_route_point(i, x) for i, x in enumerate(ROUTE_X)]
    return {
        "name": "Collection",
        "components": [{"type": "CollectManController", "man": {"ref": "Man"}, "anim": {"ref": "Man/Body"},
                        "pointsParent": {"ref": "Route"},
                        "points": [{"ref": f"Route/Point{i}"} for i in range(len(ROUTE_X))]}],
        "children": [
            {"name": "Building", "transform": {"position": _v((cx, 0.0, cz))},
             "components": [{"type": "MeshRenderer", "parts": building_parts()},
                            {"type": "BoxCollider", "center": _v((0, h / 2, 0)), "size": _v((w, h, d))},
                            {"type": "CollectSystemController"}]},
            {"name": "Bench", "transform": {"position": _v((BENCH[0], 0.0, BENCH[1] + 0.5))},
             "components": [{"type": "MeshRenderer", "parts": bench_parts()}]},
            {"name": "SitSpot", "transform": {"position": _v((BENCH[0], 0.0, BENCH[1])), "rotation": [0.0, 180.0, 0.0]}},
            {"name": "DoorSpot", "transform": {"position": _v((DOOR[0], 0.0, DOOR[1] - 0.9)), "rotation": [0.0, 0.0, 0.0]}},
            {"name": "Route", "children": points},
            {"name": "Man", "transform": {"position": _v((ROUTE_X[0], 0.0, ROUTE_Z))},
             "components": [{"type": "NavAgent", "speed": 1.4}],
             "children": [{"name": "Body", "components": [
                 {"type": "MeshRenderer", "parts": figures.passenger_parts(19, 1.7)}, pose_animator()]}]},
        ],
    }


def files():
    """The building, its figure and route as one template, placed into the cinema's scene when it loads."""
    return {"Templates/World/CollectionBuilding.json": collection_root()}
