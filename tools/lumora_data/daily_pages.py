"""The daily rewards' page templates at 720 x 1280: the sign-in page with its sign-in and
online-time tabs, an online-time row and a bar mark, the offline earnings page and the resume
loading page."""

from .season_pages import full, image, node, page_animator, rect, ref, term_label, text
from .page_grid import TITLE_HEIGHT, popup_close_at, popup_title_at

PANEL = "#243047F2"
CARD = "#34405C"
GOLD = "#FFC94A"
GREEN = "#7CE07C"
CELL_HEIGHT = 120
BAR_WIDTH = 560
# References are paths from the page's root.
SIGN_IN = "Panel/PaneSignIn/"
ONLINE = "Panel/PaneOnlineTime/"
SPRITES = {"spriteRewardDiamond": "Prop_Diamond", "spriteRewardCash": "Prop_Cash",
           "spriteRewardKeyNormal": "key1", "spriteRewardKeyRare": "key2", "spriteRewardKeySuperRare": "key3"}


def localized(name, term, layout, size=24, color="#FFFFFF", bold=False):
    """A label whose term the page formats with a value."""
    return node(name, layout, text("", size, color, bold), {"type": "Localize", "Term": term})


def button(name, layout, sprite, caption=None, children=(), active=True):
    kids = list(children)
    if caption:
        kids.insert(0, term_label("Caption", caption, rect((layout["sizeOffset"][0] - 20, 50)), 26, bold=True))
    return node(name, layout, image(sprite=sprite), {"type": "CorvaneButton"}, children=kids, active=active)


def close_button(at):
    return node("BtnClose", rect((64, 64), at), image("#D9534F"), {"type": "CorvaneButton"},
                children=[node("X", rect((64, 64)), text("X", 34, bold=True))])


def page_root(name, page, children, popup=True):
    page = dict(page)
    page["IsPopUp"] = popup
    return {"name": name, "layer": "UI", "active": False,
            "components": [full(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), page],
            "children": children}


# ---------------- sign-in ----------------

def day_card(day, at, size):
    title = (localized("textTitle", "SignIn_Txt_Day", rect((size[0], 36), (0, size[1] / 2 - 24)), 24, GOLD, True)
             if day <= 7 else term_label("textTitle", "SignIn_Txt_Day8", rect((size[0], 36), (0, size[1] / 2 - 24)),
                                         24, GOLD, True))
    return node(f"Day{day}", rect(size, at), image(CARD), children=[
        title,
        node("bgIcon", rect((84, 84), (0, 4)), image("#00000040"), children=[
            node("icon", rect((72, 72)), image(sprite="Prop_Diamond")),
        ]),
        node("panebottom", rect((size[0], 40), (0, -size[1] / 2 + 24)), image("#00000055"), children=[
            node("textValue", rect((size[0] - 8, 36)), text("", 22, "#FFFFFF", True)),
        ]),
        node("mask", rect(size), image("#000000AA"), active=False, children=[
            node("tick", rect((56, 56)), image(sprite="played_tick")),
        ]),
        node("frame", rect((size[0] + 10, size[1] + 10)), image("#FFC94A66"), active=False),
    ])


# The page puts the shown tab's pane at the panel's centre, so both panes are laid out there.
def sign_in_pane():
    cards = []
    size = (150, 180)
    for day in range(1, 9):
        row, column = divmod(day - 1, 4)
        cards.append(day_card(day, (-255 + column * 170, 100 - row * 200), size))
    return node("PaneSignIn", rect((680, 720)), {"type": "SignInPageSignIn",
                "dotSignIn": ref("Panel/Tabs/BtnSignIn/Dot"), "btnGet": ref(SIGN_IN + "BtnGet"),
                "btnGetted": ref(SIGN_IN + "BtnGetted"), "items": [ref(f"{SIGN_IN}Days/Day{day}") for day in range(1, 9)],
                **SPRITES},
                children=[
                    node("Days", rect((680, 400), (0, 60)), children=cards),
                    button("BtnGet", rect((260, 84), (0, -250)), "button_green", "Common_Button_Receive"),
                    node("BtnGetted", rect((260, 84), (0, -250)), image(sprite="button_big_dis"), active=False,
                         children=[term_label("Caption", "SignIn_Txt_Claimed", rect((240, 50)), 26, bold=True)]),
                ])


