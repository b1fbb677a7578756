"""The screening-room overview, the timetable editor and the schedule ticker: their page and cell
templates (720 x 1280) and their terms."""

from .page_grid import CLOSE_INSET, CLOSE_SIZE

ROOMS = 8
HOURS = 24
GRID_COLUMNS = 4

TERMS = {
    "Movie_ScreeningRoom_State_Crowd": ("Packed", "爆满"),
    "Movie_ScreeningRoom_State_Perfect": ("Just right", "刚好"),
    "Movie_ScreeningRoom_State_Idle": ("Quiet", "冷清"),
    "Movie_Moment_Tips_Timetable": ("Leave without applying your timetable changes?", "排片修改尚未应用，确定离开吗？"),
    "ScrollBar_Movie_Opening": ("Up next", "即将开映"),
    "ScrollBar_Movie_Prepare": ("Coming later", "稍后上映"),
    "ScrollBar_Movie_NoContent": ("No more movies today. Schedule some in the timetable!", "今天没有更多电影了，去排片吧！"),
    "ScreeningRoom_Title": ("Screening rooms", "放映厅"),
    "ScreeningRoom_TicketPrice": ("Ticket price", "票价"),
    "ScreeningRoom_DailyIncome": ("Income per day", "每日收入"),
    "ScreeningRoom_Button_Schedule": ("Schedule", "排片"),
    "ScreeningRoom_Button_Building": ("Under construction", "建造中"),
    "ScreeningRoom_Button_Build": ("Build", "建造"),
    "ScreeningRoom_RequiredRate": ("Rating needed", "所需评分"),
    "ScreeningRoom_Locked": ("Not built yet", "尚未建造"),
    "MovieSchedule_Title": ("Timetable", "排片"),
    "MovieSchedule_Button_Unload": ("Unload", "清空"),
    "MovieSchedule_Button_Reset": ("Reset", "重置"),
    "MovieSchedule_Button_Apply": ("Apply", "应用"),
    "MovieSchedule_NoUnscheduled": ("Every movie you own is on the timetable.", "所有电影都已排片。"),
    "MovieSchedule_ChooseTip": ("Choose a movie, then tap an hour.", "选择一部电影，再点击时段。"),
}

DARK = "#1B2433"
PANEL = "#26334A"
CELL = "#33445E"
ACCENT = "#5C6BC0"
GREEN = "#43A047"
ORANGE = "#FB8C00"
GREY = "#78909C"


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100), pos=(0, 0)):
    return {"type": "UiRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "sizeOffset": list(size), "anchorOffset": list(pos)}


def stretch(left=0, right=0, top=0, bottom=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (-(left + right), -(top + bottom)), ((left - right) / 2, (bottom - top) / 2))


def top_band(height, y, left=0, right=0):
    return rect((0, 1), (1, 1), (0.5, 1), (-(left + right), height), ((left - right) / 2, -y))


def image(colour="#FFFFFF", sprite="", raycast=True, **extra):
    value = {"type": "Image", "color": colour, "sprite": sprite}
    if not raycast:
        value["raycastTarget"] = False
    value.update(extra)
    return value


def text(value="", size=26, colour="#FFFFFF", align=4, bold=False, rich=False, wrap=True):
    return {"type": "Text", "text": value, "fontSize": size, "color": colour, "raycastTarget": False,
            "alignment": align, "bold": bold, "richText": rich, "wrap": wrap}


def node(name, components, children=(), active=True):
    value = {"name": name, "layer": "UI", "components": list(components), "children": list(children)}
    if not active:
        value["active"] = False
    return value


def label(name, term, placement, size=26, colour="#FFFFFF", align=4, bold=False):
    return node(name, [placement, text("", size, colour, align, bold), {"type": "TermText", "term": term}])


def button(name, placement, colour, children=(), active=True, sprite=None):
    if sprite is None:
        sprite = "button_big_blue" if colour == ACCENT else ""
    return node(name, [placement, image(colour, sprite),
                       {"type": "CorvaneButton"}], children, active)


def page_animator():
    from .page_animator import page_animator as shared
    return shared(0.96)


def arrow_animator(state):
    pulse = [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [1.12, 1.12, 1]}, {"time": 1, "value": [1, 1, 1]}]
    return {"type": "Animator", "defaultState": state, "updateMode": 1, "parameters": [],
            "states": [{"name": state, "clip": {"length": 1, "loop": True, "scale": pulse}}], "transitions": []}


