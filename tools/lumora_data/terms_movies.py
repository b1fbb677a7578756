"""Terms of the movie list, the movie detail with its help pop-up and the elite room page, in
English and Simplified Chinese."""

MOVIE_TEXTS = {
    # The list.
    "Movie_List_Title": ("My movies", "我的电影"),
    "Movie_Txt_Quantity": ("Movies owned: {0}", "已拥有电影：{0}"),
    "Movie_List_Button_Get": ("Get more movies", "获取更多电影"),
    "Movie_List_OnTimetable": ("Showing", "放映中"),
    "Movie_List_CanUpgrade": ("Ready to level up!", "可以升级！"),
    # The detail.
    "Movie_Info_TicketPrice": ("Ticket price", "票价"),
    "Movie_Info_QualityBuff": ("Quality bonus", "品质加成"),
    "Movie_Info_EliteBuff": ("Elite room bonus", "精英厅加成"),
    "Movie_Info_DailyIncome": ("Income per day", "每日收入"),
    "Movie_Info_None": ("None", "无"),
    "Movie_Info_PlaysIn": ("Plays in", "放映于"),
    "Movie_Info_NotScheduled": ("Not on the timetable yet", "尚未排片"),
    "Movie_Info_Button_Upgrade": ("Level up", "升级"),
    "Movie_Info_Button_ChangeElite": ("Change elite room", "更换精英厅"),
    # The help pop-up.
    "Movie_Desc_Title": ("How movies earn", "电影收益说明"),
    "Movie_Desc_TicketPrice": ("Ticket price: what each viewer pays. It grows with the room, the movie's quality bonus and its elite bonus.",
                               "票价：每位观众支付的金额，随放映厅、电影品质加成和精英厅加成而提高。"),
    "Movie_Desc_Quality": ("Quality bonus: set by the movie's grade (C, B, A, S) and raised by every level.",
                           "品质加成：由电影等级（C、B、A、S）决定，每次升级都会提高。"),
    "Movie_Desc_Elite": ("Elite room bonus: a movie shown in its elite room sells its tickets at double price.",
                         "精英厅加成：电影在其精英厅放映时，票价翻倍。"),
    "Movie_Desc_Income": ("Income per day: the ticket price of one show for twenty viewers.",
                          "每日收入：一场放映二十位观众的票价总和。"),
    "Movie_Desc_Pieces": ("Collect pieces of a movie from boxes to level it up.", "从宝箱中收集电影碎片来升级电影。"),
    # The elite room page.
    "Movie_Elite_Title": ("Change elite room", "更换精英厅"),
    "Movie_Elite_Now": ("Now", "当前"),
    "Movie_Elite_After": ("After", "更换后"),
    "Movie_Elite_Tip": ("Elite", "精英"),
    "Movie_Elite_Button_Change": ("Change", "更换"),
}


def register(terms):
    for term, (english, chinese) in MOVIE_TEXTS.items():
        if term not in terms:
            terms.add(term, english, chinese)
