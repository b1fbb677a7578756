#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "BuiltInPlayer.h"
#include "simulation/DistrictsManager.h"
#include "simulation/game/GameManager.h"
#include "simulation/GameTimeManager.h"

namespace Lumora
{

// The headless main job: once the game scene has started, prints one ledger line per game hour
// (time, cash, diamonds, the hour's tips, tickets, sales and customers served, districts
// operating, rating, then the running counts of purchases, diamonds earned and spent, the season
// level, the tasks claimed, the districts opened and the screening rooms built) and ends the run after the asked number of game hours with a
// summary line; without a number of hours it keeps no ledger and the run ends as the engine's run
// length says. With auto-build the built-in player plays once a second of play.
class HeadlessJob : public Engine::Component
{
public:
    std::optional<std::int64_t> hours;
    bool autoBuild = false;

    // Creates the job on an object that survives the scene change.
    static HeadlessJob* Create(std::optional<std::int64_t> hours, bool autoBuild, bool verbose);

protected:
    void OnFrame() override;
    void OnQuit() override;

private:
    // The managers it reads, looked for until found and then held; after start-up no frame of the
    // job searches the scene.
    bool HoldManagers();
    void PrintHour();
    void Finish();
    void CountDiamonds();
    std::int32_t OperatingDistricts() const;
    std::int32_t OpenedDistricts() const;
    std::int32_t OpenedRooms() const;

    bool started = false;
    std::int64_t printedHours = 0;
    std::int64_t seenSettlements = 0;
    std::int64_t salesAtHourStart = 0;
    std::int64_t servedAtHourStart = 0;
    std::int64_t totalTips = 0;
    std::int64_t totalTickets = 0;
    BuiltInPlayer player;
    std::int32_t lastDiamonds = -1;
    std::int64_t diamondsEarned = 0;
    std::int64_t diamondsSpent = 0;
    std::int64_t constructionsCompleted = 0;
    std::int32_t buildingDistricts = 0;
    float nextPurchase = 0.0f;
    Engine::Handle<GameManager> game;
    Engine::Handle<GameTimeManager> clock;
    Engine::Handle<DistrictsManager> districts;
    // The scene searches and frames counted from start-up on, to catch a search made every frame.
    std::uint64_t searchesAtStart = 0;
    std::int64_t framesSinceStart = 0;
};

} // namespace Lumora
