"""The main page, its hourly income bars, and the reward flights' canvas with its icon, bursts and
particle trails.

  Templates/UI/MainPage                 the main screen over the world (720 x 1280 reference units)
  Templates/UI/MainPage/ClockInfoBarTip  the tips bar of the hour
  Templates/UI/MainPage/ClockInfoBarCinemaProfit   one screening room's ticket income bar
  Templates/UI/FlyItemManager           the flights' own canvas above every page
  Templates/UI/Fly/<Kind>               the icon, the two particle trails and the three bursts

Only layout, pictures and terms live here; the page's rules read the configuration assets.
"""

BARS = "Templates/UI/MainPage"
FLY = "Templates/UI/Fly"
ENTRANCE = "Left/SeasonPassEntrance"
GIFT_PACKS = ["BeginnerPack", "PremiumPack", "MasterPack", "RoyalPack"]


def rect(size, offset=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeOffset": list(size), "anchorOffset": list(offset)}


def stretch():
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeOffset": [0, 0], "anchorOffset": [0, 0]}


def node(name, components, children=None, active=True):
    out = {"name": name, "layer": "UI", "components": components}
    if children:
        out["children"] = children
    if not active:
        out["active"] = False
    return out


def image(sprite="", colour="#FFFFFF", raycast=False, **extra):
    out = {"type": "Image", "color": colour, "sprite": sprite, "raycastTarget": raycast}
    out.update(extra)
    return out


def text(value, size, colour="#FFFFFF", bold=False):
    out = {"type": "Text", "text": value, "fontSize": size, "color": colour, "raycastTarget": False}
    if bold:
        out["bold"] = True
    return out


def caption(term, size=20, offset=(0, -44), width=144):
    from .settings_pages import english_material
    return node("Caption", [rect((width, 28), offset), text("", size, bold=True), {"type": "TermText", "term": term},
                            english_material()])


def badge(name, offset=(34, 34), count=False):
    children = [node("Count", [rect((28, 28)), text("", 18, bold=True)])] if count else None
    return node(name, [rect((30, 30), offset), image("badge_red")], children, active=False)


def round_button(name, offset, icon, term, anchor, size=88, extra=None, badges=None, wrapper=None):
    """A round picture button with its caption; `wrapper` puts it inside a parent that the page
    shows and hides (offer buttons)."""
    children = [node("Icon", [rect((size * 0.62, size * 0.62)), image(icon)])]
    if term:
        children.append(caption(term, offset=(0, -size / 2 - 12)))
    children += badges or []
    children += extra or []
    button = node(name, [rect((size, size), (0, 0) if wrapper else offset, (0.5, 0.5) if wrapper else anchor),
                         image("button_round", raycast=True), {"type": "CorvaneButton"}], children)
    if wrapper is None:
        return button
    return node(wrapper, [rect((size, size + 30), offset, anchor)], [button])


def slide_animator():
    # The bar's child slides in from beyond the left edge; played backwards it slides out again.
    return {"type": "Animator", "defaultState": "Idle", "updateMode": 0,
            "parameters": [{"name": "speed", "type": 3, "default": 1}],
            "states": [{"name": "Idle"},
                       {"name": "slideInFromLeft", "speedParameter": "speed",
                        "clip": {"length": 0.5, "position": [{"time": 0, "value": [-700, 0, 0]},
                                                             {"time": 0.5, "value": [0, 0, 0]}]}}],
            "transitions": []}


def income_bar(kind, text_field):
    slide = node("Slide", [stretch(), slide_animator()],
                 [node("Bg", [stretch(), image("", "#00000099")]),
                  node("Text", [stretch(), {**text("", 24, "#FFF59D", bold=True), "alignment": 3, "wrap": False}])])
    return node(kind, [rect((360, 56), (0, 0), (0, 1), (0, 1)),
                       {"type": kind, text_field: {"ref": "Slide/Text"}, "anim": {"ref": "Slide"}}], [slide])


def season_entrance():
    ring = node("ExpBar", [rect((96, 96))],
                [node("RingBg", [rect((96, 96)), image("ring", "#00000066")]),
                 node("Ring", [rect((96, 96)), image("ring", "#66BB6A", imageType=1, fillMethod=2, fillOrigin=2,
                                                     fillAmount=0, fillClockwise=True)]),
                 node("Tip", [rect((140, 26), (0, -62)), text("", 18, bold=True)])])
    locked = node("Locked", [rect((150, 40), (0, -62))], [node("Text", [stretch(), text("", 16)])], active=False)
    countdown = node("CountDown", [rect((160, 26), (0, 64))], [node("Text", [stretch(), text("", 16)])],
                     active=False)
    star = node("Star", [rect((54, 54)), image("icon_rate")])
    sparkle = node("StarParticle", [rect((10, 10)),
                                    {"type": "ParticleEmitter", "space": 1, "maxParticles": 16, "duration": 0.5,
                                     "playOnAwake": False, "useUnscaledTime": True, "bursts": [{"time": 0, "count": 12}],
                                     "lifetime": [0.3, 0.5], "startSpeed": [80, 160], "startSize": [6, 12],
                                     "startColor": "#FFE082", "spreadAngle": 180},
                                    {"type": "UIParticles"}])
    # References run from the page's root.
    at = ENTRANCE
    fields = {"type": "SeasonPassEntrance", "seasonPassBtn": {"ref": at}, "bg": {"ref": at},
              "countDownGo": {"ref": f"{at}/CountDown"}, "countDownText": {"ref": f"{at}/CountDown/Text"},
              "lockedInfoGo": {"ref": f"{at}/Locked"}, "lockedInfoText": {"ref": f"{at}/Locked/Text"},
              "expProgressBarGo": {"ref": f"{at}/ExpBar"}, "progressBarForeground": {"ref": f"{at}/ExpBar/Ring"},
              "textTipText": {"ref": f"{at}/ExpBar/Tip"}, "starParticle": {"ref": f"{at}/StarParticle"},
              "normalBg": "button_round", "highlightBg": "button_round_gold"}
    return node("SeasonPassEntrance", [rect((104, 104), (78, -190), (0, 1)), image("button_round", raycast=True),
                                       {"type": "Button"}, fields],
                [ring, star, sparkle, locked, countdown], active=False)


def profit_boost():
    countdown = node("CountDownBg", [rect((120, 80), (0, -10), (0.5, 0.5), (0.5, 1)), image("", "#00000080")],
                     [node("Text", [rect((120, 30), (0, -56)), text("", 20, "#FFEE58", bold=True)], active=False)])
    hint = node("TipBoostProfit", [rect((190, 60), (150, 0)), image("", "#FFF8E1F0")],
                [node("Text", [stretch(), text("", 18, "#5D4037"), {"type": "TermText", "term": "Main_Tip_BoostProfit"}])],
                active=False)
    button = node("BtnBoostProfit", [rect((96, 96)), image("button_round_gold", raycast=True),
                                     {"type": "CorvaneButton"}],
                  [node("Icon", [rect((60, 60)), image("icon_boost")]), caption("Main_Button_BoostProfit", offset=(0, -60))])
    return node("BoostProfit", [rect((110, 150), (78, -330), (0, 1))], [countdown, button, hint])


def main_page():
    bottom = [
        round_button("MovieBtn", (-270, 90), "icon_movie", "Main_Button_Movie", (0.5, 0), 112,
                     badges=[badge("MovieUpgradeTip", (40, 40))]),
        round_button("ScreeningRoomBtn", (-90, 90), "icon_room", "Main_Button_ScreeningRoom", (0.5, 0), 112,
                     badges=[badge("ScreeningRoomDotTip", (40, 40))]),
        round_button("TaskBtn", (90, 90), "icon_task", "Main_Button_Task", (0.5, 0), 112,
                     badges=[badge("TaskDotTip", (40, 40), count=True)],
                     extra=[node("TaskHighlight", [rect((128, 128)), image("ring", "#FFEE58")], active=False)]),
        round_button("ShopBtn", (270, 90), "icon_shop", "Main_Button_Shop", (0.5, 0), 112,
                     extra=[{"name": "ShopAnim", "layer": "UI", "components": [rect((10, 10)), {
                         "type": "Animator", "defaultState": "Idle",
                         "parameters": [{"name": "active", "type": 1}], "states": [{"name": "Idle"}],
                         "transitions": []}]}]),
    ]
    right = [
        round_button("BtnSignIn", (-62, -180), "icon_signin", "Main_Button_SignIn", (1, 1), 84,
                     badges=[badge("DotBtnSignIn", (30, 30))]),
        round_button("BtnSettings", (-62, -300), "icon_settings", "Main_Button_Settings", (1, 1), 84),
        round_button("BtnStatistics", (-62, -420), "icon_stats", "Main_Button_Statistics", (1, 1), 84),
        round_button("BtnCollect", (-62, -540), "icon_collect", "Main_Button_Collect", (1, 1), 84),
    ]
    # The boosts' offer panes slide in from the right edge, one in each slot.
    from .boost_pages import panes
    slot_panes = panes("Boosts")
    boosts = node("Boosts", [rect((120, 360), (-62, -810), (1, 1))],
                  [node(name, [rect((110, 110), (0, 120 - 120 * i))], [slot_panes[name]]) for i, name in
                   enumerate(["SlotExCash", "SlotQuickPass", "SlotExCustomer"])])
    gift_icon = node("GiftIcon", [rect((56, 56)), image("icon_gift")])
    offers = [
        node("Gift", [rect((96, 126), (78, -490), (0, 1))],
             [node("BtnGift", [rect((96, 96)), image("gift_bg_1", raycast=True), {"type": "CorvaneButton"}],
                   [gift_icon, node("Caption", [rect((130, 28), (0, -60)), text("", 18, bold=True)])])],
             active=False),
        round_button("BtnOnce", (78, -620), "icon_pack", "Main_Button_OnlyOnce", (0, 1), 84, wrapper="Once",
                     extra=[node("Cd", [rect((130, 24), (0, 54)), text("", 16, "#FFEE58", bold=True)])]),
        round_button("BtnNoAds", (78, -740), "icon_noads", "Main_Button_NoAds", (0, 1), 84, wrapper="NoAds"),
        node("Fund", [rect((96, 126), (78, -860), (0, 1))],
             [node("BtnFund", [rect((84, 84)), image("fund_bg_0", raycast=True), {"type": "CorvaneButton"},
                               {"type": "Animator", "defaultState": "Idle",
                                "parameters": [{"name": "active", "type": 1}], "states": [{"name": "Idle"}],
                                "transitions": []}],
                   [node("Icon", [rect((52, 52)), image("icon_fund")]), caption("Main_Button_Fund", offset=(0, -54)),
                    node("Shine", [rect((100, 100)), image("ring", "#FFF59D")], active=False)])],
             active=False),
    ]
    for offer in offers[1:3]:
        offer["active"] = False
    # The bars slide in over the left column, a little above the middle of the screen.
    info_bars = node("InfoBarParent", [rect((700, 400), (10, 80), (0, 0.5), (0, 1))])
    camera_tip = node("CameraTip", [rect((300, 40), (0, 200)), text("camera", 18)], active=False)
    refs = {
        "movieBtn": "Bottom/MovieBtn", "screeningRoomBtn": "Bottom/ScreeningRoomBtn", "taskBtn": "Bottom/TaskBtn",
        "btnShop": "Bottom/ShopBtn", "animShop": "Bottom/ShopBtn/ShopAnim",
        "taskHighlight": "Bottom/TaskBtn/TaskHighlight", "taskDotTip": "Bottom/TaskBtn/TaskDotTip",
        "taskDotTipCount": "Bottom/TaskBtn/TaskDotTip/Count",
        "screeningRoomDotTip": "Bottom/ScreeningRoomBtn/ScreeningRoomDotTip",
        "movieUpgradeTip": "Bottom/MovieBtn/MovieUpgradeTip",
        "btnSignIn": "Right/BtnSignIn", "dotBtnSignIn": "Right/BtnSignIn/DotBtnSignIn",
        "btnSettings": "Right/BtnSettings", "btnStatistics": "Right/BtnStatistics", "btnCollect": "Right/BtnCollect",
        "btnGift": "Left/Gift/BtnGift", "imageBtnGiftBg": "Left/Gift/BtnGift", "imageBtnGiftIcon": "Left/Gift/BtnGift/GiftIcon",
        "textBtnGift": "Left/Gift/BtnGift/Caption", "btnOnce": "Left/Once/BtnOnce", "textOnceCd": "Left/Once/BtnOnce/Cd",
        "btnNoAds": "Left/NoAds/BtnNoAds", "btnFund": "Left/Fund/BtnFund", "animBtnFund": "Left/Fund/BtnFund",
        "imageBtnFund": "Left/Fund/BtnFund", "uiShinyBtnFund": "Left/Fund/BtnFund/Shine",
        "btnBoostProfit": "Left/BoostProfit/BtnBoostProfit",
        "boostProfitCountDownBg": "Left/BoostProfit/CountDownBg",
        "boostProfitCountDownText": "Left/BoostProfit/CountDownBg/Text",
        "tipBoostProfit": "Left/BoostProfit/TipBoostProfit",
        "seasonPassEntrance": "Left/SeasonPassEntrance", "infoBarParent": "InfoBarParent", "cameraTip": "CameraTip",
    }
    from .boost_pages import PANE_BUTTON_REFS
    refs.update({key: f"Boosts/{path}" for key, path in PANE_BUTTON_REFS.items()})
    fields = {"type": "MainPage"}
    fields.update({key: {"ref": path} for key, path in refs.items()})
    fields.update({
        "spritesBtnFundBg": ["fund_bg_0", "fund_bg_1"],
        "spritesBtnGiftBg": [f"gift_bg_{i + 1}" for i in range(len(GIFT_PACKS))],
        "spritesBtnGiftIcon": ["icon_gift"] * len(GIFT_PACKS),
        "idtsBtnGift": [f"Main_Button_Gift_{pack}" for pack in GIFT_PACKS],
        "vantleInfoBarPrefab": f"{BARS}/ClockInfoBarCinemaProfit",
        "tipInfoBarPrefab": f"{BARS}/ClockInfoBarTip",
    })
    left = node("Left", [stretch()], [season_entrance(), profit_boost()] + offers)
    return node("MainPage", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, page_animator(), fields,
                             {"type": "FlyItemTarget", "Targets": [{"ref": "Left/SeasonPassEntrance/Star"}]}],
                [node("Bottom", [stretch()], bottom), node("Right", [stretch()], right), boosts,
                 left, info_bars, camera_tip], active=False)


