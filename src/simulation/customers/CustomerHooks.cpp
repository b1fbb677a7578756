/*
 * Keeps one shared set of hooks, built on first use, and replaces a null set with fresh defaults
 * so that Get has an object to dereference.
 */
#include "simulation/customers/CustomerHooks.h"

#include "simulation/GameStartProgress.h"

namespace Lumora
{

namespace
{
std::shared_ptr<CustomerHooks>& Current()
{
    static std::shared_ptr<CustomerHooks> hooks = std::make_shared<CustomerHooks>();
    return hooks;
}
} // namespace

bool CustomerHooks::GameInitted()
{
    return GameStartProgress::Finished();
}

CustomerHooks& CustomerHooks::Get() { return *Current(); }

void CustomerHooks::Set(std::shared_ptr<CustomerHooks> hooks)
{
    Current() = hooks ? std::move(hooks) : std::make_shared<CustomerHooks>();
}

} // namespace Lumora
