"""The shop's tabs below the gacha boxes: the shop window and the product tabs. Each tab is a
frame of its ShopPageId with its cards; component refs are from the page root, as the shop's own."""

from . import shop_pages as ui

BASE = "Content/{tab}/root"
DISCOUNT_RED = "#E53935"
YELLOW_INK = "#7E2A06"


def ref(tab, path):
    return {"ref": f"{BASE.format(tab=tab)}/{path}"}


def gem_button(name, size, pos, active=True):
    """A yellow diamond button: the gem and the price under "layout"."""
    w, h = size
    return ui.button(name, size, pos, ui.WHITE, "Common/Button_Yellow", children=[
        ui.node("layout", [ui.rect(size)], [
            ui.node("icon", [ui.rect((36, 36), (-w / 2 + 34, 0)), ui.image(ui.WHITE, "gemIcon1")]),
            ui.text_node("text", (w - 70, h - 8), (18, 0), 26, YELLOW_INK, bold=True)])], active=active)


def purchased(size, pos, active=False):
    return ui.node("purchased", [ui.rect(size, pos), ui.image("#CFD8DC", "Common/Button_Disabled")], [
        ui.text_node("text", size, (0, 0), 24, "#455A64", "Shop_Purchased", bold=True)], active=active)


# ---- the shop window

CARD = (216, 330)


def shopwindow_card(index):
    tab = "Shopwindow"
    path = f"Cards/Item{index}"
    pulse = {"type": "Animator", "defaultState": "pulse", "updateMode": 1, "states": [
        {"name": "pulse", "clip": {"length": 1.2, "loop": True, "scale": [
            {"time": 0, "value": [1, 1, 1]}, {"time": 0.6, "value": [1.08, 1.12, 1]}, {"time": 1.2, "value": [1, 1, 1]}]}}]}
    component = {"type": "ShopwindowItem",
                 "btnDiamond": ref(tab, f"{path}/btnDiamond"), "btnComplete": ref(tab, f"{path}/btnComplete"),
                 "textName": ref(tab, f"{path}/Name"), "textDiamond": ref(tab, f"{path}/btnDiamond/layout/text"),
                 "textDiscount": ref(tab, f"{path}/bg/iconDiscount/text"), "imageBg": ref(tab, f"{path}/bg"),
                 "imageBgGlow": ref(tab, f"{path}/BgGlow"), "imageBgMovie": ref(tab, f"{path}/BgMovie"),
                 "imageMovie": ref(tab, f"{path}/Movie"), "iconQuality": ref(tab, f"{path}/Quality"),
                 "animDiscout": ref(tab, f"{path}/animDiscout")}
    return ui.node(f"Item{index}", [ui.rect(CARD, (-228 + 228 * index, 0)), component], [
        ui.node("bg", [ui.stretch(), ui.image(ui.WHITE)], [
            ui.node("iconDiscount", [ui.rect((96, 44), (62, 150)), ui.image(DISCOUNT_RED, "badge_red")], [
                ui.text_node("text", (92, 40), (0, 0), 24, ui.WHITE, bold=True)], active=False)]),
        ui.node("BgGlow", [ui.rect((200, 200), (0, 50)), ui.image(ui.WHITE)]),
        ui.node("BgMovie", [ui.rect((132, 160), (0, 50)), ui.image(ui.WHITE)]),
        ui.node("Movie", [ui.rect((108, 150), (0, 50)), ui.image(ui.WHITE)]),
        ui.node("Quality", [ui.rect((48, 48), (-78, 140)), ui.image(ui.WHITE)]),
        ui.text_node("Name", (204, 44), (0, -58), 22, ui.INK, bold=True),
        ui.node("animDiscout", [ui.rect((196, 80), (0, -122)), ui.image("#FFEB3BAA"), pulse], active=False),
        gem_button("btnDiamond", (180, 64), (0, -122)),
        ui.node("btnComplete", [ui.rect((180, 64), (0, -122)), ui.image("#CFD8DC", "Common/Button_Disabled")], [
            ui.text_node("text", (180, 60), (0, 0), 24, "#455A64", "Shop_Purchased", bold=True)], active=False),
    ])


