"""Texts of the settings, language, rename, store-review and statistics pages, in English and
Simplified Chinese."""

TEXTS = {
    "Settings_Title": ("Settings", "设置"),
    "Settings_CinemaName": ("Cinema name", "影院名称"),
    "Settings_Button_Rename": ("Rename", "改名"),
    "Settings_Language": ("Language", "语言"),
    "Settings_Music": ("Music", "音乐"),
    "Settings_Sound": ("Sound", "音效"),
    "Settings_Button_Protocol": ("Terms of Use", "用户协议"),
    "Settings_Button_Privacy": ("Privacy Policy", "隐私政策"),
    "Language_Title": ("Language", "语言"),
    "ChangeName_Title": ("Name your cinema", "为影院命名"),
    "ChangeName_Tips_Free": ("Your first rename is free!", "首次改名免费！"),
    "ChangeName_Button_Free": ("Rename for free", "免费改名"),
    "ChangeName_Button_Paid": ("Rename", "改名"),
    "RatePage_Button_Rate": ("Rate us", "去评分"),
    "RatePage_Button_Feedback": ("Feedback", "意见反馈"),
    "Statistics_Title": ("Statistics", "数据统计"),
    "Statistics_Incomes": ("Estimated income per day", "预计每日收入"),
    "Statistics_Income_Total": ("Total", "总收入"),
    "Statistics_Income_ScreeningRooms": ("Screening rooms", "放映厅"),
    "Statistics_Income_Sales": ("Sales", "销售"),
    "Statistics_Income_Tips": ("Tips", "小费"),
    "Statistics_Customers": ("Customers per day", "每日客流"),
    "Statistics_Traffic": ("Visitors", "客流量"),
    "Statistics_Tickets": ("Tickets", "售票数"),
    "Statistics_RoomCustomers": ("Audience", "观影人数"),
}


# Each language in its own words: the language page's toggles, and the settings page's language
# button, which shows the language in use.
OWN_NAMES = {
    "Chinese_Traditional": "繁體中文", "English": "English", "French": "Français", "German": "Deutsch",
    "Italian": "Italiano", "Portuguese": "Português", "Spanish": "Español", "Japanese": "日本語",
    "Malay": "Bahasa Melayu", "Indonesian": "Bahasa Indonesia", "Russian": "Русский",
    "Chinese_Simplified": "简体中文", "Korean": "한국어",
}


def register(terms):
    for term, (english, chinese) in TEXTS.items():
        terms.add(term, english, chinese)
    others = {language: name for language, name in OWN_NAMES.items()
              if language not in ("English", "Chinese_Simplified")}
    terms.add("Settings_Button_Language", OWN_NAMES["English"], OWN_NAMES["Chinese_Simplified"], **others)
