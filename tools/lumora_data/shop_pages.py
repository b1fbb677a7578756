"""The shop's page templates: the shop with its tabs and jump row, the box-opening show and the
free-box pop-up. Widget trees at 720 x 1280; texts by term, no numbers of the game."""

from . import shop_terms
from .page_grid import CLOSE_INSET, CLOSE_SIZE, HEADER_HEIGHT, SCREEN, TITLE_HEIGHT, popup_close_at, popup_title_at

WHITE = "#FFFFFF"
INK = "#2B2B2B"
HEADER = "#2F4A6D"
PAPER = "#F4F1EA"
QUALITY_COLOURS = ["#9E9E9E", "#42A5F5", "#AB47BC", "#FFB300"]  # C, B, A, S
BOX_LOOKS = 3  # the normal, rare and super rare boxes: sprites MovieBox_0 to MovieBox_2

# Tab heights by ShopPageId, top to bottom; the filler's height is computed by the page.
TAB_HEIGHTS = [720, 560, 300, 400, 740, 300, 440, 420, 560]
TAB_NAMES = ["GachaBox", "Shopwindow", "SeasonPass", "DailyPack", "Pack", "VIP", "Assistant", "Cash", "Diamond"]
JUMP_TABS = [0, 3, 4, 5, 6, 7, 8]
TOP_BAR = 110
JUMP_ROW = 84


def rect(size, pos=(0, 0), anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "sizeOffset": list(size), "anchorOffset": list(pos)}


def stretch(inset=(0, 0), pos=(0, 0)):
    return rect(inset, pos, (0, 0), (1, 1))


def node(name, components, children=None, active=True):
    out = {"name": name, "layer": "UI", "components": components}
    if not active:
        out["active"] = False
    if children:
        out["children"] = children
    return out


def image(colour, sprite=""):
    return {"type": "Image", "color": colour, "sprite": sprite}


def label(size, colour=INK, text="", bold=False):
    out = {"type": "Text", "text": text, "fontSize": size, "color": colour, "raycastTarget": False}
    if bold:
        out["bold"] = True
    return out


def term(name):
    return {"type": "TermText", "term": name}


def text_node(name, size, pos, font, colour=INK, term_name=None, text="", bold=False, active=True, extra=None):
    components = [rect(size, pos), label(font, colour, text, bold)]
    if term_name:
        components.append(term(term_name))
    components += extra or []
    return node(name, components, active=active)


def button(name, size, pos, colour, sprite="", caption=None, font=28, children=None, active=True, caption_colour=WHITE):
    kids = list(children or [])
    if caption:
        kids.append(text_node("Caption", size, (0, 0), font, caption_colour, caption, bold=True))
    return node(name, [rect(size, pos), image(colour, sprite), {"type": "CorvaneButton"}], kids, active)


def page_animator(extra_states=()):
    from .page_animator import page_animator as shared
    return shared(0.96, extra_states)


def sparks(name, colour):
    return node(name, [rect((10, 10)), {"type": "ParticleEmitter", "space": 1, "maxParticles": 16, "duration": 0.4,
                                         "playOnAwake": False, "useUnscaledTime": True,
                                         "bursts": [{"time": 0, "count": 12}], "lifetime": [0.4, 0.6],
                                         "startSpeed": [120, 200], "startSize": [8, 14], "startColor": colour,
                                         "spreadAngle": 180}, {"type": "UIParticles"}])


def counter(name, pos, icon, roller_name, spark_name, spark_colour):
    return node(name, [rect((220, 60), pos), image("#00000055")], [
        node("Icon", [rect((48, 48), (-84, 0)), image(WHITE, icon)]),
        text_node(roller_name, (150, 48), (24, 0), 28, WHITE, bold=True, text="0",
                  extra=[{"type": "TalwenNumberRoller", "format": 1}]),
        sparks(spark_name, spark_colour),
    ])


