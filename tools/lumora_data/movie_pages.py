"""The movie list with its cells, the movie detail with its help pop-up and the elite room page:
their templates (720 x 1280)."""

from .movies import LEVEL_UP_PIECES
from .room_pages import (ACCENT, CELL, DARK, GREEN, PANEL, button, image, label, node, page_root, rect, stretch,
                         text, top_band, with_template_refs)
from .page_grid import CLOSE_INSET, CLOSE_SIZE, POPUP_CLOSE, POPUP_TITLE_TOP, TITLE_HEIGHT

# One star per level a movie can reach.
STARS = len(LEVEL_UP_PIECES) - 1
ROOMS = 8
CELLS_PER_ROW = 3
ROW_HEIGHT = 527
CELL_WIDTH = 220
CELL_GAP = (720 - CELLS_PER_ROW * CELL_WIDTH) / (CELLS_PER_ROW + 1)
GOLD = "#FFD54F"
MUTED = "#90A4AE"
PURPLE = "#8E24AA"


def close_button(pos=(CLOSE_SIZE / 2 - CLOSE_INSET, -194), anchor=(1, 1)):
    return button("CloseBtn", rect(anchor, pivot=anchor, size=(CLOSE_SIZE, CLOSE_SIZE), pos=pos), "#E53935", [
        node("Caption", [stretch(), text("X", 36, "#FFFFFF", bold=True)])])


def bg_close_button():
    """The dimmed space around a pop-up's panel closes it."""
    return node("BgCloseBtn", [stretch(), image("#00000001"), {"type": "CorvaneButton"}])


def popup_root(name, page_component, panel_size, panel_children, panel_y=-40):
    page_component["IsPopUp"] = True
    page_component.setdefault("bgCloseBtn", {"ref": "BgCloseBtn"})
    panel = node("Panel", [rect(size=panel_size, pos=(0, panel_y)), image(PANEL)], panel_children)
    return page_root(name, page_component, [bg_close_button(), panel])


def star_row(name, count, size, gap, placement):
    width = count * size + (count - 1) * gap
    stars = [node(f"Star{i + 1}", [rect((0.5, 0.5), size=(size, size), pos=(-width / 2 + size / 2 + i * (size + gap), 0)),
                                    image("#FFFFFF", "star_white", raycast=False)]) for i in range(count)]
    return node(name, [placement], stars)


def star_refs(prefix, count):
    return [{"ref": f"{prefix}/Star{i + 1}"} for i in range(count)]


# ---------------------------------------------------------------- list

def list_cell(k):
    x = CELL_GAP + k * (CELL_WIDTH + CELL_GAP)
    fields = {"type": "MovieListCellItem", "qualityBg": {"ref": "QualityBg"}, "qualityIcon": {"ref": "QualityBg/Letter"},
              "eliteRoomIndexIcon": {"ref": "QualityBg/RoomIcon"}, "movieIcon": {"ref": "QualityBg/Poster"},
              "onTimeTableTip": {"ref": "QualityBg/OnTimetable"}, "stars": star_refs("Stars", STARS),
              "movieNameText": {"ref": "Name"}, "upgradeTip": {"ref": "UpgradeTip"},
              "starDimColor": "#455A64", "starLightColor": "#FFC107", "movieBtn": {"ref": "."}}
    return node(f"Cell{k}", [rect((0, 1), pivot=(0, 1), size=(CELL_WIDTH, ROW_HEIGHT - 22), pos=(x, -11)),
                             image(CELL), {"type": "CorvaneButton"}, fields], [
        node("QualityBg", [top_band(330, 8, 8, 8), image("#FFFFFF", raycast=False)], [
            node("Poster", [stretch(10, 10, 10, 10), image(PANEL, raycast=False)]),
            node("Letter", [rect((0, 1), pivot=(0, 1), size=(48, 48), pos=(4, -4)), image("#FFFFFF", raycast=False)]),
            node("RoomIcon", [rect((1, 1), pivot=(1, 1), size=(48, 48), pos=(-4, -4)), image("#FFFFFF", raycast=False)],
                 active=False),
            node("OnTimetable", [rect((0, 0), (1, 0), (0.5, 0), (-20, 34), (0, 14)), image("#000000B0", raycast=False)], [
                node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(26, 26), pos=(8, 0)),
                              image("#FFFFFF", "Time", raycast=False)]),
                label("Caption", "Movie_List_OnTimetable", stretch(38, 4, 0, 0), 20, "#00E676", align=3)], active=False),
        ]),
        node("Name", [top_band(64, 344, 8, 8), text("", 22, "#FFFFFF", bold=True)]),
        star_row("Stars", STARS, 21, 2, top_band(24, 414, 4, 4)),
        node("UpgradeTip", [top_band(44, 448, 10, 10), image(GREEN, raycast=False)], [
            node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(32, 32), pos=(6, 0)),
                          image("#FFFFFF", "icon_level_up", raycast=False)]),
            label("Caption", "Movie_List_CanUpgrade", stretch(40, 4, 0, 0), 18, "#FFFFFF", align=3, bold=True)],
             active=False),
    ])