def page_root(name, page_component, children):
    return {"name": name, "layer": "UI", "active": False,
            "components": [rect((0, 0), (1, 1), size=(0, 0)), {"type": "Canvas"}, {"type": "CanvasGroup"},
                           page_animator(), page_component],
            "children": children}


def room_buttons(y):
    buttons = []
    width = 80
    gap = (720 - 40 - ROOMS * width) / (ROOMS - 1)
    for p in range(ROOMS):
        room = p + 1
        x = 20 + p * (width + gap) + width / 2 - 360
        parts = [node("Num", [rect(size=(33, 33)), image("#FFFFFF", f"n{room}", raycast=False)]),
                 node("Dot", [rect((1, 0.5), pivot=(0.5, 0.5), size=(20, 20), pos=(-10, 21)),
                              image("#FFFFFF", "red_dot", raycast=False)], active=False)]
        placement = rect((0.5, 1), pivot=(0.5, 1), size=(width, width), pos=(x, -y))
        buttons.append(button(f"Room{room}", placement, "#FFFFFF", parts, sprite="room_nav_dim"))
    return node("RoomButtons", [top_band(width, 0)], buttons)


def arrows(y):
    return [
        node("LastRoomBtn", [rect((0, 1), pivot=(0, 0.5), size=(30, 72), pos=(0, -y)), image("#FFFFFF", "arrow_left"),
                             {"type": "CorvaneButton"}, arrow_animator("arrowLeft")]),
        node("NextRoomBtn", [rect((1, 1), pivot=(1, 0.5), size=(30, 72), pos=(0, -y)), image("#FFFFFF", "arrow_right"),
                             {"type": "CorvaneButton"}, arrow_animator("arrowRight")]),
    ]


def paged_list(name, controller, top, height, cell_template, cell_size=0, extra=None):
    component = {"type": controller, "cellTemplate": cell_template, "cellSize": cell_size}
    component.update(extra or {})
    return node(name, [top_band(height, top), image("#00000000"),
                       {"type": "ScrollRect", "content": {"ref": "Content"}, "horizontal": True, "vertical": False,
                        "movementType": 1, "inertia": False},
                       {"type": "RecyclingListView", "scrollDirection": 1},
                       component],
                [node("Content", [rect((0, 0), (0, 1), (0, 0.5), (0, 0))])])


def refs(prefix, suffix=""):
    return [{"ref": f"{prefix}/Room{p + 1}{suffix}"} for p in range(ROOMS)]


def looks():
    return {"navigationDimSprite": "room_nav_dim", "navigationHighlightSprite": "room_nav_highlight",
            "numDimColor": "#B0BEC5", "numHighlightColor": "#FFFFFF", "numSize": 33, "numSelectedSize": 55}


