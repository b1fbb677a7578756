#include "HeadlessJob.h"

#include <cstdio>
#include <limits>

#include <fmt/format.h>

#include "config/lumora/TableManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityPurchase.h"
#include "simulation/game/GameManager.h"
#include "simulation/GameTimeManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace Lumora
{
namespace
{
// The player looks for a purchase once per second of play, and spends at most half its cash on
// one, so its purse grows with the cinema.
constexpr float PurchaseInterval = 1.0f;
constexpr std::int32_t SpendShare = 2;
constexpr std::int32_t MaxPredecessorSteps = 4;
// Runs shorter than this are all start-up; a run ending with a per-frame search exits with this.
constexpr std::int64_t MinFramesForSearchCheck = 600;
constexpr int ExitSearchEveryFrame = 3;

std::int32_t Rating()
{
    return static_cast<std::int32_t>(
        Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating));
}
} // namespace

HeadlessJob* HeadlessJob::Create(std::optional<std::int64_t> hours, bool autoBuild)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("HeadlessJob");
    object->KeepAcrossScenes();
    auto* job = object->AddComponent<HeadlessJob>();
    job->hours = hours;
    job->autoBuild = autoBuild;
    return job;
}

std::int32_t HeadlessJob::OperatingDistricts() const
{
    std::int32_t operating = 0;
    if (const DistrictsManager* held = districts.Get())
        for (const auto& [id, district] : held->DistrictControllers)
            operating += district->IsOperating() ? 1 : 0;
    return operating;
}

bool HeadlessJob::HoldManagers()
{
    if (!game)
        game = Engine::SceneManager::FindObjectOfType<GameManager>();
    if (!clock)
        clock = Engine::SceneManager::FindObjectOfType<GameTimeManager>(true);
    if (!districts)
        districts = Engine::SceneManager::FindObjectOfType<DistrictsManager>();
    return game && clock && districts;
}

void HeadlessJob::OnFrame()
{
    if (!HoldManagers() || !game->Initted())
        return;
    if (!started)
    {
        started = true;
        searchesAtStart = Engine::SceneManager::SearchCount();
        seenSettlements = clock->SettlementCount();
        salesAtHourStart = districts->SalesCash();
        servedAtHourStart = districts->ServedCount();
        if (hours && *hours <= 0)
            Finish();
    }

    ++framesSinceStart;
    std::int32_t building = 0;
    for (const auto& [id, district] : districts->DistrictControllers)
        building += district->IsBuilding() ? 1 : 0;
    if (building < buildingDistricts)
        constructionsCompleted += buildingDistricts - building;
    buildingDistricts = building;

    if (autoBuild)
    {
        nextPurchase -= Engine::Time::DeltaTime();
        if (nextPurchase <= 0.0f)
        {
            nextPurchase = PurchaseInterval;
            if (!SaveForFirstRoom())
                BuyCheapest();
            ScheduleComingShows();
        }
    }

    if (hours && clock->SettlementCount() > seenSettlements && printedHours < *hours)
    {
        seenSettlements = clock->SettlementCount();
        totalTips += clock->LastSettlement().tips;
        totalTickets += clock->LastSettlement().tickets;
        PrintHour();
        if (printedHours >= *hours)
            Finish();
    }
}

void HeadlessJob::OnQuit()
{
    if (autoBuild)
        Engine::Log::Info("The built-in player made {} purchases", purchases);
}

void HeadlessJob::PrintHour()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::int64_t sales = districts->SalesCash() - salesAtHourStart;
    const std::int64_t served = districts->ServedCount() - servedAtHourStart;
    salesAtHourStart = districts->SalesCash();
    servedAtHourStart = districts->ServedCount();
    ++printedHours;
    std::fputs(fmt::format("{:02}:{:02} cash={} diamonds={} tips={} tickets={} sales={} served={} operating={} rating={}\n",
                           record.GameHour, record.GameMinute, record.Cash(), record.Diamond(),
                           clock->LastSettlement().tips, clock->LastSettlement().tickets, sales, served,
                           OperatingDistricts(), Rating())
                   .c_str(),
               stdout);
    std::fflush(stdout);
}

