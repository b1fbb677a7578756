"""The tutorial's dialogue box and the guide beside it, on the tutorial canvas.

  DialogBox            the whole screen: taps beside the box reach nothing while the guide talks;
                       its "animIn" slides the box up and fades it in (played backwards to close)
  DialogBox/Guide      the usher standing over the box's top-left corner: a body that moves with
                       each face and the five heads "Idle", "Good", "Happy", "Lose", "Dismay"
  DialogBox/Panel      the box itself: the typed text and the next button over all of it

The clips a step may name as its voice (`voiceClip`), one set per face, each a few syllable-like
blips in the guide's voice:

  Audio/GuideVoice_Idle_1,  Audio/GuideVoice_Idle_2,  Audio/GuideVoice_Idle_3
  Audio/GuideVoice_Good_1,  Audio/GuideVoice_Good_2
  Audio/GuideVoice_Happy_1, Audio/GuideVoice_Happy_2
  Audio/GuideVoice_Lose_1
  Audio/GuideVoice_Dismay_1

The typing tick is Audio/GuideTyping. tools/gen_audio.py synthesises every clip this canvas names.
"""

from .main_page import image, node, rect, stretch

NAME = "DialogBox"
FACES = ["Idle", "Good", "Happy", "Lose", "Dismay"]
TYPING_CLIP = "Audio/GuideTyping"
# Face → how many voice clips it has (see the list above).
VOICES = {"Idle": 3, "Good": 2, "Happy": 2, "Lose": 1, "Dismay": 1}

# Layout at the 720-unit-wide reference: the box at the bottom, the guide over its top-left corner
# with its feet behind the box.
PANEL_SIZE = (680, 260)
PANEL_BOTTOM = 36
BODY_SIZE = (200, 180)
HEAD_SIZE = (140, 140)
# How far the head's bottom sits below the body's top (its neck behind the collar).
HEAD_DROP = 34
GUIDE_SIZE = (BODY_SIZE[0], BODY_SIZE[1] + HEAD_SIZE[1] - HEAD_DROP)
GUIDE_AT = (24, PANEL_BOTTOM + PANEL_SIZE[1] - 60)
TEXT_COLOUR = "#263238"
# Seconds of the opening slide; closing plays it backwards while the box waits to hide.
SLIDE_SECONDS = 0.35
SLIDE_FROM = -420
UNSCALED = 1


def voice_clips():
    return [f"Audio/GuideVoice_{face}_{n}" for face in FACES for n in range(1, VOICES[face] + 1)]


def _ref(path):
    return {"ref": f"{NAME}/{path}"}


def _keys(values, length):
    """Evenly spaced keys over length seconds."""
    step = length / (len(values) - 1)
    return [{"time": round(i * step, 4), "value": list(v)} for i, v in enumerate(values)]


def _pose(length, positions, scales, loop=False):
    return {"length": length, "loop": loop, "position": _keys([(x, y, 0) for x, y in positions], length),
            "scale": _keys([(x, y, 1) for x, y in scales], length)}


def slide_animator():
    # Unscaled: a step may hold the game's time scale at 0 while the guide talks.
    clip = {"length": SLIDE_SECONDS,
            "position": [{"time": 0, "value": [0, SLIDE_FROM, 0]}, {"time": SLIDE_SECONDS, "value": [0, 0, 0]}],
            "alpha": [{"time": 0, "value": [0, 0, 0]}, {"time": SLIDE_SECONDS, "value": [1, 0, 0]}]}
    return {"type": "Animator", "defaultState": "Rest", "updateMode": UNSCALED,
            "parameters": [{"name": "speed", "type": 3, "default": 1}],
            "states": [{"name": "Rest"}, {"name": "animIn", "speedParameter": "speed", "clip": clip}],
            "transitions": []}