def hour_cell_parts(with_name, header):
    parts = [
        node("Poster", [rect((0, 0), (1, 1), size=(-8, -(header + 6)), pos=(0, -(header - 2) / 2)), image(CELL, raycast=False)]),
        node("QualityBg", [rect((0, 1), pivot=(0, 1), size=(34, 34), pos=(4, -(header + 2))), image("#FFFFFF", raycast=False)], [
            node("Letter", [rect(size=(26, 26)), image("#FFFFFF", raycast=False)])]),
        node("NoMovie", [rect((0, 0), (1, 1), size=(-8, -(header + 6)), pos=(0, -(header - 2) / 2)), image("#1F2A3C", raycast=False)], [
            node("TimeText", [rect((0, 0), (1, 1), size=(0, 0)), text("", 22, "#90A4AE")])]),
        node("PlayedMaskBg", [rect((0, 0), (1, 1), size=(-8, -(header + 6)), pos=(0, -(header - 2) / 2)),
                              image("#000000A0", raycast=False, imageType=1, fillMethod=0, fillAmount=1)]),
        node("PlayedMaskIcon", [rect((1, 0), pivot=(1, 0), size=(28, 28), pos=(-6, 6)),
                                image("#FFFFFF", "played_tick", raycast=False)]),
        node("PointerRange", [rect((0, 0), (1, 1), size=(-8, -(header + 6)), pos=(0, -(header - 2) / 2))], [
            node("TimePointer", [rect((0, 0), (0, 1), (0.5, 0.5), (4, 6)), image("#FF5252", raycast=False)], active=False)]),
    ]
    if with_name:
        parts.insert(3, node("Name", [rect((0, 0), (1, 0), (0.5, 0), (-8, 26), (0, 4)), text("", 17, "#FFFFFF", wrap=False)]))
    return parts


def hour_cell_fields(with_name):
    fields = {"moviePosterImage": {"ref": "Poster"}, "movieQualityBgImage": {"ref": "QualityBg"},
              "movieQualityLetterImage": {"ref": "QualityBg/Letter"}, "noMovieScheduledImage": {"ref": "NoMovie"},
              "playedMaskBg": {"ref": "PlayedMaskBg"}, "playedMaskIcon": {"ref": "PlayedMaskIcon"},
              "pointerRange": {"ref": "PointerRange"}, "timePointer": {"ref": "PointerRange/TimePointer"}}
    if with_name:
        fields["movieNameText"] = {"ref": "Name"}
    return fields


def grid_position(hour, cell_w, cell_h, left, top, gap):
    column, row = hour % GRID_COLUMNS, hour // GRID_COLUMNS
    return (left + column * (cell_w + gap), -(top + row * (cell_h + gap)))


def hour_cells(kind, with_name, editable, cell_w, cell_h, left, top, gap):
    cells = []
    for hour in range(HOURS):
        x, y = grid_position(hour, cell_w, cell_h, left, top, gap)
        fields = {"type": kind}
        fields.update(hour_cell_fields(with_name))
        components = [rect((0, 1), pivot=(0, 1), size=(cell_w, cell_h), pos=(x, y)), image(PANEL, raycast=editable)]
        # The overview labels every hour; the editor's empty hours show their time themselves.
        header = 0 if editable else 24
        children = hour_cell_parts(with_name, header)
        if header:
            children.insert(0, node("Hour", [rect((0, 1), (1, 1), (0.5, 1), (-8, header), (0, -2)),
                                             text(f"{hour:02}:00", 18, "#CFD8DC", align=3)]))
        if editable:
            components.append({"type": "CorvaneButton"})
            fields.update({"selectBtn": {"ref": "."}, "moMovieScheduledTimeText": {"ref": "NoMovie/TimeText"},
                           "addMovieImage": {"ref": "Add"}, "removeMovieImage": {"ref": "Remove"}})
            children += [node("Add", [rect((1, 1), pivot=(1, 1), size=(30, 30), pos=(-6, -6)),
                                      image("#FFFFFF", "button_add", raycast=False)], active=False),
                         node("Remove", [rect((1, 1), pivot=(1, 1), size=(30, 30), pos=(-6, -6)),
                                         image("#FFFFFF", "button_remove", raycast=False)], active=False)]
        components.append(fields)
        cells.append(node(f"Hour{hour:02}", components, children))
    return cells


# ---------------------------------------------------------------- overview

