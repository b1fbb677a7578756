"""The collection pages' templates: the page with its three tabs, the movie tab's head, group and
end rows, the elite-manager and collection rows, the movie detail pop-up and the elite-manager box
opening, laid out at 720 x 1280."""

from .season_pages import full, image, node, page_animator, particles, rect, ref, term_label, text
from .page_grid import CLOSE_INSET, CLOSE_SIZE

PANEL = "#243047F2"
DARK = "#141B2B"
GOLD = "#FFC94A"
ROW_BG = "#2E3B55"
HEAD_HEIGHT = 90
GROUP_HEIGHT = 270
END_HEIGHT = 30
ROW_HEIGHT = 170
TILES = 3
STARS = 5
QUALITY_BGS = ["Quality_Bg_C", "Quality_Bg_B", "Quality_Bg_A", "Quality_Bg_S"]

TAB_TERMS = ["Collect_Tab_Movies", "Collect_Tab_EliteManagers", "Collect_Tab_Collections"]
TAB_BUTTONS = ["BtnMovies", "BtnEliteManagers", "BtnCollection"]


def button(name, layout, sprite, *children, active=True):
    return node(name, layout, image(sprite=sprite), {"type": "CorvaneButton"}, children=list(children), active=active)


def list_view(pane, layout):
    return node("List", layout, image("#00000000"),
                {"type": "ScrollRect", "content": ref(f"{pane}/List/Content"), "vertical": True, "horizontal": False},
                {"type": "RecyclingListView"},
                children=[node("Content", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)))])


def row_rect(height):
    return rect((0, height), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))


# ---- the page

def tab_button(index):
    x = (index - 1) * 230
    return button(TAB_BUTTONS[index], rect((220, 72), (x, -285), anchor=(0.5, 1)), "",
                  node("bgLight", rect((220, 72)), image(GOLD)),
                  node("bgDark", rect((220, 72)), image("#37474F")),
                  term_label("Text", TAB_TERMS[index], rect((210, 60)), 26, "#FFFFFF", True))


PANE_HEIGHT = 900


def pane_rect():
    # Below the status bar, the title and the tabs, by its anchors alone: switching tabs puts the
    # chosen one at anchored position (0, 0).
    top, bottom = 1280 - 340, 1280 - 340 - PANE_HEIGHT
    return rect((0, 0), anchor=(0, bottom / 1280), anchor_max=(1, top / 1280))


def list_rect(height):
    return rect((720, height), (0, 0), anchor=(0.5, 1), pivot=(0.5, 1))


def movies_pane():
    tab = {"type": "CollectPageMovies", "btnGo": ref("PaneMovies/BtnGo"), "scroller": ref("PaneMovies/List"),
           "headPrefab": "Templates/UI/CollectMovieHeadRow", "itemGroupPrefab": "Templates/UI/CollectMovieGroupRow",
           "endPrefab": "Templates/UI/CollectMovieEndRow"}
    return node("PaneMovies", pane_rect(), tab, children=[
        list_view("PaneMovies", list_rect(PANE_HEIGHT - 110)),
        button("BtnGo", rect((360, 80), (0, 50), anchor=(0.5, 0)), "Common/Button_Green",
               term_label("Text", "Collect_Movie_Go", rect((340, 76)), 26, "#FFFFFF", True)),
    ], active=False)


