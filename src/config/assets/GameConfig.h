#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/GameEnums.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Lumora
{

// A movie given at the start (and the tutorial's gacha movie).
struct InitUnlockMovieData
{
    std::int32_t MovieId = 0;
    std::int32_t ScreeningRoomIndex = 0; // 1 to 8
    std::int32_t Clock = 0;              // game hour of the timetable slot

    void FromJson(const nlohmann::json& json);
};

// Balance values that are not per-row data, read from GooglePlay/GameConfig. Times are seconds
// unless the name says otherwise.
class GameConfig : public Corvane::ConfigAssetSingleton<GameConfig>
{
public:
    static constexpr std::string_view ClassName = "GameConfig";

    // One step of the time a construction speed-up video removes.
    class AccBuildAdInfo
    {
    public:
        std::int32_t minCostTime = 0; // used by a construction whose full time is above this
        std::int32_t reduceTime = 0;

        void FromJson(const nlohmann::json& json);
    };

    std::int32_t InitCashCount = 6000;
    std::int32_t InitDiamondCount = 50;
    std::vector<Lumora::InitUnlockMovieData> InitUnlockMovieData;
    Lumora::InitUnlockMovieData NoviceMovieData;
    float GameTimeScale = 0.5f; // scaled seconds per game minute
    std::int32_t UpCostTimeToDiamond = 3;
    std::vector<Cfg::Lumora::FacilityType> ReservoirType;
    float HotDogProfitPercent = 0.02f;
    float HotDogInterval = 30.0f;
    float BoostProfitPercent = 50.0f;
    std::int32_t BoostProfitMaxTime = 3600;
    std::int32_t BoostProfitAddTime = 600;
    float BoostProfitTipShowTime = 5.0f;
    float BoostProfitTipTotalTime = 8.0f;
    float QuickPassDuration = 60.0f;
    float QuickPassPercent = 0.1f;
    float ADQuickPassCD = 120.0f;
    float ADQuickPassShortCD = 60.0f;
    float ADExCashCD = 60.0f;
    float ADExCashShortCD = 30.0f;
    float ADExCashK1 = 9.0f;
    float ADExCashK2 = -0.32f;
    float ADExCustomerCD = 100.0f;
    float ADExCustomerShortCD = 60.0f;
    float ADExCustomerReadyTime = 20.0f;
    glm::vec2 ADExCustomerRange{0.2f, 0.35f};
    std::int32_t ADAccBuildCD = 30;
    std::int32_t ADAccBuildTotalCount = 3;
    std::vector<AccBuildAdInfo> ADAccBuildInfos;
    std::int32_t DiamondAdCount = 4;
    std::int32_t DiamondAdReward = 5;
    glm::vec3 KN{1.061f, 7.584f, 0.133f};
    std::vector<std::string> TipsIdts;
    float SeasonPassDuration = 4.0f; // days
    std::int32_t ShowSeasonRank = 88;
    std::int32_t EnableSeasonRank = 110;
    std::int32_t EachStarExp = 1;
    std::int32_t PassValueDiamond = 1;
    std::int32_t OffLineSetTime = 0;
    float OfflineCashRatioB1 = 1.05f;
    std::int32_t OfflineCashDiamond = 30;
    float OfflineCashAdRatio = 1.5f;
    float OfflineCashDiamondRatio = 2.0f;
    std::int32_t MovieLineUpStartTime = 30;
    std::int32_t MovieLineUpStart2Time = 33;
    std::int32_t MovieLineUpEndTime = 40;
    std::int32_t LastMovieEndTime = 50;
    std::int32_t CustomerGetInTime = 55;
    std::int32_t MovieStartTime = 0;
    float CustomerGetInSpeed = 6.0f;
    std::int32_t ScreeningRoomMaxSeatCount = 20;
    std::int32_t ScreeningRoomCrowdStateParam = 2;
    glm::vec2 ScreeningRoomPerfectRange{-5.0f, 5.0f};
    std::vector<std::string> ScreeningRoom3DModels; // template paths, element room − 1
    float EliteBuff = 2.0f;
    std::map<MovieQualityType, std::int32_t> ChangeMovieQualityDiamondCount;
    std::vector<std::int32_t> MovieLevelUpRequiredDebrisCount;
    glm::vec2 MovieGoodRateRatioS{89.0f, 97.0f};
    glm::vec2 MovieGoodRateRatioA{78.0f, 88.0f};
    glm::vec2 MovieGoodRateRatioB{64.0f, 77.0f};
    glm::vec2 MovieGoodRateRatioC{49.0f, 63.0f};
    glm::vec2 MovieEmojiProbabilityParams{0.0015f, 0.2583f};
    glm::vec2 MovieEmojiTimeInterval{3.0f, 5.0f};
    float AdTaskCDHour = 6.0f;
    bool EnableCollect = false;
    std::int32_t rankForCollect = 15;
    std::int32_t MoviesInRow = 3;
    std::int32_t EliteManagerBoxCost = 80;
    std::int32_t DiamondChangeName = 10;
    // Cinema ratings at which closing the upgrade page asks for a store review: once at the first,
    // once at the last.
    float StoreReviewFirstRating = 200.0f;
    float StoreReviewLastRating = 600.0f;

    // Real seconds of one game hour.
    float RealSecsPerGameHour() const { return GameTimeScale * 60.0f; }
    std::int32_t MovieMaxLevel() const;
    // Seconds one speed-up video removes from a construction of costTime seconds.
    std::int32_t GetAccBuildAdTime(std::int32_t costTime) const;
    // The diamond price of changing the elite room of a movie of a quality; nothing (logged) when
    // the asset has no price for it, and the change is then unavailable.
    std::optional<std::int32_t> GetChangeMovieQualityDiamondCount(MovieQualityType quality) const;
    // The marker template of a screening room (1 to 8); empty (logged) outside the list.
    std::string GetScreeningRoom3DModel(std::int32_t roomIndex) const;

    void FromJson(const nlohmann::json& json);
};

} // namespace Lumora
