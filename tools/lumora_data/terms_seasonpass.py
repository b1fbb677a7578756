"""The season pass's own terms: its page, its pop-up, the main page's entrance and the
descriptions of the next super reward, in English and Simplified Chinese."""

SEASON_PASS_TERMS = {
    "SeasonPass_Title": ("Season Pass", "赛季通行证"),
    "SeasonPass_Season": ("Season {0}", "第{0}赛季"),
    "SeasonPass_Unlock": ("Unlocks at rating {0}", "评分达到{0}解锁"),
    "SeasonPass_Buy": ("Get the pass", "购买通行证"),
    "SeasonPass_Bought": ("Pass owned", "已拥有通行证"),
    "SeasonPass_Icon_Receive": ("Claim!", "可领取！"),
    "SeasonPass_Icon_Max": ("All claimed", "已全部领取"),
    "SeasonPass_Free": ("Free", "免费"),
    "SeasonPass_Locked": ("Locked", "未解锁"),
    "SeasonPass_Paid": ("Pass", "通行证"),
    "SeasonPass_ExpDouble": ("Stars count double", "星星经验翻倍"),
    "SeasonPass_NextLevel": ("Next level", "下一级"),
    "SeasonPass_EndTime": ("Ends in", "剩余时间"),
    "SeasonPass_Super_Cash": ("Level {0}: {1} cash", "第{0}级：{1}现金"),
    "SeasonPass_Super_Diamond": ("Level {0}: {1} diamonds", "第{0}级：{1}钻石"),
    "SeasonPass_Super_Movie": ("Level {0}: a new movie", "第{0}级：一部新电影"),
    "SeasonPass_Super_KeyCommon": ("Level {0}: {1} common keys", "第{0}级：{1}把普通钥匙"),
    "SeasonPass_Super_KeyRare": ("Level {0}: {1} rare keys", "第{0}级：{1}把稀有钥匙"),
    "SeasonPass_Super_KeySuperRare": ("Level {0}: {1} super rare keys", "第{0}级：{1}把超稀有钥匙"),
    "SeasonPass_Super_Marketing": ("Level {0}: a season collection", "第{0}级：一件赛季收藏品"),
    "SeasonPass_Tips_Movie": ("New movie: {0}", "获得新电影：{0}"),
    "SeasonPass_BuyPop_Title": ("Pass bought", "购买成功"),
    "SeasonPass_BuyPop_Desc": ("The pass track is open and every star now counts double.",
                               "通行证奖励已开启，每颗星星的经验翻倍。"),
    "Collect_Marketing_Buff": ("Collection unlocked: its buff +{0}%", "收藏品已解锁：加成+{0}%"),
}


def register(terms):
    for term, (english, chinese) in SEASON_PASS_TERMS.items():
        terms.add(term, english, chinese)
