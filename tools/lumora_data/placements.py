"""Facility model placements: where each facility stands and which model shows each of its levels."""

from . import layout
from .districts import district_order, facilities_of

# A facility's look changes at these levels; the levels in between show the model of the last one.
MODEL_TIER_STEP = 5


def model_level(level):
    return 1 if level < MODEL_TIER_STEP else level - level % MODEL_TIER_STEP


def model_path(facility_id, level):
    return f"Models/Facility_{facility_id}_L{level}"


def placement_document(facility_rows):
    top = {row["id"]: len(row["level_info"]) - 1 for row in facility_rows}
    document = {}
    for district in district_order():
        members = facilities_of(district)
        slots = layout.facility_slots(district, len(members) - 1)
        for position, member in enumerate(members):
            fid = member[0]
            local = (0.0, 0.0) if position == 0 else slots[position - 1]
            (x, y, z), yaw = layout.place(district, *local)
            paths = {}
            if position == 0:
                # The main body's level 0 is its construction site.
                paths["0"] = model_path(fid, 0)
            for level in range(1, top[fid] + 1):
                paths[str(level)] = model_path(fid, model_level(level))
            document[str(fid)] = {
                "FacilityId": fid,
                "Position": {"x": x, "y": y, "z": z},
                "Rotation": {"x": 0.0, "y": yaw, "z": 0.0},
                "Scale": {"x": 1.0, "y": 1.0, "z": 1.0},
                "PrefabPaths": paths,
            }
    return document
