#include "BuiltInPlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "engine/core/WallClock.h"
#include "engine/schedule/Time.h"
#include "config/lumora/TableManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "progression/seasonpass/SeasonPassRewards.h"
#include "progression/tasks/TaskManager.h"
#include "shop/GachaBoxes.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityPurchase.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldUI.h"

namespace Lumora
{
namespace
{
using Cfg::Lumora::FacilityDataType;

// The purse: what is left after a purchase, as a share of the cash before it.
constexpr float PurseShare = 0.1f;
// The next district is saved for while it costs no more than these game hours of income;
// dearer, the cinema grows meanwhile so that the saving goes quicker.
constexpr float SavingHours = 3.0f;
constexpr std::int32_t MaxPredecessorSteps = 4;
// How long the player goes by its last look at the cinema's profit: a game hour of play.
constexpr double ProfitLookSeconds = 30.0;
// Diamonds kept back when buying a box with them, for a speed-up when one is needed.
constexpr std::int32_t DiamondReserve = 50;
// The shop's three boxes, in the order of its page.
constexpr std::array<Cfg::Lumora::GachaBoxType, 3> BoxTypes{Cfg::Lumora::GachaBoxType::Normal, Cfg::Lumora::GachaBoxType::Rare,
                                                          Cfg::Lumora::GachaBoxType::SuperRare};

Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

std::string Clock()
{
    const Corvane::RecordData& record = Record();
    return fmt::format("{:02}:{:02}", record.GameHour, record.GameMinute);
}

bool Affordable(const FacilityController& facility)
{
    const std::int32_t cost = facility.Levels().UpCostCash();
    return cost >= 0 && static_cast<float>(cost) <= static_cast<float>(Record().Cash()) * (1.0f - PurseShare);
}
} // namespace

void BuiltInPlayer::Say(const std::string& line) const
{
    if (verbose)
        std::fputs(fmt::format("player {} t={:.1f} {}\n", Clock(), Engine::Time::ScaledTime() - startTime, line).c_str(), stdout);
}

void BuiltInPlayer::Play(DistrictsManager& districts)
{
    if (startTime < 0.0)
        startTime = Engine::Time::ScaledTime();
    ClaimTasks();
    ClaimSeason();
    OpenBoxes();
    CollectStars();
    SpeedUpConstructions(districts);
    if (!DoShownTask(districts) && !OpenNextDistrict(districts))
        while (BuyBestUpgrade(districts))
        {
        }
    ScheduleComingShows();
}

bool BuiltInPlayer::Buy(FacilityController& facility, const char* why)
{
    const std::int32_t cost = facility.Levels().UpCostCash();
    const std::int32_t level = facility.Level();
    if (FacilityPurchase::Buy(facility) == FacilityPurchase::Outcome::Refused)
        return false;
    ++purchases;
    Say(fmt::format("buys facility {} level {} for {} ({})", facility.FacilityId(), level + 1, cost, why));
    return true;
}

void BuiltInPlayer::ClaimTasks()
{
    TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr || tasks->HasCompletedTask() == 0)
        return;
    for (std::int32_t slot = 0; slot < TaskManager::NormalSlotCount; ++slot)
    {
        const std::int32_t task = tasks->GetCurTaskIndex(slot);
        if (!tasks->IsFinished(task))
            continue;
        tasks->ClaimNormalTask(slot);
        ++tasksClaimed;
        Say(fmt::format("claims task {}", task));
    }
}

void BuiltInPlayer::ClaimSeason()
{
    for (int index = 0; index < SeasonPassManager::RowCount(); ++index)
    {
        const SeasonPassReward reward = SeasonPassRewards::Get(index, false);
        if (reward.rewardState != SeasonPassRewardState::CanClaim)
            continue;
        const SeasonPassGrant grant = SeasonPassRewards::Claim(reward);
        Say(fmt::format("claims season level {} ({} x{})", reward.level, static_cast<int>(grant.rewardType), grant.count));
    }
}

void BuiltInPlayer::OpenBoxes()
{
    MoviesManager* movies = MoviesManager::Instance();
    if (movies == nullptr || !movies->Initted())
        return;
    Corvane::RecordData& record = Record();
    const auto open = [&](std::int32_t box, const char* how) {
        const Corvane::MovieRecordData* won = movies->GainMovieInBox(static_cast<std::int32_t>(BoxTypes[box]));
        ++boxesOpened;
        Say(fmt::format("opens box {} {}: movie {}", box, how, won != nullptr ? won->MovieId : -1));
    };
    if (TakeFreeBox(record))
        open(0, "for free");
    for (std::int32_t box = 0; box < static_cast<std::int32_t>(BoxTypes.size()); ++box)
    {
        const std::optional<GachaBoxOffer> offer = OfferOfBox(record, box);
        if (!offer)
            continue;
        if (offer->UsesKey())
        {
            record.AddKeyCount(offer->keyType, -1);
            open(box, "with a key");
        }
        else if (box == 0 && record.Diamond() >= offer->cost + DiamondReserve)
        {
            record.SetDiamond(record.Diamond() - offer->cost);
            open(box, "for diamonds");
        }
    }
}

