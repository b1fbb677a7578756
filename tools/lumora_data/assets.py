"""The four game configuration assets: GameConfig, StoreConfig, UIConfig and AudioConfig.

Engine references are written as resource paths without extension under data/: page templates
"Templates/UI/<PageName>", scene templates "Templates/...", clips "Audio/<name>", materials
"Materials/<name>", sprite atlases "Atlases/<atlas>", sprites "<atlas>/<sprite>"; colours are
"#RRGGBBAA" texts.
"""

from .enums import FACILITY_DATA_TYPES, FACILITY_TYPES, GACHA_BOX_TYPES, KEY_TYPES, MOVIE_QUALITIES
from .movies import LEVEL_UP_PIECES, movie_ids_of
from .shop import FUND_TOTAL_DIAMOND, MAIN_PAGE_GIFTS

# Movies a new cinema owns: every one of the commonest quality and some of the next, one for each
# hour of the first room but the tutorial's, so that the first room plays every hour, the late
# shows included; boxes bring the rest.
START_MOVIES = {"C": 14, "B": 9}
# The hour of the first room that the tutorial fills with its movie.
NOVICE_HOUR = 2

# Cinema ratings that open the shop's offers, the collections and the season pass.
GATES = {
    # A new cinema starts at a rating of 12: the first offer waits for its first minute of play.
    "rankForOnlyOncePack": 90,
    "rankForGiftPack": 120,
    "rankForNoAds": 160,
    "rankForCollect": 150,
    "rankForFund": 200,
    "ShowSeasonRank": 100,
    "EnableSeasonRank": 150,
}

TIPS = [
    ("Tips_Loading_1", "Upgrade the ticket centre to serve customers faster.", "升级售票处，让顾客更快买到票。"),
    ("Tips_Loading_2", "Every screening room shows one movie per game hour.", "每个放映厅每个游戏小时放映一部电影。"),
    ("Tips_Loading_3", "A movie shown in its elite room earns double.", "电影在其精英厅放映时收入翻倍。"),
    ("Tips_Loading_4", "Build the electric room when power runs low.", "电力不足时，请建造配电室。"),
    ("Tips_Loading_5", "Tap the stars over facilities to advance the season pass.", "点击设施上方的星星来推进赛季通行证。"),
    ("Tips_Loading_6", "Level up movies with pieces to raise their ticket price.", "用碎片升级电影，提高票价。"),
    ("Tips_Loading_7", "Your cinema keeps earning while you are away.", "离开期间，你的影院也会持续赚钱。"),
    ("Tips_Loading_8", "Elite managers and collections boost your income for good.", "精英经理和收藏品会永久提升收入。"),
]

PAGES = ["MainPage", "MainInfoBarPage", "CommonPop", "LoadingPage", "FacilityRefitPage", "DistrictBuildPage",
         "MovieListPage", "MovieInfoPage", "MovieChangeElitePage", "MovieInfoDescPage", "ScreeningRoomInfoPage",
         "MovieSchedulePage", "StatisticsPage", "SettingsPage", "LanguagePage", "ChangeNamePop", "OffLinePage",
         "ExCustomerPage", "ExCashPage", "ProfitPage", "QuickPage", "GiftPackPage", "MoviesPackPage",
         "OnlyOncePackPage", "NoAdsPage", "ShopPage", "ShopFreeBoxAffirmPop", "ShopOpenBoxPage", "DiamondBuyPop",
         "FundPage", "TaskPage", "TaskPopDialog", "DiamondCostPage", "RatePage", "SeasonPassPage",
         "SeasonPassBuyPop", "CollectPage", "CollectOpenBoxPage", "CollectMovieInfoPage", "SignInPage", "ATTPop"]

# Value kinds shown on the upgrade pages: kind -> (English, Chinese, icon sprite name)
PROPERTIES = {
    "Tip": ("Tips", "小费", "Prop_Tip"),
    "Spending": ("Spending", "消费", "Prop_Spending"),
    "QueueTime": ("Service time", "服务时间", "Prop_QueueTime"),
    "Efficiency": ("Efficiency", "效率", "Prop_Efficiency"),
    "CostPower": ("Power use", "耗电", "Prop_CostPower"),
    "Traffic": ("Customer flow", "客流量", "Prop_Traffic"),
    "SpawnInterval": ("Arrival interval", "到达间隔", "Prop_SpawnInterval"),
    "Power": ("Power supply", "供电", "Prop_Power"),
    "UpCostCash": ("Cash", "现金", "Prop_Cash"),
    "UpCostTime": ("Build time", "建造时间", "Prop_Time"),
    "UpCostDiamond": ("Diamonds", "钻石", "Prop_Diamond"),
    "Rating": ("Rating", "评分", "Prop_Rating"),
    "ReduceQueueTime": ("Queue time saved", "缩短排队", "Prop_ReduceQueueTime"),
    "TicketPrice": ("Ticket price", "票价", "Prop_TicketPrice"),
    "Capacity": ("Capacity", "容量", "Prop_Capacity"),
}