def online_cell():
    width = 640
    return {"name": "OnlineTimeCell", "layer": "UI",
            "components": [rect((width, CELL_HEIGHT), anchor=(0.5, 1), pivot=(0.5, 1)),
                           {"type": "OnlineTimeCellItem", "cellIdentifier": "OnlineTimeCell",
                            "imageIcon": ref("Icon"), "textDesc": ref("Desc"), "imageIconReward": ref("Reward"),
                            "textValue": ref("Value"), "btnGet": ref("BtnGet"), "btnWait": ref("BtnWait"),
                            "textWaitTime": ref("BtnWait/Time"), "btnGetted": ref("BtnGetted")}],
            "children": [
                node("Bg", rect((width, CELL_HEIGHT - 10)), image(CARD)),
                node("Icon", rect((64, 64), (-270, 0)), image(sprite="icon_clock")),
                node("Desc", rect((340, 40), (-50, 22)), text("", 22, "#FFFFFF", True, alignment=3)),
                node("Reward", rect((48, 48), (-200, -24)), image(sprite="Prop_Cash")),
                node("Value", rect((200, 40), (-70, -24)), text("", 24, GREEN, True, alignment=3)),
                button("BtnGet", rect((170, 70), (220, 0)), "button_green", "Common_Button_Receive"),
                node("BtnWait", rect((170, 70), (220, 0)), image(sprite="button_big_dis"), children=[
                    term_label("Caption", "SignIn_Txt_OnLine_Wait", rect((160, 30), (0, 14)), 22, bold=True),
                    node("Time", rect((160, 30), (0, -16)), text("", 20, "#FFFFFF")),
                ]),
                node("BtnGetted", rect((170, 70), (220, 0)), image("#00000000"), children=[
                    term_label("Caption", "SignIn_Txt_Claimed", rect((160, 40)), 24, GREEN, True),
                ]),
            ]}


def online_mark():
    return {"name": "OnlineTimeMark", "layer": "UI",
            "components": [rect((56, 56), anchor=(0, 0.5))],
            "children": [
                node("icon", rect((48, 48)), image(sprite="Prop_Cash")),
                node("check", rect((36, 36), (14, -14)), image(sprite="played_tick"), active=False),
            ]}


def online_pane():
    return node("PaneOnlineTime", rect((680, 720)), {"type": "SignInPageOnlineTime",
                "dotOnlineTime": ref("Panel/Tabs/BtnOnlineTime/Dot"), "imageProgress": ref(ONLINE + "Bar/Fill"),
                "rectProgress": ref(ONLINE + "Bar/Fill"), "rewardIconsParent": ref(ONLINE + "Bar/Marks"),
                "rewardIconPrefab": "Templates/UI/OnlineTimeMark", "textTimeNext": ref(ONLINE + "TextTimeNext"),
                "textTimeRefresh": ref(ONLINE + "TextTimeRefresh"), "textTip": ref(ONLINE + "TextTip"),
                "itemPrefab": "Templates/UI/OnlineTimeCell", "scroller": ref(ONLINE + "List"), **SPRITES},
                active=False, children=[
                    node("TextTip", rect((640, 40), (0, 310)), text("", 24, "#FFFFFF")),
                    node("Bar", rect((BAR_WIDTH, 28), (0, 240)), image("#0F1626"), children=[
                        node("Fill", rect((BAR_WIDTH, 28), (-BAR_WIDTH / 2, 0), pivot=(0, 0.5)), image(GOLD)),
                        node("Marks", rect((BAR_WIDTH, 28), (-BAR_WIDTH / 2, 0), pivot=(0, 0.5))),
                    ]),
                    localized("TextTimeNext", "SignIn_Txt_OnLine_Next", rect((640, 36), (0, 180)), 24, GOLD, True),
                    localized("TextTimeRefresh", "SignIn_Txt_OnLine_Refresh", rect((640, 32), (0, -445)), 22),
                    node("List", rect((660, 580), (0, -120)), image("#00000000"),
                         {"type": "ScrollRect", "content": ref(ONLINE + "List/Content"), "vertical": True,
                          "horizontal": False},
                         {"type": "RecyclingListView", "spacing": 4},
                         children=[node("Content", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)))]),
                ])


