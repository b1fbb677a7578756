"""The facility upgrade page's templates: the page with its district rows, rating progress, grid,
value rows, button area and screening-room panel, and the grid's row of five cells. Laid out at
720 x 1280; the page is a sheet over the lower part of the cinema, so the focused facility stays
in view above it."""

PAGE = "FacilityRefitPage"
ROW = "FacilityRefitCellRow"

PANEL_HEIGHT = 800
ROW_HEIGHT = 120
CELLS_PER_ROW = 5
CELL_PITCH = 136
DISTRICT_ROWS = 6
FACILITY_ROWS = 6

DARK = "#2F4A6D"
PAPER = "#F4F1EA"
INK = "#2B2B2B"
GREY = "#6B6B6B"
WHITE = "#FFFFFF"

OPEN_CLOSE = {
    "type": "Animator", "defaultState": "Idle", "updateMode": 1,
    "parameters": [{"name": "Open", "type": 0}, {"name": "Close", "type": 0}],
    "states": [
        {"name": "Idle"},
        {"name": "Open", "clip": {"length": 0.3, "alpha": [{"time": 0, "value": [0, 0, 0]},
                                                          {"time": 0.3, "value": [1, 0, 0]}]}},
        {"name": "Close", "clip": {"length": 0.3, "alpha": [{"time": 0, "value": [1, 0, 0]},
                                                           {"time": 0.3, "value": [0, 0, 0]}]}},
    ],
    "transitions": [{"from": "*", "to": "Open", "conditions": [{"parameter": "Open", "mode": 0}]},
                    {"from": "*", "to": "Close", "conditions": [{"parameter": "Close", "mode": 0}]}],
}


def rect(size, at=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "sizeOffset": list(size), "anchorOffset": list(at)}


def node(name, size, at=(0, 0), components=(), children=(), active=True, **placing):
    made = {"name": name, "layer": "UI", "components": [rect(size, at, **placing)] + list(components)}
    if not active:
        made["active"] = False
    if children:
        made["children"] = list(children)
    return made


def image(colour=WHITE, sprite="", **fields):
    return dict({"type": "Image", "color": colour, "sprite": sprite}, **fields)


def text(size=24, colour=INK, bold=False, align=4, wrap=True, value=""):
    return {"type": "Text", "text": value, "fontSize": size, "color": colour, "raycastTarget": False,
            "bold": bold, "alignment": align, "wrap": wrap}


def term(name):
    return {"type": "TermText", "term": name}


def button():
    return {"type": "CorvaneButton"}


def ref(path):
    return {"ref": path}


LEFT = 3  # middle left
CENTRE = 4


def value_row(name, size, at, name_width, value_width, name_size, value_size):
    """A value row: child 0 the name, child 1 the icon (its child 0) and the value (its child 1)."""
    width, height = size
    return node(name, size, at, active=False, children=[
        node("Name", (name_width, height), (-width / 2 + name_width / 2, 0), [text(name_size, GREY, align=LEFT)]),
        node("Value", (width - name_width, height), (width / 2 - (width - name_width) / 2, 0), children=[
            node("Icon", (26, 26), (-(width - name_width) / 2 + 14, 0), [image("#FFFFFF00")]),
            node("Text", (value_width, height), (-(width - name_width) / 2 + 30 + value_width / 2, 0),
                 [text(value_size, INK, bold=True, align=LEFT)]),
        ]),
    ])


def header():
    return node("Header", (720, 80), (0, 360), [image(DARK)], [
        node("TitleImage", (56, 56), (-320, 0), [image("#FFFFFF00")]),
        node("DistrictName", (360, 44), (-100, 10), [text(30, WHITE, bold=True, align=LEFT)]),
        node("TitleText", (360, 26), (-100, -22), [text(18, "#B0C4DE", align=LEFT)]),
        node("BtnClose", (60, 60), (318, 0), [image("#D9534F"), button()],
             [node("Caption", (60, 60), (0, 0), [text(30, WHITE, value="X")])]),
    ])


def district_rows():
    rows = []
    for i in range(DISTRICT_ROWS):
        rows.append(node(f"Row{i}", (112, 64), (-280 + i * 112, 0), active=False, children=[
            node("Name", (112, 24), (0, 16), [text(15, GREY)]),
            node("Value", (112, 36), (0, -12), children=[
                node("Icon", (26, 26), (-38, 0), [image("#FFFFFF00")]),
                node("Text", (80, 36), (14, 0), [text(22, INK, bold=True, align=LEFT)]),
            ]),
        ]))
    return node("DistrictRows", (720, 64), (0, 282), children=rows)