void HeadlessJob::Finish()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    std::fputs(fmt::format("total hours={} cash={} diamonds={} tips={} tickets={} sales={} served={} purchases={} "
                           "constructions={} operating={} rating={}\n",
                           printedHours, record.Cash(), record.Diamond(), totalTips, totalTickets, districts->SalesCash(),
                           districts->ServedCount(), purchases, constructionsCompleted, OperatingDistricts(), Rating())
                   .c_str(),
               stdout);
    std::fflush(stdout);
    Corvane::RecordManager::Instance()->ForceSave();
    // A search of the whole scene costs as much as the cinema is large; one made on every frame
    // makes a long run slow down day by day, so a run that finds one says so and fails.
    const std::uint64_t searches = Engine::SceneManager::SearchCount() - searchesAtStart;
    if (framesSinceStart >= MinFramesForSearchCheck && searches * 2 >= static_cast<std::uint64_t>(framesSinceStart))
    {
        Engine::Log::Error("HeadlessJob: {} scene-wide searches in {} frames since start-up: something searches the "
                           "scene on every frame instead of holding what it needs",
                           searches, framesSinceStart);
        Engine::Application::Quit(ExitSearchEveryFrame);
        return;
    }
    Engine::Application::Quit(0);
}

bool HeadlessJob::SaveForFirstRoom()
{
    ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance();
    if (rooms == nullptr || !rooms->Initted() || rooms->GetUnlockedScreeningRoomCount() > 0)
        return false;
    FacilityController* wanted = rooms->ScreeningRoomInfos[1].ScreeningRoomController;
    if (wanted == nullptr || wanted->Level() != 0)
        return false;
    // The room waits for the district it builds on, and that one perhaps for its own.
    for (std::int32_t step = 0; step < MaxPredecessorSteps && wanted != nullptr; ++step)
    {
        const FacilityLevels& levels = wanted->Levels();
        if (wanted->DistrictIsBuilding() || levels.UpCostDiamond() > 0)
            return false;
        if (!levels.IsUpdateDistrictLevelEnough())
        {
            const DistrictController* predecessor = districts->GetDistrict(levels.PreDistrictId());
            wanted = predecessor != nullptr ? predecessor->MainBodyController() : nullptr;
            continue;
        }
        // Power or rank still missing is bought with the cinema's other facilities.
        if (!levels.IsUpdatePowerEnough() || !levels.IsUpdateRankEnough())
            return false;
        // Until the purse covers it the cinema keeps growing, which the room's audience needs too.
        if (!levels.IsUpdateConditionEnough())
            return false;
        if (FacilityPurchase::Buy(*wanted) != FacilityPurchase::Outcome::Refused)
            ++purchases;
        return true;
    }
    return false;
}

void HeadlessJob::ScheduleComingShows()
{
    ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance();
    MoviesManager* movies = MoviesManager::Instance();
    if (rooms == nullptr || !rooms->Initted() || movies == nullptr || !movies->Initted())
        return;
    const std::int32_t now = Corvane::RecordManager::Data().GameHour;
    // The rooms take the movie of the hour after next at the coming full hour.
    const std::int32_t hour = (now + 2) % MoviesManager::HoursPerDay;
    bool changed = false;
    for (std::int32_t room = 1; room <= ScreeningRoomsManager::RoomCount; ++room)
    {
        if (!rooms->ScreeningRoomInfos[static_cast<std::size_t>(room)].IsUnlocked() || movies->GetScheduledMovie(room, hour) > 0)
            continue;
        for (std::int32_t id : movies->UnlockedMovieIds)
        {
            const Corvane::MovieRecordData& record = movies->GetMovieRecordData(id);
            // A movie of this hour or the next already has its audience; any other moves forward.
            const bool showing = record.ScreeningRoomIndex >= 1 && record.ScreeningRoomIndex <= ScreeningRoomsManager::RoomCount &&
                                 rooms->ScreeningRoomInfos[static_cast<std::size_t>(record.ScreeningRoomIndex)].IsUnlocked() &&
                                 (record.Clock == now || record.Clock == (now + 1) % MoviesManager::HoursPerDay);
            if (record.IsTodayPlayed || showing)
                continue;
            movies->UnScheduleMovie(id);
            movies->ScheduleMovie(room, hour, id);
            changed = true;
            break;
        }
    }
    if (changed)
        Corvane::Messenger::Broadcast("OnMovieInfoFresh");
}

bool HeadlessJob::BuyCheapest()
{
    FacilityController* cheapest = nullptr;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (const auto& [id, facility] : districts->FacilityControllers)
    {
        if (facility->IsMaxLevel() || facility->Levels().UpCostDiamond() > 0 || !facility->Levels().IsUpdateConditionEnough())
            continue;
        const std::int32_t cost = facility->Levels().UpCostCash();
        if (cost >= 0 && cost < lowest && cost <= Corvane::RecordManager::Data().Cash() / SpendShare)
        {
            lowest = cost;
            cheapest = facility;
        }
    }
    if (cheapest == nullptr)
        return false;

    if (FacilityPurchase::Buy(*cheapest) == FacilityPurchase::Outcome::Refused)
        return false;
    ++purchases;
    return true;
}

} // namespace Lumora
