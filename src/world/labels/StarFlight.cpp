#include "world/labels/StarFlight.h"

#include "framework/core/Messenger.h"
#include "simulation/services/Seam.h"

namespace Lumora
{
namespace
{
std::shared_ptr<StarFlight>& Slot()
{
    static std::shared_ptr<StarFlight> flight = std::make_shared<StarFlight>();
    return flight;
}
} // namespace

void StarFlight::FlyFromScreenPoint(glm::vec2 /*screenPoint*/, std::function<void()> landed)
{
    NoteStandIn("StarFlight", "FlyFromScreenPoint");
    if (landed)
        landed();
    // Listeners of a landed star hear of it as from a real flight.
    Corvane::Messenger::Broadcast("OnStarFlyDone");
}

StarFlight& StarFlight::Get()
{
    return *Slot();
}

void StarFlight::Install(std::shared_ptr<StarFlight> flight)
{
    Slot() = flight != nullptr ? std::move(flight) : std::make_shared<StarFlight>();
}

} // namespace Lumora