def list_row():
    cells = [list_cell(k) for k in range(CELLS_PER_ROW)]
    return {"name": "MovieListCellRow", "layer": "UI",
            "components": [rect((0, 1), (1, 1), (0.5, 1), (0, ROW_HEIGHT)),
                           {"type": "MovieListCellRow",
                            "movieListCellItems": [{"ref": f"Cell{k}"} for k in range(CELLS_PER_ROW)]}],
            "children": cells}


def list_page():
    component = {"type": "MovieListPage", "closeBtn": {"ref": "CloseBtn"}, "getMovieBtn": {"ref": "GetMovieBtn"},
                 "movieListScrollerController": {"ref": "List"}, "totalMovieCountText": {"ref": "CountText"},
                 "movieInfoBtn": {"ref": "HelpBtn"}}
    grid = node("List", [stretch(0, 0, 306, 150), image("#00000000"),
                         {"type": "ScrollRect", "content": {"ref": "Content"}, "horizontal": False, "vertical": True,
                          "movementType": 1, "inertia": True},
                         {"type": "RecyclingListView", "scrollDirection": 0},
                         {"type": "MovieListScrollerController", "cellTemplate": "Templates/UI/MovieListCellRow",
                          "cellSize": ROW_HEIGHT, "numberOfCellsPerRow": CELLS_PER_ROW}],
                [node("Content", [rect((0, 1), (1, 1), (0.5, 1), (0, 0))])])
    return page_root("MovieListPage", component, [
        node("Background", [stretch(), image(DARK)]),
        label("Title", "Movie_List_Title", top_band(60, 196, 100, 100), 40, bold=True),
        close_button(),
        node("HelpBtn", [rect((0, 1), pivot=(0, 1), size=(64, 64), pos=(16, -194)), image("#FFFFFF", "icon_help"),
                         {"type": "CorvaneButton"}]),
        node("CountText", [top_band(40, 262, 24, 24), text("", 26, "#CFD8DC", align=3)]),
        grid,
        button("GetMovieBtn", rect((0.5, 0), pivot=(0.5, 0), size=(420, 100), pos=(0, 30)), "#FFFFFF", [
            label("Caption", "Movie_List_Button_Get", stretch(), 32, bold=True)], sprite="button_huge_green"),
    ])


# ---------------------------------------------------------------- detail

def value_row(name, term, y, value_children):
    return node(name, [top_band(96, y, 0, 0), image("#00000033", raycast=False)], [
        label("Label", term, top_band(36, 4, 12, 12), 22, MUTED, align=3)] + value_children)


def value_or_none(value_name="Value", none_name="None"):
    return [node(value_name, [top_band(48, 42, 12, 12), text("", 30, GOLD, align=3, bold=True, rich=True)]),
            label(none_name, "Movie_Info_None", top_band(48, 42, 12, 12), 28, MUTED, align=3)]