def top_bar():
    return node("TopBar", [rect((0, TOP_BAR), (0, 0), (0, 1), (1, 1), (0.5, 1)), image(HEADER)], [
        text_node("Title", (200, 60), (-250, 0), 36, WHITE, "Shop_Title", bold=True),
        node("InfoBar", [rect((460, TOP_BAR)), {"type": "ShopInfoBar", "textCash": {"ref": "TopBar/InfoBar/CashBox/CashText"},
                                                 "textDiamond": {"ref": "TopBar/InfoBar/DiamondBox/DiamondText"},
                                                 "psSparkCash": {"ref": "TopBar/InfoBar/CashBox/PsCash"},
                                                 "psSparkDiamond": {"ref": "TopBar/InfoBar/DiamondBox/PsDiamond"},
                                                 "prefabAddCash": "Templates/UI/PopAddCash",
                                                 "prefabAddDiamond": "Templates/UI/PopAddCash",
                                                 "container": {"ref": "TopBar/InfoBar/PopParent"}}], [
            counter("CashBox", (-40, 0), "icon_money_70", "CashText", "PsCash", "#FFD54F"),
            counter("DiamondBox", (190, 0), "gemIcon1", "DiamondText", "PsDiamond", "#4FC3F7"),
            node("PopParent", [rect((10, 10), (80, -40))]),
        ]),
        button("BtnClose", (CLOSE_SIZE, CLOSE_SIZE), (SCREEN[0] / 2 - CLOSE_INSET, 0), "#D9534F", caption="Shop_Button_Close_Mark", font=30),
    ])


def jump_row():
    width = 720 / len(JUMP_TABS)
    buttons = []
    for k, tab in enumerate(JUMP_TABS):
        x = -360 + width * (k + 0.5)
        buttons.append(button(f"Jump{k}", (width - 8, JUMP_ROW - 16), (x, 0), "#3A7BD5", "button_big_blue",
                              f"Shop_Jump_{TAB_NAMES[tab]}", font=20))
    return node("JumpRow", [rect((0, JUMP_ROW), (0, -TOP_BAR), (0, 1), (1, 1), (0.5, 1)), image("#24384F")], buttons)


def tab_frame(index, children, component):
    height = TAB_HEIGHTS[index]
    root = node("root", [stretch(), image(PAPER)], [
        node("Header", [rect((0, 64), (0, 0), (0, 1), (1, 1), (0.5, 1)), image(HEADER)], [
            text_node("Title", (600, 56), (0, 0), 30, WHITE, f"Shop_Tab_{TAB_NAMES[index]}", bold=True)]),
    ] + children)
    return node(TAB_NAMES[index], [rect((0, height), (0, 0), (0, 1), (1, 1), (0.5, 1)), {"type": "Canvas"}, component],
                [root])


def gacha_box(index):
    gem_button = button("GemButton", (180, 64), (0, 0), WHITE, "Common/Button_Yellow", children=[
        node("layout", [rect((180, 64))], [
            node("icon", [rect((40, 40), (-50, 0)), image(WHITE, "gemIcon1")]),
            text_node("text", (100, 56), (20, 0), 28, "#7E2A06", bold=True)])])
    key_button = button("KeyButton", (180, 64), (0, 0), WHITE, "Common/Button_Green", children=[
        node("icon", [rect((44, 44), (-50, 0)), image(WHITE, f"key{index + 1}")]),
        text_node("key_text", (100, 56), (20, 0), 28, WHITE, bold=True)], active=False)
    return node(f"Box{index}", [rect((216, 380), (-228 + 228 * index, -170)), image("#FFFFFF")], [
        text_node("Name", (200, 64), (0, 154), 26, INK, f"Shop_Box_{index}", bold=True),
        node("Model", [rect((150, 150), (0, 40)), image(WHITE, f"MovieBox_{index}")]),
        text_node("Hint", (200, 52), (0, -76), 20, "#6B6B6B", f"Shop_Box_Hint_{index}"),
        node("buttonRoot", [rect((200, 70), (0, -140))], [gem_button, key_button]),
    ])