def page_animator():
    from .page_animator import page_animator as shared
    return shared(0.9)


# ---------------------------------------------------------------- reward flights

def fly_item():
    return node("FlyItem", [rect((64, 64)), image("icon_money_70"),
                            {"type": "FlyItem", "itemImage": {"ref": "."}, "starSprite": "icon_rate",
                             "cashSprite": "icon_money_70", "diamondSprite": "gemIcon1", "keyNormalSprite": "key1",
                             "keyRareSprite": "key2", "keyEpicSprite": "key3", "outRadius": 110,
                             "outTimer": 1.0, "flyTimer": 1.0}])


def emitter(colour, count, speed, size, duration, looping=False, rate=0.0):
    out = {"type": "ParticleEmitter", "space": 1, "maxParticles": 64, "duration": duration, "looping": looping,
           "playOnAwake": False, "useUnscaledTime": True, "lifetime": [0.35, 0.6], "startSpeed": speed,
           "startSize": size, "endSizeFactor": 0.2, "startColor": colour, "spreadAngle": 180}
    if count:
        out["bursts"] = [{"time": 0, "count": count}]
    if rate:
        out["rateOverTime"] = rate
    return out


def trail(name, colour):
    return node(name, [rect((20, 20)), emitter(colour, 0, [10, 40], [8, 16], 1.1, looping=True, rate=60),
                       {"type": "UIParticles"},
                       {"type": "FlyItemParticle", "outRadius": 80, "outTimer": 0.5, "flyTimer": 0.5}])


