"""The season pass's page templates: the page, one list row and the pop-up after a purchase,
laid out at 720 x 1280."""

from .page_grid import CLOSE_INSET, CLOSE_SIZE

ROW_HEIGHT = 150
PANEL = "#243047F2"
DARK = "#1B2233"
GOLD = "#FFC94A"


def rect(size, offset=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "sizeOffset": list(size), "anchorOffset": list(offset)}


def full():
    return rect((0, 0), anchor=(0, 0), anchor_max=(1, 1))


def image(color="#FFFFFF", sprite="", **extra):
    component = {"type": "Image", "color": color, "sprite": sprite}
    component.update(extra)
    return component


def text(value="", size=26, color="#FFFFFF", bold=False, alignment=None):
    component = {"type": "Text", "text": value, "fontSize": size, "color": color, "raycastTarget": False, "bold": bold}
    if alignment is not None:
        component["alignment"] = alignment
    return component


def node(name, *components, children=(), active=True):
    value = {"name": name, "layer": "UI"}
    if not active:
        value["active"] = False
    value["components"] = list(components)
    if children:
        value["children"] = list(children)
    return value


def term_label(name, term, layout, size=24, color="#FFFFFF", bold=False):
    return node(name, layout, text("", size, color, bold), {"type": "TermText", "term": term})


def ref(path):
    return {"ref": path}


def particles(name, layout, colour):
    return node(name, layout, {"type": "ParticleEmitter", "space": 1, "maxParticles": 16, "duration": 0.4,
                               "playOnAwake": False, "useUnscaledTime": True, "bursts": [{"time": 0, "count": 12}],
                               "lifetime": [0.4, 0.6], "startSpeed": [120, 200], "startSize": [8, 14],
                               "startColor": colour, "spreadAngle": 180}, {"type": "UIParticles"})


def page_animator():
    from .page_animator import page_animator as shared
    return shared(0.9)


def counter(name, x, icon, text_name, button_name, effect_name, colour):
    return node(name, rect((210, 56), (x, -50), anchor=(0, 1)), image("#0F1626CC"), children=[
        node("Icon", rect((48, 48), (-80, 0)), image(sprite=icon)),
        node(text_name, rect((120, 44), (0, 0)), text("0", 24, bold=True), {"type": "TalwenNumberRoller", "format": 1}),
        node(button_name, rect((44, 44), (82, 0)), image(sprite="button_add"), {"type": "CorvaneButton"}),
        particles(effect_name, rect((10, 10), (-80, 0)), colour),
    ])


def reward_button(name, x, paid):
    path = name
    return node(name, rect((190, 130), (x, 0)), image("#FFFFFF", "button_big_dis" if paid else "button_big_blue"),
                {"type": "CorvaneButton"},
                {"type": "SeasonPassRewardButton", "rewardButton": ref(path), "bgIcon": ref(path),
                 "bgMask": ref(f"{path}/Mask"), "rewardIcon": ref(f"{path}/Icon"), "movieRankIcon": ref(f"{path}/Rank"),
                 "rewardCountText": ref(f"{path}/Count"), "lockedTip": ref(f"{path}/Locked"),
                 "claimedTip": ref(f"{path}/Claimed"), "canClaimTip": ref(f"{path}/CanClaim"),
                 "bubble": ref(f"{path}/Bubble"), "bubbleTipText": ref(f"{path}/Bubble/Text"),
                 "bgFreeSprite": "button_big_blue", "bgPaidSprite": "button_big_dis",
                 "superRewardParticle1": ref(f"{path}/Glow1"), "superRewardParticle2": ref(f"{path}/Glow2")},
                children=[
                    node("Glow1", rect((206, 146)), image("#FFD54F66")),
                    node("Glow2", rect((222, 162)), image("#FFD54F33")),
                    node("Icon", rect((60, 60), (0, 26)), image(sprite="icon_money_70")),
                    node("Rank", rect((32, 32), (44, 40)), image(sprite="")),
                    node("Count", rect((170, 28), (0, -18)), text("", 22, bold=True)),
                    node("Mask", rect((190, 130)), image("#00000080", "button_big_blue")),
                    term_label("Locked", "SeasonPass_Locked", rect((170, 26), (0, -46)), 18, "#CFD8DC"),
                    term_label("Claimed", "Common_Button_Completed", rect((170, 26), (0, -46)), 18, "#81C784", True),
                    term_label("CanClaim", "Common_Button_Receive", rect((170, 26), (0, -46)), 20, GOLD, True),
                    node("Bubble", rect((300, 90), (0, 110)), image("#FFFFFFF2"), active=False, children=[
                        node("Text", rect((280, 80)), text("", 20, "#263238")),
                    ]),
                ])


