"""The game scene's districts, the facility controller templates and the facility models.

Everything here follows the layout (tools/lumora_data/layout.py) and the facility kinds, so the
ids of the scene, the templates, the placements and the tables come from one source.

Files written (paths under data/):
  Scenes/Game.json                      the game scene: MANAGER_ROOTS, then the districts' root
  Templates/Facilities/Facility_<id>    one controller template per facility: its interaction
                                        points (queues head first), anchors and flags
  Models/Facility_<id>_L<level>         the model templates named by the placements: coloured
                                        boxes and cylinders in the facility's own frame

The scene document is a list of root objects: the start-up's managers (managers.MANAGER_ROOTS)
come before the districts, so the whole document stays generated.
"""

from . import (district_models, facility_models, layout, model_checks, palette, placements, presentation, roads,
               interaction_effects, rooms, walkways, world_labels)
from .managers import MANAGER_ROOTS
from .districts import district_id, district_order, facilities_of


# Share of a district's places filled with customers when the game starts.
START_CAPACITY = {"Hall": 0.3, "FoodCounter": 0.3, "TicketCenter": 0.3}

# Colour of the name sign by the entrance signboard's level (index = level).
NAME_SIGN_COLOURS = ["#9E9E9E", "#FFFFFF", "#FFE082", "#FFCA28", "#FFA000", "#FF6F00",
                     "#F4511E", "#E53935", "#D81B60", "#8E24AA", "#5E35B1", "#3949AB",
                     "#1E88E5", "#00ACC1", "#00897B", "#43A047", "#7CB342", "#C0CA33",
                     "#FDD835", "#FFB300", "#FB8C00", "#F4511E", "#6D4C41", "#546E7A",
                     "#263238", "#FFD700"]


def _r(value):
    return round(value, 3) + 0.0


def _model_template(name, parts):
    return {"name": name, "components": [{"type": "MeshRenderer", "parts": parts}]}


def _tier(level):
    return placements.model_level(level) // placements.MODEL_TIER_STEP


def main_body_parts(district, level):
    """The district's floor and walls in the main body's frame; a building site at level 0."""
    if level == 0:
        return district_models.construction_parts(district)
    return district_models.main_body_parts(district, _tier(level))


def facility_parts(district, item, level):
    """A facility's model in its own frame, growing with its look tier."""
    return facility_models.facility_model_parts(district, item, _tier(level))


def _point(name, position, extra=None, scale=None):
    node = {"name": name, "transform": {"position": [_r(v) for v in position]},
            "components": [{"type": "InteractionPoint"}]}
    if scale:
        node["transform"]["scale"] = [_r(v) for v in scale]
    if extra:
        node["components"][0].update(extra)
    return node


def points_of(district, role, point_kind, kind_name, is_main):
    """The interaction points in the facility's frame; customers stand on the south (−z) side."""
    if point_kind == "None":
        return []
    if point_kind == "Queue":
        count = rooms.LINE_UP_PLACES if is_main else 5
        # Point 0 is the head of the line, right in front of the counter; the tail trails south.
        return [_point(f"Queue{i}", (0.0, 0.0, -1.2 - 0.8 * i)) for i in range(count)]
    if point_kind == "Area":
        _x, _z, width, depth, _facing = layout.district_frame(district)
        return [_point("Area", (0.0, 0.0, -depth * 0.15), scale=(width * 0.5, 1.0, depth * 0.4))]
    if role == "room" and "Seat" in kind_name:
        return [_point(f"Seat{i}", (x, 0.0, z)) for i, (x, z) in enumerate(rooms.seat_positions())]
    if role == "reservoir":
        return [_point(f"Seat{i}", (x, 0.0, z)) for i, (x, z) in enumerate(facility_models.hall_seat_positions())]
    return [_point(f"Spot{i}", (-0.6 + 1.2 * i, 0.0, -0.9)) for i in range(2)]


