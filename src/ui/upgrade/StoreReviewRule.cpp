#include "ui/upgrade/StoreReviewRule.h"

#include "framework/app/record/RecordData.h"

namespace Lumora
{

namespace
{
constexpr double FirstPromptRating = 200.0;
constexpr double LastPromptRating = 600.0;
constexpr int SetMode = 0;
} // namespace

bool CheckRatingForUs(Corvane::RecordData& record, double cinemaRating)
{
    if (record.GetAnalyticsData("RatingForUs3") != 0)
        return false;
    if (cinemaRating >= LastPromptRating)
    {
        record.SetAnalytics(SetMode, "RatingForUs3", 1);
        return true;
    }
    if (cinemaRating >= FirstPromptRating && record.GetAnalyticsData("RatingForUs2") == 0)
    {
        record.SetAnalytics(SetMode, "RatingForUs2", 1);
        return true;
    }
    return false;
}

} // namespace Lumora