def body_animator():
    """Each face's trigger starts its own movement; the happy ones settle back into breathing."""
    states = [
        {"name": "Idle", "clip": _pose(2.4, [(0, 0)] * 3, [(1, 1), (1.01, 1.025), (1, 1)], loop=True)},
        {"name": "Good", "clip": _pose(0.5, [(0, 0), (0, 14), (0, 0)], [(1, 1), (1, 1), (1, 1)])},
        {"name": "Happy", "clip": _pose(0.72, [(0, 0), (0, 26), (0, 0), (0, 14), (0, 0)],
                                        [(1, 1), (0.97, 1.05), (1.04, 0.95), (0.98, 1.03), (1, 1)])},
        {"name": "Lose", "clip": _pose(0.5, [(0, 0), (0, -8)], [(1, 1), (1.03, 0.95)])},
        {"name": "Dismay", "clip": _pose(0.5, [(0, 0), (-9, 4), (9, 4), (-6, 2), (6, 2), (0, 0)],
                                         [(1, 1), (1, 1.04), (1, 1.04), (1, 1.02), (1, 1.02), (1, 1)])},
    ]
    transitions = [{"from": "*", "to": face, "conditions": [{"parameter": face, "mode": 0}]} for face in FACES]
    transitions += [{"from": face, "to": "Idle", "hasExitTime": True, "exitTime": 1} for face in ("Good", "Happy")]
    return {"type": "Animator", "defaultState": "Idle", "updateMode": UNSCALED,
            "parameters": [{"name": face, "type": 0} for face in FACES],
            "states": states, "transitions": transitions}


def guide():
    heads = [node(face, [rect(HEAD_SIZE, (0, -HEAD_DROP), (0.5, 1), (0.5, 0)), image(f"guide_head_{face.lower()}")],
                  active=face == "Idle")
             for face in FACES]
    body = node("Body", [rect(BODY_SIZE, (0, 0), (0.5, 0), (0.5, 0)),
                         image("guide_body"), body_animator()],
                [node("Heads", [stretch()], heads)])
    character = {"type": "NoviceNPCRenderer", "noviceNPCBody": _ref("Guide/Body")}
    for face in FACES:
        character[f"noviceNPCHead{face}"] = _ref(f"Guide/Body/Heads/{face}")
    return node("Guide", [rect(GUIDE_SIZE, GUIDE_AT, (0, 0), (0, 0)), character], [body])


def panel():
    text = {"type": "Text", "text": "", "fontSize": 30, "color": TEXT_COLOUR, "raycastTarget": False,
            "alignment": 0, "lineSpacing": 1.1}
    hint = node("NextHint", [rect((36, 36), (-50, 42), (1, 0)), image("dialog_next"),
                             {"type": "Animator", "defaultState": "Bob", "updateMode": UNSCALED,
                              "states": [{"name": "Bob", "clip": _pose(0.8, [(-50, 42), (-50, 34), (-50, 42)],
                                                                        [(1, 1)] * 3, loop=True)}],
                              "transitions": []}])
    # The next button covers the whole box, so a tap anywhere on it moves the talk on.
    button = node("NextBtn", [stretch(), image("", "#00000000", raycast=True), {"type": "Button"}])
    return node("Panel", [rect(PANEL_SIZE, (0, PANEL_BOTTOM), (0.5, 0), (0.5, 0)), image("dialog_frame")],
                [node("Text", [rect((PANEL_SIZE[0] - 84, PANEL_SIZE[1] - 104), (0, -58), (0.5, 1), (0.5, 1)), text]),
                 hint, button])


def dialog_box():
    manager = {"type": "DialogManager", "dialogueText": _ref("Panel/Text"), "nextStepBtn": _ref("Panel/NextBtn"),
               "audioInterval": 2, "textAudio": TYPING_CLIP, "intervalSeconds": 0.04, "animIn": {"ref": NAME}}
    # The guide stands behind the box, so the box's edge hides its feet.
    components = [stretch(), {"type": "CanvasGroup", "alpha": 1}, image("", "#00000000", raycast=True),
                  slide_animator(), manager]
    return node(NAME, components, [guide(), panel()])