def video_faces(button_width, caption="Shop_Button_Video"):
    """The video button's two faces (a video there or not) left of its caption, and the caption."""
    x = -button_width / 2 + 30
    return [node("hasAds", [rect((28, 28), (x, 0)), image("#FFFFFF")]),
            node("noAds", [rect((28, 28), (x, 0)), image("#9E9E9E")], active=False),
            text_node("Caption", (button_width - 60, 66), (20, 0), 26, WHITE, caption, bold=True)]


def gacha_tab():
    free_pane = node("FreePane", [rect((680, 220), (0, 180)), image("#E7DFCF")], [
        node("Chest", [rect((150, 150), (-220, 0)), image(WHITE, "MovieBox_0")]),
        text_node("FreeTitle", (330, 44), (65, 70), 28, INK, "Shop_Free_Title", bold=True),
        text_node("TextResidue", (90, 40), (275, 70), 26, INK),
        text_node("TextFree", (360, 40), (80, 20), 24, "#2E7D32", "Shop_Free_Ready"),
        node("PaneCD", [rect((360, 44), (80, 20)), image("#00000022")], [
            node("Icon", [rect((32, 32), (-150, 0)), image(WHITE, "icon_clock")]),
            text_node("TextCD", (300, 40), (20, 0), 24, INK)], active=False),
        button("BtnFree", (240, 72), (80, -60), WHITE, "Common/Button_Yellow", "Shop_Button_Free",
               caption_colour="#7E2A06"),
        button("BtnAd", (240, 72), (80, -60), WHITE, "Common/Button_Green", children=video_faces(240), active=False),
        button("BtnSkipAd", (240, 72), (80, -60), WHITE, "Common/Button_Green", "Shop_Button_SkipVideo",
               active=False),
    ])
    base = "Content/GachaBox/root"
    component = {"type": "ShopPageGachaBoxes",
                 "btnFree": {"ref": f"{base}/FreePane/BtnFree"}, "btnAd": {"ref": f"{base}/FreePane/BtnAd"},
                 "btnSkipAd": {"ref": f"{base}/FreePane/BtnSkipAd"},
                 "textResidue": {"ref": f"{base}/FreePane/TextResidue"},
                 "textFree": {"ref": f"{base}/FreePane/TextFree"}, "paneCD": {"ref": f"{base}/FreePane/PaneCD"},
                 "textCD": {"ref": f"{base}/FreePane/PaneCD/TextCD"},
                 "items": [{"ref": f"{base}/Box{i}"} for i in range(3)]}
    return tab_frame(0, [free_pane] + [gacha_box(i) for i in range(3)], component)


def least_tab(index):
    return tab_frame(index, [text_node("Note", (600, 60), (0, 0), 24, "#6B6B6B", "Shop_Tab_Later")],
                     {"type": "ShopBasePage"})


