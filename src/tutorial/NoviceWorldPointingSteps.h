#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "tutorial/GuideTypes.h"
#include "tutorial/NoviceStepBase.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/StarItem.h"

namespace Lumora
{

// The steps that point at something in the world: a star, a queue bar, a district's building.
// Each moves its own rectangle over the thing and finishes on the tap through the mask.

// Shows a star over a facility and, after half a second, points at it. The tap collects it; a
// star that went by other means (the tutorial's first star collects itself) finishes the step
// without a second collection.
class NoviceStepClickStar : public NoviceStepBase
{
public:
    std::int32_t facilityId = 0;

    void Execute() override;
    void PostExecute() override;

protected:
    void OnFrame() override;

private:
    bool OnDelayPassed() override;

    Engine::Handle<StarItem> star;
};

// Points at a queue's count-down bar: the one of the facility the first customer heads for, or
// (FoodCounter) the queue of facilityId once a customer stands at its first point. Each tap
// speeds the queue up; the step finishes once the bar has finished and hidden.
class NoviceStepQueueCountDown : public NoviceStepBase
{
public:
    GuideFollowType uiTargetType = GuideFollowType::FirstBus;
    // The food counter's queue facility, for FoodCounter.
    std::int32_t facilityId = 0;

    void Execute() override;
    void PostExecute() override;

protected:
    void OnFrame() override;

private:
    // Looks for the bar and points at it once it is there.
    bool OnDelayPassed() override;
    CountDownBarItem* FindBar();
    void Finish();

    Engine::Handle<CountDownBarItem> bar;
};

// Points at a district's building; the tap opens its build or upgrade page.
class NoviceStepDistrict : public NoviceStepBase
{
public:
    std::int32_t districtId = 0;

    void Execute() override;
    void PostExecute() override;

private:
    // Points once the district's building stands in the world; false to try again next frame.
    bool OnDelayPassed() override;
};

} // namespace Lumora