def progress():
    return node("Rating", (720, 40), (0, 226), children=[
        node("Label", (120, 30), (-290, 0), [text(18, GREY, align=LEFT), term("Refit_Rating_Progress")]),
        node("Bar", (480, 22), (0, 0), [image("#D7D2C8")], [
            node("Fill", (480, 22), (0, 0), [image("#FFB300", imageType=1, fillMethod=0, fillAmount=0)]),
            node("PsProgress", (10, 10), (0, 0), [
                {"type": "ParticleEmitter", "space": 1, "maxParticles": 16, "duration": 0.4, "playOnAwake": False,
                 "useUnscaledTime": True, "bursts": [{"time": 0, "count": 12}], "lifetime": [0.4, 0.6],
                 "startSpeed": [80, 160], "startSize": [6, 12], "startColor": "#FFD54F", "spreadAngle": 180},
                {"type": "UIParticles"}], anchor=(0, 0.5)),
        ]),
        node("Value", (90, 30), (300, 0), [text(22, INK, bold=True)]),
    ])


def grid():
    return node("Grid", (700, 2 * ROW_HEIGHT), (0, 70), [
        image("#E8E2D6"),
        {"type": "ScrollRect", "content": ref("Panel/Grid/Content"), "horizontal": False, "vertical": True},
        {"type": "RecyclingListView", "scrollDirection": 0, "spacing": 0},
        {"type": "FacilityRefitScrollerController", "numberOfCellsPerRow": CELLS_PER_ROW,
         "facilityRefitCellPrefab": f"Templates/UI/{ROW}", "scroller": ref("Panel/Grid"),
         "horizontalScrollerCellsWidth": ROW_HEIGHT},
    ], [node("Content", (700, 0), (0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))])


