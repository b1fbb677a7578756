#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "ShippedRun.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace
{

// Play runs out before the second room's first game day ends: the player opens it well within one.
constexpr int FramesToSecondRoom = 40 * 30 * 60;
// Each movie's room and hour, as first seen in a built room.
using HeldHours = std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>>;

// The timetable repeats every day: a player who takes a movie out of a built room's hour to fill
// another leaves that hour dark every day after. So from the shipped start on, a movie once in a
// built room keeps its hour, and by the time the second room opens every hour of the day plays.
TEST(BuiltInPlayer, FillsEveryHourWithoutTakingAMovieOutOfABuiltRoom)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            HeldHours held;
            return ProbeShippedGame(
                {"--skip-splash", "--skip-tutorial", "--auto-build", "--seed", "1", "--clock-start", "2026-12-26 09:00:00"},
                dataDir,
                [&](std::string& problem)
                {
                    auto* rooms = Lumora::ScreeningRoomsManager::Instance();
                    auto* movies = Lumora::MoviesManager::Instance();
                    if (rooms == nullptr || !rooms->Initted() || movies == nullptr || !movies->Initted())
                        return false;
                    std::vector<bool> played(Lumora::MoviesManager::HoursPerDay, false);
                    for (std::int32_t room = 1; room <= Lumora::ScreeningRoomsManager::RoomCount; ++room)
                    {
                        if (!rooms->ScreeningRoomInfos[static_cast<std::size_t>(room)].IsUnlocked())
                            continue;
                        for (std::int32_t hour = 0; hour < Lumora::MoviesManager::HoursPerDay; ++hour)
                        {
                            const std::int32_t id = movies->GetScheduledMovie(room, hour);
                            if (id <= 0)
                                continue;
                            played[static_cast<std::size_t>(hour)] = true;
                            const auto [was, first] = held.emplace(id, std::pair{room, hour});
                            if (!first && was->second != std::pair{room, hour})
                                return problem = fmt::format("movie {} moved from room {} at {:02}:00 to room {} at {:02}:00",
                                                             id, was->second.first, was->second.second, room, hour),
                                       true;
                        }
                    }
                    if (rooms->GetUnlockedScreeningRoomCount() < 2)
                        return false;
                    for (std::int32_t hour = 0; hour < Lumora::MoviesManager::HoursPerDay; ++hour)
                        if (!played[static_cast<std::size_t>(hour)])
                            problem += fmt::format("no room plays at {:02}:00\n", hour);
                    return true;
                },
                FramesToSecondRoom);
        });
}

} // namespace
