#include "simulation/CinemaHooks.h"

namespace Lumora
{

namespace
{
std::shared_ptr<CinemaHooks>& Current()
{
    static std::shared_ptr<CinemaHooks> hooks = std::make_shared<CinemaHooks>();
    return hooks;
}
} // namespace

CinemaHooks& CinemaHooks::Get()
{
    return *Current();
}

void CinemaHooks::Set(std::shared_ptr<CinemaHooks> hooks)
{
    Current() = hooks != nullptr ? std::move(hooks) : std::make_shared<CinemaHooks>();
}

} // namespace Lumora
