#pragma once

#include <cstdint>

namespace Lumora
{

// Kind of all the points of one facility. The numbers stand in facility templates.
enum class InteractionPointType : std::int32_t
{
    Fixed = 0, // one customer per point, served by a timed interaction
    Queue = 1, // a line served at its head (point 0)
    Area = 2,  // customers gather at random spots inside the point's box
};

// The walking route a customer takes when it leaves a facility. Numbers stand in templates.
enum class CustomerRouteType : std::int32_t
{
    None = 0,
    Entrance = 1,
    Hall = 2,
    ScreeningRoomExit = 3,
    Wander = 4,
    ScreeningRoomLeft = 5,
    ScreeningRoomRight = 6,
};

enum class CustomerState : std::int32_t
{
    Sleep = 0,
    Idle = 1,
    Walk = 2,
    DeQueue = 3,
    Interactive = 4,
    MoveAlongRoute = 5,
};

} // namespace Lumora
