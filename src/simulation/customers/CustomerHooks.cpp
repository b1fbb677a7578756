#include "simulation/customers/CustomerHooks.h"

#include "engine/scene/SceneManager.h"
#include "simulation/GameManager.h"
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
    const GameManager* game = Engine::SceneManager::FindObjectOfType<GameManager>(true);
    return game == nullptr || game->Initted();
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