def tab(name, at, caption):
    return node(name, rect((300, 80), at), image("#00000000"), {"type": "CorvaneButton"}, children=[
        node("bgLight", rect((300, 80)), image(GOLD)),
        node("bgDark", rect((300, 80)), image("#3A4560"), active=False),
        term_label("Caption", caption, rect((280, 50)), 28, "#1B2233", True),
        node("Dot", rect((28, 28), (135, 30)), image(sprite="red_dot"), active=False),
    ])


def sign_in_page():
    page = {"type": "SignInPage", "btnClose": ref("Panel/BtnClose"), "btnSignIn": ref("Panel/Tabs/BtnSignIn"),
            "btnOnlineTime": ref("Panel/Tabs/BtnOnlineTime"), "paneSignIn": ref("Panel/PaneSignIn"),
            "paneOnlineTime": ref("Panel/PaneOnlineTime"), "pageSignIn": ref("Panel/PaneSignIn"),
            "pageOnlineTime": ref("Panel/PaneOnlineTime"),
            "btnTags": [ref("Panel/Tabs/BtnSignIn"), ref("Panel/Tabs/BtnOnlineTime")],
            "paneLightTags": [ref("Panel/Tabs/BtnSignIn/bgLight"), ref("Panel/Tabs/BtnOnlineTime/bgLight")],
            "paneDarkTags": [ref("Panel/Tabs/BtnSignIn/bgDark"), ref("Panel/Tabs/BtnOnlineTime/bgDark")],
            "paneRects": [ref("Panel/PaneSignIn"), ref("Panel/PaneOnlineTime")]}
    panel = node("Panel", rect((700, 1040)), image(PANEL, raycastTarget=True), children=[
        term_label("Title", "SignIn_Title", rect((500, TITLE_HEIGHT), popup_title_at((700, 1040))), 36, GOLD, True),
        close_button(popup_close_at((700, 1040))),
        node("Tabs", rect((640, 80), (0, 400)), children=[
            tab("BtnSignIn", (-160, 0), "SignIn_Tab_SignIn"),
            tab("BtnOnlineTime", (160, 0), "SignIn_Tab_OnLine"),
        ]),
        sign_in_pane(),
        online_pane(),
    ])
    return page_root("SignInPage", page, [node("Dim", full(), image("#00000000", raycastTarget=True)), panel])


# ---------------- offline earnings ----------------

