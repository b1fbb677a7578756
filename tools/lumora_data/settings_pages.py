"""The settings page with its music and sound switches, the language page, the rename pop-up, the
store-review prompt and the statistics page, as page templates."""

from .page_animator import page_animator
from .task_pages import button, image, node, rect, stretch, term, text
from .terms_settings import OWN_NAMES
from .page_grid import CLOSE_SIZE, HEADER_HEIGHT, popup_close_at, popup_title_at

INK = "#3E2723"
PANEL = "#F4F1EA"
HEADER = "#2F4A6D"
MIDDLE_LEFT = 3
MIDDLE_RIGHT = 5

# The order of the language page's toggles.
LANGUAGE_ORDER = ["English", "Chinese_Simplified", "Chinese_Traditional", "French", "German", "Italian",
                  "Portuguese", "Spanish", "Japanese", "Korean", "Russian", "Malay", "Indonesian"]

# The switch clip runs from the on pose (knob right) to the off pose (knob left).
SWITCH_TRAVEL = 30
SWITCH_SECONDS = 0.2
# The statistics bars' looks by how full they are.
BAR_COLOURS = {"greenColor": "#43A047", "yellowColor": "#FBC02D", "redColor": "#E53935"}
BAR_SIZE = (400, 30)
NAME_LIMIT = 16
# English texts draw with a heavier Latin face; the other languages keep the default font.
ENGLISH_MATERIAL = "Latin_Heavy"
FONT_MATERIALS = {"materials": [
    {"name": ENGLISH_MATERIAL, "faces": [
        {"path": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "index": 0},
        {"path": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "index": 2},
        {"path": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "index": 2},
    ]},
]}


def english_material():
    return {"type": "FontMatUpdater", "mat": ENGLISH_MATERIAL}


def heavy(button_node):
    """The button's caption keeps the English material."""
    button_node["children"][0]["components"].append(english_material())
    return button_node


def page(name, size, page_component, body, title_term):
    """A pop-up: a background that closes it, a panel with a header, a title and a close button."""
    width, height = size
    top = popup_title_at(size)[1]
    close = button("BtnClose", (CLOSE_SIZE, CLOSE_SIZE), popup_close_at(size), "", "#D9534F")
    close["children"][0]["components"][1]["text"] = "X"
    panel = node("Panel", [rect(size), image(PANEL, raycast=True)], [
        node("Header", [rect((width, HEADER_HEIGHT), (0, top)), image(HEADER)]),
        node("Title", [rect((440, 60), (0, top)), text(30, "#FFFFFF", bold=True), term(title_term), english_material()]),
        close,
    ] + body)
    page_component = dict(page_component, IsPopUp=True)
    return {"name": name, "layer": "UI", "active": False,
            "components": [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(0.9), page_component],
            "children": [node("BgClose", [stretch(), image("#00000000", raycast=True), {"type": "CorvaneButton"}]),
                         panel]}


def label(name, term_name, at, size=(240, 50), alignment=MIDDLE_LEFT, colour=INK, font=28, bold=False):
    return node(name, [rect(size, at), text(font, colour, alignment, bold), term(term_name)])


def plain(name, at, size, alignment=MIDDLE_LEFT, colour=INK, font=28, bold=False):
    return node(name, [rect(size, at), text(font, colour, alignment, bold)])


def switch(name, at):
    travel = SWITCH_TRAVEL

    def pose(t_from, t_to):
        return [{"time": 0, "value": [t_from, 0, 0]}, {"time": SWITCH_SECONDS, "value": [t_to, 0, 0]}]
    animator = {"type": "Animator", "defaultState": "animSwitch", "updateMode": 1,
                "parameters": [{"name": "speed", "type": 3, "default": 0}],
                "states": [{"name": "animSwitch", "speedParameter": "speed",
                            "clip": {"length": SWITCH_SECONDS, "position": pose(travel, -travel)}}]}
    knob = node("Knob", [rect((56, 56), (travel, 0)), image("#FFFFFF", "switch_knob"), animator])
    return node(name, [rect((120, 60), at), image("#FFFFFF", "switch_track", raycast=True), {"type": "CorvaneButton"}],
                [knob])