def elite_pane():
    tab = {"type": "CollectPageEliteManagers", "btnDiamond": ref("PaneEliteManagers/BtnDiamond"),
           "btnMax": ref("PaneEliteManagers/BtnMax"), "textDiamond": ref("PaneEliteManagers/BtnDiamond/Price"),
           "scroller": ref("PaneEliteManagers/List"), "itemPrefab": "Templates/UI/EliteManagerRow"}
    return node("PaneEliteManagers", pane_rect(), tab, children=[
        list_view("PaneEliteManagers", list_rect(PANE_HEIGHT - 120)),
        button("BtnDiamond", rect((380, 90), (0, 55), anchor=(0.5, 0)), "Common/Button_Yellow",
               term_label("Caption", "Collect_Box_Buy", rect((220, 84), (-60, 0)), 26, "#7E2A06", True),
               node("Icon", rect((44, 44), (90, 0)), image(sprite="gemIcon1")),
               node("Price", rect((80, 56), (145, 0)), text("", 28, "#7E2A06", True))),
        node("BtnMax", rect((380, 90), (0, 55), anchor=(0.5, 0)), image(sprite="Common/Button_Disabled"), children=[
            term_label("Text", "Collect_Box_AllMax", rect((360, 84)), 26, "#FFFFFF", True)], active=False),
    ], active=False)


def collection_pane():
    tab = {"type": "CollectPageCollection", "scroller": ref("PaneCollection/List"),
           "itemPrefab": "Templates/UI/CollectionRow"}
    return node("PaneCollection", pane_rect(), tab, children=[
        list_view("PaneCollection", list_rect(PANE_HEIGHT))], active=False)


def collect_page():
    page = {"type": "CollectPage", "btnClose": ref("BtnClose"), "btnMovies": ref("Tabs/BtnMovies"),
            "btnEliteManagers": ref("Tabs/BtnEliteManagers"), "btnCollection": ref("Tabs/BtnCollection"),
            "paneMovies": ref("PaneMovies"), "paneEliteManagers": ref("PaneEliteManagers"),
            "paneCollection": ref("PaneCollection")}
    return {
        "name": "CollectPage", "layer": "UI", "active": False,
        "components": [full(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), page],
        "children": [
            node("Bg", full(), image(DARK)),
            term_label("Title", "Collect_Title", rect((400, 56), (0, -215), anchor=(0.5, 1)), 36, GOLD, True),
            node("BtnClose", rect((CLOSE_SIZE, CLOSE_SIZE), (-CLOSE_INSET, -215), anchor=(1, 1)), image("#E57373"), {"type": "CorvaneButton"},
                 children=[node("X", rect((64, 64)), text("X", 30, bold=True))]),
            node("Tabs", full(), children=[tab_button(i) for i in range(3)]),
            movies_pane(), elite_pane(), collection_pane(),
        ],
    }


# ---- the movie tab's rows

def movie_tile(index):
    path = f"Tile{index}"
    x = (index - 1) * 220
    item = {"type": "CollectMovieInfoItem", "imageBg": ref(path), "imageIcon": ref(f"{path}/Icon"),
            "textName": ref(f"{path}/Name"), "paneLock": ref(f"{path}/Lock"), "btnOk": ref(path),
            "spriteBg": list(QUALITY_BGS)}
    return node(path, rect((200, 250), (x, 0)), image(sprite=QUALITY_BGS[0]), {"type": "CorvaneButton"}, item, children=[
        node("Icon", rect((130, 180), (0, 18)), image(sprite="Poster_3001")),
        node("Name", rect((190, 40), (0, -100)), text("", 20, "#FFFFFF", True)),
        node("Lock", rect((200, 250)), image("#00000066"), children=[
            node("Icon", rect((48, 48), (0, 18)), image(sprite="collect_lock"))]),
    ])


def head_row():
    cell = {"type": "CollectMovieHeadCellItem", "imageBg": ref("Bg"), "textTitle": ref("Bg/Title"), "textCount": ref("Bg/Count"),
            "spriteBg": list(QUALITY_BGS)}
    return node("CollectMovieHeadRow", row_rect(HEAD_HEIGHT), cell, children=[
        node("Bg", rect((680, 76)), image(sprite=QUALITY_BGS[0]), children=[
            node("Title", rect((420, 60), (-110, 0)), text("", 30, "#FFFFFF", True)),
            node("Count", rect((200, 60), (220, 0)), text("0/0", 30, GOLD, True)),
        ])])


