#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

class CustomerController;

// The calls customers make into the world labels, the interaction effects, the screening rooms'
// show visits and the game start. Start-up registers the implementation that forwards them; the
// defaults show nothing, start no show visit and ask the game manager whether the game has started.
class CustomerHooks
{
public:
    virtual ~CustomerHooks() = default;

    // ---- world labels
    virtual void ShowEmojiLineUp(CustomerController& /*customer*/) {}
    virtual void ShowEmojiWaitMovie(CustomerController& /*customer*/) {}
    virtual void ShowInteractiveCountDown(CustomerController& /*customer*/) {}

    // An interaction effect from its template, shown at the anchor; none when it cannot be.
    virtual Engine::SceneObject* ShowInteractionEffect(const std::string& /*templatePath*/,
                                                       const glm::vec3& /*position*/, const glm::vec3& /*forward*/)
    {
        return nullptr;
    }

    // ---- screening rooms: the periodic attempts of a show visit (evacuation of a district being
    // built, line-up, get-in, leaving the show); true when one of them acted this step.
    virtual bool TryShowVisit(CustomerController& /*customer*/) { return false; }
    // One step of a customer sitting in a screening room.
    virtual void SeatStep(CustomerController& /*customer*/) {}


    // Whether the game scene's start sequence has finished; by default the game manager's word,
    // and true in a scene without one.
    virtual bool GameInitted();

    static CustomerHooks& Get();
    // nullptr puts the defaults back.
    static void Set(std::shared_ptr<CustomerHooks> hooks);
};

} // namespace Lumora