def controller_template(district, member, is_main):
    fid, kind_name, item, role, point_kind, _init, _paid, _interaction = member
    controller_type, extra = rooms.controller_of(district, item)
    controller = {"type": controller_type, "PointType": {"Queue": 1, "Area": 2}.get(point_kind, 0),
                  "worldUIPosition": {"ref": "UIAnchor"}, "starUIPosition": {"ref": "StarAnchor"}}
    controller.update(extra)
    effects = interaction_effects.effects_of(kind_name)
    if effects:
        controller["interactEffectPrefabs"] = effects
    if point_kind == "Queue" and not (role == "room" and is_main):
        controller.update({"IsShowInteractiveUI": True, "CanQuickPass": True})
    if point_kind == "Fixed" and role in ("fixed", "reservoir", "tip", "seller"):
        controller.update({"IsShowInteractiveUI": True, "CanQuickPass": True})
    if point_kind in ("Fixed", "Area") and role in ("reservoir", "fixed", "tip", "seller", "gate", "arrival"):
        controller["IsTimeOutLeave"] = True
    if district == "Hall":
        controller["CanEnterScreeningRoom"] = True
        controller["IsFixedRestrain"] = role == "reservoir" and is_main
    # Customers leave the entrance square straight for the street, everywhere else by the hall.
    controller["CustomerRouteType"] = 1 if district == "EntranceSquare" else 2
    children = [{"name": "UIAnchor", "transform": {"position": [0.0, 2.6, 0.0]}},
                {"name": "StarAnchor", "transform": {"position": [0.0, 3.2, 0.0]}}]
    children += points_of(district, role, point_kind, kind_name, is_main)
    walkways.entrance_setup(kind_name, fid, controller, children)
    return {"name": f"Facility_{fid}", "components": [controller], "children": children}


def game_scene():
    districts = []
    for district in district_order():
        node = {"name": district, "components": [{"type": "DistrictController", "districtId": district_id(district)}]}
        if district in START_CAPACITY:
            node["components"][0]["StartCapacity"] = START_CAPACITY[district]
        districts.append(node)
    root = {"name": "Districts",
            "components": [{"type": "DistrictsManager", "cinemaNameColors": NAME_SIGN_COLOURS}],
            "children": districts}
    return list(MANAGER_ROOTS) + walkways.manager_roots() + [roads.street_root(), root]


def build_scene_files(facility_rows, placement_document):
    """(path under data/ → JSON value) for the scene, the controller templates and the models."""
    files = {"Scenes/Game.json": game_scene()}
    from .collect_building import files as collection_building_files
    files.update(collection_building_files())
    top = {row["id"]: len(row["level_info"]) - 1 for row in facility_rows}
    for district in district_order():
        for position, member in enumerate(facilities_of(district)):
            fid, kind_name, item, role = member[0], member[1], member[2], member[3]
            is_main = position == 0
            template = controller_template(district, member, is_main)
            files[f"Templates/Facilities/Facility_{fid}.json"] = template
            point_count = sum(1 for child in template["children"] if child["name"][-1].isdigit())
            levels = {placements.model_level(level) for level in range(1, top[fid] + 1)}
            if is_main:
                levels.add(0)
            for level in sorted(levels):
                parts = main_body_parts(district, level) if is_main else facility_parts(district, item, level)
                path = placements.model_path(fid, level)
                name = f"Facility_{fid}_L{level}"
                if is_main and level == 0:
                    _x, _z, width, depth, _facing = layout.district_frame(district)
                    files[path + ".json"] = presentation.construction_site(name, parts, width, depth)
                    continue
                model = _model_template(name, parts)
                if level > 0 and not is_main:
                    children = rooms.model_children(district, item, point_count, palette.box)
                    if children:
                        model["children"] = children
                files[path + ".json"] = model
    # Every model path the placements name has its template.
    for fid, info in placement_document.items():
        for path in info["PrefabPaths"].values():
            assert path + ".json" in files, f"no model for {path}"
    files.update(walkways.model_files())
    files.update(world_labels.files())
    files.update(interaction_effects.files())
    walkways.place_on_surface(files, placement_document)
    unreachable = walkways.unreachable_points(files, placement_document)
    assert not unreachable, f"customers cannot walk from the entrance to {unreachable}"
    faults = model_checks.all_faults(files, placement_document)
    assert not faults, "the models do not hold together:\n  " + "\n  ".join(faults)
    files["Models/Palette.json"] = palette.palette_document()
    return files
