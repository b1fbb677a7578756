"""Terms of the facility upgrade page, its grid and the screening-room panel (the movie ticker's
terms come with the screening-room pages)."""

TEXTS = {
    "Common_Att_TotalFare": ("Total fare", "总票价"),
    "Common_Att_IncreaseFare": ("Fare increase", "票价提升"),
    "Refit_Rating_Progress": ("Rating", "评分"),
    "Refit_Level": ("Lv.", "等级"),
    "Refit_HotDog_Desc": ("Customers buy a hot dog on their way in.", "顾客入场时会顺手买一份热狗。"),
    "Refit_Button_Upgrade": ("Upgrade", "升级"),
    "Refit_Button_Finish": ("Finish now", "立即完成"),
    "Refit_Level_Max": ("Max level", "已满级"),
    "Refit_Close": ("Close", "关闭"),
    "Refit_Room_Power": ("Power", "耗电"),
    "Refit_Room_TicketPrice": ("Ticket", "票价"),
    "Refit_Room_Audience": ("Audience", "观众"),
    "Refit_Room_Income": ("Income", "收入"),
    "Refit_Room_Rating": ("Good rate", "好评率"),
}


def register(terms):
    for term, (english, chinese) in TEXTS.items():
        terms.add(term, english, chinese)
