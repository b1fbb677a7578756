"""The main page's own texts: its button captions, the gift packs' captions and the season-pass
entrance's states."""

TEXTS = {
    "Main_Button_Movie": ("Movies", "电影"),
    "Main_Button_ScreeningRoom": ("Rooms", "放映厅"),
    "Main_Button_Task": ("Tasks", "任务"),
    "Main_Button_Shop": ("Shop", "商店"),
    "Main_Button_SignIn": ("Sign-in", "签到"),
    "Main_Button_Settings": ("Settings", "设置"),
    "Main_Button_Statistics": ("Statistics", "统计"),
    "Main_Button_Collect": ("Collection", "收藏"),
    "Main_Button_BoostProfit": ("Boost", "收益加成"),
    "Main_Button_OnlyOnce": ("One-time", "限购"),
    "Main_Button_NoAds": ("No ads", "免广告"),
    "Main_Button_Fund": ("Fund", "基金"),
    "Main_Button_Gift_BeginnerPack": ("Beginner", "新手礼包"),
    "Main_Button_Gift_PremiumPack": ("Premium", "高级礼包"),
    "Main_Button_Gift_MasterPack": ("Master", "大师礼包"),
    "Main_Button_Gift_RoyalPack": ("Royal", "皇家礼包"),
    "Main_Tip_BoostProfit": ("Boost your profit!", "提升收益！"),
    "SeasonPass_Unlock": ("Unlocks at rating {0}", "评分达到{0}解锁"),
    "SeasonPass_Icon_Receive": ("Claim!", "可领取！"),
    "SeasonPass_Icon_Max": ("All claimed", "已全部领取"),
}


def register(terms):
    for term, (english, chinese) in TEXTS.items():
        terms.add(term, english, chinese)
