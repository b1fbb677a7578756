"""Templates of the purchases: the stand-in store page, the offer pop-ups, the diamond offer and
the growth fund. Widget trees at 720 x 1280; texts by term, no numbers of the game."""

from .shop_pages import HEADER, INK, PAPER, WHITE, button, counter, image, node, rect, stretch, text_node
from .page_grid import CLOSE_INSET, CLOSE_SIZE, SCREEN, popup_close_at


def ref(path):
    return {"ref": path}


def store_dummy_canvas():
    panel = node("Panel", [rect((600, 560)), image(PAPER)], [
        node("Header", [rect((600, 90), (0, 235)), image("#5D4037")]),
        text_node("Title", (540, 70), (0, 235), 34, WHITE, "Store_Dummy_Title", bold=True),
        text_node("Name", (540, 60), (0, 130), 34, INK, bold=True),
        text_node("Price", (540, 60), (0, 60), 40, "#2E7D32", bold=True),
        text_node("Note", (520, 130), (0, -50), 24, "#6D4C41", "Store_Dummy_Note"),
        node("Buy", [rect((230, 84), (-130, -200)), image(WHITE, "Common/Button_Green"), {"type": "CorvaneButton"}],
             [text_node("Label", (220, 70), (0, 0), 30, WHITE, bold=True)]),
        node("Cancel", [rect((230, 84), (130, -200)), image("#9E9E9E"), {"type": "CorvaneButton"}],
             [text_node("Label", (220, 70), (0, 0), 30, WHITE, bold=True)]),
    ])
    component = {"type": "StoreDummyCanvas", "requestObject": ref("Request"), "textName": ref("Request/Panel/Name"),
                 "textPrice": ref("Request/Panel/Price"), "btnBuy": ref("Request/Panel/Buy"),
                 "btnCancel": ref("Request/Panel/Cancel")}
    return node("StoreDummyCanvas", [stretch(), {"type": "Canvas", "sortingOrder": 31990},
                                     {"type": "CanvasScaler", "referenceResolution": [720, 1280], "widthHeightBlend": 0},
                                     component],
                [node("Request", [stretch(), image("#000000C8")], [panel])])


def page_animator():
    from .page_animator import page_animator as shared
    return shared(0.9)


def price_button(name, size, pos, sprite="Common/Button_Green"):
    """A buy button with the shared price display: the price text, or the waiting indicator."""
    return node(name, [rect(size, pos), image(WHITE, sprite), {"type": "CorvaneButton"}], [
        text_node("text", (size[0] - 20, size[1] - 16), (0, 0), 30, WHITE, bold=True, active=False),
        node("circel", [rect((44, 44)), image(WHITE, "icon_loading")]),
    ])


def close_button(pos):
    return button("BtnClose", (64, 64), pos, "#D9534F", caption="Shop_Button_Close_Mark", font=30)


def pop_page(name, component, panel):
    component = dict(component, type=name, IsPopUp=True)
    return node(name, [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), component], [panel],
                active=False)


def diamond_buy_pop():
    items = []
    for index, x in enumerate((-140, 140)):
        items.append(node(f"Item{index}", [rect((250, 330), (x, -50)), image("#FFFFFF")], [
            node("Gem", [rect((120, 120), (0, 70)), image(WHITE, "gemIcon1")]),
            text_node("gem_text", (220, 56), (0, -20), 36, "#1565C0", bold=True),
            price_button("PurchaseButton", (210, 80), (0, -110)),
        ]))
    panel = node("Panel", [rect((640, 560)), image(PAPER)], [
        node("Header", [rect((640, 90), (0, 235)), image(HEADER)]),
        text_node("Title", (520, 70), (0, 235), 34, WHITE, "Offer_Diamond_Title", bold=True),
        text_node("Desc", (560, 50), (0, 155), 24, INK, "Offer_Diamond_Desc"),
        close_button(popup_close_at((640, 560))),
    ] + items)
    component = {"btnClose": ref("Panel/BtnClose"), "items": [ref("Panel/Item0"), ref("Panel/Item1")],
                 "iapIdList": ["Diamond80", "Diamond500"]}
    return pop_page("DiamondBuyPop", component, panel)


def offer_panel(title_term, desc_term, extra=(), size=(600, 640)):
    """The common frame of an offer: title, picture, description, Buy with its price and No."""
    half = size[1] / 2
    return node("Panel", [rect(size), image(PAPER)], [
        node("Header", [rect((size[0], 90), (0, half - 45)), image(HEADER)]),
        text_node("Title", (size[0] - 80, 70), (0, half - 45), 34, WHITE, title_term, bold=True),
        text_node("Desc", (size[0] - 60, 90), (0, -half + 200), 24, INK, desc_term),
        price_button("BtnBuy", (240, 84), (0, -half + 80)),
        node("BtnNo", [rect((64, 64), (size[0] / 2 - 40, half - 45)), image("#D9534F"), {"type": "CorvaneButton"}],
             [text_node("Caption", (64, 64), (0, 0), 30, WHITE, "Shop_Button_Close_Mark", bold=True)]),
    ] + list(extra))