def overview_panel():
    unlocked = node("Unlocked", [stretch(30, 30, 0, 0), image(PANEL, raycast=False), {
        "type": "ScreeningRoomInfoPanelUnlocked", "screeningRoomNameText": {"ref": "NameText"},
        "screeningRoomStateText": {"ref": "StateBg/StateText"}, "screeningRoomStateBg": {"ref": "StateBg"},
        "screeningRoomTicketPriceText": {"ref": "PriceBox/Value"}, "screeningRoomDailyIncomeText": {"ref": "IncomeBox/Value"},
        "clockGridParent": {"ref": "ClockGrid"}}], [
        node("NameText", [top_band(48, 14, 20, 200), text("", 32, "#FFFFFF", align=3, bold=True)]),
        node("StateBg", [rect((1, 1), pivot=(1, 1), size=(170, 44), pos=(-20, -16)), image("#00FF00", raycast=False)], [
            node("StateText", [rect((0, 0), (1, 1), size=(0, 0)), text("", 24, "#1B2433", bold=True)])]),
        node("PriceBox", [top_band(40, 72, 20, 340)], [
            label("Label", "ScreeningRoom_TicketPrice", rect((0, 0), (0.6, 1), size=(0, 0)), 22, "#B0BEC5", align=3),
            node("Value", [rect((0.6, 0), (1, 1), size=(0, 0)), text("", 24, "#FFD54F", align=3, bold=True)])]),
        node("IncomeBox", [top_band(40, 72, 340, 20)], [
            label("Label", "ScreeningRoom_DailyIncome", rect((0, 0), (0.6, 1), size=(0, 0)), 22, "#B0BEC5", align=3),
            node("Value", [rect((0.6, 0), (1, 1), size=(0, 0)), text("", 24, "#FFD54F", align=3, bold=True)])]),
        node("ClockGrid", [stretch(0, 0, 124, 0)], hour_cells("ScreeningRoomClockCellItem", True, False, 152, 88, 14, 0, 8)),
    ])
    locked = node("Locked", [stretch(30, 30, 0, 0), image(PANEL, raycast=False), {
        "type": "ScreeningRoomInfoPanelLocked", "screeningRoomIndexText": {"ref": "IndexText"},
        "screeningRoomIndexImage": {"ref": "IndexImage"}, "screeningRoomNameText": {"ref": "NameText"}}], [
        node("IndexImage", [rect((0.5, 0.5), size=(180, 180), pos=(0, 120)), image("#FFFFFF", raycast=False)]),
        node("IndexText", [rect((0.5, 0.5), size=(300, 70), pos=(0, -20)), text("", 56, "#FFFFFF", bold=True)]),
        node("NameText", [rect((0.5, 0.5), size=(560, 50), pos=(0, -90)), text("", 32, "#CFD8DC")]),
        label("LockedText", "ScreeningRoom_Locked", rect((0.5, 0.5), size=(560, 40), pos=(0, -140)), 24, "#90A4AE"),
    ], active=False)
    return {"name": "ScreeningRoomInfoPanel", "layer": "UI",
            "components": [rect((0, 0), (0, 1), (0, 0.5), (720, 0)),
                           {"type": "ScreeningRoomInfoPanel", "screeningRoomInfoPanelUnlocked": {"ref": "Unlocked"},
                            "screeningRoomInfoPanelLocked": {"ref": "Locked"}}],
            "children": [unlocked, locked]}


