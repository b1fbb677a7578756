#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "simulation/services/Seam.h"

namespace Lumora
{

class CustomerController;
class FacilityController;
class FacilityCustomer;

// The world labels over facilities and customers (bars, countdowns, emojis, cash pops, stars) and
// the reward flights to the on-screen counters. Installed by the world layer.
class WorldUIService
{
public:
    virtual ~WorldUIService() = default;

    // Once at game start, after the movies.
    virtual void Init() { NoteStandIn("WorldUIService", "Init"); }
    virtual void InitFlyItems() { NoteStandIn("WorldUIService", "InitFlyItems"); }

    // The bar over a facility serving its queue; the facility keeps it while it serves.
    virtual Engine::Handle<Engine::SceneObject> ShowQueueCountDown(FacilityController& /*facility*/)
    {
        NoteStandIn("WorldUIService", "ShowQueueCountDown");
        return {};
    }
    virtual void ShowInteractiveCountDown(CustomerController& /*customer*/)
    {
        NoteStandIn("WorldUIService", "ShowInteractiveCountDown");
    }
    virtual void ShowBuildingCountDown(FacilityController& /*mainBody*/)
    {
        NoteStandIn("WorldUIService", "ShowBuildingCountDown");
    }
    virtual void ShowEmojiLineUp(CustomerController& /*customer*/) { NoteStandIn("WorldUIService", "ShowEmojiLineUp"); }
    virtual void ShowEmojiWaitMovie(CustomerController& /*customer*/)
    {
        NoteStandIn("WorldUIService", "ShowEmojiWaitMovie");
    }
    virtual void ShowEmojiHappy(CustomerController& /*customer*/) { NoteStandIn("WorldUIService", "ShowEmojiHappy"); }
    virtual void ShowEmojiChair(CustomerController& /*customer*/) { NoteStandIn("WorldUIService", "ShowEmojiChair"); }
    virtual void ShowEmojiScreeningRoom(CustomerController& /*customer*/)
    {
        NoteStandIn("WorldUIService", "ShowEmojiScreeningRoom");
    }
    // The sale's cash over the customer at the head of the queue.
    virtual void ShowCheckoutCash(FacilityCustomer& /*customer*/, std::int32_t /*amount*/)
    {
        NoteStandIn("WorldUIService", "ShowCheckoutCash");
    }
    // A collectable star at the point plus a random offset; the tutorial keeps the answer.
    virtual Engine::Handle<Engine::SceneObject> ShowStar(std::int32_t /*facilityId*/, const glm::vec3& /*position*/)
    {
        NoteStandIn("WorldUIService", "ShowStar");
        return {};
    }
    // Hides every star at once when the season ends; the saved counts stay.
    virtual void ReclaimAllStar() { NoteStandIn("WorldUIService", "ReclaimAllStar"); }

    static WorldUIService& Get() { return Seam<WorldUIService>::Get(); }
    // The world layer's labels once installed; none before, when the simulation's own hooks
    // show nothing.
    static WorldUIService* Installed() { return Seam<WorldUIService>::IsInstalled() ? &Get() : nullptr; }
};

inline void InstallWorldUIService(std::shared_ptr<WorldUIService> service)
{
    Seam<WorldUIService>::Install(std::move(service));
}

} // namespace Lumora
