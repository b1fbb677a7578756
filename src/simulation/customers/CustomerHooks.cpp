#include "simulation/customers/CustomerHooks.h"

#include "simulation/GameStartProgress.h"
#include "simulation/services/WorldUIService.h"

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

void CustomerHooks::ShowEmojiLineUp(CustomerController& customer)
{
    if (WorldUIService* labels = WorldUIService::Installed())
        labels->ShowEmojiLineUp(customer);
}

void CustomerHooks::ShowEmojiWaitMovie(CustomerController& customer)
{
    if (WorldUIService* labels = WorldUIService::Installed())
        labels->ShowEmojiWaitMovie(customer);
}

void CustomerHooks::ShowInteractiveCountDown(CustomerController& customer)
{
    if (WorldUIService* labels = WorldUIService::Installed())
        labels->ShowInteractiveCountDown(customer);
}

CustomerHooks& CustomerHooks::Get() { return *Current(); }

void CustomerHooks::Set(std::shared_ptr<CustomerHooks> hooks)
{
    Current() = hooks ? std::move(hooks) : std::make_shared<CustomerHooks>();
}

} // namespace Lumora
