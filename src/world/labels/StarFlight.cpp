/*
 * Starts a star icon's flight through the shared fly items, behind one instance that can be
 * replaced.
 */
#include "world/labels/StarFlight.h"

#include <utility>

#include "world/fly/FlyItems.h"

namespace Lumora
{
namespace
{
std::shared_ptr<StarFlight>& Slot()
{
    // Built on first use, so Get() works before any Install.
    static std::shared_ptr<StarFlight> flight = std::make_shared<StarFlight>();
    return flight;
}
} // namespace

void StarFlight::FlyFromScreenPoint(glm::vec2 screenPoint, std::function<void()> landed)
{
    FlyItems::Get().FlyFromScreenPoint(FlyItemType::Star, screenPoint, 1, std::move(landed));
}

StarFlight& StarFlight::Get()
{
    return *Slot();
}

void StarFlight::Install(std::shared_ptr<StarFlight> flight)
{
    // Null becomes a fresh default, so the slot is never empty and Get() can dereference it
    // unchecked.
    Slot() = flight != nullptr ? std::move(flight) : std::make_shared<StarFlight>();
}

} // namespace Lumora