def facility_block():
    rows = [value_row(f"Row{i}", (224, 40), (-232 + (i % 3) * 232, -180 - (i // 3) * 44), 100, 96, 16, 20)
            for i in range(FACILITY_ROWS)]
    return [
        node("FacilityIcon", (84, 84), (-300, -100), [image("#FFFFFF00")]),
        node("FacilityLive", (84, 40), (-300, -100), [text(30, GREY, bold=True)]),
        node("FacilityName", (330, 40), (-75, -78), [text(28, INK, bold=True, align=LEFT)]),
        node("LevelLabel", (60, 30), (130, -78), [text(20, GREY, align=LEFT), term("Refit_Level")]),
        node("FacilityLevel", (60, 30), (185, -78), [text(24, INK, bold=True, align=LEFT)]),
        node("DistrictName2", (150, 30), (280, -78), [text(16, GREY)]),
        node("FacilityInfo", (560, 48), (40, -122), [text(17, GREY, align=LEFT)]),
        node("FacilityRows", (720, 100), (0, 0), children=rows),
        node("HotDogDesc", (640, 30), (0, -262), [text(17, "#E65100"), term("Refit_HotDog_Desc")], active=False),
    ]


def requirement_bar(name, at):
    """The bar builds its own look from its template the first time it is refreshed."""
    return node(name, (580, 44), at, [{"type": "RequireConditionBar"}], active=False)


def button_area():
    return [
        node("TimeLine", (40, 40), (-320, -318), [image(WHITE, "icon_clock")]),
        node("UpCostTime", (260, 36), (-160, -318), [text(24, INK, bold=True, align=LEFT)]),
        node("TimeSlider", (280, 20), (-180, -356), [image("#D7D2C8")], active=False, children=[
            node("Fill", (280, 20), (0, 0), [image("#42A5F5", imageType=1, fillMethod=0, fillAmount=0)])]),
        node("BtnUpgrade", (300, 92), (170, -336), [image(WHITE, "button_up_green"), button()], [
            node("Desc", (280, 40), (0, 18), [text(28, WHITE, bold=True), term("Refit_Button_Upgrade")]),
            node("Cost", (280, 34), (0, -20), [text(22, WHITE)]),
        ]),
        node("Accelerate", (300, 92), (170, -336), active=False, children=[
            node("BtnAccelerate", (300, 92), (0, 0), [image(WHITE, "button_up_purple"), button()], [
                node("Caption", (280, 40), (0, 18), [text(26, WHITE, bold=True), term("Refit_Button_Finish")]),
                node("Gem", (28, 28), (-40, -20), [image(WHITE, "gemIcon1")]),
                node("Price", (120, 34), (40, -20), [text(24, WHITE, bold=True, align=LEFT)]),
            ]),
        ]),
        node("LevelMax", (300, 92), (170, -336), [image("#FFD54F")], active=False,
             children=[node("Caption", (280, 40), (0, 0), [text(28, INK, bold=True), term("Refit_Level_Max")])]),
    ]


def room_panel():
    figures = []
    names = [("Power", "Refit_Room_Power"), ("TicketPrice", "Refit_Room_TicketPrice"),
             ("PeopleCount", "Refit_Room_Audience"), ("TotalIncome", "Refit_Room_Income"),
             ("Feedback", "Refit_Room_Rating")]
    for i, (name, label) in enumerate(names):
        figures.append(node(name, (140, 70), (-288 + i * 144, 28), children=[
            node("Label", (140, 26), (0, 16), [text(15, "#B0C4DE"), term(label)]),
            node("Value", (140, 36), (0, -14), [text(24, WHITE, bold=True)]),
        ]))
    ticker = node("Ticker", (720, 40), (0, -42), [image("#0F1722")], [
        node("Move", (8000, 40), (600, 0), pivot=(0, 0.5), children=[
            node("Text", (8000, 40), (0, 0), [text(22, WHITE, align=LEFT, wrap=False)], anchor=(0, 0.5),
                 pivot=(0, 0.5))]),
    ])
    panel = {"type": "ScreeningRoomRefitPanel", "greenColor": "#4CE05AFF", "purpleColor": "#E070FFFF",
             "redColor": "#FF6B6BFF", "initAnchoredX": 600, "endAnchoredX": -7400,
             "screeningRoomScheduleInfoParent": ref("Panel/RoomPanel/Ticker/Move"),
             "screeningRoomScheduleInfo": ref("Panel/RoomPanel/Ticker/Move/Text"),
             "feedback": ref("Panel/RoomPanel/Feedback/Value"),
             "totalIncome": ref("Panel/RoomPanel/TotalIncome/Value"),
             "power": ref("Panel/RoomPanel/Power/Value"),
             "ticketPrice": ref("Panel/RoomPanel/TicketPrice/Value"),
             "peopleCount": ref("Panel/RoomPanel/PeopleCount/Value")}
    return node("RoomPanel", (720, 150), (0, 580), [image("#1E2A3AE6"), panel], figures + [ticker], active=False)


def page_component():
    p = "Panel/"
    return {
        "type": PAGE, "IsPopUp": False,
        "requireConditionBar": ref(p + "Require"), "requireConditionBar2": ref(p + "Require2"),
        "closeBtn": ref(p + "Header/BtnClose"), "closeBtn2": ref(p + "BtnPull"), "bgCloseBtn": ref("BgClose"),
        "titleText": ref(p + "Header/TitleText"), "titleImage": ref(p + "Header/TitleImage"),
        "districtNameText": ref(p + "Header/DistrictName"), "districtNameText2": ref(p + "DistrictName2"),
        "facilityLevelText": ref(p + "FacilityLevel"), "facilityNameText": ref(p + "FacilityName"),
        "facilityInfoText": ref(p + "FacilityInfo"), "districtIcon": ref(p + "FacilityIcon"),
        "districtLevel": ref(p + "FacilityLive"),
        "upgradeObject": ref(p + "BtnUpgrade"), "upgradeBtn": ref(p + "BtnUpgrade"),
        "upgradeDescText": ref(p + "BtnUpgrade/Desc"), "upCostTimeText": ref(p + "UpCostTime"),
        "upCostCashText": ref(p + "BtnUpgrade/Cost"), "upgradeBtnRect": ref(p + "BtnUpgrade"),
        "accelerateObject": ref(p + "Accelerate"), "accelerateBtn": ref(p + "Accelerate/BtnAccelerate"),
        "accelerateText": ref(p + "Accelerate/BtnAccelerate/Price"),
        "timeSliderObject": ref(p + "TimeLine"), "timeSlider": ref(p + "TimeSlider"),
        "levelMaxImage": ref(p + "LevelMax"), "facilityRefitScrollerController": ref(p + "Grid"),
        "facilityPropertyItem": [ref(f"{p}FacilityRows/Row{i}") for i in range(FACILITY_ROWS)],
        "districtPropertyItem": [ref(f"{p}DistrictRows/Row{i}") for i in range(DISTRICT_ROWS)],
        "progressValue": ref(p + "Rating/Value"), "progressBarForeground": ref(p + "Rating/Bar/Fill"),
        "psProgress": ref(p + "Rating/Bar/PsProgress"), "hotDogDesc": ref(p + "HotDogDesc"),
        "button_up_green": "button_up_green", "button_up_dis": "button_up_dis",
        "button_up_purple": "button_up_purple", "screeningRoomRefitPanel": ref(p + "RoomPanel"),
    }


def page():
    panel = node("Panel", (0, PANEL_HEIGHT), (0, 0), [image(PAPER)], [
        room_panel(),
        node("BtnPull", (140, 36), (0, 418), [image(DARK), button()],
             [node("Caption", (140, 36), (0, 0), [text(20, WHITE), term("Refit_Close")])]),
        header(), district_rows(), progress(), requirement_bar("Require2", (0, 466)), grid(),
        *facility_block(), requirement_bar("Require", (0, -262)), *button_area(),
    ], anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0))
    background = node("BgClose", (0, 0), (0, 0), [image("#00000001"), button()], anchor=(0, 0), anchor_max=(1, 1))
    return {"name": PAGE, "layer": "UI", "active": False,
            "components": [rect((0, 0), anchor=(0, 0), anchor_max=(1, 1)), {"type": "Canvas"},
                           {"type": "CanvasGroup"}, OPEN_CLOSE, page_component()],
            "children": [background, panel]}


def cell(k):
    at = (-(CELLS_PER_ROW - 1) * CELL_PITCH / 2 + k * CELL_PITCH, 0)
    item = {"type": "FacilityRefitPanelCellItem",
            "facilityIcon": ref(f"Cell{k}/Icon"), "cellBgImage": ref(f"Cell{k}"),
            "normalLevelBg": ref(f"Cell{k}/LevelBg"), "normalLevelText": ref(f"Cell{k}/LevelBg/Text"),
            "upArrowBg": ref(f"Cell{k}/UpArrow"), "upArrowLevelText": ref(f"Cell{k}/UpArrow/Text"),
            "unlockPlusBg": ref(f"Cell{k}/Plus"), "selectBtn": ref(f"Cell{k}"),
            "cellBgNormalIcon": "cell_bg_normal", "cellBgHighlightIcon": "cell_bg_highlight",
            "cellBgDimIcon": "cell_bg_dim", "levelBgNormalIcon": "level_bg_normal",
            "levelBgHighlightIcon": "level_bg_highlight", "upLevelBgNormalIcon": "up_level_bg_normal",
            "upLevelBgHighlightIcon": "up_level_bg_highlight",
            "normalIconColor": "#FFFFFFFF", "highlightIconColor": "#FFFFFFFF", "dimIconColor": "#8A8A8AFF",
            "diamondIconColor": "#7FD8FFFF"}
    return node(f"Cell{k}", (128, 112), at, [image(WHITE, "cell_bg_dim"), button(), item], [
        node("Icon", (72, 72), (0, 8), [image("#FFFFFF")]),
        node("LevelBg", (48, 28), (34, -36), [image(WHITE, "level_bg_normal")],
             [node("Text", (48, 28), (0, 0), [text(18, WHITE, bold=True)])]),
        node("UpArrow", (60, 28), (28, -36), [image(WHITE, "up_level_bg_normal")],
             [node("Text", (40, 28), (8, 0), [text(18, WHITE, bold=True)])]),
        node("Plus", (44, 44), (0, 8), [image(WHITE, "button_add")]),
    ])


def row():
    cells = [cell(k) for k in range(CELLS_PER_ROW)]
    return {"name": ROW, "layer": "UI",
            "components": [rect((700, ROW_HEIGHT), anchor=(0.5, 1), pivot=(0.5, 1)),
                           {"type": "FacilityRefitPanelCellRow", "cellIdentifier": ROW,
                            "rowCellViews": [ref(f"Cell{k}") for k in range(CELLS_PER_ROW)]}],
            "children": cells}


def build():
    return {f"Templates/UI/{PAGE}.json": page(), f"Templates/UI/{ROW}.json": row()}