def offer_page(name, component, panel):
    component = dict({"btnBuy": ref("Panel/BtnBuy"), "btnNo": ref("Panel/BtnNo")}, **component)
    return pop_page(name, component, panel)


def gift_pack_page():
    from .shop import MAIN_PAGE_GIFTS
    packs = []
    for index, product in enumerate(MAIN_PAGE_GIFTS):
        packs.append(node(f"Pack{index}", [stretch()], [
            text_node("Name", (520, 60), (0, 190), 34, INK, "Store_Product_" + product, bold=True),
            node("Picture", [rect((160, 160), (0, 70)), image(WHITE, "icon_gift")]),
            node("Badge", [rect((120, 60), (220, 190)), image("#E53935")]),
            text_node("discount", (120, 56), (220, 190), 28, WHITE, bold=True),
            text_node("Contents", (540, 60), (0, -40), 24, INK, f"Offer_Gift_Contents_{index}"),
            node("paneConvert", [rect((440, 64), (0, -100)), image("#FFF3E0")], [
                text_node("note", (290, 60), (-70, 0), 20, "#6D4C41", "Offer_Gift_Convert"),
                node("Gem", [rect((36, 36), (100, 0)), image(WHITE, "gemIcon1")]),
                text_node("text", (90, 56), (168, 0), 24, "#1565C0", bold=True),
            ], active=False),
        ], active=False))
    panel = offer_panel("Offer_Gift_Title", "Offer_Gift_Desc", packs)
    return offer_page("GiftPackPage", {"packs": [ref(f"Panel/Pack{i}") for i in range(len(MAIN_PAGE_GIFTS))],
                                       "boxIndex": -1}, panel)


def movies_pack_page():
    panel = offer_panel("Offer_MoviesPack_Title", "Offer_MoviesPack_Desc", [
        node("Picture", [rect((180, 180), (0, 90)), image(WHITE, "icon_movie")]),
    ])
    return offer_page("MoviesPackPage", {"boxIndex": -1}, panel)


def no_ads_page():
    panel = offer_panel("Offer_NoAds_Title", "Offer_NoAds_Desc", [
        node("Picture", [rect((180, 180), (0, 90)), image(WHITE, "icon_ad_video")]),
    ])
    return offer_page("NoAdsPage", {"iapId": "Noads", "boxIndex": -1}, panel)


def only_once_pack_page():
    panel = offer_panel("Offer_Once_Title", "Offer_Once_Desc", [
        node("Picture", [rect((150, 150), (0, 120)), image(WHITE, "icon_pack")]),
        node("Cash", [rect((440, 60), (0, 10)), image("#FFF8E1")], [
            node("Icon", [rect((44, 44), (-180, 0)), image(WHITE, "icon_money_70")]),
            text_node("textCash", (360, 56), (20, 0), 30, "#2E7D32", bold=True),
        ]),
        node("Gems", [rect((440, 80), (0, -70)), image("#E3F2FD")], [
            node("Icon", [rect((44, 44), (-180, 0)), image(WHITE, "gemIcon1")]),
            text_node("text", (360, 76), (20, 0), 26, "#1565C0", "Offer_Once_Contents", bold=True),
        ]),
    ])
    return offer_page("OnlyOncePackPage", {"textCash": ref("Panel/Cash/textCash"), "iapId": "OnlySoldOnce",
                                            "boxIndex": -1}, panel)


FUND_CELL_HEIGHT = 110


def fund_cell():
    component = {"type": "FundCellItem", "colorUnready": "#E0E0E0", "colorUnreadyHead": "#9E9E9E",
                 "colorReady": "#FFF8E1", "colorReadyHead": "#FFB300", "colorGetted": "#E8F5E9",
                 "colorGettedHead": "#43A047", "bg": ref("."), "bgHead": ref("Head"), "texRank": ref("Head/Rank"),
                 "textDiamond": ref("Diamond/Text"), "iconDiamond": ref("Diamond/Icon"), "btnGet": ref("BtnGet"),
                 "btnOk": ref("Ok"), "iconLock": ref("Lock")}
    return node("FundCellItem", [rect((640, FUND_CELL_HEIGHT - 10), anchor_min=(0.5, 1), pivot=(0.5, 1)),
                                 image("#E0E0E0"), component], [
        node("Head", [rect((180, FUND_CELL_HEIGHT - 10), (-230, 0)), image("#9E9E9E")], [
            text_node("Caption", (170, 30), (0, 22), 20, WHITE, "Fund_Cell_Rank"),
            text_node("Rank", (170, 50), (0, -14), 32, WHITE, bold=True),
        ]),
        node("Diamond", [rect((220, 70), (0, 0))], [
            node("Icon", [rect((56, 56), (-70, 0)), image(WHITE, "gemIcon1")]),
            text_node("Text", (140, 56), (30, 0), 32, "#1565C0", bold=True),
        ]),
        node("BtnGet", [rect((150, 66), (220, 0)), image(WHITE, "Common/Button_Yellow"), {"type": "CorvaneButton"}],
             [text_node("Text", (140, 56), (0, 0), 26, "#7E2A06", "Fund_Button_Get", bold=True)], active=False),
        node("Ok", [rect((150, 66), (220, 0)), image("#43A047")],
             [text_node("Text", (140, 56), (0, 0), 26, WHITE, "Fund_Claimed", bold=True)], active=False),
        node("Lock", [rect((150, 66), (220, 0)), image("#757575")],
             [text_node("Text", (140, 56), (0, 0), 24, WHITE, "Fund_Locked", bold=True)], active=False),
    ])


