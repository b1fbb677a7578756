"""Texts of the shop frame, the gacha tab, the box-opening show and the free-box pop-up, in
English and Simplified Chinese."""

SHOP_TEXTS = {
    "Shop_Title": ("Shop", "商店"),
    "Shop_Button_Close_Mark": ("X", "X"),
    "Shop_Jump_GachaBox": ("Boxes", "宝箱"),
    "Shop_Jump_DailyPack": ("Daily", "每日"),
    "Shop_Jump_Pack": ("Packs", "礼包"),
    "Shop_Jump_VIP": ("VIP", "VIP"),
    "Shop_Jump_Assistant": ("Helpers", "助理"),
    "Shop_Jump_Cash": ("Cash", "现金"),
    "Shop_Jump_Diamond": ("Gems", "钻石"),
    "Shop_Tab_GachaBox": ("Movie boxes", "电影宝箱"),
    "Shop_Tab_Shopwindow": ("Movie window", "电影橱窗"),
    "Shop_Tab_SeasonPass": ("Season pass", "赛季通行证"),
    "Shop_Tab_DailyPack": ("Daily packs", "每日礼包"),
    "Shop_Tab_Pack": ("Packs", "礼包"),
    "Shop_Tab_VIP": ("VIP", "VIP"),
    "Shop_Tab_Assistant": ("Assistants", "助理"),
    "Shop_Tab_Cash": ("Cash", "现金"),
    "Shop_Tab_Diamond": ("Diamonds", "钻石"),
    "Shop_Tab_Later": ("Offers open here soon", "优惠即将开放"),
    "Shop_Box_0": ("Normal box", "普通宝箱"),
    "Shop_Box_1": ("Rare box", "稀有宝箱"),
    "Shop_Box_2": ("Super rare box", "超稀有宝箱"),
    "Shop_Box_Hint_0": ("Mostly C and B movies", "多为C级和B级电影"),
    "Shop_Box_Hint_1": ("More B and A movies", "更多B级和A级电影"),
    "Shop_Box_Hint_2": ("The best odds of S", "S级概率最高"),
    "Shop_Free_Title": ("Free movie box", "免费电影宝箱"),
    "Shop_Free_Ready": ("A free box is ready!", "免费宝箱已就绪！"),
    "Shop_Free_NextIn": ("Next free box in {0}", "下个免费宝箱：{0}"),
    "Shop_Button_Free": ("Open free", "免费打开"),
    "Shop_Button_Video": ("Watch video", "观看视频"),
    "Shop_Button_SkipVideo": ("Open now", "立即打开"),
    "Shop_Button_Again": ("Again", "再开一次"),
    "Shop_Button_FreeAgain": ("Free again", "免费再开"),
    "Shop_Button_VideoAgain": ("Video: again", "看视频再开"),
    "Shop_Result_New": ("NEW", "新"),
    "Shop_Result_AddOne": ("+1 piece", "碎片+1"),
}


def register(terms):
    for term, (english, chinese) in SHOP_TEXTS.items():
        terms.add(term, english, chinese)
