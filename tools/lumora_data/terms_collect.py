"""The collection pages' own terms: the page and its tabs, the rows' buttons and the elite-manager
box, in English and Simplified Chinese."""

COLLECT_TERMS = {
    "Collect_Title": ("Collection", "收藏"),
    "Collect_Tab_Movies": ("Movies", "电影"),
    "Collect_Tab_EliteManagers": ("Managers", "精英经理"),
    "Collect_Tab_Collections": ("Collections", "收藏品"),
    "Collect_Movie_Go": ("More movies in the shop", "去商店获取更多电影"),
    "Collect_Box_Buy": ("Hire a manager", "招募经理"),
    "Collect_Box_AllMax": ("All managers at the top", "所有经理已满级"),
    "Collect_Box_New": ("NEW!", "新！"),
    "Collect_Box_AddOne": ("+1 piece", "碎片+1"),
    "Collect_Box_Again": ("Again", "再来一次"),
    "Collect_Button_Upgrade": ("Upgrade", "升级"),
    "Collect_Locked": ("Locked", "未解锁"),
}


def register(terms):
    for term, (english, chinese) in COLLECT_TERMS.items():
        terms.add(term, english, chinese)