def shop_page():
    from . import shop_tabs
    view = "ScrollView/Viewport"
    content = node("Content", [rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                               {"type": "VerticalLayoutGroup", "spacing": 20,
                                "padding": {"left": 12, "right": 12, "top": 12, "bottom": 12},
                                "childControlWidth": True, "childForceExpandWidth": True}],
                   [gacha_tab()] + shop_tabs.tabs() +
                   [node("Blank", [rect((0, 100), (0, 0), (0, 1), (1, 1), (0.5, 1))])])
    # Refs inside the tabs are from the page root.
    fix_refs(content, f"{view}/")
    scroll = node("ScrollView", [rect((0, -(TOP_BAR + JUMP_ROW)), (0, -(TOP_BAR + JUMP_ROW) / 2), (0, 0), (1, 1)),
                                 {"type": "ScrollRect", "content": {"ref": f"{view}/Content"},
                                  "viewport": {"ref": view}, "vertical": True, "horizontal": False}],
                  [node("Viewport", [stretch(), image("#00000000")], [content])])
    component = {"type": "ShopPage", "closeBtn": {"ref": "TopBar/BtnClose"}, "shopInfoBar": {"ref": "TopBar/InfoBar"},
                 "scrollRect": {"ref": "ScrollView"}, "contentPanel": {"ref": f"{view}/Content"},
                 "verticalLayoutGroup": {"ref": f"{view}/Content"}, "jumpTime": 0.4,
                 "jumpCurve": [{"time": 0, "value": 0}, {"time": 0.25, "value": 0.45}, {"time": 0.5, "value": 0.78},
                               {"time": 0.75, "value": 0.95}, {"time": 1, "value": 1}],
                 "jumpBtns": [{"ref": f"JumpRow/Jump{k}"} for k in range(len(JUMP_TABS))],
                 "jumpPageIds": JUMP_TABS}
    return node("ShopPage", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), component,
                             {"type": "FlyItemTarget", "Targets": [{"ref": "TopBar/InfoBar/CashBox/Icon"},
                                                                   {"ref": "TopBar/InfoBar/DiamondBox/Icon"}]}],
                [node("Bg", [stretch(), image("#1B2636")]), scroll, jump_row(), top_bar()], active=False)


def fix_refs(value, prefix):
    if isinstance(value, dict):
        for key, item in value.items():
            if key == "ref" and isinstance(item, str) and item.startswith("Content/"):
                value[key] = prefix + item
            else:
                fix_refs(item, prefix)
    elif isinstance(value, list):
        for item in value:
            fix_refs(item, prefix)


def shake_state(name, length, amplitude, swings):
    keys = [{"time": 0, "value": [0, 700, 0]}, {"time": 0.25, "value": [0, 0, 0]}]
    step = (length - 0.3) / (swings * 2)
    t = 0.25
    for k in range(swings * 2):
        t += step
        keys.append({"time": round(t, 3), "value": [amplitude if k % 2 == 0 else -amplitude, 0, 0]})
    keys.append({"time": length, "value": [0, 0, 0]})
    return {"name": name, "clip": {"length": length, "position": keys}}


