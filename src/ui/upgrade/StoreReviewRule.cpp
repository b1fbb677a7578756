/*
 * Answers whether a review prompt is due from two counters in the record, writing the matching one
 * before it returns true, so a repeated call at the same rating returns false.
 */
#include "ui/upgrade/StoreReviewRule.h"

#include "config/assets/GameConfig.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordData.h"

namespace Lumora
{

namespace
{
constexpr int SetMode = 0;
} // namespace

std::optional<StoreReviewRatings> GameStoreReviewRatings()
{
    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr)
    {
        Engine::Log::Warning("StoreReviewRule: no GameConfig, so no store review is asked for");
        return std::nullopt;
    }
    return StoreReviewRatings{config->StoreReviewFirstRating, config->StoreReviewLastRating};
}

bool CheckRatingForUs(Corvane::RecordData& record, double cinemaRating, const StoreReviewRatings& ratings)
{
    if (record.GetAnalyticsData("RatingForUs3") != 0)
        return false;
    // The higher threshold is tested first. With thresholds 2 and 4, a rating of 4.5 writes only
    // RatingForUs3, and the check above then blocks the first prompt too.
    if (cinemaRating >= ratings.last)
    {
        record.SetAnalytics(SetMode, "RatingForUs3", 1);
        return true;
    }
    if (cinemaRating >= ratings.first && record.GetAnalyticsData("RatingForUs2") == 0)
    {
        record.SetAnalytics(SetMode, "RatingForUs2", 1);
        return true;
    }
    return false;
}

} // namespace Lumora