def group_row():
    cell = {"type": "CollectMovieGroupCellItem", "items": [ref(f"Tile{i}") for i in range(TILES)]}
    return node("CollectMovieGroupRow", row_rect(GROUP_HEIGHT), cell, children=[movie_tile(i) for i in range(TILES)])


def end_row():
    return node("CollectMovieEndRow", row_rect(END_HEIGHT),
                {"type": "CollectMovieEndCellItem"},
                children=[node("Line", rect((640, 4)), image("#FFFFFF33"))])


# ---- the elite-manager and collection rows

def stars():
    row = [node(f"Star{i}", rect((30, 30), (-60 + i * 34, 0)), image(sprite="collect_star")) for i in range(STARS)]
    return node("Stars", rect((180, 34), (-10, -8)), children=row)


def buff_row_parts(name, extra_fields, extra_children):
    fields = {"type": name, "imageBg": ref("Bg"), "texName": ref("Name"), "textDesc": ref("Desc"), "textValue": ref("Value"),
              "imageIconBuff": ref("BuffIcon"), "imageIcon": ref("Icon"), "iconUp": ref("BtnUpgrade/Up"),
              "btnUpgrade": ref("BtnUpgrade"), "btnMax": ref("BtnMax"), "paneStars": ref("Stars"),
              "imageStars": [ref(f"Stars/Star{i}") for i in range(STARS)],
              "colorStarLight": GOLD, "colorStarDark": "#455A64", "colorBgLight": "#3F5A86", "colorBgDark": "#2A3448"}
    fields.update(extra_fields)
    children = [
        node("Bg", rect((690, ROW_HEIGHT - 12)), image(ROW_BG)),
        node("Icon", rect((120, 120), (-270, 0)), image(sprite="")),
        node("Name", rect((330, 40), (-20, 52)), text("", 26, "#FFFFFF", True, alignment=3)),
        node("Desc", rect((250, 34), (-60, 14)), text("", 20, "#CFD8DC", alignment=3)),
        node("BuffIcon", rect((30, 30), (90, 14)), image(sprite="Buff_Cash")),
        node("Value", rect((90, 34), (150, 14)), text("", 24, GOLD, True, alignment=3)),
        stars(),
    ] + extra_children + [
        node("BtnMax", rect((150, 64), (255, -10)), image(sprite="Common/Button_Disabled"), children=[
            term_label("Text", "SeasonPass_Max", rect((140, 50)), 24, "#FFFFFF", True)], active=False),
    ]
    return fields, children


def upgrade_button(price_text=None):
    children = [node("Up", rect((28, 28), (60, 22)), image("#76FF03"), active=False)]
    if price_text is None:
        children.insert(0, term_label("Text", "Collect_Button_Upgrade", rect((140, 50)), 24, "#FFFFFF", True))
    else:
        children[:0] = [node("Icon", rect((36, 36), (-36, 0)), image(sprite="gemIcon1")),
                        node(price_text, rect((80, 50), (20, 0)), text("", 26, "#FFFFFF", True))]
    return button("BtnUpgrade", rect((150, 64), (255, -10)), "Common/Button_Green", *children, active=False)


def elite_manager_row():
    fields, children = buff_row_parts("EliteManagerCellItem", {
        "paneLock": ref("Lock"), "textPiece": ref("Progress/Piece"), "imageProgress": ref("Progress/Bar")}, [
        node("Progress", rect((230, 26), (-70, -52)), image("#0F1626"), children=[
            node("Bar", rect((230, 26), (0, 0), anchor=(0, 0.5), pivot=(0, 0.5)), image("#00FF00")),
            node("Piece", rect((230, 26)), text("0/0", 20, "#FFFFFF", True)),
        ]),
        upgrade_button(),
        node("Lock", rect((690, ROW_HEIGHT - 12)), image("#00000080"), children=[
            node("Icon", rect((56, 56), (-270, 0)), image(sprite="collect_lock")),
            term_label("Text", "Collect_Locked", rect((200, 40), (255, -10)), 24, "#CFD8DC", True)], active=False),
    ])
    return node("EliteManagerRow", row_rect(ROW_HEIGHT), fields, children=children)