ATLASES = ["Atlases/Common", "Atlases/Icons", "Atlases/Facilities", "Atlases/Posters", "Atlases/Collections"]

CLIPS = ["UIBack", "ProgressSpeedUp", "StarPop", "BuildingComplete", "BusWhistle", "ClickUI", "ClickBuilding",
         "CloseUI", "EarnMoney", "GetMoney", "GetGem", "GetKey", "GetStar", "GetPack", "BoxDrop", "BoxOpen",
         "OpenChest", "VantleNormal", "VantleRare", "VantleEpic", "VantleLegend", "MovieStart", "TaskComplete",
         "UpgradeItem", "UpgradeMovie", "VantleLineUnlock"]


def vector2(x, y):
    return {"x": x, "y": y}


def game_config(terms):
    start_movies = [movie for quality, count in START_MOVIES.items() for movie in movie_ids_of(quality)[:count]]
    return {
        "InitCashCount": 6000,
        "InitDiamondCount": 50,
        # A new cinema starts with its movies in the first room's timetable, from the hour after the
        # tutorial's round the clock.
        "InitUnlockMovieData": [
            {"MovieId": movie, "ScreeningRoomIndex": 1, "Clock": (NOVICE_HOUR + 1 + n) % 24}
            for n, movie in enumerate(start_movies)
        ],
        # The tutorial's movie is one the cinema does not own yet, in the hour left free.
        "NoviceMovieData": {"MovieId": movie_ids_of("B")[START_MOVIES["B"]], "ScreeningRoomIndex": 1,
                            "Clock": NOVICE_HOUR},
        "GameTimeScale": 0.5,
        "UpCostTimeToDiamond": 3,
        "ReservoirType": [FACILITY_TYPES["HallSeat"], FACILITY_TYPES["HallMainBody"]],
        "HotDogProfitPercent": 0.02,
        "HotDogInterval": 30.0,
        "BoostProfitPercent": 50.0,
        "BoostProfitMaxTime": 3600,
        "BoostProfitAddTime": 600,
        "BoostProfitTipShowTime": 5.0,
        "BoostProfitTipTotalTime": 8.0,
        "QuickPassDuration": 60.0,
        "QuickPassPercent": 0.1,
        "ADQuickPassCD": 120.0,
        "ADQuickPassShortCD": 60.0,
        "ADExCashCD": 60.0,
        "ADExCashShortCD": 30.0,
        "ADExCashK1": 9.0,
        "ADExCashK2": -0.32,
        "ADExCustomerCD": 100.0,
        "ADExCustomerShortCD": 60.0,
        "ADExCustomerReadyTime": 20.0,
        "ADExCustomerRange": vector2(0.2, 0.35),
        "ADAccBuildCD": 30,
        "ADAccBuildTotalCount": 3,
        "ADAccBuildInfos": [
            {"minCostTime": 0, "reduceTime": 60},
            {"minCostTime": 600, "reduceTime": 300},
            {"minCostTime": 3600, "reduceTime": 1200},
            {"minCostTime": 14400, "reduceTime": 3600},
        ],
        "DiamondAdCount": 4,
        "DiamondAdReward": 5,
        "KN": {"x": 1.061, "y": 7.584, "z": 0.133},
        "TipsIdts": [terms.add(term, english, chinese) for term, english, chinese in TIPS],
        "SeasonPassDuration": 4.0,
        "ShowSeasonRank": GATES["ShowSeasonRank"],
        "EnableSeasonRank": GATES["EnableSeasonRank"],
        "EachStarExp": 1,
        "PassValueDiamond": 3000,
        "OffLineSetTime": 5,
        "OfflineCashRatioB1": 1.05,
        "OfflineCashDiamond": 30,
        "OfflineCashAdRatio": 1.5,
        "OfflineCashDiamondRatio": 2.0,
        "MovieLineUpStartTime": 30,
        "MovieLineUpStart2Time": 33,
        "MovieLineUpEndTime": 40,
        "LastMovieEndTime": 50,
        "CustomerGetInTime": 55,
        "MovieStartTime": 0,
        "CustomerGetInSpeed": 6.0,
        "ScreeningRoomMaxSeatCount": 20,
        "ScreeningRoomCrowdStateParam": 2,
        "ScreeningRoomPerfectRange": vector2(-5.0, 5.0),
        "ScreeningRoom3DModels": [f"Templates/World/ScreeningRoomMarker_{n}" for n in range(1, 9)],
        "EliteBuff": 2.0,
        "ChangeMovieQualityDiamondCount": {str(MOVIE_QUALITIES[q]): price
                                           for q, price in (("C", 20), ("B", 40), ("A", 80), ("S", 150))},
        "MovieLevelUpRequiredDebrisCount": list(LEVEL_UP_PIECES),
        "MovieGoodRateRatioS": vector2(89.0, 97.0),
        "MovieGoodRateRatioA": vector2(78.0, 88.0),
        "MovieGoodRateRatioB": vector2(64.0, 77.0),
        "MovieGoodRateRatioC": vector2(49.0, 63.0),
        "MovieEmojiProbabilityParams": vector2(0.0015, 0.2583),
        "MovieEmojiTimeInterval": vector2(3.0, 5.0),
        "AdTaskCDHour": 6.0,
        "EnableCollect": True,
        "rankForCollect": GATES["rankForCollect"],
        "MoviesInRow": 3,
        "EliteManagerBoxCost": 80,
        "DiamondChangeName": 10,
        "StoreReviewFirstRating": 200.0,
        "StoreReviewLastRating": 600.0,
    }


