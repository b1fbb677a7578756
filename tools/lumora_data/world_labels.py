"""The labels over the world, the posters and the animated signs.

  Templates/World/Labels/<Kind>    one template per label kind (bars, countdown, emojis, cash, star)
  Textures/FlipBookSheet           the signs' frame sheet: COLUMNS x ROWS frames, palette pictures
  Templates/World/WorldUI          the labels' canvas beneath the pages, its containers, posters
  Templates/World/FlipBooks        the flip-book manager with a screen per room and a sign at the
                                   entrance
The world layer places the last two in the game scene when the game starts.

Labels are drawn on a screen canvas at 720 x 1280 reference units and moved each frame to where
their anchor falls; their sizes here are canvas units. Colours stand in for pictures until the
sprite atlases carry label art.
"""

import math

from . import layout
from .district_models import entrance_sign_frame, room_screen_frame

LABELS = "Templates/World/Labels"
SHEET = "Textures/FlipBookSheet"
COLUMNS = 4
ROWS = 2
FRAME = 16
PLAY_SPEED = 3.0  # frames per second; not a multiple of the 4-frame cycles, so a second apart differs


def _rect(size, offset=(0, 0), anchor=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "sizeOffset": list(size), "anchorOffset": list(offset)}


def _stretch():
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeOffset": [0, 0], "anchorOffset": [0, 0]}


