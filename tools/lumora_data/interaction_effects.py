"""The small effects customers show at a facility while they use it.

  Templates/Effects/<Name>    a looping particle effect, shown at the point's interaction spot
                              from the start of the interaction to its end

Facilities name theirs in `interactEffectPrefabs` of their controller template; the effect manager
pools one copy per customer at a time.
"""

EFFECTS = "Templates/Effects"

# effect name -> (colour at birth, colour at death, rate per second, speed range, size range,
# gravity along y, spread in degrees)
_LOOKS = {
    "ArcadeSparkle": ("#7FE8FF", "#FF5FD000", 14.0, [0.6, 1.4], [0.08, 0.16], -0.6, 60),
    "MusicNotes": ("#FFD45C", "#FF7A3C00", 5.0, [0.3, 0.6], [0.14, 0.22], 0.2, 25),
    "WaterSplash": ("#BFE9FF", "#5FB4FF00", 18.0, [0.8, 1.5], [0.05, 0.1], -4.0, 40),
    "MassageGlow": ("#FFB7E0", "#FF80B000", 4.0, [0.15, 0.3], [0.2, 0.3], 0.1, 80),
}

# facility kind -> effect
_BY_KIND = {
    "ArcadeHallGameConsole": "ArcadeSparkle",
    "ArcadeHallRacing": "ArcadeSparkle",
    "ArcadeHallFPS": "ArcadeSparkle",
    "ArcadeHallBasketball": "ArcadeSparkle",
    "ArcadeHallDancing": "ArcadeSparkle",
    "SouvenirShopDollMachine": "ArcadeSparkle",
    "SouvenirShopCoinMachine": "ArcadeSparkle",
    "KTVCompartment": "MusicNotes",
    "KTVDanceFloor": "MusicNotes",
    "RestroomWashbasin": "WaterSplash",
    "LoungeMassageChair": "MassageGlow",
}


def effects_of(kind_name):
    """The effect templates a facility of this kind shows during an interaction."""
    name = _BY_KIND.get(kind_name)
    return [f"{EFFECTS}/{name}"] if name else []


def _effect(name):
    born, dies, rate, speed, size, gravity, spread = _LOOKS[name]
    return {"name": name,
            "components": [{"type": "ParticleEmitter", "playOnAwake": True, "looping": True, "duration": 1.0,
                            "maxParticles": 40, "rateOverTime": rate, "lifetime": [0.5, 0.9],
                            "startSpeed": speed, "startSize": size, "endSizeFactor": 0.4, "startColor": born,
                            "endColor": dies, "direction": [0, 1, 0], "spreadAngle": spread,
                            "gravity": [0, gravity, 0]}]}


def files():
    return {f"{EFFECTS}/{name}.json": _effect(name) for name in _LOOKS}
