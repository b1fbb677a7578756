"""The generator's checks on the models it writes: every facility kind has a model of its own, every
model lies within its facility's area (its district's footprint for a main body), every colour is
the palette's, and every road keeps clear of every placed model."""

import json

from . import layout, roads, walkways
from .districts import district_order, facilities_of
from .palette import PALETTE_COLOURS

SLACK = 0.05


def _parts(document):
    """Every part of a model document and of its children, each with the child's offset applied;
    lights (parts drawn with a material of their own) are not ground a model stands on."""
    result = []

    def walk(node, dx, dz):
        for component in node.get("components", []):
            if "material" in component:
                continue
            for part in component.get("parts", []):
                moved = dict(part)
                x, y, z = part["position"]
                moved["position"] = [x + dx, y, z + dz]
                result.append(moved)
        for child in node.get("children", []):
            cx, _cy, cz = child.get("transform", {}).get("position", [0.0, 0.0, 0.0])
            walk(child, dx + cx, dz + cz)

    walk(document, 0.0, 0.0)
    return result


def _overlaps(a, b):
    """Whether two rectangles share ground; touching edges do not."""
    return a[0] < b[1] - 1e-6 and b[0] < a[1] - 1e-6 and a[2] < b[3] - 1e-6 and b[2] < a[3] - 1e-6


def _within(inner, outer):
    return (inner[0] >= outer[0] - SLACK and inner[1] <= outer[1] + SLACK
            and inner[2] >= outer[2] - SLACK and inner[3] <= outer[3] + SLACK)


def _paths(placement, fid):
    return sorted(set(placement[str(fid)]["PrefabPaths"].values()))


def colour_faults(files):
    faults = []
    for path, document in files.items():
        if not path.startswith("Models/") or path.endswith("Palette.json"):
            continue
        for part in _parts(document):
            if part.get("color") not in PALETTE_COLOURS:
                faults.append(f"{path}: colour {part.get('color')} is not the palette's")
                break
    return faults


def shared_model_faults(files, placement):
    """Kinds whose first model is the same as another kind's."""
    seen = {}
    faults = []
    for district in district_order():
        for member in facilities_of(district):
            fid, kind_name = member[0], member[1]
            if kind_name in seen.values():
                continue
            first = [p for p in _paths(placement, fid) if not p.endswith("_L0")][0]
            key = json.dumps(_parts(files[first + ".json"]), sort_keys=True)
            if key in seen:
                faults.append(f"{kind_name} shares its model with {seen[key]}")
            seen[key] = kind_name
    return faults


def placement_faults(files, placement):
    faults = []
    for district in district_order():
        _x, _z, width, depth, _facing = layout.district_frame(district)
        members = facilities_of(district)
        areas = layout.facility_areas(district, len(members) - 1)
        district_area = (-width / 2, width / 2, -depth / 2, depth / 2)
        for position, member in enumerate(members):
            fid, kind_name = member[0], member[1]
            if position == 0:
                area = district_area
            else:
                ax, az, aw, ad = areas[position - 1]
                area = (-aw / 2, aw / 2, -ad / 2, ad / 2)
                if not _within((ax - aw / 2, ax + aw / 2, az - ad / 2, az + ad / 2), district_area):
                    faults.append(f"the area of {kind_name} in {district} leaves the district")
            for path in _paths(placement, fid):
                if not _within(roads.footprint(_parts(files[path + ".json"])), area):
                    faults.append(f"{path} ({kind_name}) leaves its place in {district}")
        for i, a in enumerate(areas):
            for j, b in enumerate(areas[:i]):
                if _overlaps((a[0] - a[2] / 2, a[0] + a[2] / 2, a[1] - a[3] / 2, a[1] + a[3] / 2),
                                   (b[0] - b[2] / 2, b[0] + b[2] / 2, b[1] - b[3] / 2, b[1] + b[3] / 2)):
                    faults.append(f"{members[i + 1][1]} and {members[j + 1][1]} share ground in {district}")
    return faults


def placed_models(files, placement):
    """(name, world footprint) of every model that can stand in the world."""
    models = []
    for district in district_order():
        for member in facilities_of(district):
            fid = member[0]
            fx, fz, facing = walkways.facility_position(fid)
            for path in _paths(placement, fid):
                models.append((path, roads.footprint(_parts(files[path + ".json"]), (fx, fz), facing)))
    for root in files["Scenes/Game.json"]:
        if root["name"] != "DayNightManager":
            continue
        for group in root["children"]:
            for node in group.get("children", []):
                if node["name"].startswith("Lamp_"):
                    x, _y, z = node["transform"]["position"]
                    models.append((node["name"], roads.footprint(_parts(node), (x, z))))
    return models


def scene_roads(files):
    """(name, world points) of every road a vehicle drives."""
    result = []

    def collect(node, name, dx, dz):
        for component in node.get("components", []):
            if component["type"] == "RoadPath":
                result.append((name, [(x + dx, y, z + dz) for x, y, z in component["points"]]))
        for child in node.get("children", []):
            collect(child, f"{name}/{child['name']}", dx, dz)

    for root in files["Scenes/Game.json"]:
        collect(root, root["name"], 0.0, 0.0)
    for district in district_order():
        for member in facilities_of(district):
            fid = member[0]
            fx, fz, _facing = walkways.facility_position(fid)
            template = files[f"Templates/Facilities/Facility_{fid}.json"]
            collect(template, template["name"], fx, fz)
    return result


def all_faults(files, placement):
    models = placed_models(files, placement)
    return (colour_faults(files) + shared_model_faults(files, placement) + placement_faults(files, placement)
            + roads.road_faults(scene_roads(files), models))