def store_config():
    def sprites(kind):
        return [f"Common/{kind}_{quality}" for quality in ("B", "A", "S")]

    return {
        "rankForOnlyOncePack": GATES["rankForOnlyOncePack"],
        "rankForGiftPack": GATES["rankForGiftPack"],
        "rankForNoAds": GATES["rankForNoAds"],
        "rankForFund": GATES["rankForFund"],
        "FreeBoxCount": 10,
        "RefreshOpenBoxCd": 180,
        "FreeBoxCd": 5,
        "ShopwindowCosts": [100, 300, 1000],
        "ShopwindowDiscountCosts": [40, 100, 300],
        "ShopwindowDiscounts": [60.0, 67.0, 70.0],
        "imageBgs": sprites("ShopwindowBg"),
        "imageBgGlows": sprites("ShopwindowGlow"),
        "ShopwindowDiscountRefreshTotalCount": 3,
        "ShopwindowRefreshCd": 6,
        "ShopwindowAdRefreshTotalCount": 5,
        "FundTotalDiamond": FUND_TOTAL_DIAMOND,
        "mainPageGiftIapIdList": list(MAIN_PAGE_GIFTS),
        "GahcaBoxes": [
            {"gachaBoxType": GACHA_BOX_TYPES["Normal"], "cost": 60, "keyType": KEY_TYPES["Normal"]},
            {"gachaBoxType": GACHA_BOX_TYPES["Rare"], "cost": 200, "keyType": KEY_TYPES["Rare"]},
            {"gachaBoxType": GACHA_BOX_TYPES["SuperRare"], "cost": 500, "keyType": KEY_TYPES["SuperRare"]},
        ],
        "CashBoxes": [
            {"cost": 20, "minute": 30, "discount": 0.0},
            {"cost": 100, "minute": 180, "discount": 10.0},
            {"cost": 300, "minute": 600, "discount": 20.0},
        ],
    }


def ui_config(terms):
    properties = []
    for name, (english, chinese, icon) in PROPERTIES.items():
        properties.append({
            "facilityDataType": FACILITY_DATA_TYPES.index(name),
            "Icon": icon,
            "NameIDT": terms.add(f"Property_Name_{name}", english, chinese),
            "TMPIcon": icon,
        })
    config = {page: f"Templates/UI/{page}" for page in PAGES}
    config.update({
        "facilityPropertyDatas": properties,
        "KeyColorSilvery": "#9AA6B2FF",
        "KeyColorPurple": "#D91CEBFF",
        "KeyColorGold": "#EBC71CFF",
        "textNormalColor": "#FFFFFFFF",
        "textWarningColor": "#FF0000FF",
        "textEnableColor": "#FFFFFFFF",
        "textDisableColor": "#DEDEDEFF",
        "textShopEnableColor": "#7E2A06FF",
        "textShopDisableColor": "#7A837EFF",
        "btnImageEnableYellow": "Common/Button_Yellow",
        "btnImageEnableGreen": "Common/Button_Green",
        "btnImageEnableBlue": "Common/Button_Blue",
        "btnImageEnablePurple": "Common/Button_Purple",
        "btnImageDisable": "Common/Button_Disabled",
        "btnPressMaskAlpha": 0.5,
        "FacilityNormalMaterial": "Materials/Lumora",
        "FacilityHighlightMaterial": "Materials/FacilityHighlight",
        "FacilityHighlightBlue": "#3FA9FFFF",
        "FacilityAlphaRangeBlue": vector2(0.39, 0.75),
        "FacilityAlphaDurationBlue": 0.7,
        "FacilityHighlightWhite": "#FFFFFFFF",
        "FacilityAlphaRangeWhite": vector2(0.39, 0.75),
        "FacilityAlphaDurationWhite": 0.7,
        "spriteAtlas": list(ATLASES),
        "sprites": ["Icon_Cash", "Icon_Diamond", "Icon_Star"],
        "spriteIconCash": "Buff_Cash",
        "spriteIconCustomer": "Buff_Customer",
        "spriteIconTime": "Buff_Time",
        "spriteIconEfficiency": "Buff_Efficiency",
    })
    return config


def audio_config():
    config = {"GameBGM": [f"Audio/GameBGM_{n}" for n in range(1, 4)], "GuideBGM": "Audio/GuideBGM"}
    config.update({clip: f"Audio/{clip}" for clip in CLIPS})
    return config


def build_assets(terms, tables):
    return {
        "GooglePlay/GameConfig.json": game_config(terms),
        "GooglePlay/StoreConfig.json": store_config(),
        "GooglePlay/UIConfig.json": ui_config(terms),
        "GooglePlay/AudioConfig.json": audio_config(),
    }