def _filled(name, colour, active=True):
    node = {"name": name, "components": [_stretch(), {"type": "Image", "color": colour, "raycastTarget": False,
                                                      "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}]}
    # The labels make their fill images filled ones themselves.
    if not active:
        node["active"] = False
    return node


def _text(name, size, offset, text, font_size, colour="#FFFFFF"):
    return {"name": name, "components": [_rect(size, offset),
                                         {"type": "Text", "text": text, "fontSize": font_size, "color": colour,
                                          "raycastTarget": False}]}


def _label(name, size, components, children):
    return {"name": name, "layer": "UI", "components": [_rect(size, anchor=(0, 0))] + components,
            "children": children}


def _bar(name, kind):
    bar = {"name": "Bar", "components": [_rect((84, 16), (-18, 0)),
                                         {"type": "Image", "color": "#263238E0", "raycastTarget": False}],
           "children": [_filled("FillGreen", "#66BB6A"), _filled("FillBlue", "#42A5F5", active=False)]}
    button = {"name": "SpeedUpBtn", "components": [_rect((32, 32), (44, 0)), {"type": "Image", "color": "#FFCA28"},
                                                   {"type": "Button"}],
              "children": [_text("Label", (32, 32), (0, 0), ">>", 16, "#5D4037")]}
    return _label(name, (124, 36), [{"type": kind, "speedUpBtn": {"ref": "SpeedUpBtn"},
                                     "fillImageGreen": {"ref": "Bar/FillGreen"},
                                     "fillImageBlue": {"ref": "Bar/FillBlue"}}], [bar, button])


def _building_countdown():
    panel = {"name": "Panel", "components": [_stretch(), {"type": "Image", "color": "#37474FE0",
                                                          "raycastTarget": False}]}
    bar = {"name": "Bar", "components": [_rect((150, 12), (0, -14)), {"type": "Image", "color": "#263238",
                                                                      "raycastTarget": False}],
           "children": [_filled("Fill", "#FFB300")]}
    return _label("BuildingCountDownItem", (170, 56),
                  [{"type": "BuildingCountDownItem", "countDownText": {"ref": "Time"}, "fillImage": {"ref": "Bar/Fill"}}],
                  [panel, _text("Time", (160, 30), (0, 8), "", 22), bar])


EMOJIS = [
    ("EmojiLineUpItem", "#FF7043", "..."),
    ("EmojiWaitMovieItem", "#AB47BC", "?"),
    ("EmojiHappyItem", "#FFEE58", ":)"),
    ("EmojiChairItem", "#8D6E63", "h"),
]
SCREENING_ROOM_EMOJIS = ["Emoji_Laugh", "Emoji_Cry", "Emoji_Wow", "Emoji_Love"]


def _emoji(name, colour, mark):
    return _label(name, (44, 44), [{"type": "Image", "color": colour, "raycastTarget": False},
                                   {"type": "EmojiItem", "displayDuration": 6}],
                  [_text("Mark", (44, 44), (0, 0), mark, 20, "#3E2723")])


def _screening_room_emoji():
    return _label("EmojiScreeningRoomItem", (44, 44),
                  [{"type": "Image", "color": "#FFFFFF", "raycastTarget": False},
                   {"type": "EmojiScreeningRoomItem", "displayDuration": 6, "emojiSprites": SCREENING_ROOM_EMOJIS,
                    "emojiIcon": {"ref": "Icon"}}],
                  [{"name": "Icon", "components": [_rect((36, 36)), {"type": "Image", "color": "#4FC3F7",
                                                                     "raycastTarget": False}]}])


def _checkout_cash():
    return _label("CheckoutCashItem", (120, 36),
                  [{"type": "CheckoutCashItem", "cashAmountText": {"ref": "Amount"}}],
                  [{"name": "Coin", "components": [_rect((24, 24), (-40, 0)), {"type": "Image", "color": "#FFD54F",
                                                                               "raycastTarget": False}]},
                   _text("Amount", (80, 36), (14, 0), "", 24, "#FFF59D")])


def _star():
    return _label("StarItem", (48, 48),
                  [{"type": "Image", "color": "#FFD600"}, {"type": "Button"},
                   {"type": "StarItem", "radius": 1, "starBtn": {"ref": "."}}],
                  [_text("Mark", (48, 48), (0, 0), "*", 34, "#E65100")])


def label_templates():
    templates = [_bar("QueueCountDownItem", "QueueCountDownItem"),
                 _bar("InteractionCountDownItem", "InteractionCountDownItem"),
                 _building_countdown()]
    templates += [_emoji(*emoji) for emoji in EMOJIS]
    templates += [_screening_room_emoji(), _checkout_cash(), _star()]
    return {f"{LABELS}/{template['name']}.json": template for template in templates}


# ---------------------------------------------------------------- posters

POSTER_SPOTS = [(-5.0, -12.0), (5.0, -12.0), (-5.0, 0.0), (5.0, 0.0), (-5.0, 12.0), (5.0, 12.0)]
POSTER_HEIGHT = 2.4


def _poster(index, local_x, local_z):
    position, _yaw = layout.place("Hall", local_x, local_z)
    return {"name": f"Poster{index}", "layer": "UI",
            "components": [_rect((46, 64), anchor=(0, 0)),
                           {"type": "Image", "color": "#ECEFF1", "raycastTarget": False},
                           {"type": "WorldLabel", "worldPosition": [position[0], POSTER_HEIGHT, position[2]]}]}


def world_ui_root():
    containers = [{"name": name, "layer": "UI", "components": [_stretch()]}
                  for name in ("BuildingCountDownParent", "Posters", "ImageParent", "TextParent")]
    containers[1]["components"].append({"type": "PostersController"})
    containers[1]["children"] = [_poster(i, x, z) for i, (x, z) in enumerate(POSTER_SPOTS)]
    fields = {"type": "WorldUI", "textParent": {"ref": "TextParent"}, "imageParent": {"ref": "ImageParent"},
              "buildingCountDownParent": {"ref": "BuildingCountDownParent"},
              "postersController": {"ref": "Posters"}}
    for kind in ("queueCountDownItem", "interactionCountDownItem", "buildingCountDownItem", "emojiLineUpItem",
                 "emojiWaitMovieItem", "emojiHappyItem", "emojiChairItem", "emojiScreeningRoomItem",
                 "checkoutCashItem"):
        fields[kind + "Prefab"] = f"{LABELS}/{kind[0].upper()}{kind[1:]}"
    fields["starPrefab"] = f"{LABELS}/StarItem"
    return {"name": "WorldUI", "layer": "UI",
            "components": [_stretch(), {"type": "Canvas", "sortingOrder": -100},
                           {"type": "CanvasScaler", "referenceResolution": [720, 1280], "widthHeightBlend": 0},
                           fields],
            "children": containers}


# ---------------------------------------------------------------- flip books

# Frames 0-3: a screen's film (a bright band sweeping across); frames 4-7: the entrance sign's
# lights (a running border and a sweep of light). Palette digits index PALETTE.
PALETTE = ["#00000000", "#263238FF", "#90CAF9FF", "#FFFFFFFF", "#FFB300FF", "#E53935FF", "#FDD835FF"]


def _film_frame(step):
    rows = []
    for y in range(FRAME):
        line = ""
        for x in range(FRAME):
            if y in (0, FRAME - 1) or x in (0, FRAME - 1):
                line += "1"
            elif step * 4 <= x < step * 4 + 4:
                line += "3"
            else:
                line += "2"
        rows.append(line)
    return rows


def _sign_frame(step):
    rows = []
    for y in range(FRAME):
        line = ""
        for x in range(FRAME):
            border = y in (0, 1, FRAME - 2, FRAME - 1) or x in (0, 1, FRAME - 2, FRAME - 1)
            if border:
                line += "6" if (x + y + step) % 4 == 0 else "4"
            elif step * 4 <= x < step * 4 + 4:
                line += "6"
            else:
                line += "5"
        rows.append(line)
    return rows


def flip_book_sheet():
    frames = [_film_frame(step) for step in range(4)] + [_sign_frame(step) for step in range(4)]
    rows = []
    for sheet_row in range(ROWS):
        for y in range(FRAME):
            rows.append("".join(frames[sheet_row * COLUMNS + column][y] for column in range(COLUMNS)))
    return {"width": COLUMNS * FRAME, "height": ROWS * FRAME, "palette": PALETTE, "rows": rows}


def _book(name, district, frame, start, count):
    """A sign on a district's face given in its frame (facing the district's front, local -z)."""
    (x, y, z), width, height = frame
    position, _yaw = layout.place(district, x, z)
    _dx, _dz, _w, _d, facing = layout.district_frame(district)
    # The quad's face turns from -z by the yaw; the district's front is its local -z turned.
    front_x, front_z = layout.rotate(0.0, -1.0, facing)
    yaw = round(math.degrees(math.atan2(-front_x, -front_z)), 3) + 0.0
    return {"name": name, "transform": {"position": [round(position[0], 3) + 0.0, y, round(position[2], 3) + 0.0],
                                        "rotation": [-90.0, yaw, 0.0]},
            "components": [{"type": "MeshRenderer", "parts": [{"shape": "quad", "size": [width, 0.0, height],
                                                               "color": "#FFFFFF"}]},
                           {"type": "FlipBook", "startIndex": start, "frameCount": count}]}


def flip_book_root():
    books = []
    for room in range(1, 9):
        district = f"ScreeningRoom{room}"
        _x, _z, width, depth, _facing = layout.district_frame(district)
        books.append(_book(f"Screen{room}", district, room_screen_frame(width, depth), 0, 4))
    _x, _z, _width, depth, _facing = layout.district_frame("EntranceSquare")
    books.append(_book("EntranceSign", "EntranceSquare", entrance_sign_frame(depth), 4, 4))
    return {"name": "FlipBookManager",
            "components": [{"type": "FlipBookManager", "playSpeed": PLAY_SPEED, "row": ROWS, "col": COLUMNS,
                            "sheet": SHEET}],
            "children": books}


def files():
    documents = label_templates()
    documents["Templates/World/WorldUI.json"] = world_ui_root()
    documents["Templates/World/FlipBooks.json"] = flip_book_root()
    documents[f"{SHEET}.json"] = flip_book_sheet()
    return documents