def fund_page():
    bar = node("TopBar", [rect((0, 110), (0, 0), (0, 1), (1, 1), (0.5, 1)), image(HEADER)], [
        text_node("Title", (240, 100), (-230, 0), 34, WHITE, "Fund_Title", bold=True),
        node("InfoBar", [rect((460, 110), (40, 0)), {
            "type": "ShopInfoBar", "textCash": ref("TopBar/InfoBar/CashBox/CashText"),
            "textDiamond": ref("TopBar/InfoBar/DiamondBox/DiamondText"), "psSparkCash": ref("TopBar/InfoBar/CashBox/PsCash"),
            "psSparkDiamond": ref("TopBar/InfoBar/DiamondBox/PsDiamond"), "prefabAddCash": "Templates/UI/PopAddCash",
            "prefabAddDiamond": "Templates/UI/PopAddCash", "container": ref("TopBar/InfoBar/PopParent")}], [
            counter("CashBox", (-40, 0), "icon_money_70", "CashText", "PsCash", "#FFD54F"),
            counter("DiamondBox", (190, 0), "gemIcon1", "DiamondText", "PsDiamond", "#4FC3F7"),
            node("PopParent", [rect((10, 10), (80, -40))]),
        ]),
        button("BtnClose", (CLOSE_SIZE, CLOSE_SIZE), (SCREEN[0] / 2 - CLOSE_INSET, 0), "#D9534F", caption="Shop_Button_Close_Mark", font=30),
    ])
    intro = node("Intro", [rect((680, 250), (0, -250), (0.5, 1), pivot=(0.5, 0.5)), image(PAPER)], [
        node("IconDiamond", [rect((110, 110), (-260, 40)), image(WHITE, "gemIcon1")]),
        text_node("Desc", (500, 70), (60, 70), 28, INK, bold=True),
        text_node("Rank", (500, 50), (60, 10), 24, "#6D4C41"),
        price_button("BtnBuy", (260, 84), (0, -75), "Common/Button_Yellow"),
        node("Purchased", [rect((260, 84), (0, -75)), image("#43A047")],
             [text_node("Text", (240, 70), (0, 0), 28, WHITE, "Fund_Purchased", bold=True)], active=False),
    ])
    listing = node("List", [rect((0, -420), (0, -190), (0, 0), (1, 1)), image("#00000000"),
                            {"type": "ScrollRect", "content": ref("List/Content"), "vertical": True, "horizontal": False},
                            {"type": "RecyclingListView", "spacing": 0},
                            {"type": "FundScrollerController", "cellViewPrefab": "Templates/UI/FundCellItem"}],
                   [node("Content", [rect((0, 0), anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))])])
    component = {"type": "FundPage", "shopInfoBar": ref("TopBar/InfoBar"), "btnClose": ref("TopBar/BtnClose"),
                 "btnBuy": ref("Intro/BtnBuy"), "purchased": ref("Intro/Purchased"),
                 "scrollerController": ref("List"), "textDesc": ref("Intro/Desc"), "textRank": ref("Intro/Rank"),
                 "iconDiamond": ref("Intro/IconDiamond"), "iapId": "Fund", "descTerm": "Fund_Desc",
                 "rankTerm": "Fund_Rank"}
    return node("FundPage", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), component,
                             {"type": "FlyItemTarget", "Targets": [ref("TopBar/InfoBar/DiamondBox")]}],
                [node("Bg", [stretch(), image("#1B2233")]), bar, intro, listing],
                active=False)


def build():
    return {"UI/StoreDummyCanvas.json": store_dummy_canvas(),
            "Templates/UI/DiamondBuyPop.json": diamond_buy_pop(),
            "Templates/UI/GiftPackPage.json": gift_pack_page(),
            "Templates/UI/MoviesPackPage.json": movies_pack_page(),
            "Templates/UI/NoAdsPage.json": no_ads_page(),
            "Templates/UI/OnlyOncePackPage.json": only_once_pack_page(),
            "Templates/UI/FundPage.json": fund_page(),
            "Templates/UI/FundCellItem.json": fund_cell()}


def register_terms(terms):
    from . import terms_offers
    terms_offers.register(terms)
