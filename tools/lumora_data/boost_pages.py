"""The boost offer panes placed in the main page's slots, and the four boost pages: extra cash,
extra customers, the quick pass and the profit boost (720 x 1280)."""

from .room_pages import PANEL, button, image, label, node, page_root, rect, stretch, text, top_band, with_template_refs
from .page_grid import CLOSE_INSET, CLOSE_SIZE, TITLE_HEIGHT

GOLD = "#FFD54F"
SLIDE = 160  # how far a pane sits out of sight to the right


# ---------------------------------------------------------------- panes

def slide_animator():
    def clip(start, end):
        return {"length": 0.3, "position": [{"time": 0, "value": [start, 0, 0]}, {"time": 0.3, "value": [end, 0, 0]}]}
    return {"type": "Animator", "defaultState": "Out", "updateMode": 1,
            "parameters": [{"name": "isIn", "type": 1}],
            "states": [{"name": "Out", "clip": clip(0, SLIDE)}, {"name": "In", "clip": clip(SLIDE, 0)}],
            "transitions": [{"from": "Out", "to": "In", "conditions": [{"parameter": "isIn", "mode": 0}]},
                            {"from": "In", "to": "Out", "conditions": [{"parameter": "isIn", "mode": 1}]}]}


def diamond_badge():
    return node("paneDiamond", [rect((0, 1), pivot=(0.5, 0.5), size=(44, 44), pos=(8, -8)),
                                image("#FFFFFF", "gemIcon1", raycast=False)], active=False)


def pane(kind, button_name, icon, term, extra=()):
    """One pane: the component on the slot's child, its sliding button under it."""
    children = [node("Icon", [rect(size=(64, 64)), image("#FFFFFF", icon, raycast=False)]),
                label("Caption", term, rect((0.5, 0), pivot=(0.5, 1), size=(130, 28), pos=(0, 4)), 18, bold=True)]
    children += list(extra)
    btn = node(button_name, [rect(size=(96, 96), pos=(SLIDE, 0)), image("#FFFFFF", "button_round_gold"),
                             {"type": "CorvaneButton"}, slide_animator()], children)
    return node("Pane", [stretch(), {"type": kind, "btn": {"ref": button_name}}], [btn], active=False)


def panes(parent):
    """The three panes by slot name, as the main page's generator places them under `parent`."""
    running = node("activing", [stretch(), image("#1565C0E0", raycast=False)], [
        node("Text", [stretch(), text("", 28, "#FFFFFF", bold=True)])], active=False)
    return {
        "SlotExCash": with_template_refs(pane("SlidePaneExCash", "BtnExCash", "icon_money_70", "Boost_Pane_ExCash"),
                                         f"{parent}/SlotExCash/Pane"),
        "SlotQuickPass": with_template_refs(pane("SlidePaneQucikPass", "BtnQucikPass", "icon_clock", "Boost_Pane_QuickPass",
                                                 [running, diamond_badge()]), f"{parent}/SlotQuickPass/Pane"),
        "SlotExCustomer": with_template_refs(pane("SlidePaneExCustomer", "BtnExCustomer", "icon_customers",
                                                  "Boost_Pane_ExCustomer", [diamond_badge()]), f"{parent}/SlotExCustomer/Pane"),
    }


PANE_BUTTON_REFS = {"btnExCash": "SlotExCash/Pane/BtnExCash", "btnQucikPass": "SlotQuickPass/Pane/BtnQucikPass",
                    "btnExCustomer": "SlotExCustomer/Pane/BtnExCustomer"}


# ---------------------------------------------------------------- pages

def close_button():
    return button("CloseBtn", rect((1, 1), pivot=(1, 1), size=(CLOSE_SIZE, CLOSE_SIZE), pos=(CLOSE_SIZE / 2 - CLOSE_INSET,) * 2), "#E53935", [
        node("Caption", [stretch(), text("X", 36, "#FFFFFF", bold=True)])])


def offer(placement):
    return node("Offer", [rect((0.5, 0), pivot=(0.5, 0), size=(220, 84), pos=(0, 40)),
                          {"type": "RewardVideoOffer", "placement": placement}])


def bonus_badge():
    return node("DiamondBonus", [rect((0.5, 0), pivot=(0.5, 0), size=(200, 44), pos=(0, 140)),
                                 image("#00000055", raycast=False)], [
        node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(40, 40), pos=(8, 0)), image("#FFFFFF", "gemIcon1", raycast=False)]),
        label("Caption", "Boost_Diamond_Bonus", stretch(52, 4, 0, 0), 22, GOLD, align=3, bold=True)], active=False)


def popup(name, component, title, desc, icon, children, size=(600, 720)):
    component["IsPopUp"] = True
    component["closeBtn"] = {"ref": "Panel/CloseBtn"}
    panel = node("Panel", [rect(size=size), image(PANEL)], [
        close_button(),
        label("Title", title, top_band(TITLE_HEIGHT, CLOSE_INSET - TITLE_HEIGHT / 2, 80, 80), 36, bold=True),
        node("Icon", [rect((0.5, 1), pivot=(0.5, 1), size=(128, 128), pos=(0, -100)), image("#FFFFFF", icon, raycast=False)]),
        label("Desc", desc, top_band(90, 240, 40, 40), 24, "#CFD8DC"),
    ] + children)
    return page_root(name, component, [panel])


