#pragma once

#include "config/lumora/EnumText.h"

// Kinds that the game names by number beside the table kinds: movie grades, collection buffs and
// gift-pack rewards. They live with the game rather than with the rows.
namespace Lumora
{

// Also the ids of the movie-quality rows.
#define LUMORA_MOVIE_QUALITY_TYPES(X) X(None, 0) X(C, 1001) X(B, 1002) X(A, 1003) X(S, 1004)
LUMORA_DECLARE_ENUM(MovieQualityType, LUMORA_MOVIE_QUALITY_TYPES)

#define LUMORA_COLLECT_BUFF_TYPES(X)                                                      \
    X(Unknow, 0) X(FoodCounterProfit, 1) X(SouvenirShopProfit, 2) X(ArcadeHallProfit, 3)  \
    X(ScreeningRoom1Profit, 4) X(ScreeningRoom2Profit, 5) X(ScreeningRoom3Profit, 6)      \
    X(ScreeningRoom4Profit, 7) X(ScreeningRoom5Profit, 8) X(ScreeningRoom6Profit, 9)      \
    X(ScreeningRoom7Profit, 10) X(ScreeningRoom8Profit, 11) X(TipsProfit, 12)             \
    X(EntranceSquareTraffic, 13) X(TicketCenterEfficiency, 14) X(ArcadeHallCashier, 15)   \
    X(FoodCounterCashier, 16) X(SouvenirShopCashier, 17) X(AllScreeningRoomProfit, 18)    \
    X(AllProfit, 19) X(OfflineMaxTime, 20)
LUMORA_DECLARE_ENUM(CollectBuffType, LUMORA_COLLECT_BUFF_TYPES)

// The x of a gift-pack reward entry; the movie kinds are the quality value − 994.
#define LUMORA_GIFT_PACK_REWARD_TYPES(X)                                                  \
    X(None, 0) X(Diamond, 1) X(Cash, 2) X(KeyNormal, 3) X(KeyRare, 4) X(KeySuperRare, 5)  \
    X(Assistant, 6) X(MovieC, 7) X(MovieB, 8) X(MovieA, 9) X(MovieS, 10)
LUMORA_DECLARE_ENUM(GiftPackRewardType, LUMORA_GIFT_PACK_REWARD_TYPES)

} // namespace Lumora
