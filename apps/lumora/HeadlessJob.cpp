/*
 * Drives a measured run from inside the frame loop. Each frame it waits until the managers are
 * found and the game is initialised, takes its baselines once, then updates its counters, lets the
 * built-in player act and checks for a new settlement. A new settlement prints a ledger row; the
 * last one asked for also prints the summary, saves and quits. Hourly figures are differences
 * between running totals, so the baselines must be taken before any row is printed.
 */
#include "HeadlessJob.h"

#include <cstdio>
#include <cstdlib>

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
#include "simulation/game/GameManager.h"
#include "simulation/GameTimeManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace Lumora
{
namespace
{
// The player looks around once per second of play.
constexpr float PlayInterval = 1.0f;
// Runs shorter than this are all start-up; a run ending with a per-frame search exits with this.
constexpr std::int64_t MinFramesForSearchCheck = 600;
constexpr int ExitSearchEveryFrame = 3;

std::int32_t Rating()
{
    return static_cast<std::int32_t>(
        Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating));
}
} // namespace

HeadlessJob* HeadlessJob::Create(std::optional<std::int64_t> hours, bool autoBuild, bool verbose)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("HeadlessJob");
    object->KeepAcrossScenes();
    auto* job = object->AddComponent<HeadlessJob>();
    job->hours = hours;
    job->autoBuild = autoBuild;
    job->player.verbose = verbose;
    return job;
}

std::int32_t HeadlessJob::OperatingDistricts() const
{
    std::int32_t operating = 0;
    // Answers 0 while the districts manager is not held.
    if (const DistrictsManager* held = districts.Get())
        for (const auto& [id, district] : held->DistrictControllers)
            operating += district->IsOperating() ? 1 : 0;
    return operating;
}

bool HeadlessJob::HoldManagers()
{
    // A handle that is already filled is left alone, so the scene is searched only for what is
    // still absent. The three lookups are independent: one failing does not keep the others from
    // being tried.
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
        // Baselines come after the managers are found, so the searches made while waiting for them
        // are not held against the run, and sales made before this frame stay out of the first
        // hour's row.
        searchesAtStart = Engine::SceneManager::SearchCount();
        seenSettlements = clock->SettlementCount();
        salesAtHourStart = districts->SalesCash();
        servedAtHourStart = districts->ServedCount();
        // With 0 hours the summary is printed on this first frame, and the ledger check further
        // down (0 < 0) then prints no row.
        if (hours && *hours <= 0)
            Finish();
    }

    ++framesSinceStart;
    CountDiamonds();
    std::int32_t building = 0;
    for (const auto& [id, district] : districts->DistrictControllers)
        building += district->IsBuilding() ? 1 : 0;
    // Completions are read from the fall in the number of building districts: going from 3 to 1
    // adds 2. A rise adds nothing.
    if (building < buildingDistricts)
        constructionsCompleted += buildingDistricts - building;
    buildingDistricts = building;

    if (autoBuild)
    {
        // The countdown begins at 0, so the player first acts on the first started frame. It is
        // then set to a full interval, not added to, so a long frame leads to one play and no
        // catching up.
        nextPurchase -= Engine::Time::DeltaTime();
        if (nextPurchase <= 0.0f)
        {
            nextPurchase = PlayInterval;
            player.Play(*districts);
        }
    }

    // The settlement count marks the end of an hour, so a row is due only when it has moved past
    // the last one seen. Without a number of hours this stays false and the totals remain at 0.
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
        Engine::Log::Info("The built-in player made {} purchases", player.Purchases());
}

void HeadlessJob::PrintHour()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    // The managers keep running totals: 500 at the start of the hour and 620 now gives 120 for
    // this row. Both differences must be taken before the baselines move on below.
    const std::int64_t sales = districts->SalesCash() - salesAtHourStart;
    const std::int64_t served = districts->ServedCount() - servedAtHourStart;
    salesAtHourStart = districts->SalesCash();
    servedAtHourStart = districts->ServedCount();
    ++printedHours;
    std::fputs(fmt::format("{:02}:{:02} cash={} diamonds={} tips={} tickets={} sales={} served={} operating={} rating={} "
                           "purchases={} earned={} spent={} season={} tasks={} opened={} rooms={}\n",
                           record.GameHour, record.GameMinute, record.Cash(), record.Diamond(),
                           clock->LastSettlement().tips, clock->LastSettlement().tickets, sales, served,
                           OperatingDistricts(), Rating(), player.Purchases(), diamondsEarned, diamondsSpent,
                           record.CurrentSeasonLevel, player.TasksClaimed(), OpenedDistricts(), OpenedRooms())
                   .c_str(),
               stdout);
    std::fflush(stdout);
}

std::int32_t HeadlessJob::OpenedDistricts() const
{
    std::int32_t opened = 0;
    for (const auto& [id, district] : districts->DistrictControllers)
    {
        // A level under construction is already written; the first one counts once it is done.
        const FacilityController* mainBody = district->MainBodyController();
        const std::int32_t level = mainBody != nullptr ? mainBody->Level() : 0;
        // A district at level 2 counts even while it builds, one at level 1 only when it does not,
        // and one without a main body is taken as level 0.
        opened += level >= 2 || (level == 1 && !district->IsBuilding()) ? 1 : 0;
    }
    return opened;
}

std::int32_t HeadlessJob::OpenedRooms() const
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance();
    return rooms != nullptr && rooms->Initted() ? rooms->GetUnlockedScreeningRoomCount() : 0;
}

void HeadlessJob::CountDiamonds()
{
    const std::int32_t now = Corvane::RecordManager::Data().Diamond();
    // The -1 it starts with means no balance has been seen, so the opening balance is not counted
    // as earned. After that a change from 10 to 7 adds 3 to the spent side; an unchanged balance
    // adds 0.
    if (lastDiamonds >= 0)
        (now > lastDiamonds ? diamondsEarned : diamondsSpent) += std::abs(now - lastDiamonds);
    lastDiamonds = now;
}

void HeadlessJob::Finish()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    std::fputs(fmt::format("total hours={} cash={} diamonds={} tips={} tickets={} sales={} served={} purchases={} "
                           "constructions={} operating={} rating={}\n",
                           printedHours, record.Cash(), record.Diamond(), totalTips, totalTickets, districts->SalesCash(),
                           districts->ServedCount(), player.Purchases(), constructionsCompleted, OperatingDistricts(), Rating())
                   .c_str(),
               stdout);
    std::fflush(stdout);
    // Saved before the search check, so the record is written even when the run ends with the
    // failing exit code.
    Corvane::RecordManager::Instance()->ForceSave();
    // A search of the whole scene costs as much as the cinema is large; one made on every frame
    // makes a long run slow down day by day, so a run that finds one says so and fails.
    const std::uint64_t searches = Engine::SceneManager::SearchCount() - searchesAtStart;
    // Fails at one search for every two frames or more: 600 frames allow 299 searches, and 300
    // fail. Doubling the searches avoids the rounding of an integer division.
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

} // namespace Lumora
