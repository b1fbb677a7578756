#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

class FacilityController;
class FacilityCustomer;

// A facility's service of its queue: the countdown of the customer at the head, the sale and the
// season-pass star it brings, and the choice of the facility a customer goes to next.
class FacilityService
{
public:
    explicit FacilityService(FacilityController& facility) : facility(facility) {}

    // The customer standing idle on the head point starts its service; the callback runs when
    // it ends with a sale. A service of no length completes (and calls back) at once.
    void StartDequeue(std::function<void()> callback);
    // One frame of the running service.
    void Tick();
    void QueueTimeSpeedUp(float seconds);
    void OnDequeDone();
    // Ends the running service without a sale and without its callback.
    void CancelDequeue();
    bool IsServing() const { return QueueTimeDuration() > 0.0f; }
    float QueueTimeDuration() const { return queueTimeDuration; }
    float QueueTimeElapsed() const { return queueTimeElapsed; }
    Engine::SceneObject* QueueCountDownItem() const { return queueCountDownItem.Get(); }
    void ShowWorldUIStar();
    void InitSpawnStars();

    // The id of a facility the customer may visit next, by the follow-up lists of this kind
    // (priority 1, then 2, then 3); −1 when none qualifies.
    std::int32_t GetNextAvailableFacilityIdRandom(FacilityCustomer* customer);
    std::int32_t TryGetIdFromNextFacilityByPriority(FacilityCustomer* customer, std::int32_t priority);

private:
    FacilityController& facility;
    double lastSortTime = 4.0;
    bool canSort = false;
    std::function<void()> OnDequeDoneCallback;
    float queueTimeDuration = 0.0f;
    float queueTimeElapsed = 0.0f;
    Engine::Handle<Engine::SceneObject> queueCountDownItem;
    bool quickPass = false;
    // The customer the running service is for: the service ends without a sale once it no
    // longer stands first on the head point.
    FacilityCustomer* servedCustomer = nullptr;
};

} // namespace Lumora
