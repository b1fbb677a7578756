#include "framework/app/record/RecordHooks.h"

#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/core/RandomUtil.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/app/record/RecordConfig.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/record/SafeCount.h"

namespace Corvane
{

namespace
{

template <typename Interface, typename Default>
struct Slot
{
    std::shared_ptr<Interface> registered;
    Default fallback;

    Interface& Get() { return registered ? *registered : fallback; }
};

// One registration slot per interface, living for the run.
template <typename Interface, typename Default>
Slot<Interface, Default>& SlotOf()
{
    static Slot<Interface, Default> slot;
    return slot;
}

auto& NoviceSlot() { return SlotOf<INoviceState, RecordNoviceState>(); }
auto& SeasonPassSlot() { return SlotOf<ISeasonPassExp, RecordSeasonPassExp>(); }
auto& ShopwindowSlot() { return SlotOf<IShopwindowMovieSource, TableShopwindowMovieSource>(); }
auto& GameSlot() { return SlotOf<IRecordGameHooks, NoGameHooks>(); }
auto& AnalyticsSlot() { return SlotOf<IRecordAnalytics, FrameworkRecordAnalytics>(); }

} // namespace

INoviceState& RecordHooks::Novice() { return NoviceSlot().Get(); }
void RecordHooks::SetNovice(std::shared_ptr<INoviceState> novice) { NoviceSlot().registered = std::move(novice); }

ISeasonPassExp& RecordHooks::SeasonPass() { return SeasonPassSlot().Get(); }
void RecordHooks::SetSeasonPass(std::shared_ptr<ISeasonPassExp> seasonPass)
{
    SeasonPassSlot().registered = std::move(seasonPass);
}

IShopwindowMovieSource& RecordHooks::ShopwindowMovies() { return ShopwindowSlot().Get(); }
void RecordHooks::SetShopwindowMovies(std::shared_ptr<IShopwindowMovieSource> source)
{
    ShopwindowSlot().registered = std::move(source);
}

IRecordGameHooks& RecordHooks::Game() { return GameSlot().Get(); }
void RecordHooks::SetGame(std::shared_ptr<IRecordGameHooks> hooks) { GameSlot().registered = std::move(hooks); }

IRecordAnalytics& RecordHooks::Analytics() { return AnalyticsSlot().Get(); }
void RecordHooks::SetAnalytics(std::shared_ptr<IRecordAnalytics> analytics)
{
    AnalyticsSlot().registered = std::move(analytics);
}

void FrameworkRecordAnalytics::OnKeyChange(std::int32_t keyType, std::int32_t count)
{
    AnalyticsUtil::OnKeyChange(keyType, count);
}

bool RecordNoviceState::IsNovice()
{
    return !RecordManager::Data().IsComplete(std::string(StartPhaseName));
}

void RecordSeasonPassExp::AddExp()
{
    RecordData& record = RecordManager::Data();
    std::optional<std::int32_t> need = RecordConfig::SeasonLevelExp(record.CurrentSeasonLevel);
    if (!need)
        return; // top level reached: no more experience
    std::int32_t exp = RecordConfig::EachStarExp();
    if (record.IsPaidPassEnable)
        exp = ClampToInt32(static_cast<std::int64_t>(exp) * 2);
    AddSaturating(record.SeasonTotalEXP, exp);
    AddSaturating(record.CurrentSeasonLevelEXP, exp);
    if (record.CurrentSeasonLevelEXP >= *need)
    {
        record.CurrentSeasonLevel += 1;
        record.CurrentSeasonLevelEXP -= *need;
    }
}

std::vector<ShopwindowMovieData> TableShopwindowMovieSource::GetShopwindowRandomMovies(bool isDiscount,
                                                                                       std::int32_t count)
{
    using Lumora::MovieQualityType;
    const auto& movies = Cfg::Lumora::TableManager::TbMovies();
    // A quality the table holds no movie of is left out of the draw, so a thin table still fills
    // the window from the qualities it has.
    RateMap<MovieQualityType> qualities;
    for (MovieQualityType quality : {MovieQualityType::B, MovieQualityType::A, MovieQualityType::S})
        if (!Cfg::Lumora::TableExtensions::GetAllMovieByQuality(movies, static_cast<std::int32_t>(quality)).empty())
            qualities.emplace(quality, 1);
        else
            Engine::Log::Warning("RecordData: no movie of quality {} for the shop window", Lumora::ToString(quality));

    std::vector<ShopwindowMovieData> offers;
    if (qualities.empty())
        Engine::Log::Error("RecordData: the movie table holds nothing the shop window sells");
    if (count <= 0 || qualities.empty())
        return offers;
    const int discounted = isDiscount ? RandomUtil::RandomInt(0, count - 1) : -1;
    for (int i = 0; i < count; ++i)
    {
        MovieQualityType quality = RandomUtil::RandomRate(qualities);
        const auto* movie =
            Cfg::Lumora::TableExtensions::GetRandomMovieByQuality(movies, static_cast<std::int32_t>(quality));
        if (movie != nullptr)
            offers.emplace_back(movie->Id, i == discounted, false, static_cast<MovieQualityType>(movie->QualityId));
    }
    return offers;
}

} // namespace Corvane