def collection_row():
    fields, children = buff_row_parts("CollectionCellItem", {
        "textUpgradeDiamond": ref("BtnUpgrade/Price"), "paneUnlock": ref("Unlock"), "btnUnlock": ref("Unlock/BtnUnlock"),
        "textUnlockDiamond": ref("Unlock/BtnUnlock/Price"), "btnSeasonPass": ref("Unlock/BtnSeasonPass"),
        "textSeasonPass": ref("Unlock/BtnSeasonPass/Text"), "psUnlock": ref("PsUnlock"),
        "psLevelUp": ref("Stars/PsLevelUp")}, [
        upgrade_button("Price"),
        node("Unlock", rect((690, ROW_HEIGHT - 12)), image("#00000066"), children=[
            node("Lock", rect((56, 56), (-270, 0)), image(sprite="collect_lock")),
            button("BtnUnlock", rect((150, 64), (255, -10)), "Common/Button_Yellow",
                   node("Icon", rect((36, 36), (-36, 0)), image(sprite="gemIcon1")),
                   node("Price", rect((80, 50), (20, 0)), text("", 26, "#7E2A06", True)), active=False),
            button("BtnSeasonPass", rect((190, 64), (240, -10)), "Common/Button_Yellow",
                   node("Text", rect((180, 54)), text("", 20, "#7E2A06", True)), active=False),
        ], active=False),
        particles("PsUnlock", rect((10, 10), (-270, 0)), GOLD),
    ])
    # The level-up effect moves along the stars, so it lives among them.
    for child in children:
        if child["name"] == "Stars":
            child["children"].append(particles("PsLevelUp", rect((10, 10)), "#76FF03"))
    return node("CollectionRow", row_rect(ROW_HEIGHT), fields, children=children)


# ---- the pop-ups

def movie_info_page():
    page = {"type": "CollectMovieInfoPage", "IsPopUp": True, "textName": ref("Panel/Name"),
            "textDesc": ref("Panel/DescBg/Desc"), "imageBg": ref("Panel/Bg"), "imageIcon": ref("Panel/Icon"),
            "imageDescBg": ref("Panel/DescBg"), "btnClose": ref("Panel/BtnClose"), "spriteDescBgs": list(QUALITY_BGS)}
    return {
        "name": "CollectMovieInfoPage", "layer": "UI", "active": False,
        "components": [full(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), page],
        "children": [
            node("Panel", rect((560, 760)), image(PANEL), children=[
                node("Bg", rect((300, 420), (0, 130)), image(sprite=QUALITY_BGS[0])),
                node("Icon", rect((240, 360), (0, 130)), image(sprite="Poster_3001")),
                node("Name", rect((500, 56), (0, -120)), text("", 32, GOLD, True)),
                node("DescBg", rect((500, 170), (0, -250)), image(sprite=QUALITY_BGS[0]), children=[
                    node("Desc", rect((470, 150)), text("", 24, "#FFFFFF"))]),
                node("BtnClose", rect((CLOSE_SIZE, CLOSE_SIZE), (-CLOSE_INSET, -CLOSE_INSET), anchor=(1, 1)), image("#E57373"), {"type": "CorvaneButton"},
                     children=[node("X", rect((64, 64)), text("X", 30, bold=True))]),
            ]),
        ],
    }


