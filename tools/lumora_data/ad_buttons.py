"""The shared buttons of every offer of a video for a reward.

  Templates/UI/Widgets/AdButton     the ad button: "adIcon" while a video is ready, "loadingIcon"
                                    while none is, and its caption
  Templates/UI/Widgets/SkipButton   the button a player who bought the removal of ads gets
                                    instead: the reward at once

A page's `RewardVideoOffer` without buttons of its own makes both from these templates; a page
generator may also place the same nodes itself through ad_button() and skip_button().
"""

WIDGETS = "Templates/UI/Widgets"
SIZE = (220, 84)


def _rect(size, offset=(0, 0)):
    return {"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "sizeOffset": list(size), "anchorOffset": list(offset)}


def _caption(term, offset=(0, 0), width=SIZE[0]):
    return {"name": "Caption", "layer": "UI",
            "components": [_rect((width, SIZE[1]), offset),
                           {"type": "Text", "text": "", "fontSize": 30, "color": "#FFFFFF", "raycastTarget": False},
                           {"type": "TermText", "term": term}]}


def _icon(name, sprite):
    return {"name": name, "layer": "UI",
            "components": [_rect((52, 52), (-70, 0)),
                           {"type": "Image", "color": "#FFFFFF", "sprite": sprite, "raycastTarget": False}]}


def ad_button(placement="", name="AdButton"):
    return {"name": name, "layer": "UI",
            "components": [_rect(SIZE), {"type": "Image", "color": "#FFFFFF", "sprite": "button_big_blue"},
                           {"type": "AdButton", "AdSceneId": placement}],
            "children": [_icon("adIcon", "icon_ad_video"), _icon("loadingIcon", "icon_loading"),
                         _caption("Ads_Button_Free", (30, 0), 156)]}


def skip_button(name="SkipButton"):
    return {"name": name, "layer": "UI",
            "components": [_rect(SIZE), {"type": "Image", "color": "#FFFFFF", "sprite": "button_big_blue"},
                           {"type": "CorvaneButton"}],
            "children": [_caption("Ads_Button_Skip")]}


def files(terms):
    terms.add("Ads_Button_Free", "Free", "免费")
    terms.add("Ads_Button_Skip", "Get it", "直接领取")
    return {f"{WIDGETS}/AdButton.json": ad_button(), f"{WIDGETS}/SkipButton.json": skip_button()}