def overview_page():
    bottom = node("Bottom", [rect((0, 0), (1, 0), (0.5, 0), (0, 150), (0, 40))], [
        button("ScheduleBtn", rect(size=(320, 96)), ACCENT, [
            label("Caption", "ScreeningRoom_Button_Schedule", stretch(), 32, bold=True)]),
        button("BuildingBtn", rect(size=(360, 96)), ORANGE, [
            label("Caption", "ScreeningRoom_Button_Building", stretch(), 30, bold=True)], active=False),
        button("BuildBtn", rect(size=(420, 110)), GREEN, [
            label("Caption", "ScreeningRoom_Button_Build", top_band(50, 4), 30, bold=True),
            node("Cost", [rect((0, 0), (0.5, 0), (0.5, 0), (0, 44), (0, 8))], [
                node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(36, 36), pos=(20, 0)),
                              image("#FFFFFF", "icon_money_70", raycast=False)]),
                node("CashText", [stretch(60, 0, 0, 0), text("", 26, "#FFFFFF", align=3, bold=True)])]),
            node("Duration", [rect((0.5, 0), (1, 0), (0.5, 0), (0, 44), (0, 8))], [
                node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(34, 34), pos=(10, 0)),
                              image("#FFFFFF", "icon_clock", raycast=False)]),
                node("DurationText", [stretch(50, 0, 0, 0), text("", 26, "#FFFFFF", align=3, bold=True)])]),
        ], active=False),
        node("RequiredRatePane", [rect(size=(420, 96)), image("#00000066", raycast=False)], [
            label("Caption", "ScreeningRoom_RequiredRate", rect((0, 0), (0.62, 1), size=(0, 0)), 28, "#FFFFFF", align=5),
            node("Icon", [rect((0.62, 0.5), pivot=(0, 0.5), size=(40, 40), pos=(10, 0)),
                          image("#FFB300", "icon_rate", raycast=False)]),
            node("RateValue", [rect((0.62, 0), (1, 1), (0, 0.5), (-60, 0), (60, 0)),
                               text("", 32, "#FFB300", align=3, bold=True)])], active=False),
    ])
    component = {"type": "ScreeningRoomInfoPage", "closeBtn": {"ref": "CloseBtn"},
                 "screeningRoomsBtn": refs("RoomButtons"), "screeningRoomsNum": refs("RoomButtons", "/Num"),
                 "screeningRoomsDot": refs("RoomButtons", "/Dot"),
                 "lastRoomBtn": {"ref": "LastRoomBtn"}, "nextRoomBtn": {"ref": "NextRoomBtn"},
                 "lastRoomArrowAnimator": {"ref": "LastRoomBtn"}, "nextRoomArrowAnimator": {"ref": "NextRoomBtn"},
                 "screeningRoomInfoPanelsController": {"ref": "RoomPages"},
                 "scheduleBtn": {"ref": "Bottom/ScheduleBtn"}, "buildingBtn": {"ref": "Bottom/BuildingBtn"},
                 "buildBtn": {"ref": "Bottom/BuildBtn"},
                 "buildRequiredCashCountText": {"ref": "Bottom/BuildBtn/Cost/CashText"},
                 "buildRequiredDurationText": {"ref": "Bottom/BuildBtn/Duration/DurationText"},
                 "requiredRateInfoPane": {"ref": "Bottom/RequiredRatePane"},
                 "buildRequiredRateValueText": {"ref": "Bottom/RequiredRatePane/RateValue"},
                 "looks": looks(), "dotSelectedY": 29, "dotY": 21}
    rooms = room_buttons(0)
    rooms["components"][0] = top_band(80, 266, 0, 0)
    return page_root("ScreeningRoomInfoPage", component, [
        node("Background", [stretch(), image(DARK)]),
        label("Title", "ScreeningRoom_Title", top_band(60, 196, 100, 100), 40, bold=True),
        button("CloseBtn", rect((1, 1), pivot=(1, 1), size=(CLOSE_SIZE, CLOSE_SIZE), pos=(CLOSE_SIZE / 2 - CLOSE_INSET, -194)), "#E53935", [
            node("Caption", [stretch(), text("X", 36, "#FFFFFF", bold=True)])]),
        rooms,
        paged_list("RoomPages", "ScreeningRoomInfoPanelsController", 362, 728, "Templates/UI/ScreeningRoomInfoPanel"),
    ] + arrows(726) + [bottom])


# ---------------------------------------------------------------- editor

def editor_clock_panel():
    return {"name": "MovieScheduleClockPanel", "layer": "UI",
            "components": [rect((0, 0), (0, 1), (0, 0.5), (720, 0)), image(PANEL, raycast=False),
                           {"type": "MovieScheduleClockPanel"}],
            "children": hour_cells("MovieScheduleClockCellItem", False, True, 156, 80, 36, 4, 8)}


