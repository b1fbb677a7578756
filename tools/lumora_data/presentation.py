"""The world's presentation in the game scene: day and night, the district markers and the build
burst, and the construction site that stands in for an unbuilt district main body.

The managers are roots of the game scene; the main bodies' level-0 models get their site parts
(flag, small parts, workers).
"""

from . import district_models, layout
from .palette import box as palette_box, cylinder

# Night ratio (0 day, 1 night) by time of day (0 midnight, 0.5 noon): light from 06:30 to 18:00,
# dusk deepening through the evening to the darkest hours from midnight to 03:00, then easing
# towards dawn.
NIGHT_RATIO = [[0.0, 1.0], [3.0 / 24, 1.0], [5.0 / 24, 0.7], [6.5 / 24, 0.1], [18.0 / 24, 0.1], [19.5 / 24, 0.55],
               [21.0 / 24, 0.8], [23.0 / 24, 0.95], [1.0, 1.0]]
# Night colour by time of day: deep blue in the small hours, blue in the evening, orange at dawn
# and dusk, white by day.
NIGHT_COLOUR = [[0.0, "#303A78"], [3.0 / 24, "#303A78"], [5.5 / 24, "#FFB98C"], [7.0 / 24, "#FFFFFF"],
                [17.5 / 24, "#FFFFFF"], [19.0 / 24, "#FFB98C"], [20.5 / 24, "#4A5699"], [22.0 / 24, "#3E4A8C"],
                [1.0, "#303A78"]]
MASK_HALF_LENGTH = 120.0
LAMP_XS = [-24.0, -16.0, -8.0, 8.0, 16.0, 24.0]

HINT_TEMPLATES = {
    "_PowerLowHintPrefab": "Templates/World/Hints/PowerLowHint",
    "_NoMovieHintPrefab": "Templates/World/Hints/NoMovieHint",
    "_UpHintPrefab": "Templates/World/Hints/UpHint",
}


def _shape(name, parts, position=None):
    node = {"name": name, "components": [{"type": "MeshRenderer", "parts": parts}]}
    if position is not None:
        node["transform"] = {"position": list(position)}
    return node


# Lamps stand on the sidewalk's kerb side, clear of the walkers and of the road.
LAMP_Z = -8.25


def _lamp(index, x):
    post = [cylinder(0.09, 4.2, (0, 2.1, 0), "graphite", segments=8), cylinder(0.18, 0.3, (0, 0.15, 0), "ink", segments=8),
            palette_box((0.08, 0.08, 0.7), (0, 4.15, 0.3), "graphite")]
    head = [palette_box((0.5, 0.18, 0.5), (0, 4.12, 0.6), "ink"),
            palette_box((0.4, 0.1, 0.4), (0, 4.0, 0.6), "lamp", glow=1.0)]
    return {"name": f"Lamp_{index}", "transform": {"position": [x, 0.0, LAMP_Z]},
            "children": [_shape("Post", post), _shape("Head", head)]}


def day_night_root():
    lamps = [_lamp(i, x) for i, x in enumerate(LAMP_XS)]
    # Garden lights along the entrance square's planters, shown only by night.
    glow = [palette_box((0.3, 0.3, 0.3), (x, 0.75, 5.0), "lamp", glow=1.0) for x in (-12.0, -9.0, -6.0, 6.0, 9.0, 12.0)]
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
    small, flag, workers = district_models.site_children_parts(width, depth)
    return {"name": name,
            "components": [{"type": "MeshRenderer", "parts": parts},
                           {"type": "BuildingModelController", "smallObject": {"ref": "SmallObject"},
                            "canUpFlag": {"ref": "CanUpFlag"}, "buildWorker": {"ref": "BuildWorker"}}],
            "children": [_shape("SmallObject", small), _shape("CanUpFlag", flag), _shape("BuildWorker", workers)]}
