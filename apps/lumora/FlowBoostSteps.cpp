/*
 * Taps the extra-customer car for scripted flows and checks that car and the queue bars shown in
 * the scene. Both methods look the objects up afresh on each call and keep no state between steps.
 * An empty result means the step kind belongs to another family, which differs from a failed step.
 */
#include "FlowBoostSteps.h"

#include <vector>

#include <fmt/format.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "simulation/vehicles/ExCustomerManager.h"
#include "world/labels/CountDownBars.h"

namespace Lumora
{

std::optional<FlowStepFamily::Step> FlowBoostSteps::Act(const std::string& kind, const nlohmann::json&,
                                                        std::string& reason)
{
    if (kind != "tapExCustomerCar")
        return std::nullopt;
    ExCustomerManager* car = ExCustomerManager::Existing();
    if (car == nullptr)
    {
        reason = "the scene has no extra-customer car";
        return Step::Failed;
    }
    car->OnCarTapped();
    return Step::Done;
}

std::optional<bool> FlowBoostSteps::Expect(const std::string& kind, const nlohmann::json& step,
                                           std::string& failure) const
{
    if (kind == "exCustomerCar")
    {
        const ExCustomerManager* car = ExCustomerManager::Existing();
        const bool waiting = car != nullptr && car->State() == CarState::InStation;
        // Filled in on success too, so the caller has to go by the returned value and not by
        // whether there is text.
        failure = waiting ? "the car waits at its stop" : "the car is not waiting at its stop";
        // With "waiting" false, a scene without any car passes as well.
        return waiting == step.value("waiting", true);
    }
    if (kind == "queueBars")
    {
        const bool blue = step.value("blue", true);
        int shown = 0;
        int matching = 0;
        for (QueueCountDownItem* bar : Engine::SceneManager::FindObjectsOfType<QueueCountDownItem>())
        {
            if (!bar->IsShown())
                continue;
            ++shown;
            const bool isBlue = bar->fillImageBlue != nullptr && bar->fillImageBlue->Owner().ActiveSelf();
            matching += isBlue == blue ? 1 : 0;
        }
        failure = fmt::format("{} of {} queue bars shown are {}", matching, shown, blue ? "blue" : "not blue");
        // Every shown bar has to match: 2 blue of 3 shown fails whichever colour is asked for. No
        // bars at all fails too, unless "atLeast" is 0.
        return shown >= step.value("atLeast", 1) && matching == shown;
    }
    return std::nullopt;
}

} // namespace Lumora