def detail_page():
    component = {"type": "MovieInfoPage", "closeBtn": {"ref": "Panel/CloseBtn"},
                 "movieNameText": {"ref": "Panel/Top/Name"}, "movieDescText": {"ref": "Panel/Top/Desc"},
                 "moviePosterBg": {"ref": "Panel/Left/PosterBg"}, "moviePosterImage": {"ref": "Panel/Left/PosterBg/Poster"},
                 "movieLevelStars": star_refs("Panel/Left/Stars", STARS),
                 "movieUpgradeBtn": {"ref": "Panel/Left/UpgradeBtn"},
                 "movieUpgradeTip": {"ref": "Panel/Left/UpgradeBtn/Tip"},
                 "movieUpProgressImage": {"ref": "Panel/Left/UpgradeBtn/Progress/Bar"},
                 "movieUpProgressText": {"ref": "Panel/Left/UpgradeBtn/Progress/Text"},
                 "movieTicketPriceText": {"ref": "Panel/Right/Price/Value"},
                 "noTicketPriceText": {"ref": "Panel/Right/Price/None"},
                 "movieQualityImage": {"ref": "Panel/Right/Quality/Letter"},
                 "movieQualityBuffText": {"ref": "Panel/Right/Quality/Value"},
                 "movieEliteBuffText": {"ref": "Panel/Right/Elite/Value"},
                 "noEliteBuffText": {"ref": "Panel/Right/Elite/None"},
                 "movieDailyProfitText": {"ref": "Panel/Right/Income/Value"},
                 "noDailyProfitText": {"ref": "Panel/Right/Income/None"},
                 "changeEliteBtn": {"ref": "Panel/Right/ChangeEliteBtn"},
                 "screeningRoomNameText": {"ref": "Panel/Bottom/Room/Name"},
                 "clockText": {"ref": "Panel/Bottom/Clock/Text"},
                 "notScheduledText": {"ref": "Panel/Bottom/NotScheduled"},
                 "upgradeBtnDimSprite": "button_huge_dis", "upgradeBtnLightSprite": "button_huge_green"}
    quality = value_row("Quality", "Movie_Info_QualityBuff", 108, [
        node("Letter", [rect((0, 1), pivot=(0, 1), size=(44, 44), pos=(12, -44)), image("#FFFFFF", raycast=False)]),
        node("Value", [top_band(48, 42, 64, 12), text("", 30, GOLD, align=3, bold=True)])])
    panel = [
        close_button(POPUP_CLOSE),
        node("Top", [top_band(190, 16, 24, 90)], [
            node("Name", [top_band(56, 0), text("", 36, "#FFFFFF", align=3, bold=True)]),
            node("Desc", [top_band(120, 64), text("", 24, "#CFD8DC", align=0)])]),
        node("Left", [rect((0, 1), pivot=(0, 1), size=(320, 700), pos=(16, -214))], [
            node("PosterBg", [top_band(440, 0, 20, 20), image("#FFFFFF", raycast=False)], [
                node("Poster", [stretch(14, 14, 14, 14), image(CELL, raycast=False)])]),
            star_row("Stars", STARS, 28, 4, top_band(32, 456, 0, 0)),
            node("UpgradeBtn", [top_band(150, 510, 6, 6), image("#FFFFFF", "button_huge_dis"), {"type": "CorvaneButton"}], [
                label("Caption", "Movie_Info_Button_Upgrade", top_band(50, 14), 32, bold=True),
                node("Progress", [rect((0.5, 0), pivot=(0.5, 0), size=(288, 36), pos=(0, 26)), image("#263238", raycast=False)], [
                    node("Bar", [rect((0, 0.5), pivot=(0, 0.5), size=(0, 36)), image("#76FF03", raycast=False)]),
                    node("Text", [stretch(), text("", 22, "#FFFFFF", bold=True)])]),
                node("Tip", [rect((1, 1), pivot=(0.5, 0.5), size=(40, 40), pos=(-8, -8)),
                             image("#FFFFFF", "red_dot", raycast=False)], active=False)]),
        ]),
        node("Right", [rect((1, 1), pivot=(1, 1), size=(320, 700), pos=(-16, -214))], [
            value_row("Price", "Movie_Info_TicketPrice", 0, value_or_none()),
            quality,
            value_row("Elite", "Movie_Info_EliteBuff", 216, value_or_none()),
            value_row("Income", "Movie_Info_DailyIncome", 324, value_or_none()),
            button("ChangeEliteBtn", top_band(100, 440, 0, 0), "#FFFFFF", [
                node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(40, 40), pos=(14, 0)),
                              image("#FFFFFF", "elite_crown", raycast=False)]),
                label("Caption", "Movie_Info_Button_ChangeElite", stretch(56, 8, 0, 0), 26, bold=True)],
                   sprite="button_huge_purple"),
        ]),
        node("Bottom", [rect((0, 0), (1, 0), (0.5, 0), (-32, 90), (0, 20)), image("#00000044", raycast=False)], [
            node("Room", [rect((0, 0), (0.6, 1), size=(0, 0))], [
                label("Label", "Movie_Info_PlaysIn", rect((0, 0), (0.4, 1), size=(0, 0)), 22, MUTED, align=5),
                node("Name", [rect((0.4, 0), (1, 1), size=(-12, 0), pos=(6, 0)), text("", 26, "#FFFFFF", align=3, bold=True)])]),
            node("Clock", [rect((0.6, 0), (1, 1), size=(0, 0))], [
                node("Text", [stretch(), text("", 28, GOLD, bold=True, rich=True)])]),
            label("NotScheduled", "Movie_Info_NotScheduled", stretch(), 26, MUTED),
        ]),
    ]
    return popup_root("MovieInfoPage", component, (688, 1040), panel)