def offline_page():
    page = {"type": "OffLinePage", "btnClose": ref("Panel/BtnClose"), "btnOk": ref("Panel/BtnOk"),
            "btnAd": ref("Panel/BtnAd"), "btnSkipAd": ref("Panel/BtnSkipAd"), "btnDiamond": ref("Panel/BtnDiamond"),
            "textCash": ref("Panel/Cash/Value"), "textTime": ref("Panel/TimeAway/Value"),
            "textMaxTime": ref("Panel/MaxTime/Value"), "btnShop": ref("Panel/BtnShop"),
            "btnComplete": ref("Panel/Complete")}
    panel = node("Panel", rect((640, 860)), image(PANEL, raycastTarget=True), children=[
        term_label("Title", "Offline_Title", rect((500, TITLE_HEIGHT), popup_title_at((640, 860))), 38, GOLD, True),
        close_button(popup_close_at((640, 860))),
        term_label("Desc", "Offline_Txt_Desc", rect((580, 40), (0, 300)), 24),
        node("Cash", rect((560, 110), (0, 210)), image("#00000055"), children=[
            node("Icon", rect((80, 80), (-220, 0)), image(sprite="Prop_Cash")),
            node("Value", rect((400, 90), (40, 0)), text("0", 52, GREEN, True), {"type": "TalwenNumberRoller", "format": 1}),
        ]),
        node("TimeAway", rect((560, 44), (0, 110)), children=[
            term_label("Label", "Offline_Txt_TimeAway", rect((300, 44), (-120, 0)), 26),
            node("Value", rect((240, 44), (150, 0)), text("", 26, "#FFFFFF", True)),
        ]),
        node("MaxTime", rect((560, 44), (0, 56)), children=[
            term_label("Label", "Offline_Txt_MaxTime", rect((300, 44), (-120, 0)), 26),
            node("Value", rect((240, 44), (150, 0)), text("", 26, GOLD, True)),
        ]),
        button("BtnShop", rect((400, 70), (0, -20)), "button_purple", "Offline_Button_Shop", active=False),
        node("Complete", rect((400, 70), (0, -20)), active=False, children=[
            term_label("Caption", "Offline_Txt_Complete", rect((400, 70)), 24, GREEN, True),
        ]),
        node("BtnAd", rect((400, 96), (0, -130)), image(sprite="Common/Button_Green"), {"type": "CorvaneButton"},
             active=False, children=[
                 node("hasAds", rect((380, 80)), children=[
                     node("icon", rect((56, 56), (-140, 0)), image(sprite="icon_ad_video")),
                     node("text", rect((260, 60), (30, 0)), text("", 34, bold=True)),
                 ]),
                 node("noAds", rect((380, 80)), active=False, children=[
                     term_label("text", "Offline_Txt_NoAds", rect((360, 60)), 30, bold=True),
                 ]),
             ]),
        node("BtnSkipAd", rect((400, 96), (0, -130)), image(sprite="Common/Button_Green"), {"type": "CorvaneButton"},
             active=False, children=[
                 term_label("Caption", "Offline_Button_Skip", rect((180, 84), (-95, 0)), 28, bold=True),
                 node("text", rect((180, 60), (95, 0)), text("", 34, bold=True)),
             ]),
        node("BtnDiamond", rect((400, 96), (0, -245)), image(sprite="Common/Button_Yellow"), {"type": "CorvaneButton"},
             children=[node("layout", rect((380, 80)), children=[
                 node("icon", rect((56, 56), (-60, 0)), image(sprite="Prop_Diamond")),
                 node("text", rect((140, 60), (40, 0)), text("", 34, bold=True)),
             ])]),
        button("BtnOk", rect((300, 80), (0, -355)), "button_big_blue", "Offline_Button_Collect"),
    ])
    return page_root("OffLinePage", page, [node("Dim", full(), image("#00000000", raycastTarget=True)), panel])


# ---------------- resume loading page ----------------

def loading_page():
    page = {"type": "LoadingPage", "version": ref("Version"), "progressBar": ref("Bar/Fill"), "textTips": ref("Tip")}
    children = [
        node("Bg", full(), image("#1B2233", raycastTarget=True)),
        node("Logo", rect((160, 160), (0, 120)), image(sprite="icon_loading")),
        term_label("Loading", "Loading_Txt_Loading", rect((400, 50), (0, -10)), 30, GOLD, True),
        node("Bar", rect((520, 26), (0, -80)), image("#0F1626"), children=[
            node("Fill", rect((520, 26)), image(GOLD, imageType=1, fillMethod=0, fillAmount=0)),
        ]),
        node("Tip", rect((620, 90), (0, -170)), text("", 26, "#FFFFFF")),
        node("Version", rect((300, 36), (-20, 30), anchor=(1, 0), pivot=(1, 0.5)), text("", 22, "#FFFFFF99", alignment=5)),
    ]
    return page_root("LoadingPage", page, children, popup=False)


def build_files():
    return {"Templates/UI/SignInPage.json": sign_in_page(), "Templates/UI/OnlineTimeCell.json": online_cell(),
            "Templates/UI/OnlineTimeMark.json": online_mark(), "Templates/UI/OffLinePage.json": offline_page(),
            "Templates/UI/LoadingPage.json": loading_page()}
