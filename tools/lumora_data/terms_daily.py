"""The daily rewards' own terms: the sign-in page with its two tabs, the offline earnings page
and the resume loading page, in English and Simplified Chinese."""

DAILY_TERMS = {
    "SignIn_Title": ("Daily Rewards", "每日奖励"),
    "SignIn_Tab_SignIn": ("Sign-in", "签到"),
    "SignIn_Tab_OnLine": ("Online", "在线奖励"),
    "SignIn_Txt_Day": ("Day {0}", "第{0}天"),
    "SignIn_Txt_Day8": ("Day 8+", "第8天起"),
    "SignIn_Txt_Claimed": ("Claimed", "已领取"),
    "SignIn_Txt_OnLine_Next": ("Next reward in {0}", "距下个奖励：{0}"),
    "SignIn_Txt_OnLine_Refresh": ("Resets in {0}", "重置倒计时：{0}"),
    "SignIn_Txt_OnLine_Wait": ("Wait", "等待"),
    "Offline_Title": ("Welcome back!", "欢迎回来！"),
    "Offline_Txt_Desc": ("While you were away your cinema earned", "离开期间，你的影院赚取了"),
    "Offline_Txt_TimeAway": ("Time away", "离开时长"),
    "Offline_Txt_MaxTime": ("Offline limit", "离线收益上限"),
    "Offline_Button_Collect": ("Collect", "领取"),
    "Offline_Button_Shop": ("More offline hours", "提升离线时长"),
    "Offline_Txt_Complete": ("All offline assistants hired", "离线助理已全部雇佣"),
    "Offline_Txt_NoAds": ("No video", "暂无视频"),
    "Offline_Button_Skip": ("No ad", "免广告"),
    "Loading_Txt_Loading": ("Loading...", "加载中..."),
}


def register(terms):
    for term, (english, chinese) in DAILY_TERMS.items():
        terms.add(term, english, chinese)