def editor_unscheduled_cell():
    return {"name": "MovieScheduleUnscheduledCell", "layer": "UI",
            "components": [rect((0, 0), (0, 1), (0, 0.5), (150, 0)), image("#00000000"), {"type": "CorvaneButton"},
                           {"type": "MovieScheduleUnscheduledCellItem", "selectBtn": {"ref": "."},
                            "moviePosterImage": {"ref": "Poster"}, "movieQualityBgImage": {"ref": "QualityBg"},
                            "movieQualityIcon": {"ref": "QualityBg/Letter"}, "eliteRoomIndexIcon": {"ref": "EliteRoom"},
                            "playedMaskImage": {"ref": "Played"}, "movieSelectTip": {"ref": "Selected"},
                            "movieQualityBuffText": {"ref": "Buff"}, "movieNameText": {"ref": "Name"}}],
            "children": [
                node("Selected", [stretch(2, 2, 2, 2), image("#FFD54F", raycast=False)], active=False),
                node("Poster", [stretch(8, 8, 8, 58), image(CELL, raycast=False)]),
                node("QualityBg", [rect((0, 1), pivot=(0, 1), size=(36, 36), pos=(10, -10)),
                                   image("#FFFFFF", raycast=False)], [
                    node("Letter", [rect(size=(28, 28)), image("#FFFFFF", raycast=False)])]),
                node("EliteRoom", [rect((1, 1), pivot=(1, 1), size=(36, 36), pos=(-10, -10)),
                                   image("#FFFFFF", raycast=False)]),
                node("Played", [stretch(8, 8, 8, 58), image("#000000A0", raycast=False)], [
                    node("Icon", [rect(size=(40, 40)), image("#FFFFFF", "played_tick", raycast=False)])], active=False),
                node("Buff", [rect((0, 0), (1, 0), (0.5, 0), (-12, 28), (0, 58)), image("#00000080", raycast=False)]),
                node("Name", [rect((0, 0), (1, 0), (0.5, 0), (-8, 50), (0, 4)), text("", 18, "#FFFFFF")]),
            ]}


def editor_page():
    buff = editor_unscheduled_cell()
    # The bonus text sits on its own strip so it reads over any poster.
    strip = next(child for child in buff["children"] if child["name"] == "Buff")
    strip["name"] = "BuffStrip"
    strip["children"] = [node("Text", [stretch(), text("", 20, "#FFD54F", bold=True)])]
    buff["components"][3]["movieQualityBuffText"] = {"ref": "BuffStrip/Text"}
    component = {"type": "MovieSchedulePage", "closeBtn": {"ref": "CloseBtn"},
                 "screeningRoomsBtn": refs("RoomButtons"), "screeningRoomsNum": refs("RoomButtons", "/Num"),
                 "lastRoomBtn": {"ref": "LastRoomBtn"}, "nextRoomBtn": {"ref": "NextRoomBtn"},
                 "lastRoomArrowAnimator": {"ref": "LastRoomBtn"}, "nextRoomArrowAnimator": {"ref": "NextRoomBtn"},
                 "movieScheduleClockPanelsController": {"ref": "RoomPages"},
                 "movieScheduleUnscheduledPanelsController": {"ref": "Unscheduled/List"},
                 "unloadBtn": {"ref": "Buttons/UnloadBtn"}, "resetBtn": {"ref": "Buttons/ResetBtn"},
                 "resetBtnImage": {"ref": "Buttons/ResetBtn"}, "applyBtn": {"ref": "Buttons/ApplyBtn"},
                 "applyBtnImage": {"ref": "Buttons/ApplyBtn"}, "looks": looks(),
                 "resetDimSprite": "button_big_dis", "resetHighlightSprite": "button_big_blue",
                 "applyDimSprite": "button_big_dis", "applyHighlightSprite": "button_big_blue",
                 "snapTweenType": 4, "snapTweenTime": 0.2}
    rooms = room_buttons(0)
    rooms["components"][0] = top_band(80, 266, 0, 0)
    unscheduled = node("Unscheduled", [rect((0, 0), (1, 0), (0.5, 0), (0, 250), (0, 124)), image("#0F1724", raycast=False)], [
        label("Tip", "MovieSchedule_ChooseTip", top_band(30, 2, 20, 20), 20, "#90A4AE", align=3),
        paged_list("List", "MovieScheduleUnscheduledPanelsController", 34, 214,
                   "Templates/UI/MovieScheduleUnscheduledCell", 150, {"noUnscheduledMovieText": {"ref": "../Empty"}}),
        label("Empty", "MovieSchedule_NoUnscheduled", stretch(20, 20, 40, 0), 26, "#B0BEC5"),
    ])
    buttons = node("Buttons", [rect((0, 0), (1, 0), (0.5, 0), (0, 100), (0, 14))], [
        button("UnloadBtn", rect(size=(200, 90), pos=(-230, 0)), ORANGE, [
            label("Caption", "MovieSchedule_Button_Unload", stretch(), 30, bold=True)]),
        button("ResetBtn", rect(size=(200, 90)), ACCENT, [
            label("Caption", "MovieSchedule_Button_Reset", stretch(), 30, bold=True)]),
        button("ApplyBtn", rect(size=(200, 90), pos=(230, 0)), ACCENT, [
            label("Caption", "MovieSchedule_Button_Apply", stretch(), 30, bold=True)]),
    ])
    page = page_root("MovieSchedulePage", component, [
        node("Background", [stretch(), image(DARK)]),
        label("Title", "MovieSchedule_Title", top_band(60, 196, 100, 100), 40, bold=True),
        button("CloseBtn", rect((1, 1), pivot=(1, 1), size=(CLOSE_SIZE, CLOSE_SIZE), pos=(CLOSE_SIZE / 2 - CLOSE_INSET, -194)), "#E53935", [
            node("Caption", [stretch(), text("X", 36, "#FFFFFF", bold=True)])]),
        rooms,
        paged_list("RoomPages", "MovieScheduleClockPanelsController", 360, 536, "Templates/UI/MovieScheduleClockPanel"),
    ] + arrows(628) + [unscheduled, buttons])
    return page, buff


