/*
 * Keeps one lookup in a function-local static, built on first use; Set swaps it and never leaves
 * it null, so Get can dereference it unchecked.
 */
#include "simulation/presentation/ScreeningRoomShows.h"

namespace Lumora
{
namespace
{
std::shared_ptr<ScreeningRoomShows>& Registered()
{
    static std::shared_ptr<ScreeningRoomShows> shows = std::make_shared<ScreeningRoomShows>();
    return shows;
}
} // namespace

const ScreeningRoomShows& ScreeningRoomShows::Get()
{
    return *Registered();
}

void ScreeningRoomShows::Set(std::shared_ptr<ScreeningRoomShows> shows)
{
    Registered() = shows ? std::move(shows) : std::make_shared<ScreeningRoomShows>();
}

} // namespace Lumora
