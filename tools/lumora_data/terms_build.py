"""Terms of the district build page and the requirement bar, in English and Simplified Chinese."""

BUILD_TEXTS = {
    # The requirement bar.
    "Common_Tips_RequireDistrict": ("Requires {0} Lv.{1}", "需要{0}达到{1}级"),
    "Common_Tips_NoPower": ("Not enough power", "电力不足"),
    "Common_Tips_NoMoney": ("Not enough cash", "现金不足"),
    "Common_Tips_Mark": ("Rating", "评分"),
    "Common_Tips_NoDiamonds": ("Not enough diamonds", "钻石不足"),
    "Common_Button_Go": ("Go", "前往"),
    # The build page.
    "Common_Tips_Require": ("Requires:", "需要："),
    "BuildUI_Txt_IsBuilding": ("Under construction", "建造中"),
    "BuildUI_Txt_Up": ("Upgrading to Lv.{0}", "升级到{0}级中"),
    "BuildUI_Button_Reduce": ("Cut", "减少"),
    "BuildUI_Button_Notavailable": ("No videos left", "次数已用完"),
    "BuildUI_Button_Available": ("Ready in", "冷却中"),
    "BuildUI_Txt_Ads": ("Videos left: {0}", "剩余次数：{0}"),
    "BuildUI_Button_Build": ("Build", "建造"),
    "BuildUI_Txt_NoVideo": ("No video right now", "暂无视频"),
    "BuildUI_Txt_WatchVideo": ("Watch a video", "观看视频"),
    "BuildUI_Txt_Finish": ("Finish now", "立即完成"),
}


def register(terms):
    for term, (english, chinese) in BUILD_TEXTS.items():
        # A term another module already carries in every language keeps its texts.
        if term not in terms:
            terms.add(term, english, chinese)