def redraw_button(name, pos, sprite, caption, active=True, video=False):
    kids = []
    if video:
        kids += [ui.node("hasAds", [ui.rect((28, 28), (-120, 0)), ui.image(ui.WHITE, "icon_ad_video")]),
                 ui.node("noAds", [ui.rect((28, 28), (-120, 0)), ui.image(ui.WHITE, "icon_loading")], active=False)]
    kids += [ui.text_node("Caption", (180, 56), (-10, 0), 24, ui.WHITE, caption, bold=True),
             ui.text_node("textLeft", (70, 56), (105, 0), 24, ui.WHITE, bold=True)]
    return ui.button(name, (300, 72), pos, ui.WHITE, sprite, children=kids, active=active)


def shopwindow_tab():
    tab = "Shopwindow"
    info = ui.node("Info", [ui.rect((680, 52), (0, ui.TAB_HEIGHTS[1] / 2 - 96))], [
        ui.text_node("TextRefresh", (440, 48), (-110, 0), 22, ui.INK, "Shop_Window_DiscountIn"),
        ui.node("Clock", [ui.rect((32, 32), (170, 0)), ui.image(ui.WHITE, "icon_clock")]),
        ui.text_node("TextCD", (140, 48), (260, 0), 24, ui.INK, bold=True),
    ])
    cards = ui.node("Cards", [ui.rect((696, CARD[1]), (0, -4))], [shopwindow_card(i) for i in range(3)])
    buttons = ui.node("Redraw", [ui.rect((680, 80), (0, -ui.TAB_HEIGHTS[1] / 2 + 56))], [
        redraw_button("BtnAd", (0, 0), "Common/Button_Green", "Shop_Button_Redraw", video=True),
        redraw_button("BtnSkipAd", (0, 0), "Common/Button_Yellow", "Shop_Button_Redraw", active=False),
    ])
    component = {"type": "ShopPageShopwindow", "items": [ref(tab, f"Cards/Item{i}") for i in range(3)],
                 "btnAd": ref(tab, "Redraw/BtnAd"), "btnSkipAd": ref(tab, "Redraw/BtnSkipAd"),
                 "textCD": ref(tab, "Info/TextCD"), "textRefresh": ref(tab, "Info/TextRefresh"),
                 "textLeftAd": ref(tab, "Redraw/BtnAd/textLeft"),
                 "textLeftSkipAd": ref(tab, "Redraw/BtnSkipAd/textLeft")}
    return ui.tab_frame(1, [info, cards, buttons], component)


# ---- the product tabs

def spinner(name="circel", size=(40, 40), pos=(0, 0), active=True):
    """The waiting indicator of a price the store has not told yet."""
    turn = {"type": "Animator", "defaultState": "wait", "updateMode": 1, "states": [
        {"name": "wait", "clip": {"length": 0.8, "loop": True, "scale": [
            {"time": 0, "value": [1, 1, 1]}, {"time": 0.4, "value": [0.7, 0.7, 1]}, {"time": 0.8, "value": [1, 1, 1]}]}}]}
    return ui.node(name, [ui.rect(size, pos), ui.image(ui.WHITE, "icon_loading"), turn], active=active)


def purchase_button(size, pos):
    """A store product's buy button: the store's price in "text", the spinner until it is known."""
    w, h = size
    return ui.button("PurchaseButton", size, pos, ui.WHITE, "Common/Button_Yellow", children=[
        ui.text_node("text", (w - 16, h - 8), (0, 0), 26, YELLOW_INK, bold=True, active=False),
        spinner(size=(h - 24, h - 24))])


def card_frame(name, size, pos, colour, children):
    return ui.node(name, [ui.rect(size, pos), ui.image(colour)], children)


def tab_top(index):
    return ui.TAB_HEIGHTS[index] / 2