void BuiltInPlayer::CollectStars()
{
    WorldUI* labels = WorldUI::Instance();
    if (labels == nullptr)
        return;
    for (StarItem* star : labels->ShownStars())
        if (star->IsShown())
        {
            star->OnStarClick();
            Say("collects a star");
        }
}

void BuiltInPlayer::SpeedUpConstructions(DistrictsManager& districts)
{
    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr)
        return;
    for (const auto& [id, district] : districts.DistrictControllers)
    {
        FacilityController* mainBody = district->MainBodyController();
        if (!district->IsBuilding() || mainBody == nullptr)
            continue;
        Corvane::RecordData& record = Record();
        const std::int32_t facilityId = mainBody->FacilityId();
        if (record.GetAccBuildAdLeftCount(facilityId) <= 0 || record.GetAccBuildAdCd(facilityId).WholeSeconds() > 0)
        {
            // No video left: a closed district costs its hours of income, so diamonds finish it
            // when they spare the price, as the build page's diamond button does.
            const Corvane::DistrictRecordData* saved = district->DistrictRecordData();
            const double left = saved != nullptr ? (saved->BuildCompleteTime - Engine::WallClock::Now()).TotalSeconds() : 0.0;
            const std::int32_t price = DistrictsManager::UpCostTimeToDiamond(static_cast<float>(left));
            if (left > 0.0 && price > 0 && record.Diamond() >= price + DiamondReserve &&
                district->BuildingSpeedUp(mainBody->Levels().UpCostTime()))
            {
                record.SetDiamond(record.Diamond() - price);
                Say(fmt::format("pays {} diamonds to finish district {}", price, district->DistrictId()));
            }
            continue;
        }
        // As the build page's video button does once the video has paid out.
        record.AddAccBuildAdLeftCount(facilityId, -1);
        district->BuildingSpeedUp(config->GetAccBuildAdTime(mainBody->Levels().UpCostTime()));
        ++videosWatched;
        Say(fmt::format("watches a video to speed up district {}", district->DistrictId()));
    }
}

bool BuiltInPlayer::DoShownTask(DistrictsManager& districts)
{
    TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr || !tasks->IsInit())
        return false;
    for (std::int32_t slot = 0; slot < TaskManager::NormalSlotCount; ++slot)
    {
        const std::int32_t task = tasks->GetCurTaskIndex(slot);
        const Cfg::Lumora::TaskData* row = tasks->GetNormalTaskData(task);
        if (row == nullptr || tasks->IsFinished(task))
            continue;
        using Cfg::Lumora::TaskType;
        const bool namesAFacility = row->TaskType == TaskType::UpdateMainBody ||
                                    row->TaskType == TaskType::BuildMultiFacility ||
                                    row->TaskType == TaskType::UpdateMultiFacility;
        const Cfg::Lumora::DistrictData* district = nullptr;
        for (const Cfg::Lumora::DistrictData* each : Cfg::Lumora::TableManager::TbDistricts().DataList())
            if (namesAFacility && each->Type == row->DistrictType)
                district = each;
        if (district == nullptr)
            continue;
        // The banner's task is a cheap step with a reward: its lowest facility of the kind named,
        // while it pays without the purse and the district is open.
        FacilityController* lowest = nullptr;
        for (std::int32_t id : district->GetFacilityIdsByType(row->FacilityType))
            if (FacilityController* facility = districts.GetFacility(id);
                facility != nullptr && (lowest == nullptr || facility->Level() < lowest->Level()))
                lowest = facility;
        if (lowest == nullptr || lowest->IsMaxLevel() || lowest->DistrictIsBuilding() ||
            lowest->Levels().UpCostDiamond() > 0 || !lowest->Levels().IsUpdateConditionEnough() || !Affordable(*lowest))
            continue;
        if (Buy(*lowest, "the task"))
            return true;
    }
    return false;
}

bool BuiltInPlayer::OpenNextDistrict(DistrictsManager& districts)
{
    for (const Cfg::Lumora::DistrictData* row : Cfg::Lumora::TableManager::TbDistricts().DataList())
    {
        const DistrictController* district = districts.GetDistrict(row->Id);
        FacilityController* wanted = district != nullptr ? district->MainBodyController() : nullptr;
        if (wanted == nullptr || wanted->Level() > 0 || district->IsBuilding())
            continue;
        // The first district not yet opened; it may wait for another one's level first.
        for (std::int32_t step = 0; step < MaxPredecessorSteps && wanted != nullptr; ++step)
        {
            const FacilityLevels& levels = wanted->Levels();
            if (wanted->DistrictIsBuilding() || levels.UpCostDiamond() > 0)
                return false;
            if (!levels.IsUpdateDistrictLevelEnough())
            {
                const DistrictController* predecessor = districts.GetDistrict(levels.PreDistrictId());
                wanted = predecessor != nullptr ? predecessor->MainBodyController() : nullptr;
                continue;
            }
            // Power or rating still missing comes from the cinema's other facilities.
            if (!levels.IsUpdatePowerEnough() || !levels.IsUpdateRankEnough())
                return false;
            if (!levels.IsUpdateCashEnough())
                return static_cast<float>(levels.UpCostCash()) <= ProfitPerDay(districts) / 24.0f * SavingHours;
            Buy(*wanted, "the next district");
            return true;
        }
        return false;
    }
    return false;
}