def excash_page():
    component = {"type": "ExCashPage", "textGold": {"ref": "Panel/Gold"}, "adOffer": {"ref": "Panel/Offer"}}
    return popup("ExCashPage", component, "Boost_ExCash_Title", "Boost_ExCash_Desc", "icon_money_70", [
        node("Gold", [top_band(70, 350, 40, 40), text("", 48, GOLD, bold=True)]), offer("excash")])


def excustomer_page():
    component = {"type": "ExCustomerPage", "textGold": {"ref": "Panel/Count"}, "paneDiamond": {"ref": "Panel/DiamondBonus"},
                 "adOffer": {"ref": "Panel/Offer"}}
    return popup("ExCustomerPage", component, "Boost_ExCustomer_Title", "Boost_ExCustomer_Desc", "icon_customers", [
        node("Count", [top_band(70, 350, 40, 40), text("", 44, GOLD, bold=True)]), bonus_badge(), offer("exCustomer")])


def quick_page():
    component = {"type": "QuickPage", "paneDiamond": {"ref": "Panel/DiamondBonus"}, "adOffer": {"ref": "Panel/Offer"}}
    return popup("QuickPage", component, "Boost_Quick_Title", "Boost_Quick_Desc", "icon_clock",
                 [bonus_badge(), offer("quickPass")])


def profit_page():
    component = {"type": "ProfitPage", "adOffer": {"ref": "Panel/Offer"}, "btnGO": {"ref": "Panel/Assistants/BtnGO"},
                 "btnComplete": {"ref": "Panel/Assistants/Complete"}, "textLeftTime": {"ref": "Panel/Bar/Left"},
                 "texTimeLimit": {"ref": "Panel/Limit"}, "imageProgress": {"ref": "Panel/Bar/Fill"}}
    return popup("ProfitPage", component, "Boost_Profit_Title", "Boost_Profit_Desc", "icon_boost", [
        node("Bar", [rect((0.5, 1), pivot=(0.5, 1), size=(480, 44), pos=(0, -340)), image("#263238", raycast=False)], [
            node("Fill", [rect((0, 0.5), pivot=(0, 0.5), size=(480, 44)), image("#FFB300", raycast=False)]),
            node("Left", [stretch(), text("", 26, "#FFFFFF", bold=True)])]),
        label("Limit", "Boost_Profit_TimeLimit", top_band(34, 392, 40, 40), 22, "#B0BEC5"),
        node("Assistants", [top_band(90, 440, 30, 30), image("#00000044", raycast=False)], [
            label("Caption", "Boost_Profit_Assistants", rect((0, 0), (0.66, 1), size=(-16, 0), pos=(8, 0)), 22, align=3),
            button("BtnGO", rect((1, 0.5), pivot=(1, 0.5), size=(150, 70), pos=(-10, 0)), "#FFFFFF", [
                label("Caption", "Boost_Profit_Button_Go", stretch(), 28, bold=True)], sprite="button_huge_green"),
            label("Complete", "Boost_Profit_Complete", rect((1, 0.5), pivot=(1, 0.5), size=(200, 70), pos=(-10, 0)), 20,
                  "#A5D6A7")]),
        offer("profitAdd")], size=(600, 760))


# ---------------------------------------------------------------- the special building's bubble

def special_building():
    """The hot-dog stand's cash bubble: a screen canvas just above the world labels; the component
    moves the anchor to where the stand falls on screen and scales the bubble from 0 to 2."""
    bubble = node("Bubble", [rect(size=(48, 48)), image("#FFFFFF", "icon_money_70"), {"type": "CorvaneButton"}])
    amount = node("Amount", [rect(pivot=(0.5, 0), size=(200, 44), pos=(0, 56))], [
        node("Text", [stretch(), text("", 34, GOLD, bold=True, wrap=False)])], active=False)
    anchor = node("Anchor", [rect((0, 0), size=(0, 0))], [bubble, amount])
    return node("SpecialBuilding", [
        stretch(), {"type": "Canvas", "sortingOrder": -99},
        {"type": "CanvasScaler", "referenceResolution": [720, 1280], "widthHeightBlend": 0},
        {"type": "SpecialBuildingShop", "cashClaim": {"ref": "Anchor/Bubble"}, "cashCount": {"ref": "Anchor/Amount/Text"},
         "cashAnim": {"ref": "Anchor/Amount"}, "height": 3.0}], [anchor])


def build():
    documents = {
        "Templates/World/SpecialBuilding.json": special_building(),
        "Templates/UI/ExCashPage.json": excash_page(),
        "Templates/UI/ExCustomerPage.json": excustomer_page(),
        "Templates/UI/QuickPage.json": quick_page(),
        "Templates/UI/ProfitPage.json": profit_page(),
    }
    return {path: with_template_refs(tree) for path, tree in documents.items()}