def help_page():
    lines = ["Movie_Desc_TicketPrice", "Movie_Desc_Quality", "Movie_Desc_Elite", "Movie_Desc_Income", "Movie_Desc_Pieces"]
    rows = [label(f"Line{i + 1}", term, top_band(100, 100 + i * 110, 30, 30), 24, "#ECEFF1", align=3)
            for i, term in enumerate(lines)]
    component = {"type": "MovieInfoDescPage", "closeBtn": {"ref": "Panel/CloseBtn"}}
    page = popup_root("MovieInfoDescPage", component, (640, 700),
                      [close_button(POPUP_CLOSE), label("Title", "Movie_Desc_Title", top_band(TITLE_HEIGHT, POPUP_TITLE_TOP, 80, 80), 34, bold=True)]
                      + rows)
    # Only the close button closes the help.
    page["children"] = page["children"][1:]
    del page["components"][-1]["bgCloseBtn"]
    return page


# ---------------------------------------------------------------- elite room

def elite_column(name, suffix, x):
    return node(name, [rect((0.5, 1), pivot=(0.5, 1), size=(300, 340), pos=(x, -150))], [
        label("Header", "Movie_Elite_Now" if not suffix else "Movie_Elite_After", top_band(40, 0), 28, "#FFFFFF", bold=True),
        value_row("Price", "Movie_Info_TicketPrice", 44, value_or_none()),
        value_row("Quality", "Movie_Info_QualityBuff", 144, [
            node("Letter", [rect((0, 1), pivot=(0, 1), size=(44, 44), pos=(12, -44)), image("#FFFFFF", raycast=False)]),
            node("Value", [top_band(48, 42, 64, 12), text("", 30, GOLD, align=3, bold=True)])]),
        value_row("Elite", "Movie_Info_EliteBuff", 244, [
            node("Value", [top_band(48, 42, 12, 12), text("", 30, "#FFFFFF", align=3, bold=True)]),
            label("None", "Movie_Info_None", top_band(48, 42, 12, 12), 28, "#FFFFFF", align=3)]),
    ])


