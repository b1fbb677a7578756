/*
 * Turns movie levels, pieces, bonuses and room numbers into the texts, colours and sizes the movie
 * pages draw. The functions keep no state; their results come from the arguments, the
 * configuration, the tables and the current language. Input that has no answer gives an empty
 * optional, white or an empty look, so a page can draw without checking first. The list mark
 * builds on the piece cost, which makes both follow the same cost list.
 */
#include "ui/movies/MovieFigures.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{

namespace
{

// The list cell's mark stops at this level even where the cost list goes higher.
constexpr std::int32_t LastLevelWithListTip = 4;
// Screening room 1's district; rooms 2 to 8 follow it.
constexpr std::int32_t FirstRoomDistrictType = static_cast<std::int32_t>(Cfg::Lumora::DistrictType::ScreeningRoom1);

} // namespace

// Seven significant digits hide most float noise. From 10,000,000 percent on, the general format
// switches to an exponent, so a multiplier of 100000 reads "1e+07%".
std::string PercentText(float multiplier) { return fmt::format("{:.7g}%", multiplier * 100.0f); }

std::string CashText(std::int64_t amount)
{
    return UIConfig::GetTMPIconByName("Cash", false) + Corvane::UIManager::GetGoldStr(amount);
}

Engine::Color ColourOf(const std::string& hex)
{
    Engine::Color parsed = Engine::Color::White();
    if (!Engine::UI::ParseColor(hex, parsed))
        return Engine::Color::White();
    // Reached only after a successful parse; a failed one returns a fresh white, whatever it may
    // have left in parsed.
    return parsed;
}

// The cost list is indexed by the level being reached. With six entries, level 4 reads entry 5,
// and level 5 has no next entry and gives none. The negative test comes first because the cast
// would turn -1 into a huge number.
std::optional<std::int32_t> PiecesForNextLevel(std::int32_t level)
{
    const auto& costs = CurrentGameConfig().MovieLevelUpRequiredDebrisCount;
    if (level < 0 || static_cast<std::size_t>(level) + 1 >= costs.size())
        return std::nullopt;
    return costs[static_cast<std::size_t>(level) + 1];
}

bool ShowsListUpgradeTip(std::int32_t level, std::int32_t pieces)
{
    if (level > LastLevelWithListTip)
        return false;
    const std::optional<std::int32_t> need = PiecesForNextLevel(level);
    return need.has_value() && pieces >= *need;
}

// A negative level is raised to 0 before the unsigned cast, which would otherwise light the whole
// row. On five stars, level 3 lights 3 and level 7 lights 5.
std::size_t LitStars(std::int32_t level, std::size_t starCount)
{
    return std::min(static_cast<std::size_t>(std::max(level, 0)), starCount);
}

// A need of 0 or less counts as full, which also avoids dividing by zero. Holding 30 of 40 pieces
// on a width of 288 gives 0.75 × 288 = 216; 50 of 40 stays at 288.
float UpgradeBarWidth(std::int32_t have, std::int32_t need, float fullWidth)
{
    if (need <= 0)
        return fullWidth;
    return std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f) * fullWidth;
}

// The comparison is exact, with no tolerance, so the smallest difference counts as a change.
EliteChange CompareElite(float now, float after)
{
    if (now > after)
        return EliteChange::Worse;
    if (now < after)
        return EliteChange::Better;
    return EliteChange::Same;
}

std::optional<std::int32_t> EliteChangePrice(std::int32_t movieId)
{
    // The table check guards the row lookup below.
    if (!MoviesManager::IsMovieInTable(movieId))
        return std::nullopt;
    const auto& movie = Cfg::Lumora::TableManager::TbMovies().GetById(movieId);
    return CurrentGameConfig().GetChangeMovieQualityDiamondCount(static_cast<MovieQualityType>(movie.QualityId));
}

RoomLook RoomLook::Of(std::int32_t room)
{
    RoomLook look;
    if (room < MoviesManager::FirstRoom || room > MoviesManager::LastRoom)
        return look;
    // Relies on the district types of the rooms being consecutive: room 3 lies two after the type
    // of room 1.
    const auto type = static_cast<Cfg::Lumora::DistrictType>(FirstRoomDistrictType + room - MoviesManager::FirstRoom);
    const Cfg::Lumora::DistrictData* district = Cfg::Lumora::TableManager::TbDistricts().GetDataByType(type);
    if (district == nullptr)
    {
        Engine::Log::Error("movie pages: no district row for screening room {}", room);
        return look;
    }
    look.icon = district->IconName;
    // A main body of 0 means the district has none; the look then keeps its icon but has an empty
    // name.
    if (const std::int32_t mainBody = Cfg::Lumora::TableManager::TbDistricts().GetMainBodyByType(type); mainBody != 0)
        look.name = Corvane::Loc::GetText(Cfg::Lumora::TableManager::TbFacilities().GetById(mainBody).IDTName);
    return look;
}

} // namespace Lumora