def season_tab():
    tab, index = "SeasonPass", 2
    top = tab_top(index)
    body = card_frame("Banner", (680, 200), (0, top - 184), "#EDE7F6", [
        ui.node("Icon", [ui.rect((120, 120), (-260, 0)), ui.image(ui.WHITE, "icon_marketing")]),
        ui.text_node("TextSeason", (360, 48), (-20, 60), 28, ui.INK, "Shop_Season_Title", bold=True),
        ui.text_node("TextTotalValue", (360, 40), (-20, 14), 22, "#5E35B1", "Shop_Season_Worth"),
        ui.node("Clock", [ui.rect((32, 32), (-180, -40)), ui.image(ui.WHITE, "icon_clock")]),
        ui.text_node("TextCD", (300, 40), (-10, -40), 22, ui.INK),
        ui.button("BtnBuy", (200, 76), (220, -10), ui.WHITE, "Common/Button_Yellow", children=[
            ui.text_node("text", (184, 68), (0, 0), 26, YELLOW_INK, bold=True, active=False),
            spinner(size=(48, 48))]),
    ])
    component = {"type": "ShopPageSeasonPass", "btnBuy": ref(tab, "Banner/BtnBuy"),
                 "textCD": ref(tab, "Banner/TextCD"), "textSeason": ref(tab, "Banner/TextSeason"),
                 "textTotalValue": ref(tab, "Banner/TextTotalValue"), "textBuy": ref(tab, "Banner/BtnBuy/text"),
                 "animBuy": ref(tab, "Banner/BtnBuy/circel")}
    return ui.tab_frame(index, [body], component)


REWARD_ROWS = [("reward_diamond", "gemIcon1"), ("reward_cash", "icon_money_70"), ("reward_keynormal", "key1"),
               ("reward_keyrare", "key2"), ("reward_superrare", "key3")]


