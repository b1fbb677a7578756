#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "simulation/DistrictsManager.h"
#include "simulation/game/GameManager.h"
#include "simulation/GameTimeManager.h"

namespace Lumora
{

// The headless main job: once the game scene has started, prints one ledger line per game hour
// (time, cash, diamonds, the hour's tips, tickets, sales and customers served, districts
// operating, rating) and ends the run after the asked number of game hours with a summary line;
// without a number of hours it keeps no ledger and the run ends as the engine's run length says.
// and with auto-build lets a simple player choose the cheapest affordable facility and buy its
// next level through the one purchase operation the pages use, save for the first screening
// room and keep the built rooms' coming hours filled with owned movies.
class HeadlessJob : public Engine::Component
{
public:
    std::optional<std::int64_t> hours;
    bool autoBuild = false;

    // Creates the job on an object that survives the scene change.
    static HeadlessJob* Create(std::optional<std::int64_t> hours, bool autoBuild);

protected:
    void OnFrame() override;
    void OnQuit() override;

private:
    // The managers it reads, looked for until found and then held; after start-up no frame of the
    // job searches the scene.
    bool HoldManagers();
    void PrintHour();
    void Finish();
    // One purchase of the cheapest affordable next level; false when nothing can be bought.
    bool BuyCheapest();
    // Until the first screening room is built, the player buys it as soon as it is affordable and
    // saves for it meanwhile; true while it saves or has just bought it.
    bool SaveForFirstRoom();
    // Like a player filling the timetable: every empty hour after next in a built room gets an
    // owned movie not yet played today whose own slot is past or in a room not built.
    void ScheduleComingShows();
    std::int32_t OperatingDistricts() const;

    bool started = false;
    std::int64_t printedHours = 0;
    std::int64_t seenSettlements = 0;
    std::int64_t salesAtHourStart = 0;
    std::int64_t servedAtHourStart = 0;
    std::int64_t totalTips = 0;
    std::int64_t totalTickets = 0;
    std::int64_t purchases = 0;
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
