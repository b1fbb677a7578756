/*
 * Reads the balance values from a JSON object and answers the questions that take more than a
 * plain field access. FromJson fills the public fields, and the small nested records bring a
 * FromJson of their own. The query methods then search those fields without changing them. A
 * lookup without a match gives zero, an empty optional or an empty string, depending on the
 * method.
 */
#include "config/assets/GameConfig.h"

#include <nlohmann/json.hpp>

#include "config/assets/AssetJson.h"
#include "engine/core/Log.h"

namespace Lumora
{

using Cfg::AssetJson::Read;

void InitUnlockMovieData::FromJson(const nlohmann::json& json)
{
    Read(json, "MovieId", MovieId);
    Read(json, "ScreeningRoomIndex", ScreeningRoomIndex);
    Read(json, "Clock", Clock);
}

void GameConfig::AccBuildAdInfo::FromJson(const nlohmann::json& json)
{
    Read(json, "minCostTime", minCostTime);
    Read(json, "reduceTime", reduceTime);
}

// The highest level is the last index of the list, so five entries give level 4. The size is cast
// to a signed type before the subtraction, so an empty list gives -1 instead of wrapping around.
std::int32_t GameConfig::MovieMaxLevel() const
{
    return static_cast<std::int32_t>(MovieLevelUpRequiredDebrisCount.size()) - 1;
}

// The comparison is strict. With steps (minCostTime, reduceTime) of (0, 60), (600, 300) and (3600,
// 900), a costTime of 1000 fails at 3600, passes at 600 and gives 300, while a costTime of exactly
// 600 falls through to the first step and gives 60.
std::int32_t GameConfig::GetAccBuildAdTime(std::int32_t costTime) const
{
    // Meant in ascending order of threshold: the largest threshold below the time decides.
    for (auto it = ADAccBuildInfos.rbegin(); it != ADAccBuildInfos.rend(); ++it)
    {
        if (it->minCostTime < costTime)
            return it->reduceTime;
    }
    // Reached when there are no steps or when costTime is not above a single threshold; the video
    // then removes nothing.
    return 0;
}

std::optional<std::int32_t> GameConfig::GetChangeMovieQualityDiamondCount(MovieQualityType quality) const
{
    const auto it = ChangeMovieQualityDiamondCount.find(quality);
    if (it == ChangeMovieQualityDiamondCount.end())
    {
        Engine::Log::Warning("GameConfig has no ChangeMovieQualityDiamondCount for quality {}",
                             ToString(quality));
        // An empty optional keeps "no price" apart from a price of 0, so a gap in the asset cannot
        // pass for a free change.
        return std::nullopt;
    }
    return it->second;
}

std::string GameConfig::GetScreeningRoom3DModel(std::int32_t roomIndex) const
{
    // The lower bound needs its own test: room 0 would pass the size comparison, and the
    // subtraction below would then wrap to a huge index. With eight entries, rooms 1 to 8 pass and
    // room 9 is refused.
    if (roomIndex < 1 || static_cast<std::size_t>(roomIndex) > ScreeningRoom3DModels.size())
    {
        Engine::Log::Warning("GameConfig has no ScreeningRoom3DModels entry for room {}", roomIndex);
        return {};
    }
    // Rooms count from 1 and the vector from 0, so room 1 reads element 0.
    return ScreeningRoom3DModels[static_cast<std::size_t>(roomIndex) - 1];
}

void GameConfig::FromJson(const nlohmann::json& json)
{
    Cfg::AssetJson::RequireObject(json, ClassName);
    Read(json, "InitCashCount", InitCashCount);
    Read(json, "InitDiamondCount", InitDiamondCount);
    // Inside this class the plain name means this vector and hides the struct of the same name, so
    // the type has to be written as Lumora::InitUnlockMovieData.
    Read(json, "InitUnlockMovieData", InitUnlockMovieData);
    Read(json, "NoviceMovieData", NoviceMovieData);
    // RealSecsPerGameHour multiplies this by 60, so a value of 0.5 makes a game hour last 30
    // seconds.
    Read(json, "GameTimeScale", GameTimeScale);
    Read(json, "UpCostTimeToDiamond", UpCostTimeToDiamond);
    Read(json, "ReservoirType", ReservoirType);
    Read(json, "HotDogProfitPercent", HotDogProfitPercent);
    Read(json, "HotDogInterval", HotDogInterval);
    Read(json, "BoostProfitPercent", BoostProfitPercent);
    Read(json, "BoostProfitMaxTime", BoostProfitMaxTime);
    Read(json, "BoostProfitAddTime", BoostProfitAddTime);
    Read(json, "BoostProfitTipShowTime", BoostProfitTipShowTime);
    Read(json, "BoostProfitTipTotalTime", BoostProfitTipTotalTime);
    Read(json, "QuickPassDuration", QuickPassDuration);
    Read(json, "QuickPassPercent", QuickPassPercent);
    Read(json, "ADQuickPassCD", ADQuickPassCD);
    Read(json, "ADQuickPassShortCD", ADQuickPassShortCD);
    Read(json, "ADExCashCD", ADExCashCD);
    Read(json, "ADExCashShortCD", ADExCashShortCD);
    Read(json, "ADExCashK1", ADExCashK1);
    Read(json, "ADExCashK2", ADExCashK2);
    Read(json, "ADExCustomerCD", ADExCustomerCD);
    Read(json, "ADExCustomerShortCD", ADExCustomerShortCD);
    Read(json, "ADExCustomerReadyTime", ADExCustomerReadyTime);
    Read(json, "ADExCustomerRange", ADExCustomerRange);
    Read(json, "ADAccBuildCD", ADAccBuildCD);
    Read(json, "ADAccBuildTotalCount", ADAccBuildTotalCount);
    // GetAccBuildAdTime searches this list from the back and nothing sorts it here, so the asset's
    // order counts. With thresholds listed as 600, 0, a costTime of 1000 would stop at the 0 step.
    Read(json, "ADAccBuildInfos", ADAccBuildInfos);
    Read(json, "DiamondAdCount", DiamondAdCount);
    Read(json, "DiamondAdReward", DiamondAdReward);
    Read(json, "KN", KN);
    Read(json, "TipsIdts", TipsIdts);
    Read(json, "SeasonPassDuration", SeasonPassDuration);
    Read(json, "ShowSeasonRank", ShowSeasonRank);
    Read(json, "EnableSeasonRank", EnableSeasonRank);
    Read(json, "EachStarExp", EachStarExp);
    Read(json, "PassValueDiamond", PassValueDiamond);
    Read(json, "OffLineSetTime", OffLineSetTime);
    Read(json, "OfflineCashRatioB1", OfflineCashRatioB1);
    Read(json, "OfflineCashDiamond", OfflineCashDiamond);
    Read(json, "OfflineCashAdRatio", OfflineCashAdRatio);
    Read(json, "OfflineCashDiamondRatio", OfflineCashDiamondRatio);
    Read(json, "MovieLineUpStartTime", MovieLineUpStartTime);
    Read(json, "MovieLineUpStart2Time", MovieLineUpStart2Time);
    Read(json, "MovieLineUpEndTime", MovieLineUpEndTime);
    Read(json, "LastMovieEndTime", LastMovieEndTime);
    Read(json, "CustomerGetInTime", CustomerGetInTime);
    Read(json, "MovieStartTime", MovieStartTime);
    Read(json, "CustomerGetInSpeed", CustomerGetInSpeed);
    Read(json, "ScreeningRoomMaxSeatCount", ScreeningRoomMaxSeatCount);
    Read(json, "ScreeningRoomCrowdStateParam", ScreeningRoomCrowdStateParam);
    Read(json, "ScreeningRoomPerfectRange", ScreeningRoomPerfectRange);
    // The position is the room number, so removing an entry from the middle moves the later rooms
    // to other models.
    Read(json, "ScreeningRoom3DModels", ScreeningRoom3DModels);
    Read(json, "EliteBuff", EliteBuff);
    Read(json, "ChangeMovieQualityDiamondCount", ChangeMovieQualityDiamondCount);
    // The length of this list sets MovieMaxLevel, so adding an entry also raises the highest level
    // by one.
    Read(json, "MovieLevelUpRequiredDebrisCount", MovieLevelUpRequiredDebrisCount);
    Read(json, "MovieGoodRateRatioS", MovieGoodRateRatioS);
    Read(json, "MovieGoodRateRatioA", MovieGoodRateRatioA);
    Read(json, "MovieGoodRateRatioB", MovieGoodRateRatioB);
    Read(json, "MovieGoodRateRatioC", MovieGoodRateRatioC);
    Read(json, "MovieEmojiProbabilityParams", MovieEmojiProbabilityParams);
    Read(json, "MovieEmojiTimeInterval", MovieEmojiTimeInterval);
    Read(json, "AdTaskCDHour", AdTaskCDHour);
    Read(json, "EnableCollect", EnableCollect);
    Read(json, "rankForCollect", rankForCollect);
    Read(json, "MoviesInRow", MoviesInRow);
    Read(json, "EliteManagerBoxCost", EliteManagerBoxCost);
    Read(json, "DiamondChangeName", DiamondChangeName);
    Read(json, "StoreReviewFirstRating", StoreReviewFirstRating);
    Read(json, "StoreReviewLastRating", StoreReviewLastRating);
}

} // namespace Lumora
