"""The tutorial's canvas and the rectangles its steps point at on the pages.

  Templates/UI/Tutorial/NoviceRoot   the tutorial canvas above every page: the three phases (their
                                     steps are objects under them), the guide mask with its four
                                     pointing tips and the rectangle it blocks everything with

Each page the tutorial points into carries a `UIGuideTargets` list; the steps name an entry by
its place in the list (the button and rename steps count from 1, the scroller step from 0), so
the order below is part of the script.
"""

import json

from . import tutorial_script, writer
from .main_page import node, rect, stretch
from .tutorial_dialog import dialog_box

TEMPLATE = "Templates/UI/Tutorial/NoviceRoot"
PHASES = ["StartPhase", "ScreeningRoomPhase", "SeasonPhase"]
# Above every page the page manager stacks (each opening adds 2) and above the reward flights.
SORTING_ORDER = 30000
MASK_COLOUR = [0.0, 0.0, 0.0, 0.62]

# Tip name, the arrow's sprite and where it sits from the hole's centre.
TIPS = [
    ("CircleLeft", "guide_arrow_right", (-118, 0)),
    ("CircleRight", "guide_arrow_left", (118, 0)),
    ("CircleLeftBottom", "guide_arrow_up_right", (-92, -92)),
    ("CircleRightBottom", "guide_arrow_up_left", (92, -92)),
]

# Generated page template → (targets, scroller targets as (list path, row, cell)). The district
# build page is written by hand and lists its own (build, video, diamonds, close).
GUIDE_TARGETS = {
    "Templates/UI/MainPage": (["Bottom/ShopBtn", "Bottom/ScreeningRoomBtn", "Bottom/MovieBtn", "Bottom/TaskBtn",
                               "Left/SeasonPassEntrance"], []),
    "Templates/UI/ShopPage": (["ScrollView/Viewport/Content/GachaBox/root/FreePane/BtnFree", "TopBar/BtnClose"], []),
    "Templates/UI/FacilityRefitPage": (["Panel/BtnUpgrade", "Panel/Accelerate/BtnAccelerate", "Panel/Header/BtnClose"],
                                       [("Panel/Grid", 1, 1)]),
    "Templates/UI/ScreeningRoomInfoPage": (["Bottom/ScheduleBtn", "CloseBtn", "Bottom/BuildBtn"], []),
    # A movie cell's first child is its hidden selection frame: its poster, over the cell's own
    # button, is what the guide shows.
    "Templates/UI/MovieSchedulePage": (["Unscheduled/List", "Buttons/ApplyBtn", "CloseBtn", "RoomPages"],
                                       [("Unscheduled/List", 1, 2), ("RoomPages", 1, 1)]),
    "Templates/UI/SeasonPassPage": (["Top/BtnClose", "Info/BtnBuy", "List"], [("List", 1, 1)]),
    # The whole panel last: the rename step lets the player type and confirm inside one hole.
    "Templates/UI/ChangeNamePop": (["Panel/InputField", "Panel/BtnFree", "Panel/BtnOk", "Panel/BtnClose", "Panel"], []),
}


def _ref(path):
    return {"ref": path}


def _tip(name, arrow, at):
    children = [node("Ring", [rect((150, 150)), {"type": "Image", "color": "#FFFFFF", "sprite": "guide_ring",
                                                  "raycastTarget": False}]),
                node("Arrow", [rect((72, 72), at), {"type": "Image", "color": "#FFFFFF", "sprite": arrow,
                                                    "raycastTarget": False}])]
    return node(name, [rect((0, 0))], children, active=False)


def guide_mask():
    tips = [_tip(name, arrow, at) for name, arrow, at in TIPS]
    # References run from the template's root.
    manager = {"type": "GuideManager", "blockAll": _ref("GuideMask/BlockAll"), "maskColor": MASK_COLOUR}
    for (name, _arrow, _at), field in zip(TIPS, ["circleLeftTip", "circleRightTip", "circleLeftBottomTip",
                                                  "circleRightBottomTip"]):
        manager[field] = _ref("GuideMask/" + name)
    # The whole screen as the hole: blocking everything leaves the world in view.
    components = [stretch(), {"type": "Image", "color": "#00000000", "raycastTarget": True}, manager,
                  {"type": "RectGuide"}, {"type": "CircleGuide"}]
    return node("GuideMask", components, [node("BlockAll", [stretch()])] + tips)


def phase(name):
    return node(name, [stretch(), {"type": "NovicePhase"}], tutorial_script.steps_of(name))


def novice_root():
    components = [stretch(), {"type": "Canvas", "sortingOrder": SORTING_ORDER},
                  {"type": "CanvasScaler", "referenceResolution": [720, 1280], "widthHeightBlend": 0},
                  {"type": "NoviceManager"}]
    # The dialogue box after the mask, so it draws and takes taps above it.
    return node("NoviceRoot", components, [phase(name) for name in PHASES] + [guide_mask(), dialog_box()])


def guide_targets_component(targets, scrollers):
    return {"type": "UIGuideTargets", "Targets": [_ref(path) for path in targets],
            "ScrollerTargetInfos": [{"Scroller": _ref(path), "RowIndex": row, "CellIndex": cell}
                                    for path, row, cell in scrollers]}


def add_guide_targets(files):
    """Puts each page's guide targets on its template's root in the generated files."""
    for page, (targets, scrollers) in GUIDE_TARGETS.items():
        key = page + ".json"
        if key not in files:
            raise ValueError(f"the tutorial points into {page}, which is not generated")
        tree = json.loads(files[key])
        tree["components"] = [c for c in tree.get("components", []) if c.get("type") != "UIGuideTargets"]
        tree["components"].append(guide_targets_component(targets, scrollers))
        files[key] = writer.object_text(tree)


def build(files):
    """Adds the tutorial canvas and the pages' guide targets to the generated files."""
    files[TEMPLATE + ".json"] = writer.object_text(novice_root())
    add_guide_targets(files)
