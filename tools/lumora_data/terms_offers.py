"""Texts of the purchases: the stand-in store, refused requests, the offer pop-ups, the diamond
offer and the growth fund, in English and Simplified Chinese."""

TEXTS = {
    "Store_Dummy_Title": ("Test store", "测试商店"),
    "Store_Dummy_Note": ("This is a stand-in for the app store. No money is charged: Buy grants the product at once.",
                         "这是应用商店的替身，不会扣费：点击购买即刻获得商品。"),
    "Store_Dummy_Buy": ("Buy", "购买"),
    "Store_Dummy_Cancel": ("Cancel", "取消"),
    "Store_Refused_Pending": ("A purchase is still open", "还有一笔购买未完成"),
    "Store_Refused_SoldOut": ("Sold out", "已售罄"),
    "Store_Refused_Tutorial": ("Purchases open after the tutorial", "完成新手引导后才能购买"),
    "Store_Refused_Unavailable": ("This product is not on sale", "该商品暂未出售"),
    "Offer_Diamond_Title": ("Not enough diamonds", "钻石不足"),
    "Offer_Diamond_Desc": ("Top up to go on:", "补充钻石继续："),
    "Offer_Gift_Title": ("Special offer", "特惠礼包"),
    "Offer_Gift_Desc": ("Sold once. Everything in the pack is yours at once.", "限购一次，购买后立即获得全部物品。"),
    "Offer_Gift_Convert": ("Assistants you own become", "已拥有的助理折合为"),
    "Offer_MoviesPack_Title": ("Movie pack", "电影礼包"),
    "Offer_NoAds_Title": ("No more ads", "永久免广告"),
    "Offer_NoAds_Desc": ("Every video reward is yours at once, without watching.", "所有视频奖励无需观看即可直接领取。"),
    "Offer_Once_Title": ("One-time pack", "限时礼包"),
    "Offer_Once_Desc": ("On sale for seven days only.", "仅限七天内购买。"),
    "Fund_Title": ("Growth fund", "成长基金"),
    "Fund_Desc": ("Up to {0} diamonds as your cinema grows", "随影院成长最多可领{0}钻石"),
    "Fund_Rank": ("Your rating: {0}", "当前评分：{0}"),
    "Fund_Purchased": ("Purchased", "已购买"),
    "Fund_Cell_Rank": ("Rating", "评分"),
    "Fund_Button_Get": ("Claim", "领取"),
    "Fund_Claimed": ("Claimed", "已领取"),
    "Fund_Locked": ("Locked", "未解锁"),
}

PRODUCT_NAMES = {
    "SeasonPass": ("Season pass", "赛季通行证"),
    "Dailypack1": ("Daily pack", "每日礼包"),
    "Dailypack2": ("Big daily pack", "每日豪华礼包"),
    "MoviesPack": ("Movie pack", "电影礼包"),
    "OnlySoldOnce": ("One-time pack", "限购礼包"),
    "BeginnerPack": ("Beginner pack", "新手礼包"),
    "PremiumPack": ("Premium pack", "高级礼包"),
    "MasterPack": ("Master pack", "大师礼包"),
    "RoyalPack": ("Royal pack", "皇家礼包"),
    "Noads": ("No ads", "免广告"),
    "Fund": ("Growth fund", "成长基金"),
    "Assistant1": ("Assistant: night manager", "助理：夜班经理"),
    "Assistant2": ("Assistant: caretaker", "助理：管家"),
    "Assistant3": ("Assistant: promoter", "助理：宣传员"),
    "Assistant4": ("Assistant: producer", "助理：制片人"),
    "Diamond80": ("80 diamonds", "80钻石"),
    "Diamond500": ("500 diamonds", "500钻石"),
    "Diamond1200": ("1,200 diamonds", "1200钻石"),
    "Diamond2500": ("2,500 diamonds", "2500钻石"),
    "Diamond6500": ("6,500 diamonds", "6500钻石"),
    "Diamond14000": ("14,000 diamonds", "14000钻石"),
}


# How each reward kind reads in a pack's list of contents.
KIND_TEXTS = {
    "Diamond": ("{n} diamonds", "{n}钻石"),
    "Cash": ("{n} minutes of profit", "{n}分钟收益"),
    "KeyNormal": ("{n} normal keys", "{n}把普通钥匙"),
    "KeyRare": ("{n} rare keys", "{n}把稀有钥匙"),
    "KeySuperRare": ("{n} super rare keys", "{n}把超稀有钥匙"),
    "MovieC": ("{n} C movie{s}", "{n}部C级电影"),
    "MovieB": ("{n} B movie{s}", "{n}部B级电影"),
    "MovieA": ("{n} A movie{s}", "{n}部A级电影"),
    "MovieS": ("{n} S movie{s}", "{n}部S级电影"),
}


def contents(product):
    """The pack's contents as the table grants them, in English and Chinese."""
    from .enums import GIFT_PACK_REWARD_TYPES
    from .shop import PRODUCTS
    names = {value: name for name, value in GIFT_PACK_REWARD_TYPES.items()}
    rewards = next(entry[1] for entry in PRODUCTS if entry[0] == product)
    english, chinese = [], []
    for kind, amount in rewards:
        name = names[kind]
        if name == "Assistant":
            en, zh = PRODUCT_NAMES[f"Assistant{amount}"]
            english.append(en.lower())
            chinese.append(zh)
            continue
        en, zh = KIND_TEXTS[name]
        english.append(en.format(n=amount, s="" if amount == 1 else "s"))
        chinese.append(zh.format(n=amount))
    text = ", ".join(english)
    return text[:1].upper() + text[1:], "、".join(chinese)


def register(terms):
    from .shop import MAIN_PAGE_GIFTS
    for index, product in enumerate(MAIN_PAGE_GIFTS):
        terms.add(f"Offer_Gift_Contents_{index}", *contents(product))
    terms.add("Offer_MoviesPack_Desc", *contents("MoviesPack"))
    terms.add("Offer_Once_Contents", *contents("OnlySoldOnce"))
    for term, (english, chinese) in TEXTS.items():
        terms.add(term, english, chinese)
    for product, (english, chinese) in PRODUCT_NAMES.items():
        terms.add("Store_Product_" + product, english, chinese)