def ticker_strip():
    """The strip placed on the status bar, under its counters, so it runs over the main page."""
    return node("ScheduleTicker", [rect((0, 1), (1, 1), (0.5, 1), (0, 40), (0, -146)), image("#00000066", raycast=False)], [
        node("Strip", [rect((0, 0), (0, 1), (0, 0.5), (8000, 0), (600, 0)),
                       {"type": "MovieScheduleInfoBar", "infoText": {"ref": "InfoText"}}], [
            node("InfoText", [stretch(), text("", 24, "#00FF00", align=3, rich=True, wrap=False)])])])


def _joined(base, ref):
    parts = [part for part in base.split("/") if part]
    for part in ref.split("/"):
        if part == "..":
            parts.pop()
        elif part not in ("", "."):
            parts.append(part)
    return "/".join(parts) or "."


def _rebase(value, base):
    if isinstance(value, dict):
        if set(value) == {"ref"}:
            return {"ref": _joined(base, value["ref"])}
        return {key: _rebase(item, base) for key, item in value.items()}
    if isinstance(value, list):
        return [_rebase(item, base) for item in value]
    return value


def with_template_refs(tree, base=""):
    """References are written relative to the object that holds them; templates name them from
    their root."""
    tree["components"] = [_rebase(component, base) for component in tree["components"]]
    for child in tree["children"]:
        with_template_refs(child, f"{base}/{child['name']}" if base else child["name"])
    return tree


def build(terms):
    for term, (english, chinese) in TERMS.items():
        terms.add(term, english, chinese)
    editor, unscheduled_cell = editor_page()
    documents = {
        "Templates/UI/ScreeningRoomInfoPage.json": overview_page(),
        "Templates/UI/ScreeningRoomInfoPanel.json": overview_panel(),
        "Templates/UI/MovieSchedulePage.json": editor,
        "Templates/UI/MovieScheduleClockPanel.json": editor_clock_panel(),
        "Templates/UI/MovieScheduleUnscheduledCell.json": unscheduled_cell,
    }
    return {path: with_template_refs(tree) for path, tree in documents.items()}
