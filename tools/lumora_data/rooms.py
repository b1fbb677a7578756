"""Screening rooms and the facilities with behaviour of their own, in the scene's templates.

Each screening room's main body holds its line-up queue (head first, the tail trailing out of
the room's open side), its seat facility holds the seats (SEAT_ROWS x SEAT_COLUMNS places; the
balance counts on them), and its projector carries the room light. Arcade machines, KTV
compartments and toilets get the controllers that move their game item or open their doors, and
their models get the animated parts those controllers look for.
"""

SEAT_ROWS = 4
SEAT_COLUMNS = 5
SEAT_COUNT = SEAT_ROWS * SEAT_COLUMNS
LINE_UP_PLACES = 8

# Facility kind -> (controller type, extra controller fields).
CONTROLLERS = {
    ("ArcadeHall", "GameConsole"): ("ArcadeGameMachineController", {"gameItemAnimAngle": [0.0, 180.0, 0.0]}),
    ("ArcadeHall", "Racing"): ("ArcadeGameMachineController", {"gameItemAnimAngle": [0.0, 180.0, 0.0]}),
    ("ArcadeHall", "FPS"): ("ArcadeGameMachineController", {"gameItemAnimAngle": [0.0, 180.0, 0.0]}),
    ("ArcadeHall", "Basketball"): ("ArcadeGameMachineController", {"gameItemAnimAngle": [0.0, 180.0, 0.0]}),
    ("ArcadeHall", "Dancing"): ("ArcadeGameMachineController", {"gameItemAnimAngle": [0.0, 180.0, 0.0]}),
    ("KTV", "Compartment"): ("KTVCompartmentController", {"openDoorDistance": 4.0}),
    ("Restroom", "Toilet"): ("ToiletController", {"openDoorDistance": 4.0}),
    ("ScreeningRoom", "Projector"): ("ScreeningRoomLightingController", {}),
}

LIGHT_MATERIAL = "ScreeningRoom_Light"


def _group(district):
    return "ScreeningRoom" if district.startswith("ScreeningRoom") else district


def controller_of(district, item):
    """(controller type, extra fields) of a facility kind; the plain controller for the others."""
    return CONTROLLERS.get((_group(district), item), ("FacilityController", {}))


def seat_positions():
    """Local (x, z) of the seats, rows towards the screen (north)."""
    return [(-1.6 + 0.8 * column, -1.2 + 0.8 * row) for row in range(SEAT_ROWS) for column in range(SEAT_COLUMNS)]


def _door_state_machine():
    # Each "Open" trigger swings the door the other way.
    return {"type": "Animator", "defaultState": "Closed",
            "states": [{"name": "Closed"}, {"name": "Opened"}],
            "parameters": [{"name": "Open", "type": 0}],
            "transitions": [{"from": "Closed", "to": "Opened", "conditions": [{"parameter": "Open", "mode": 0}]},
                            {"from": "Opened", "to": "Closed", "conditions": [{"parameter": "Open", "mode": 0}]}]}


def _game_item_state_machine():
    return {"type": "Animator", "defaultState": "Idle",
            "states": [{"name": "Idle"},
                       {"name": "Anim", "clip": {"length": 1.0, "loop": True,
                                                 "scale": [{"time": 0.0, "value": [1, 1, 1]},
                                                           {"time": 0.5, "value": [1.1, 1.1, 1.1]},
                                                           {"time": 1.0, "value": [1, 1, 1]}]}}]}


def model_children(district, item, point_count, box):
    """The animated or lit parts a facility's model carries for its controller, as child nodes."""
    controller, _extra = controller_of(district, item)
    if controller == "ArcadeGameMachineController":
        return [{"name": "GameItem", "transform": {"position": [0.0, 1.0, -0.6]},
                 "components": [_game_item_state_machine(),
                                {"type": "MeshRenderer", "parts": [box((0.3, 0.2, 0.3), (0, 0, 0), "yellow", glow=0.6)]}]}]
    if controller in ("KTVCompartmentController", "ToiletController"):
        doors = 1 if controller == "KTVCompartmentController" else max(point_count, 1)
        return [{"name": f"Door{i}", "transform": {"position": [-0.6 + 1.2 * i if doors > 1 else 0.0, 0.0, -0.55]},
                 "components": [_door_state_machine(),
                                {"type": "MeshRenderer", "parts": [box((0.9, 1.8, 0.08), (0, 0.9, 0), "oak")]}]}
                for i in range(doors)]
    if controller == "ScreeningRoomLightingController":
        return [{"name": "Light", "transform": {"position": [0.0, 1.6, 0.0]},
                 "components": [{"type": "MeshRenderer", "material": LIGHT_MATERIAL,
                                 "parts": [box((0.6, 0.2, 2.0), (0, 0, 1.0), "lamp", glow=1.0)]}]}]
    return []