float BuiltInPlayer::ProfitPerDay(const DistrictsManager& districts)
{
    const double now = Engine::Time::ScaledTime();
    if (purchases != profitReadPurchases || profitReadAt < 0.0 || now - profitReadAt >= ProfitLookSeconds)
    {
        profitPerDay = districts.GetTotalProfitPerDay();
        profitReadAt = now;
        profitReadPurchases = purchases;
    }
    return profitPerDay;
}

bool BuiltInPlayer::BuyBestUpgrade(DistrictsManager& districts)
{
    FacilityController* best = nullptr;
    float bestScore = 0.0f;
    for (const auto& [id, facility] : districts.FacilityControllers)
    {
        const FacilityLevels& levels = facility->Levels();
        // The purse first: most levels are out of reach, and it is the quickest to ask.
        if (facility->IsMaxLevel() || !Affordable(*facility) || levels.UpCostDiamond() > 0 ||
            !levels.IsUpdateConditionEnough())
            continue;
        // Rating opens the districts and grows with every level bought: the most of it per cash.
        const float gain = facility->GetValue(FacilityDataType::Rating, facility->Level() + 1) -
                           facility->GetValue(FacilityDataType::Rating, facility->Level()) + 1.0f;
        const float score = gain / static_cast<float>(std::max(1, levels.UpCostCash()));
        if (score > bestScore)
        {
            bestScore = score;
            best = facility;
        }
    }
    return best != nullptr && Buy(*best, "the best upgrade");
}

void BuiltInPlayer::ScheduleComingShows()
{
    ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance();
    MoviesManager* movies = MoviesManager::Instance();
    if (rooms == nullptr || !rooms->Initted() || movies == nullptr || !movies->Initted())
        return;
    const auto built = [&](std::int32_t room) {
        return room >= 1 && room <= ScreeningRoomsManager::RoomCount &&
               rooms->ScreeningRoomInfos[static_cast<std::size_t>(room)].IsUnlocked();
    };
    // The timetable repeats every day and a movie holds one hour of it: a movie in a built room
    // keeps its hour, so only movies in no room, or in one not built, are free to place.
    std::vector<std::int32_t> spare;
    for (std::int32_t id : movies->UnlockedMovieIds)
        if (!built(movies->GetMovieRecordData(id).ScreeningRoomIndex))
            spare.push_back(id);
    if (spare.empty())
        return;
    // Those that can still play today go first, into the coming hours.
    std::stable_partition(spare.begin(), spare.end(),
                          [&](std::int32_t id) { return !movies->GetMovieRecordData(id).IsTodayPlayed; });

    // An hour that no room plays sells no tickets at all, so such hours are filled before a second
    // room gets a show in an hour already played; within that, the soonest hours first. The rooms
    // already took the next hour's movie at this hour's start, so the hour after next comes first.
    const std::int32_t now = Record().GameHour;
    struct Slot
    {
        std::int32_t shows, wait, room, hour;
        auto operator<=>(const Slot&) const = default;
    };
    std::vector<Slot> free;
    for (std::int32_t hour = 0; hour < MoviesManager::HoursPerDay; ++hour)
    {
        std::int32_t shows = 0;
        for (std::int32_t room = 1; room <= ScreeningRoomsManager::RoomCount; ++room)
            shows += built(room) && movies->GetScheduledMovie(room, hour) > 0 ? 1 : 0;
        const std::int32_t wait = (hour - now - 2 + 2 * MoviesManager::HoursPerDay) % MoviesManager::HoursPerDay;
        for (std::int32_t room = 1; room <= ScreeningRoomsManager::RoomCount; ++room)
            if (built(room) && movies->GetScheduledMovie(room, hour) <= 0)
                free.push_back({shows, wait, room, hour});
    }
    std::sort(free.begin(), free.end());

    std::size_t placed = 0;
    // The order above counts the shows before this look; an hour given one now sorts again at the
    // next look, so its other rooms wait for that.
    std::vector<bool> filledNow(MoviesManager::HoursPerDay, false);
    for (const Slot& slot : free)
    {
        if (placed == spare.size())
            break;
        if (filledNow[static_cast<std::size_t>(slot.hour)])
            continue;
        const std::int32_t id = spare[placed++];
        movies->UnScheduleMovie(id);
        movies->ScheduleMovie(slot.room, slot.hour, id);
        filledNow[static_cast<std::size_t>(slot.hour)] = true;
        Say(fmt::format("schedules movie {} in room {} at {:02}:00", id, slot.room, slot.hour));
    }
    if (placed > 0)
        Corvane::Messenger::Broadcast("OnMovieInfoFresh");
}

} // namespace Lumora