def burst(name, colour, offset, count):
    # Bursts hide themselves when their effect is over, which hands them back to their pool.
    return node(name, [rect((20, 20), offset), emitter(colour, count, [200, 420], [10, 22], 0.6),
                       {"type": "UIParticles"}, {"type": "AutoRecycleToPool", "lifeTime": 0.99}])


def fly_manager():
    fields = {"type": "FlyItemManager", "itemPrefab": f"{FLY}/FlyItem",
              "particleGiftBombPrefab": f"{FLY}/ParticleGiftBomb",
              "particleDiamondBombPrefab": f"{FLY}/ParticleDiamondBomb",
              "particleCashBombPrefab": f"{FLY}/ParticleCashBomb",
              "particleDiamondPrefab": f"{FLY}/ParticleDiamond", "particleCashPrefab": f"{FLY}/ParticleCash",
              "keyTarget": {"ref": "KeyTarget"}}
    return node("FlyItemManager", [stretch(), {"type": "Canvas", "sortingOrder": 1000},
                                   {"type": "CanvasScaler", "referenceResolution": [720, 1280], "widthHeightBlend": 0},
                                   {"type": "CanvasGroup", "blocksRaycasts": False}, fields],
                [node("KeyTarget", [rect((60, 60), (0, -420), (0.5, 1))])])


def files():
    return {
        "Templates/UI/MainPage.json": main_page(),
        f"{BARS}/ClockInfoBarTip.json": income_bar("ClockInfoBar_Tip", "moneyText"),
        f"{BARS}/ClockInfoBarCinemaProfit.json": income_bar("ClockInfoBar_CinemaProfit", "descText"),
        "Templates/UI/FlyItemManager.json": fly_manager(),
        f"{FLY}/FlyItem.json": fly_item(),
        f"{FLY}/ParticleDiamond.json": trail("ParticleDiamond", "#4FC3F7"),
        f"{FLY}/ParticleCash.json": trail("ParticleCash", "#FFD54F"),
        f"{FLY}/ParticleGiftBomb.json": burst("ParticleGiftBomb", "#FF80AB", (0, 0), 40),
        f"{FLY}/ParticleDiamondBomb.json": burst("ParticleDiamondBomb", "#4FC3F7", (0, 0), 24),
        f"{FLY}/ParticleCashBomb.json": burst("ParticleCashBomb", "#FFD54F", (0, 0), 24),
    }
