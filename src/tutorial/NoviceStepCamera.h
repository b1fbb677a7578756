#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "simulation/customers/CustomerController.h"
#include "tutorial/GuideTypes.h"
#include "tutorial/NoviceStepBase.h"

namespace Lumora
{

// Moves the view: jumps (DirectSet), glides to a ground point (Focus, finishing when the focus
// lands) or follows the first bus, the first passenger or the food counter's first customer
// until each has done its part.
class NoviceStepCamera : public NoviceStepBase
{
public:
    GuideCameraType guideCameraType = GuideCameraType::Follow;
    glm::vec3 offset{0.0f};
    float size = 0.0f;
    float focusTime = 0.0f;
    // An ease curve's number; below 0 the controller's own.
    int focusEase = -1;
    GuideFollowType guideFollowType = GuideFollowType::FirstBus;
    // The food counter's queue facility, for FoodCounter.
    std::int32_t facilityId = 0;
    bool isChangeDisableInput = false;
    bool isDisableInput = false;

    GuideFollowPhase Phase() const { return phase; }
    bool isFollowCamera() const { return guideCameraType == GuideCameraType::Follow; }

    void Execute() override;
    void PostExecute() override;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void StartFocus();
    void FollowBus();
    void FollowPassenger();
    void FollowFoodCounter();
    void Unsubscribe();

    GuideFollowPhase phase = GuideFollowPhase::Stopped;
    bool following = false;
    bool focusRunning = false;
    bool finished = false;
    int focusToken = 0;
    Engine::Handle<CustomerController> foodCounterCustomer;
};

} // namespace Lumora