def settings_page():
    rows = [
        label("NameLabel", "Settings_CinemaName", (-50, 195), (440, 50)),
        plain("TextName", (-90, 140), (360, 50), bold=True),
        heavy(button("BtnName", (190, 64), (190, 140), "Common/Button_Yellow", "#FFFFFF", "Settings_Button_Rename")),
        label("LanguageLabel", "Settings_Language", (-150, 50)),
        heavy(button("BtnLanguage", (260, 64), (140, 50), "button_big_blue", "#FFFFFF", "Settings_Button_Language")),
        label("MusicLabel", "Settings_Music", (-150, -60)),
        switch("BtnMusic", (190, -60)),
        label("SoundLabel", "Settings_Sound", (-150, -150)),
        switch("BtnSound", (190, -150)),
        heavy(button("BtnProtocol", (260, 84), (-135, -250), "", "#90A4AE", "Settings_Button_Protocol")),
        heavy(button("BtnPrivacy", (260, 84), (135, -250), "", "#90A4AE", "Settings_Button_Privacy")),
        node("LanguageBar", [rect((540, 2), (0, 0)), image("#D7CCC8")]),
    ]
    component = {"type": "SettingsPage", "btnBgClose": {"ref": "BgClose"}, "btnClose": {"ref": "Panel/BtnClose"},
                 "textName": {"ref": "Panel/TextName"}, "btnName": {"ref": "Panel/BtnName"},
                 "btnMusic": {"ref": "Panel/BtnMusic"}, "btnSound": {"ref": "Panel/BtnSound"},
                 "btnLanguage": {"ref": "Panel/BtnLanguage"}, "btnProtocol": {"ref": "Panel/BtnProtocol"},
                 "btnPrivacy": {"ref": "Panel/BtnPrivacy"}, "languageBar": {"ref": "Panel/LanguageBar"},
                 "animMusic": {"ref": "Panel/BtnMusic/Knob"}, "animSound": {"ref": "Panel/BtnSound/Knob"}}
    return page("SettingsPage", (600, 640), component, rows, "Settings_Title")


def language_toggle(index, language):
    column, row = index % 2, index // 2
    at = (-135 + 270 * column, 260 - 70 * row)
    check = node("Checkmark", [rect((250, 60)), image("#FFCA28")])
    caption = node("Label", [rect((230, 60)), dict(text(24, INK, bold=True), text=OWN_NAMES[language], wrap=False)])
    return node(f"Toggle{index}", [rect((250, 60), at), image("#FFFFFF", raycast=True),
                                   {"type": "Toggle", "checkmark": {"ref": f"Panel/Toggles/Toggle{index}/Checkmark"},
                                    "group": {"ref": "Panel/Toggles"}}],
                [check, caption])


def language_page():
    toggles = node("Toggles", [rect((560, 500), (0, 0)), {"type": "ToggleGroup"}],
                   [language_toggle(index, language) for index, language in enumerate(LANGUAGE_ORDER)])
    body = [toggles,
            heavy(button("BtnOk", (220, 70), (0, -320), "Common/Button_Yellow", "#FFFFFF", "Common_Button_Confirm"))]
    component = {"type": "LanguagePage", "closeBtn": {"ref": "Panel/BtnClose"}, "bgCloseBtn": {"ref": "BgClose"},
                 "btnOk": {"ref": "Panel/BtnOk"},
                 "languageBtns": [{"ref": f"Panel/Toggles/Toggle{index}"} for index in range(len(LANGUAGE_ORDER))],
                 "languages": LANGUAGE_ORDER}
    return page("LanguagePage", (600, 780), component, body, "Language_Title")


def change_name_pop():
    field = node("InputField", [rect((460, 70), (0, 80)), image("#FFFFFF", raycast=True),
                                {"type": "InputField", "characterLimit": NAME_LIMIT,
                                 "textComponent": {"ref": "Panel/InputField/Text"}}],
                 [node("Text", [rect((430, 60)), dict(text(30, INK, bold=True), richText=False)])])
    paid = button("BtnOk", (260, 72), (0, -110), "Common/Button_Yellow", "#FFFFFF", "ChangeName_Button_Paid")
    paid["children"][0]["components"][0]["anchorOffset"] = [-40, 0]
    paid["children"] += [node("Diamond", [rect((36, 36), (60, 0)), image(sprite="gemIcon1")]),
                         plain("TextDiamond", (105, 0), (60, 40), colour="#FFFFFF", font=24, bold=True)]
    body = [
        field,
        node("PaneGuide", [rect((460, 50), (0, 10))],
             [label("Tips", "ChangeName_Tips_Free", (0, 0), (460, 50), 4, "#2E7D32", 24, True)]),
        heavy(button("BtnFree", (320, 72), (0, -110), "Common/Button_Yellow", "#FFFFFF", "ChangeName_Button_Free")),
        paid,
    ]
    component = {"type": "ChangeNamePop", "btnClose": {"ref": "Panel/BtnClose"}, "btnBgClose": {"ref": "BgClose"},
                 "btnOk": {"ref": "Panel/BtnOk"}, "btnFree": {"ref": "Panel/BtnFree"},
                 "inputField": {"ref": "Panel/InputField"}, "textDiamond": {"ref": "Panel/BtnOk/TextDiamond"},
                 "paneGuide": {"ref": "Panel/PaneGuide"}}
    return page("ChangeNamePop", (560, 400), component, body, "ChangeName_Title")


