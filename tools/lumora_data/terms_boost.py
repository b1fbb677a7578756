"""Terms of the boost offer panes and the four boost pages, in English and Simplified Chinese."""

BOOST_TEXTS = {
    "Boost_Pane_ExCash": ("Cash", "现金"),
    "Boost_Pane_QuickPass": ("Fast pass", "快速通道"),
    "Boost_Pane_ExCustomer": ("Guests", "客人"),
    "Boost_ExCash_Title": ("Extra cash", "额外现金"),
    "Boost_ExCash_Desc": ("Watch a short video and take this cash now.", "观看一段短视频，立即领取这笔现金。"),
    "Boost_ExCustomer_Title": ("Extra customers", "额外客人"),
    "Boost_ExCustomer_Desc": ("A car full of moviegoers is waiting outside. Let them in!", "门外有一车观众在等待，让他们进来吧！"),
    "Boost_ExCustomer_Count": ("+{0} customers", "+{0}位客人"),
    "Boost_Quick_Title": ("Fast pass", "快速通道"),
    "Boost_Quick_Desc": ("For 60 seconds every queue is served ten times faster.", "60秒内所有队伍的服务速度提高十倍。"),
    "Boost_Profit_Title": ("Profit boost", "收益加成"),
    "Boost_Profit_Desc": ("Watch a video: +50% profit for 10 more minutes.", "观看视频：收益+50%，延长10分钟。"),
    "Boost_Profit_TimeLimit": ("Up to {0}", "最多{0}"),
    "Boost_Profit_Assistants": ("Hire an assistant for a lasting bonus", "雇佣助理，获得永久加成"),
    "Boost_Profit_Button_Go": ("Go", "前往"),
    "Boost_Profit_Complete": ("Every assistant hired", "已雇佣所有助理"),
    "Boost_Diamond_Bonus": ("+5 bonus", "+5奖励"),
}


def register(terms):
    for term, (english, chinese) in BOOST_TEXTS.items():
        if term not in terms:
            terms.add(term, english, chinese)