def room_item(room):
    column, row = (room - 1) % 4, (room - 1) // 4
    x, y = 22 + column * 160, -(520 + row * 180)
    fields = {"type": "MovieChangeEliteRoomItem", "screeningRoomIndexImage": {"ref": "Image"},
              "screeningRoomNameText": {"ref": "Name"}, "eliteRoomTip": {"ref": "EliteTip"},
              "selectRoomTip": {"ref": "Selected"}, "itemButton": {"ref": "."}}
    return node(f"Room{room}", [rect((0, 1), pivot=(0, 1), size=(150, 170), pos=(x, y)), image(CELL),
                                {"type": "CorvaneButton"}, fields], [
        node("Selected", [stretch(-4, -4, -4, -4), image("#FFD54F", raycast=False)], [
            node("Inner", [stretch(6, 6, 6, 6), image(CELL, raycast=False)])], active=False),
        node("Image", [rect((0.5, 1), pivot=(0.5, 1), size=(96, 96), pos=(0, -10)), image("#FFFFFF", raycast=False)]),
        node("Name", [rect((0, 0), (1, 0), (0.5, 0), (-8, 50), (0, 6)), text("", 20, "#FFFFFF")]),
        node("EliteTip", [rect((0, 1), pivot=(0, 1), size=(96, 30), pos=(2, -2)), image(PURPLE, raycast=False)], [
            node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(26, 26), pos=(2, 0)), image("#FFFFFF", "elite_crown", raycast=False)]),
            label("Caption", "Movie_Elite_Tip", stretch(28, 2, 0, 0), 16, "#FFFFFF", align=3, bold=True)], active=False),
    ])


def elite_page():
    component = {"type": "MovieChangeElitePage", "closeBtn": {"ref": "Panel/CloseBtn"},
                 "movieChangeEliteRoomItems": [{"ref": f"Panel/Rooms/Room{room}"} for room in range(1, ROOMS + 1)],
                 "changeBtn": {"ref": "Panel/ChangeBtn"}, "changeEliteDiamondCountText": {"ref": "Panel/ChangeBtn/Cost"},
                 "button_huge_dis": "button_huge_dis", "button_huge_purple": "button_huge_purple",
                 "whiteColor": "#FFFFFF", "greenColor": "#00FF00", "redColor": "#FF0000"}
    for column, suffix in (("Now", ""), ("After", "Up")):
        base = f"Panel/{column}"
        component.update({
            f"movieTicketPriceText{suffix}": {"ref": f"{base}/Price/Value"},
            f"noTicketPriceText{suffix}": {"ref": f"{base}/Price/None"},
            f"movieQualityImage{suffix}": {"ref": f"{base}/Quality/Letter"},
            f"movieQualityBuffText{suffix}": {"ref": f"{base}/Quality/Value"},
            f"movieEliteBuffText{suffix}": {"ref": f"{base}/Elite/Value"},
            f"noEliteBuffText{suffix}": {"ref": f"{base}/Elite/None"},
        })
    panel = [
        close_button(POPUP_CLOSE),
        label("Title", "Movie_Elite_Title", top_band(TITLE_HEIGHT, POPUP_TITLE_TOP, 80, 80), 36, bold=True),
        elite_column("Now", "", -164),
        node("Arrow", [rect((0.5, 1), size=(40, 72), pos=(0, -330)), image("#FFFFFF", "arrow_right", raycast=False)]),
        elite_column("After", "Up", 164),
        node("Rooms", [stretch()], [room_item(room) for room in range(1, ROOMS + 1)]),
        node("ChangeBtn", [rect((0.5, 0), pivot=(0.5, 0), size=(380, 110), pos=(0, 28)), image("#FFFFFF", "button_huge_dis"),
                           {"type": "CorvaneButton"}], [
            label("Caption", "Movie_Elite_Button_Change", top_band(50, 8), 32, bold=True),
            node("Cost", [rect((0, 0), (1, 0), (0.5, 0), (0, 44), (0, 8)), text("", 28, "#FFFFFF", bold=True, rich=True)])]),
    ]
    return popup_root("MovieChangeElitePage", component, (688, 1080), panel, panel_y=-60)


def build():
    documents = {
        "Templates/UI/MovieListPage.json": list_page(),
        "Templates/UI/MovieListCellRow.json": list_row(),
        "Templates/UI/MovieInfoPage.json": detail_page(),
        "Templates/UI/MovieInfoDescPage.json": help_page(),
        "Templates/UI/MovieChangeElitePage.json": elite_page(),
    }
    return {path: with_template_refs(tree) for path, tree in documents.items()}