def open_box_page():
    boxes = []
    for i in range(BOX_LOOKS):
        boxes.append(node(f"Box{i}", [rect((260, 260), (0, 40)), image(WHITE, f"MovieBox_{i}"),
                                      {"type": "Animator", "defaultState": "Idle", "updateMode": 1,
                                       "states": [{"name": "Idle"}, shake_state("shake1", 0.97, 8, 2),
                                                  shake_state("shake2", 1.33, 14, 3),
                                                  shake_state("shake3", 1.6, 22, 4)]}],
                          active=False))
    cards, shines = [], []
    for q, colour in enumerate(QUALITY_COLOURS):
        cards.append(node(f"Card{q}", [rect((300, 420), (0, 40)), image(colour),
                                       {"type": "ParticleEmitter", "space": 1, "maxParticles": 60, "duration": 1.6,
                                        "playOnAwake": False, "useUnscaledTime": True,
                                        "bursts": [{"time": 0, "count": 40}], "lifetime": [0.6, 1.2],
                                        "startSpeed": [200, 420], "startSize": [10, 22], "startColor": colour,
                                        "spreadAngle": 180}, {"type": "UIParticles"}], active=False))
        shines.append(node(f"Shine{q}", [rect((560, 560), (0, 120)), image(colour + "55")], active=False))
    pane_in = {"name": "openBoxUIIn", "clip": {"length": 0.35, "scale": [{"time": 0, "value": [0.6, 0.6, 1]},
                                                                          {"time": 0.35, "value": [1, 1, 1]}],
                                               "alpha": [{"time": 0, "value": [0, 0, 0]},
                                                         {"time": 0.35, "value": [1, 0, 0]}]}}
    key_btn = button("BtnKey", (300, 84), (0, 0), WHITE, "Common/Button_Green", children=[
        node("Icon", [rect((48, 48), (-100, 0)), image(WHITE, "key1")]),
        text_node("KeyCount", (80, 56), (-40, 0), 28, WHITE, bold=True),
        text_node("Caption", (160, 56), (60, 0), 26, WHITE, "Shop_Button_Again", bold=True)], active=False)
    gem_btn = button("BtnDiamond", (300, 84), (0, 0), WHITE, "Common/Button_Yellow", children=[
        node("Icon", [rect((44, 44), (-100, 0)), image(WHITE, "gemIcon1")]),
        text_node("GemCount", (80, 56), (-40, 0), 28, "#7E2A06", bold=True),
        text_node("Caption", (160, 56), (60, 0), 26, "#7E2A06", "Shop_Button_Again", bold=True)], active=False)
    ad_btn = button("BtnAd", (300, 84), (0, 0), WHITE, "Common/Button_Green",
                    children=video_faces(300, "Shop_Button_VideoAgain"), active=False)
    again = node("PaneAgain", [rect((700, 110), (0, -470))], [
        button("BtnOkAgain", (300, 84), (-170, 0), "#3A7BD5", "button_big_blue", "Common_Button_Confirm"),
        node("Again", [rect((300, 84), (170, 0))], [
            key_btn,
            button("BtnFree", (300, 84), (0, 0), WHITE, "Common/Button_Yellow", "Shop_Button_FreeAgain",
                   active=False, caption_colour="#7E2A06"),
            ad_btn,
            button("BtnSkipAd", (300, 84), (0, 0), WHITE, "Common/Button_Green", "Shop_Button_SkipVideo",
                   active=False),
            gem_btn])], active=False)
    pane = node("UiPane", [stretch(), {"type": "CanvasGroup"},
                           {"type": "Animator", "defaultState": "Idle", "updateMode": 1,
                            "states": [{"name": "Idle"}, pane_in]}], [
        node("Card", [rect((420, 600), (0, 90)), image(PAPER)], [
            node("Bg", [rect((380, 380), (0, 70)), image("#DDDDDD")]),
            node("Poster", [rect((300, 340), (0, 70)), image("#CFC8B8")]),
            node("Quality", [rect((80, 80), (-150, 230)), image(WHITE)]),
            node("Elite", [rect((64, 64), (150, 230)), image(WHITE)]),
            node("New", [rect((150, 48), (130, 290)), image("#E53935")],
                 [text_node("Caption", (150, 48), (0, 0), 24, WHITE, "Shop_Result_New", bold=True)], active=False),
            text_node("AddOne", (200, 48), (120, 290), 28, "#2E7D32", "Shop_Result_AddOne", bold=True,
                      active=False),
            text_node("Name", (400, 56), (0, -160), 32, INK, bold=True),
            text_node("Desc", (380, 100), (0, -230), 22, "#555555", extra=[]),
        ]),
        again,
        button("BtnClose", (300, 84), (0, -470), "#3A7BD5", "button_big_blue", "Common_Button_Confirm",
               active=False),
    ], active=False)
    component = {"type": "ShopOpenBoxPage", "IsPopUp": True,
                 "closeBtn": {"ref": "UiPane/BtnClose"}, "textName": {"ref": "UiPane/Card/Name"},
                 "textDesc": {"ref": "UiPane/Card/Desc"}, "imageBg": {"ref": "UiPane/Card/Bg"},
                 "imageIcon": {"ref": "UiPane/Card/Poster"}, "imageQuality": {"ref": "UiPane/Card/Quality"},
                 "imageElite": {"ref": "UiPane/Card/Elite"}, "textAddOne": {"ref": "UiPane/Card/AddOne"},
                 "iconNew": {"ref": "UiPane/Card/New"}, "uiPane": {"ref": "UiPane"},
                 "paneAgain": {"ref": "UiPane/PaneAgain"}, "btnOkAgain": {"ref": "UiPane/PaneAgain/BtnOkAgain"},
                 "btnKey": {"ref": "UiPane/PaneAgain/Again/BtnKey"},
                 "textKeyCount": {"ref": "UiPane/PaneAgain/Again/BtnKey/KeyCount"},
                 "iconKey": {"ref": "UiPane/PaneAgain/Again/BtnKey/Icon"},
                 "btnFree": {"ref": "UiPane/PaneAgain/Again/BtnFree"},
                 "btnSkipAd": {"ref": "UiPane/PaneAgain/Again/BtnSkipAd"},
                 "btnAd": {"ref": "UiPane/PaneAgain/Again/BtnAd"},
                 "hasAd": {"ref": "UiPane/PaneAgain/Again/BtnAd/hasAds"},
                 "noAd": {"ref": "UiPane/PaneAgain/Again/BtnAd/noAds"},
                 "btnDiamond": {"ref": "UiPane/PaneAgain/Again/BtnDiamond"},
                 "textGemCount": {"ref": "UiPane/PaneAgain/Again/BtnDiamond/GemCount"},
                 "boxModels": [{"ref": f"Stage/Box{i}"} for i in range(3)],
                 "boxAnims": [{"ref": f"Stage/Box{i}"} for i in range(3)],
                 "psCards": [{"ref": f"Stage/Card{q}"} for q in range(4)],
                 "psCardsShine": [{"ref": f"UiPane/Shines/Shine{q}"} for q in range(4)],
                 "timeAnimOpenBox": [0.97, 1.33, 1.6], "timeParticleCard": 1.6, "timeStartDelay": 0.5,
                 "animUIIn": {"ref": "UiPane"}}
    pane["children"].insert(0, node("Shines", [stretch()], shines))
    return node("ShopOpenBoxPage", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(),
                                    component],
                [node("Bg", [stretch(), image("#101820EE")]), node("Stage", [stretch()], boxes + cards), pane],
                active=False)