def rate_page():
    body = [
        label("Desc", "Rate_Desc", (0, 40), (480, 120), 4, INK, 28),
        heavy(button("BtnRate", (220, 70), (-120, -110), "Common/Button_Yellow", "#FFFFFF", "RatePage_Button_Rate")),
        heavy(button("BtnFeedBack", (220, 70), (120, -110), "button_big_blue", "#FFFFFF", "RatePage_Button_Feedback")),
    ]
    component = {"type": "RatePage", "btnRate": {"ref": "Panel/BtnRate"}, "btnFeedBack": {"ref": "Panel/BtnFeedBack"},
                 "btnClose": {"ref": "Panel/BtnClose"}}
    return page("RatePage", (560, 400), component, body, "Rate_Title")


def statistics_page():
    incomes = [("Total", "Statistics_Income_Total"), ("ScreeningRoom", "Statistics_Income_ScreeningRooms"),
               ("Sale", "Statistics_Income_Sales"), ("Tips", "Statistics_Income_Tips")]
    body = [label("IncomesLabel", "Statistics_Incomes", (0, 275), (560, 50), 4, "#5D4037", 26, True)]
    for row, (name, term_name) in enumerate(incomes):
        y = 220 - 55 * row
        body += [label(f"{name}Label", term_name, (-130, y), (300, 50)),
                 plain(f"Text{name}Incomes", (130, y), (260, 50), MIDDLE_RIGHT, "#2E7D32", 28, True)]
    bars = [("Traffic", "Statistics_Traffic"), ("Tickets", "Statistics_Tickets"),
            ("RoomCustomers", "Statistics_RoomCustomers")]
    body.append(label("CustomersLabel", "Statistics_Customers", (0, -10), (560, 50), 4, "#5D4037", 26, True))
    for row, (name, term_name) in enumerate(bars):
        y = -80 - 95 * row
        bar_left = -BAR_SIZE[0] / 2 - 60
        body += [label(f"{name}Label", term_name, (-60, y + 28), (400, 36), MIDDLE_LEFT, INK, 24),
                 node(f"{name}Track", [rect(BAR_SIZE, (-60, y - 8)), image("#E0E0E0")]),
                 node(f"{name}Bar", [rect(BAR_SIZE, (bar_left, y - 8), pivot=(0, 0.5)), image(BAR_COLOURS["greenColor"])]),
                 plain(f"{name}Value", (215, y - 8), (130, 40), MIDDLE_LEFT, INK, 26, True)]
    component = {"type": "StatisticsPage", "btnBGClose": {"ref": "BgClose"}, "btnClose": {"ref": "Panel/BtnClose"},
                 "textTotalIncomes": {"ref": "Panel/TextTotalIncomes"},
                 "textScreeningRoomIncomes": {"ref": "Panel/TextScreeningRoomIncomes"},
                 "textSaleIncomes": {"ref": "Panel/TextSaleIncomes"}, "textTipsIncomes": {"ref": "Panel/TextTipsIncomes"},
                 "imageProgressList": [{"ref": f"Panel/{name}Bar"} for name, _ in bars],
                 "textProgressList": [{"ref": f"Panel/{name}Value"} for name, _ in bars]}
    component.update(BAR_COLOURS)
    return page("StatisticsPage", (620, 800), component, body, "Statistics_Title")


def build(terms):
    from . import terms_settings
    terms_settings.register(terms)
    return {"Templates/UI/SettingsPage.json": settings_page(), "Templates/UI/LanguagePage.json": language_page(),
            "Templates/UI/ChangeNamePop.json": change_name_pop(), "Templates/UI/RatePage.json": rate_page(),
            "Templates/UI/StatisticsPage.json": statistics_page(), "UI/FontMaterials.json": FONT_MATERIALS}