def open_box_page():
    page = {"type": "CollectOpenBoxPage", "IsPopUp": True, "textName": ref("UiPane/Name"),
            "textDesc": ref("UiPane/Desc"), "textValue": ref("UiPane/Value"), "imageIconBuff": ref("UiPane/BuffIcon"),
            "imageBg": ref("UiPane/Bg"), "imageIcon": ref("UiPane/Icon"), "textAddOne": ref("UiPane/AddOne"),
            "iconNew": ref("UiPane/New"), "uiPane": ref("UiPane"), "btnOkAgain": ref("UiPane/BtnOkAgain"),
            "btnDiamond": ref("UiPane/BtnDiamond"), "textGemCount": ref("UiPane/BtnDiamond/GemCount"),
            "psCard": ref("PsCard"), "timeParticleCard": 1.6, "timeStartDelay": 0.5}
    pane_in = {"name": "openBoxUIIn", "clip": {"length": 0.35, "scale": [{"time": 0, "value": [0.6, 0.6, 1]},
                                                                          {"time": 0.35, "value": [1, 1, 1]}],
                                               "alpha": [{"time": 0, "value": [0, 0, 0]},
                                                         {"time": 0.35, "value": [1, 0, 0]}]}}
    card = node("PsCard", rect((10, 10), (0, 80)), {
        "type": "ParticleEmitter", "space": 1, "maxParticles": 48, "duration": 1.6, "looping": True, "playOnAwake": False,
        "useUnscaledTime": True, "rateOverTime": 30, "lifetime": [0.5, 0.9], "startSpeed": [160, 360],
        "startSize": [12, 26], "startColor": GOLD, "spreadAngle": 180}, {"type": "UIParticles"}, children=[
        node("Card", rect((220, 300)), image("#FFD54F"), children=[
            node("Mark", rect((120, 120)), image(sprite="icon_collect"))])], active=False)
    return {
        "name": "CollectOpenBoxPage", "layer": "UI", "active": False,
        "components": [full(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), page],
        "children": [
            node("Dim", full(), image("#000000B3")),
            card,
            node("UiPane", rect((600, 760)), image(PANEL), {"type": "CanvasGroup"},
                 {"type": "Animator", "defaultState": "Idle", "updateMode": 1, "states": [{"name": "Idle"}, pane_in]},
                 children=[
                     node("Bg", rect((300, 300), (0, 190)), image(GOLD + "55")),
                     node("Icon", rect((256, 256), (0, 190)), image(sprite="EliteManager_Big_4001")),
                     term_label("New", "Collect_Box_New", rect((180, 50), (150, 320)), 30, "#FF5252", True),
                     term_label("AddOne", "Collect_Box_AddOne", rect((200, 50), (150, 320)), 28, "#76FF03", True),
                     node("Name", rect((540, 56), (0, 0)), text("", 34, GOLD, True)),
                     node("Desc", rect((360, 40), (-40, -60)), text("", 24, "#CFD8DC")),
                     node("BuffIcon", rect((34, 34), (160, -60)), image(sprite="Buff_Cash")),
                     node("Value", rect((120, 40), (230, -60)), text("", 28, GOLD, True)),
                     button("BtnOkAgain", rect((240, 84), (-140, -280)), "Common/Button_Green",
                            term_label("Text", "Common_Button_Confirm", rect((220, 60)), 26, "#FFFFFF", True)),
                     button("BtnDiamond", rect((260, 84), (140, -280)), "Common/Button_Yellow",
                            term_label("Caption", "Collect_Box_Again", rect((140, 56), (-50, 0)), 26, "#7E2A06", True),
                            node("Icon", rect((40, 40), (40, 0)), image(sprite="gemIcon1")),
                            node("GemCount", rect((70, 56), (95, 0)), text("", 26, "#7E2A06", True))),
                 ], active=False),
        ],
    }


def build_files():
    return {
        "Templates/UI/CollectPage.json": collect_page(),
        "Templates/UI/CollectMovieHeadRow.json": head_row(),
        "Templates/UI/CollectMovieGroupRow.json": group_row(),
        "Templates/UI/CollectMovieEndRow.json": end_row(),
        "Templates/UI/EliteManagerRow.json": elite_manager_row(),
        "Templates/UI/CollectionRow.json": collection_row(),
        "Templates/UI/CollectMovieInfoPage.json": movie_info_page(),
        "Templates/UI/CollectOpenBoxPage.json": open_box_page(),
    }
