/*
 * Turns one room's stored show data into the numbers that settlement and pages use: ticket price,
 * incomes, crowd state and the movie's rate. The movie ids and customer counts are read here but
 * written by ScreeningRoomsManager, which moves them from next to last at each show start. Both
 * income figures go through MoviePrice, so a change there shifts the settled and the estimated
 * income alike. Everything is worked out afresh on each call from the current managers and config,
 * except MovieRate, which UpdateMovieRate stores.
 */
#include "simulation/rooms/ScreeningRoomInfo.h"

#include <algorithm>

#include "config/lumora/DistrictData.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "framework/core/RandomUtil.h"
#include "simulation/BuffManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/SafeNumbers.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace Lumora
{

namespace
{
float ProfitRatioNow()
{
    return BuffManager::Instance()->GetProfitRatioNow();
}

float CustomerTrafficPerHour()
{
    return DistrictsManager::Instance()->GetCustomerTrafficPerHour();
}
} // namespace

std::int32_t ScreeningRoomInfo::TicketPrice() const
{
    if (ScreeningRoomController == nullptr || ScreeningRoomController->DistrictController() == nullptr)
        return 0;
    const Cfg::Lumora::DistrictData* district = ScreeningRoomController->DistrictController()->TbDistrictData();
    if (district == nullptr)
        return 0;
    return TruncateToInt(district->GetDataValueCurLevel(Cfg::Lumora::FacilityDataType::TicketPrice));
}

bool ScreeningRoomInfo::IsUnlocked() const
{
    if (ScreeningRoomController == nullptr)
        return false;
    // A room at level 1 whose district is still building counts as locked. From level 2 on,
    // building no longer matters, so an upgrade does not close a running room.
    const std::int32_t level = ScreeningRoomController->Level();
    if (level > 1)
        return true;
    const DistrictController* district = ScreeningRoomController->DistrictController();
    return level == 1 && (district == nullptr || !district->IsBuilding());
}

float ScreeningRoomInfo::MoviePrice(std::int32_t movieId) const
{
    MoviesManager& movies = *MoviesManager::Instance();
    return movies.GetQualityBuff(movieId) * movies.GetEliteRoomBuff(movieId) * static_cast<float>(TicketPrice());
}

std::int32_t ScreeningRoomInfo::LastHourIncome() const
{
    if (LastMovieId <= 0)
        return 0;
    // The product stays in float until the end. A movie price of 18, 10 customers and a profit
    // ratio of 1.5 give 270.
    const float income = MoviePrice(LastMovieId) * static_cast<float>(LastCustomerCount) * ProfitRatioNow();
    return TruncateToInt(income);
}

std::int32_t ScreeningRoomInfo::EstimateDailyIncome() const
{
    const std::int32_t unlocked = ScreeningRoomsManager::Instance()->GetUnlockedScreeningRoomCount();
    if (unlocked <= 0 || ScreeningRoomIndex <= 0)
        return 0;
    const float maxSeats = static_cast<float>(CurrentGameConfig().ScreeningRoomMaxSeatCount);
    // Hourly traffic is shared evenly among the unlocked rooms and capped by the seats: 100
    // customers over 4 rooms is 25, cut to 20 when a room seats 20. The inner max keeps the upper
    // bound at 0 or more, because std::clamp requires low <= high.
    const float audience = std::clamp(CustomerTrafficPerHour() / static_cast<float>(unlocked), 0.0f, std::max(maxSeats, 0.0f));
    float sum = 0.0f;
    for (std::int32_t movieId : MoviesManager::Instance()->GetTimeTable(ScreeningRoomIndex))
        if (movieId > 0)
            sum += audience * MoviePrice(movieId);
    return RoundToInt(sum * ProfitRatioNow());
}

std::int32_t ScreeningRoomInfo::ScheduledMovieCount() const
{
    if (ScreeningRoomIndex <= 0)
        return 0;
    const auto& row = MoviesManager::Instance()->GetTimeTable(ScreeningRoomIndex);
    return static_cast<std::int32_t>(std::count_if(row.begin(), row.end(), [](std::int32_t id) { return id > 0; }));
}

ScreeningRoomCrowdState ScreeningRoomInfo::CrowdState() const
{
    const GameConfig& config = CurrentGameConfig();
    // Demand minus scheduled seats. Traffic 100 with a parameter of 2, 20 seats and 8 scheduled
    // movies gives 200 - 160 = 40. Both ends of the perfect range still count as Perfect.
    const float value = CustomerTrafficPerHour() * static_cast<float>(config.ScreeningRoomCrowdStateParam) -
                        static_cast<float>(config.ScreeningRoomMaxSeatCount * ScheduledMovieCount());
    if (value < config.ScreeningRoomPerfectRange.x)
        return ScreeningRoomCrowdState::Idle;
    if (value > config.ScreeningRoomPerfectRange.y)
        return ScreeningRoomCrowdState::Crowd;
    return ScreeningRoomCrowdState::Perfect;
}

void ScreeningRoomInfo::UpdateMovieRate()
{
    // Cleared first, so each early return below leaves 0 instead of the previous show's rate. The
    // table check has to come before GetById looks the movie up.
    MovieRate = 0;
    if (LastMovieId <= 0 || !MoviesManager::IsMovieInTable(LastMovieId))
        return;
    const GameConfig& config = CurrentGameConfig();
    const auto quality =
        static_cast<MovieQualityType>(Cfg::Lumora::TableManager::TbMovies().GetById(LastMovieId).QualityId);
    glm::vec2 range;
    switch (quality)
    {
    case MovieQualityType::C: range = config.MovieGoodRateRatioC; break;
    case MovieQualityType::B: range = config.MovieGoodRateRatioB; break;
    case MovieQualityType::A: range = config.MovieGoodRateRatioA; break;
    case MovieQualityType::S: range = config.MovieGoodRateRatioS; break;
    default: return;
    }
    // Drawn at random on each call, so a second call during a show would change its rate.
    // RefreshScreeningRoom calls this once per room, after the new movie is in LastMovieId.
    MovieRate = TruncateToInt(Corvane::RandomUtil::RandomFloat(range.x, range.y));
}

} // namespace Lumora
