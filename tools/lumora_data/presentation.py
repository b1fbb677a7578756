"""The world's presentation in the game scene: day and night, the district markers and the build
burst, and the construction site that stands in for an unbuilt district main body.

The managers are roots of the game scene; the main bodies' level-0 models get their site parts
(flag, small parts, workers).
"""

from . import layout

# Night ratio (0 day, 1 night) by time of day (0 midnight, 0.5 noon): dark until 04:30, light
# from 06:30 to 18:00, dark again from 20:00.
NIGHT_RATIO = [[0.0, 0.9], [4.5 / 24, 0.9], [6.5 / 24, 0.1], [18.0 / 24, 0.1], [20.0 / 24, 0.9], [1.0, 0.9]]
# Night colour by time of day: blue at night, orange at dawn and dusk, white by day.
NIGHT_COLOUR = [[0.0, "#4A5699"], [5.5 / 24, "#FFB98C"], [7.0 / 24, "#FFFFFF"], [17.5 / 24, "#FFFFFF"],
                [19.0 / 24, "#FFB98C"], [20.5 / 24, "#4A5699"], [1.0, "#4A5699"]]
MASK_HALF_LENGTH = 120.0
LAMP_XS = [-24.0, -16.0, -8.0, 8.0, 16.0, 24.0]

HINT_TEMPLATES = {
    "_PowerLowHintPrefab": "Templates/World/Hints/PowerLowHint",
    "_NoMovieHintPrefab": "Templates/World/Hints/NoMovieHint",
    "_UpHintPrefab": "Templates/World/Hints/UpHint",
}


def _box(size, position, colour, rotation=None):
    part = {"shape": "box", "size": list(size), "position": list(position), "color": colour}
    if rotation:
        part["rotation"] = list(rotation)
    return part


def _shape(name, parts, position=None):
    node = {"name": name, "components": [{"type": "MeshRenderer", "parts": parts}]}
    if position is not None:
        node["transform"] = {"position": list(position)}
    return node


def _lamp(index, x):
    post = _box((0.2, 4.0, 0.2), (0, 2.0, 0), "#455A64")
    head = _box((0.8, 0.3, 0.8), (0, 4.1, 0), "#FFF3C4")
    return {"name": f"Lamp_{index}", "transform": {"position": [x, 0.0, layout.STREET_Z + 2.0]},
            "children": [_shape("Post", [post]), _shape("Head", [head])]}


def day_night_root():
    lamps = [_lamp(i, x) for i, x in enumerate(LAMP_XS)]
    # Window lights of the entrance, shown only by night.
    glow = [_box((1.2, 0.6, 0.05), (x, 2.0, 5.7), "#FFE9A8") for x in (-9.0, -5.0, 5.0, 9.0)]
    lights = dict(_shape("Lights", glow), active=False)
    return {
        "name": "DayNightManager",
        "components": [{
            "type": "DayNightManager",
            "nightRatioCurve": NIGHT_RATIO,
            "colorGradient": NIGHT_COLOUR,
            "maskMap": "Textures/NightMask",
            "maskHalfLength": MASK_HALF_LENGTH,
            "streetLamp": {"ref": "StreetLamps"},
            "streetLampAnimAlpha": 0.5,
            "streetLampAnimDuration": 1.0,
        }],
        "children": [
            {"name": "StreetLamps", "children": lamps},
            {"name": "NightLights", "components": [{"type": "DayNightSwitchItem", "items": {"ref": "NightLights/Lights"}}],
             "children": [lights]},
        ],
    }


def build_effect():
    """The one build burst: golden sparks rising out of the new model; the controller sizes the
    emitter's box and particle cap to the model and plays it."""
    burst = {"type": "ParticleEmitter", "playOnAwake": False, "duration": 1.0, "maxParticles": 25,
             "bursts": [{"time": 0, "count": 25}, {"time": 0.4, "count": 25}],
             "lifetime": [0.8, 1.4], "startSpeed": [1.5, 3.5], "startSize": [0.25, 0.45], "endSizeFactor": 0.3,
             "startColor": "#FFE08A", "endColor": "#FFB30000", "direction": [0, 1, 0], "spreadAngle": 35,
             "gravity": [0, -2.5, 0]}
    return {"name": "BuildEffect", "active": False, "components": [{"type": "BuildEffectController"}],
            "children": [{"name": "Burst", "components": [burst]}]}


def manager_roots():
    return [
        day_night_root(),
        {"name": "DistrictHintManager", "components": [dict({"type": "DistrictHintManager", "LowPowerThreshold": 5},
                                                            **HINT_TEMPLATES)]},
        build_effect(),
    ]


def construction_site(name, parts, width, depth):
    """A main body's level-0 model: the site itself, with its flag, small parts and workers."""
    flag = [_box((0.1, 3.0, 0.1), (0, 1.5, 0), "#FFFFFF"), _box((1.2, 0.7, 0.05), (0.6, 2.6, 0), "#3DD16B")]
    small = [_box((1.2, 0.6, 0.8), (width * 0.25, 0.3, depth * 0.2), "#8C6A4A"),
             _box((0.8, 0.4, 0.8), (-width * 0.25, 0.2, -depth * 0.2), "#9E9E9E")]
    workers = [{"shape": "cylinder", "radius": 0.25, "height": 1.2, "position": [x, 0.6, z], "color": "#F28C28"}
               for x, z in ((-width * 0.15, depth * 0.15), (width * 0.2, -depth * 0.1))]
    return {"name": name,
            "components": [{"type": "MeshRenderer", "parts": parts},
                           {"type": "BuildingModelController", "smallObject": {"ref": "SmallObject"},
                            "canUpFlag": {"ref": "CanUpFlag"}, "buildWorker": {"ref": "BuildWorker"}}],
            "children": [_shape("SmallObject", small), _shape("CanUpFlag", flag), _shape("BuildWorker", workers)]}
