#pragma once

#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "simulation/CinemaTestWorld.h"

namespace Lumora
{
class MoviesManager;
class ScreeningRoomsManager;
} // namespace Lumora

namespace RoomsTest
{

// The small cinema of CinemaTestWorld with eight screening rooms (districts 105 to 112, main
// body k0501 + (k−1)·100 with a line-up of 3 places, seats k0502 with 2 places, ticket price 40 at
// level 1) and a few movies: 3001 C, 3002 B, 3003 A (elite room 2), 3004 S. Quality C has buffs
// (1, 0.1), B (1.1, 0.1), A (1.2, 0.1), S (1.5, 0.2); level-up costs (0, 2, 5, 10).
class RoomsTestWorld
{
public:
    RoomsTestWorld();

    static std::int32_t MainBodyOf(std::int32_t room) { return 10501 + (room - 1) * 100; }
    static std::int32_t SeatsOf(std::int32_t room) { return MainBodyOf(room) + 1; }

    CinemaTest::CinemaTestWorld cinema;
    nlohmann::json movies;
    nlohmann::json qualities;
    nlohmann::json gameConfig;

    // Tables, configuration and templates written and loaded; a new record.
    void Load();
    // Room built and operating at main-body level 1 (after Load, before Start).
    void BuildRoom(std::int32_t room);
    // Districts, then the collection, then the rooms, as the game starts them; the timetable can
    // be set between the collection and the rooms.
    void Start(const std::function<void(Lumora::MoviesManager&)>& beforeRooms = {});
    void StartMoviesOnly();

    Lumora::MoviesManager& Movies();
    Lumora::ScreeningRoomsManager& Rooms();
};

} // namespace RoomsTest