def daily_card(number, pos):
    rows = [ui.node(name, [ui.rect((140, 40), (-70 + 140 * (k % 2), 40 - 46 * (k // 2)))], [
        ui.node("icon", [ui.rect((36, 36), (-48, 0)), ui.image(ui.WHITE, icon)]),
        ui.text_node("text", (96, 40), (22, 0), 22, ui.INK, bold=True)], active=False)
        for k, (name, icon) in enumerate(REWARD_ROWS)]
    return card_frame(f"DailyPack{number}", (336, 270), pos, "#FFF8E1", [
        ui.text_node("Title", (300, 44), (0, 106), 26, ui.INK, f"Shop_DailyPack_{number}", bold=True),
        ui.text_node("textCount", (100, 36), (120, 106), 22, "#6D4C41"),
        ui.node("content", [ui.rect((300, 150), (0, 0))], rows),
        purchase_button((200, 64), (0, -96)),
    ])


def daily_tab():
    tab, index = "DailyPack", 3
    top = tab_top(index)
    head = ui.node("Next", [ui.rect((680, 44), (0, top - 92))], [
        ui.text_node("Label", (300, 40), (-120, 0), 22, ui.INK, "Shop_DailyPack_Next"),
        ui.node("Clock", [ui.rect((32, 32), (60, 0)), ui.image(ui.WHITE, "icon_clock")]),
        ui.text_node("TextCd", (160, 40), (160, 0), 24, ui.INK, bold=True),
    ])
    cards = [daily_card(n, (-174 + 348 * (n - 1), top - 258)) for n in (1, 2)]
    component = {"type": "ShopPageDailyPacks", "textCd": ref(tab, "Next/TextCd"),
                 "items": [ref(tab, f"DailyPack{n}") for n in (1, 2)]}
    return ui.tab_frame(index, [head] + cards, component)


PACKS = ["MoviesPack", "OnlySoldOnce", "BeginnerPack", "PremiumPack", "MasterPack", "RoyalPack"]
PACK_COLOURS = ["#E3F2FD", "#FCE4EC", "#E8F5E9", "#E3F2FD", "#F3E5F5", "#FFF3E0"]


def pack_card(k, product, pos):
    kids = [ui.node("Icon", [ui.rect((72, 72), (-118, 26)), ui.image(ui.WHITE, "icon_pack" if k else "icon_movie")]),
            ui.text_node("Title", (220, 40), (40, 56), 24, ui.INK, f"Shop_Pack_{product}", bold=True),
            ui.text_node("Desc", (220, 56), (40, 10), 18, "#555555", f"Shop_Pack_{product}_Desc")]
    if product == "OnlySoldOnce":
        kids += [ui.node("attr1", [ui.rect((140, 36), (-70, -36))], [
                     ui.node("icon", [ui.rect((30, 30), (-50, 0)), ui.image(ui.WHITE, "gemIcon1")]),
                     ui.text_node("text", (100, 36), (18, 0), 20, ui.INK, bold=True)]),
                 ui.node("attr2", [ui.rect((140, 36), (80, -36))], [
                     ui.node("icon", [ui.rect((30, 30), (-50, 0)), ui.image(ui.WHITE, "icon_money_70")]),
                     ui.text_node("textCash", (100, 36), (18, 0), 20, ui.INK, bold=True)])]
    if k >= 2:
        kids += [ui.node("discountBg", [ui.rect((84, 40), (118, 66)), ui.image(DISCOUNT_RED, "badge_red")]),
                 ui.text_node("discount", (80, 36), (118, 66), 20, ui.WHITE, bold=True),
                 ui.node("paneConvert", [ui.rect((250, 34), (40, -36)), ui.image("#C8E6C9")], [
                     ui.text_node("label", (156, 32), (-45, 0), 16, "#2E7D32", "Shop_Pack_Convert"),
                     ui.node("icon", [ui.rect((24, 24), (46, 0)), ui.image(ui.WHITE, "gemIcon1")]),
                     ui.text_node("text", (64, 32), (92, 0), 18, "#2E7D32", bold=True)], active=False)]
    kids += [purchase_button((180, 56), (60, -76)), purchased((180, 56), (60, -76))]
    return card_frame(f"Pack{k}", (336, 200), pos, PACK_COLOURS[k], kids)


def packs_tab():
    tab, index = "Pack", 4
    top = tab_top(index)
    cards = [pack_card(k, product, (-174 + 348 * (k % 2), top - 186 - 212 * (k // 2)))
             for k, product in enumerate(PACKS)]
    return ui.tab_frame(index, cards, {"type": "ShopPagePacks", "items": [ref(tab, f"Pack{k}") for k in range(6)]})


def vip_tab():
    tab, index = "VIP", 5
    top = tab_top(index)
    noads = card_frame("NoAds", (336, 200), (-174, top - 184), "#E0F7FA", [
        ui.node("Icon", [ui.rect((72, 72), (-118, 30)), ui.image(ui.WHITE, "icon_noads")]),
        ui.text_node("Title", (220, 40), (40, 60), 24, ui.INK, "Shop_Vip_NoAds", bold=True),
        ui.text_node("Desc", (220, 56), (40, 12), 18, "#555555", "Shop_Vip_NoAds_Desc"),
        purchase_button((180, 56), (60, -60)), purchased((180, 56), (60, -60))])
    fund = card_frame("Fund", (336, 200), (174, top - 184), "#FFF8E1", [
        ui.node("Icon", [ui.rect((72, 72), (-118, 30)), ui.image(ui.WHITE, "icon_fund")]),
        ui.text_node("Title", (220, 48), (40, 64), 20, ui.INK, "Shop_Vip_Fund", bold=True),
        ui.text_node("TextTotalDiamond", (220, 68), (40, 6), 18, "#555555", "Shop_Vip_Fund_Total"),
        ui.button("PurchaseButton", (180, 56), (60, -60), ui.WHITE, "Common/Button_Green", "Shop_Vip_Fund_Open",
                  font=24)])
    component = {"type": "ShopPageVIP", "items": [ref(tab, "NoAds"), ref(tab, "Fund")],
                 "textTotalDiamond": ref(tab, "Fund/TextTotalDiamond")}
    return ui.tab_frame(index, [noads, fund], component)


ASSISTANT_TIPS = ["Shop_Manager_Tips_Offline_1", "Shop_Manager_Tips_Offline_2", "Shop_Manager_Tips_Income_1",
                  "Shop_Manager_Tips_Income_2"]


def assistant_tab():
    tab, index = "Assistant", 6
    top = tab_top(index)
    head = ui.node("Bonus", [ui.rect((680, 44), (0, top - 92))], [
        ui.text_node("TextProfitRatio", (330, 40), (-170, 0), 22, ui.INK, "Shop_Assistant_Profit"),
        ui.text_node("TextOfflineHour", (330, 40), (170, 0), 22, ui.INK, "Shop_Assistant_Offline"),
    ])
    cards = []
    for k in range(4):
        cards.append(card_frame(f"Assistant{k + 1}", (336, 140), (-174 + 348 * (k % 2), top - 196 - 150 * (k // 2)),
                                "#EDE7F6", [
            ui.node("Icon", [ui.rect((64, 64), (-124, 16)), ui.image(ui.WHITE, "icon_collect")]),
            ui.text_node("Title", (220, 36), (36, 46), 22, ui.INK, f"Shop_Assistant_{k + 1}", bold=True),
            ui.text_node("Desc", (230, 44), (36, 8), 16, "#555555", ASSISTANT_TIPS[k]),
            purchase_button((170, 50), (60, -42)), purchased((170, 50), (60, -42))]))
    component = {"type": "ShopPageAssistant", "textProfitRatio": ref(tab, "Bonus/TextProfitRatio"),
                 "textOfflineHour": ref(tab, "Bonus/TextOfflineHour"),
                 "items": [ref(tab, f"Assistant{k + 1}") for k in range(4)]}
    return ui.tab_frame(index, [head] + cards, component)


def cash_tab():
    tab, index = "Cash", 7
    top = tab_top(index)
    cards = []
    for k in range(3):
        cards.append(card_frame(f"CashBox{k}", (216, 300), (-228 + 228 * k, top - 230), "#FFFDE7", [
            ui.node("bg_cash", [ui.rect((196, 190), (0, 40))], [
                ui.node("Icon", [ui.rect((96, 96), (0, 30)), ui.image(ui.WHITE, "icon_money_70")]),
                ui.node("pane_cash", [ui.rect((190, 44), (0, -56)), ui.image("#00000018")], [
                    ui.text_node("coin_text", (180, 40), (0, 0), 24, ui.INK, bold=True)])]),
            ui.node("iconDiscount", [ui.rect((96, 44), (58, 126)), ui.image(DISCOUNT_RED, "badge_red")], [
                ui.text_node("textDiscount", (92, 40), (0, 0), 22, ui.WHITE, bold=True)], active=False),
            gem_button("GemButton", (180, 64), (0, -104))]))
    component = {"type": "ShopPageCashs", "items": [ref(tab, f"CashBox{k}") for k in range(3)]}
    return ui.tab_frame(index, cards, component)


def diamond_tab():
    tab, index = "Diamond", 8
    top = tab_top(index)
    cards = []
    for k in range(6):
        cards.append(card_frame(f"Gem{k + 1}", (216, 206), (-228 + 228 * (k % 3), top - 180 - 216 * (k // 3)),
                                "#E1F5FE", [
            ui.node("Icon", [ui.rect((72 + 6 * k, 72 + 6 * k), (0, 38)), ui.image(ui.WHITE, "gemIcon1")]),
            ui.text_node(f"gem{k + 1}_text", (196, 40), (0, -26), 26, "#01579B", bold=True),
            purchase_button((180, 56), (0, -70))]))
    component = {"type": "ShopPageDiamond", "items": [ref(tab, f"Gem{k + 1}") for k in range(6)]}
    return ui.tab_frame(index, cards, component)


# The tabs by ShopPageId; an index without a builder keeps the frame's placeholder.
BUILDERS = {1: shopwindow_tab, 2: season_tab, 3: daily_tab, 4: packs_tab, 5: vip_tab, 6: assistant_tab, 7: cash_tab,
            8: diamond_tab}


def tabs():
    """The tabs after the gacha boxes, in ShopPageId order."""
    return [BUILDERS[i]() if i in BUILDERS else ui.least_tab(i) for i in range(1, len(ui.TAB_NAMES))]