def free_box_pop():
    panel = node("Panel", [rect((600, 460)), image(PAPER)], [
        node("Header", [rect((600, HEADER_HEIGHT), popup_title_at((600, 460))), image(HEADER)]),
        text_node("Title", (480, TITLE_HEIGHT), popup_title_at((600, 460)), 34, WHITE, "Shop_Free_Title", bold=True),
        node("Chest", [rect((150, 150), (0, 50)), image(WHITE, "MovieBox_0")]),
        node("TimeNode", [rect((520, 76), (0, -64)), image("#00000022")],
             [text_node("TimeText", (500, 72), (0, 0), 26, INK, "Shop_Free_NextIn")], active=False),
        button("BtnClose", (CLOSE_SIZE, CLOSE_SIZE), popup_close_at((600, 460)), "#D9534F", caption="Shop_Button_Close_Mark", font=30),
        button("BtnFree", (260, 84), (0, -160), WHITE, "Common/Button_Yellow", "Shop_Button_Free", active=False,
               caption_colour="#7E2A06"),
        button("BtnAd", (260, 84), (0, -160), WHITE, "Common/Button_Green", children=video_faces(260), active=False),
        button("BtnSkipAd", (260, 84), (0, -160), WHITE, "Common/Button_Green", "Shop_Button_SkipVideo",
               active=False),
    ])
    component = {"type": "ShopFreeBoxAffirmPop", "IsPopUp": True, "closeBtn": {"ref": "Panel/BtnClose"},
                 "timeText": {"ref": "Panel/TimeNode/TimeText"}, "btnAd": {"ref": "Panel/BtnAd"},
                 "btnSkipAd": {"ref": "Panel/BtnSkipAd"}, "btnFree": {"ref": "Panel/BtnFree"},
                 "timeNode": {"ref": "Panel/TimeNode"}}
    return node("ShopFreeBoxAffirmPop", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(),
                                         component], [panel], active=False)


def build_shop_pages():
    return {
        "Templates/UI/ShopPage.json": shop_page(),
        "Templates/UI/ShopOpenBoxPage.json": open_box_page(),
        "Templates/UI/ShopFreeBoxAffirmPop.json": free_box_pop(),
    }


def register_terms(terms):
    shop_terms.register(terms)
