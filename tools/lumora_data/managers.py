"""The game scene's managers: the root objects ahead of the districts.

The page root carries the canvas the page manager binds; the game manager starts every other
manager in its fixed order on its first frame. The game clock is not placed: the game manager
creates it in its turn, so it cannot run before the record is loaded.
"""

from . import presentation

MANAGER_ROOTS = [
    {
        "name": "UIRoot",
        "layer": "UI",
        "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
            {"type": "Canvas", "sortingOrder": 0},
            {"type": "CanvasScaler", "referenceResolution": [720, 1280], "widthHeightBlend": 0},
            {"type": "UIManager"},
        ],
    },
    {"name": "GameManager", "components": [{"type": "GameManager"}]},
    {
        "name": "WatchMovieItemManager",
        "components": [
            {
                "type": "WatchMovieItemManager",
                "_ColaPrefab": "Templates/World/Items/Cola",
                "_PopCornPrefab": "Templates/World/Items/PopCorn",
                "_GlassPrefab": "Templates/World/Items/Glass",
            }
        ],
    },
] + presentation.manager_roots()
