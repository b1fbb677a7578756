#include "simulation/customers/CustomerHooks.h"

#include "engine/app/Runtime.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "simulation/GameManager.h"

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
    // Asked at every arrival: the game manager is looked for once per run and then held.
    static Engine::Handle<GameManager> held;
    static std::uint64_t heldInRun = 0;
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    const std::uint64_t run = runtime != nullptr ? runtime->Serial() : 0;
    if (run != heldInRun || !held)
    {
        heldInRun = run;
        held = Engine::SceneManager::FindObjectOfType<GameManager>(true);
    }
    const GameManager* game = held.Get();
    return game == nullptr || game->Initted();
}

CustomerHooks& CustomerHooks::Get() { return *Current(); }

void CustomerHooks::Set(std::shared_ptr<CustomerHooks> hooks)
{
    Current() = hooks ? std::move(hooks) : std::make_shared<CustomerHooks>();
}

} // namespace Lumora
