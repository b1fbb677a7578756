"""The task page with its four rows and the finished-task banner, as page templates, and the texts
they show beside the task descriptions."""

from .page_grid import CLOSE_SIZE, HEADER_HEIGHT, popup_close_at

TEXTS = {
    "Task_Title": ("Tasks", "任务"),
    "Task_Button_Go": ("Go", "前往"),
    "Task_Txt_AllDone": ("All tasks done. More are on their way!", "任务已全部完成，更多任务敬请期待！"),
    "Task_Txt_Completed": ("Task complete!", "任务完成！"),
}

PANEL_SIZE = (660, 900)
ROW_SIZE = (620, 170)
ROW_CENTRES = [265, 80, -105, -290]
MIDDLE_LEFT = 3


def register_terms(terms):
    for term, (english, chinese) in TEXTS.items():
        terms.add(term, english, chinese)


def rect(size, at=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeOffset": list(size), "anchorOffset": list(at)}


def stretch():
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeOffset": [0, 0], "anchorOffset": [0, 0]}


def node(name, components, children=None, active=True):
    result = {"name": name, "layer": "UI"}
    if not active:
        result["active"] = False
    result["components"] = components
    if children:
        result["children"] = children
    return result


def image(colour="#FFFFFF", sprite="", raycast=False):
    return {"type": "Image", "color": colour, "sprite": sprite, "raycastTarget": raycast}


def text(size, colour, alignment=4, bold=False):
    return {"type": "Text", "text": "", "fontSize": size, "color": colour, "raycastTarget": False,
            "bold": bold, "alignment": alignment}


def term(name):
    return {"type": "TermText", "term": name}


def button(name, size, at, sprite, colour, caption_term=None):
    caption = [rect(size), text(28, "#FFFFFF", bold=True)]
    if caption_term:
        caption.append(term(caption_term))
    return node(name, [rect(size, at), image(colour, sprite, raycast=True), {"type": "CorvaneButton"}],
                [node("Caption", caption)])


def open_close_animator():
    from .page_animator import page_animator as shared
    return shared(0.9)


def task_row(slot):
    ad = slot == 3
    width, height = ROW_SIZE
    buttons = [
        button("BtnClaim", (190, 72), (0, 0), "button_big_blue", "#FFFFFF", "Common_Button_Receive"),
        button("BtnGo", (190, 72), (0, -10), "button_big_blue", "#8BC34A", "Task_Button_Go"),
        node("Progress", [rect((190, 50)), text(30, "#5D4037", bold=True)]),
        node("ProgressSmall", [rect((190, 40), (0, 50))],
             [node("Text", [rect((190, 40)), text(24, "#5D4037")])]),
    ]
    body = [
        node("Desc", [rect((380, 70), (-100, 38)), text(26, "#3E2723", MIDDLE_LEFT, bold=True)]),
        node("StatusFlag", [rect((44, 44), (width / 2 - 30, height / 2 - 30)), image(sprite="task_done")]),
        node("RewardIcon", [rect((56, 56), (-255, -38)), image(sprite="propertyMoney")]),
        node("RewardAmount", [rect((130, 50), (-160, -38)), text(28, "#2EFF45", MIDDLE_LEFT, bold=True)]),
        node("Btns", [rect((190, 120), (190, -10))], buttons),
    ]
    if ad:
        body.append(node("CountDown", [rect((300, 40), (-20, -82)), text(20, "#5D4037", MIDDLE_LEFT)]))
    # References are paths from the page's root.
    here = f"Panel/Task{slot}/"
    item = {"type": "TaskItem",
            "bgRect": {"ref": here + "Bg"}, "bgImage": {"ref": here + "Bg"}, "statusFlag": {"ref": here + "Bg/StatusFlag"},
            "descText": {"ref": here + "Bg/Desc"}, "rewardIcon": {"ref": here + "Bg/RewardIcon"},
            "rewardDescText": {"ref": here + "Bg/RewardAmount"}, "btnsItem": {"ref": here + "Bg/Btns"},
            "progressDescText": {"ref": here + "Bg/Btns/Progress"}, "progressItemSmall": {"ref": here + "Bg/Btns/ProgressSmall"},
            "progressDescTextSmall": {"ref": here + "Bg/Btns/ProgressSmall/Text"}, "reclaimBtn": {"ref": here + "Bg/Btns/BtnClaim"},
            "reclaimBtnBgImage": {"ref": here + "Bg/Btns/BtnClaim"}, "reclaimDescText": {"ref": here + "Bg/Btns/BtnClaim/Caption"},
            "jumpBtn": {"ref": here + "Bg/Btns/BtnGo"},
            "normalBgColor": "#FFFFFF", "highlightBgColor": "#FFF3C4",
            "adNormalBgSprite": "task_row_ad", "adHighlightBgSprite": "task_row_ad_ready",
            "reclaimDimSprite": "button_big_dis", "reclaimHighlightSprite": "button_big_blue"}
    if ad:
        item["countDownText"] = {"ref": here + "Bg/CountDown"}
    background = image("#FFFFFF", "task_row_ad" if ad else "")
    return node(f"Task{slot}", [rect(ROW_SIZE, (0, ROW_CENTRES[slot])), item],
                [node("Bg", [rect(ROW_SIZE), background], body)])


def task_page():
    width, height = PANEL_SIZE
    top = height / 2 - HEADER_HEIGHT / 2
    panel = node("Panel", [rect(PANEL_SIZE), image("#F4F1EA", raycast=True)], [
        node("Header", [rect((width, HEADER_HEIGHT), (0, top)), image("#2F4A6D")]),
        node("Title", [rect((480, 60), (0, top)), text(34, "#FFFFFF", bold=True), term("Task_Title")]),
        button("BtnClose", (CLOSE_SIZE, CLOSE_SIZE), popup_close_at(PANEL_SIZE), "", "#D9534F"),
        node("AllTaskDone", [rect((560, 140), (0, ROW_CENTRES[1])), text(30, "#5D4037"), term("Task_Txt_AllDone")],
             active=False),
    ] + [task_row(slot) for slot in range(4)])
    panel["children"][2]["children"][0]["components"][1]["text"] = "X"
    page = {"type": "TaskPage", "IsPopUp": True,
            "closeBtn": {"ref": "Panel/BtnClose"}, "bgCloseBtn": {"ref": "BgClose"},
            "taskItems": [{"ref": f"Panel/Task{slot}"} for slot in range(4)],
            "allTaskDoneDesc": {"ref": "Panel/AllTaskDone"}}
    return {"name": "TaskPage", "layer": "UI", "active": False,
            "components": [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, open_close_animator(), page],
            "children": [node("BgClose", [stretch(), image("#00000000", raycast=True), {"type": "CorvaneButton"}]),
                         panel]}


def task_pop_dialog():
    banner = node("PopPanel", [rect((640, 120), (0, -150), anchor=(0.5, 1), pivot=(0.5, 1)),
                               image("#2F4A6DEE")], [
        node("Icon", [rect((72, 72), (-260, 0)), image(sprite="task_done")]),
        node("Title", [rect((500, 40), (40, 28)), text(24, "#FFD54F", MIDDLE_LEFT, bold=True),
                       term("Task_Txt_Completed")]),
        node("TaskDesc", [rect((500, 56), (40, -18)), text(28, "#FFFFFF", MIDDLE_LEFT)]),
    ])
    # Announcements must not hold the player's taps: the banner takes none.
    return {"name": "TaskPopDialog", "layer": "UI", "active": False,
            "components": [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup", "blocksRaycasts": False},
                           {"type": "TaskPopDialog", "popPanel": {"ref": "PopPanel"},
                            "taskDesc": {"ref": "PopPanel/TaskDesc"}}],
            "children": [banner]}


def build_task_pages():
    return {"Templates/UI/TaskPage.json": task_page(), "Templates/UI/TaskPopDialog.json": task_pop_dialog()}