def season_row():
    return node("SeasonPassRow", rect((0, ROW_HEIGHT), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                {"type": "SeasonPassRewardCellItem", "cellIdentifier": "SeasonPassRow", "levelText": ref("Level/Text"),
                 "topLine": ref("TopLine"), "mask": ref("RowMask"), "bottomLine": ref("BottomLine"),
                 "paidButton": ref("Paid"), "freeButton": ref("Free"), "superAnim": ref("Level/Super"),
                 "verticalLineTop": ref("LineTop"), "verticalLineBottom": ref("LineBottom")},
                children=[
                    node("TopLine", rect((600, 2), (0, ROW_HEIGHT / 2 - 1)), image("#FFFFFF22")),
                    node("LineTop", rect((10, ROW_HEIGHT / 2), (0, ROW_HEIGHT / 4)), image(GOLD)),
                    node("LineBottom", rect((10, ROW_HEIGHT / 2), (0, -ROW_HEIGHT / 4)), image(GOLD)),
                    node("Level", rect((72, 72)), image("#37474F"), children=[
                        node("Super", rect((88, 88)), image("#FFD54F88")),
                        node("Text", rect((72, 72)), text("1", 30, bold=True)),
                    ]),
                    reward_button("Free", -190, False),
                    reward_button("Paid", 190, True),
                    node("BottomLine", rect((600, 4), (0, -ROW_HEIGHT / 2 + 2)), image(GOLD)),
                    node("RowMask", rect((720, ROW_HEIGHT)), image("#00000055"), active=False),
                ])


def season_page():
    page = {"type": "SeasonPassPage",
            "unlockedRequireInfo": ref("LockNote"), "requireInfoText": ref("LockNote/Text"),
            "closeBtn2": ref("LockNote/BtnClose"), "cashText": ref("Top/Cash/CashText"),
            "diamondText": ref("Top/Diamond/DiamondText"), "diamondAddBtn": ref("Top/Diamond/BtnAddDiamond"),
            "btnAddCash": ref("Top/Cash/BtnAddCash"), "closeBtn": ref("Top/BtnClose"),
            "seasonTitleText": ref("Info/SeasonTitle"), "endTimeDescText": ref("Info/EndTime/Text"),
            "buySeasonButton": ref("Info/BtnBuy"), "buySeasonButtonTip": ref("Info/BtnBuy/Tip"),
            "buySeasonPassImage": ref("Info/BtnBuy"), "buySeasonPassDescText": ref("Info/BtnBuy/Text"),
            "progressBar": ref("Progress/Bar"), "progressBarForeground": ref("Progress/Bar/Fill"),
            "progressText": ref("Progress/Bar/Text"), "nextLevelText": ref("Progress/Bar/Next/Text"),
            "progressMaxText": ref("Progress/MaxText"), "seasonPassScrollerController": ref("List"),
            "offlineDurationTip": ref("OfflineTip/Text"), "superRewardNavBtn": ref("SuperNav/Btn"),
            "superRewardIcon": ref("SuperNav/Btn/Icon"), "superRewardDesc": ref("SuperNav/Btn/Text"),
            "buyButtonEnableSprite": "Common/Button_Yellow", "buyButtonDisableSprite": "button_big_dis",
            "cashDestParticle": ref("Top/Cash/PsCash"), "diamondDestParticle": ref("Top/Diamond/PsDiamond"),
            "expDoubleIcon": ref("Info/ExpDouble/Icon"), "expDoubleDesc": ref("Info/ExpDouble/Text"),
            "expDoubleDimColor": "#8C8C8C"}
    return {
        "name": "SeasonPassPage", "layer": "UI", "active": False,
        "components": [full(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), page,
                       {"type": "FlyItemTarget", "Targets": [ref("Top/Cash/Icon"), ref("Top/Diamond/Icon")]}],
        "children": [
            node("Bg", full(), image(DARK)),
            node("Top", rect((0, 100), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), image("#141B2BF2"), children=[
                counter("Cash", 130, "icon_money_70", "CashText", "BtnAddCash", "PsCash", GOLD),
                counter("Diamond", 360, "gemIcon1", "DiamondText", "BtnAddDiamond", "PsDiamond", "#4FC3F7"),
                node("BtnClose", rect((CLOSE_SIZE, CLOSE_SIZE), (-CLOSE_INSET, -50), anchor=(1, 1)), image("#E57373"), {"type": "CorvaneButton"},
                     children=[node("X", rect((64, 64)), text("X", 30, bold=True))]),
            ]),
            node("Info", rect((680, 230), (0, -225), anchor=(0.5, 1)), image(PANEL), children=[
                term_label("Title", "SeasonPass_Title", rect((400, 44), (-120, 80)), 32, GOLD, True),
                node("SeasonTitle", rect((300, 36), (-170, 36)), text("", 24)),
                node("EndTime", rect((320, 40), (160, 80)), children=[
                    node("Icon", rect((32, 32), (-130, 0)), image(sprite="icon_clock")),
                    node("Text", rect((260, 36), (20, 0)), text("", 24, bold=True)),
                ]),
                node("ExpDouble", rect((320, 56), (-160, -50)), children=[
                    node("Icon", rect((48, 48), (-130, 0)), image(sprite="icon_rate")),
                    node("Text", rect((260, 48), (20, 0)), text("", 22), {"type": "TermText", "term": "SeasonPass_ExpDouble"}),
                ]),
                node("BtnBuy", rect((240, 76), (180, -50)), image(sprite="Common/Button_Yellow"), {"type": "CorvaneButton"},
                     children=[
                         node("Text", rect((220, 60)), text("", 26, bold=True)),
                         node("Tip", rect((26, 26), (110, 30)), image("#E53935")),
                     ]),
            ]),
            node("Progress", rect((680, 80), (0, -385), anchor=(0.5, 1)), children=[
                node("Bar", rect((520, 36), (-40, 0)), image("#0F1626"), children=[
                    node("Fill", rect((520, 36)), image(GOLD, imageType=1, fillMethod=0, fillAmount=0)),
                    node("Text", rect((520, 36)), text("0/0", 22, "#FFFFFF", True)),
                    node("Next", rect((72, 72), (300, 0)), image("#37474F"), children=[
                        node("Text", rect((72, 72)), text("1", 30, bold=True)),
                    ]),
                ]),
                term_label("MaxText", "SeasonPass_Max", rect((520, 40)), 30, GOLD, True),
            ]),
            node("Heads", rect((680, 40), (0, -450), anchor=(0.5, 1)), children=[
                term_label("Free", "SeasonPass_Free", rect((190, 40), (-190, 0)), 26, "#90CAF9", True),
                term_label("Paid", "SeasonPass_Paid", rect((190, 40), (190, 0)), 26, GOLD, True),
            ]),
            node("List", rect((0, -590), (0, -180), anchor=(0, 0), anchor_max=(1, 1)), image("#00000000"),
                 {"type": "ScrollRect", "content": ref("List/Content"), "vertical": True, "horizontal": False},
                 {"type": "RecyclingListView"},
                 {"type": "SeasonPassScrollerController", "levelCellViewPrefab": "Templates/UI/SeasonPassRow"},
                 children=[node("Content", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)))]),
            node("SuperNav", rect((680, 110), (0, 70), anchor=(0.5, 0)), children=[
                node("Btn", rect((680, 100)), image(PANEL), {"type": "CorvaneButton"}, children=[
                    node("Icon", rect((72, 72), (-280, 0)), image(sprite="icon_movie")),
                    node("Text", rect((520, 80), (40, 0)), text("", 24, GOLD, True)),
                ]),
            ]),
            node("OfflineTip", rect((560, 90), (0, 0)), image("#000000CC"), children=[
                node("Text", rect((540, 80)), text("", 26, GOLD, True)),
            ]),
            node("LockNote", rect((0, -590), (0, -180), anchor=(0, 0), anchor_max=(1, 1)), image("#000000B3"),
                 active=False, children=[
                     node("Text", rect((600, 120), (0, 60)), text("", 34, GOLD, True)),
                     node("BtnClose", rect((240, 76), (0, -80)), image(sprite="button_big_blue"), {"type": "CorvaneButton"},
                          children=[term_label("Text", "Common_Button_Confirm", rect((220, 60)), 26, bold=True)]),
                 ]),
        ],
    }


def buy_pop():
    return {
        "name": "SeasonPassBuyPop", "layer": "UI", "active": False,
        "components": [full(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(),
                       {"type": "SeasonPassBuyPop", "IsPopUp": True, "btnOk": ref("Panel/BtnOk")}],
        "children": [
            node("Panel", rect((560, 420)), image(PANEL), children=[
                term_label("Title", "SeasonPass_BuyPop_Title", rect((500, 60), (0, 150)), 34, GOLD, True),
                node("Icon", rect((96, 96), (0, 60)), image(sprite="icon_rate")),
                term_label("Desc", "SeasonPass_BuyPop_Desc", rect((500, 110), (0, -50)), 26),
                node("BtnOk", rect((240, 76), (0, -150)), image(sprite="button_big_blue"), {"type": "CorvaneButton"},
                     children=[term_label("Text", "Common_Button_Confirm", rect((220, 60)), 26, bold=True)]),
            ]),
        ],
    }


def build_files():
    return {"Templates/UI/SeasonPassPage.json": season_page(), "Templates/UI/SeasonPassRow.json": season_row(),
            "Templates/UI/SeasonPassBuyPop.json": buy_pop()}
