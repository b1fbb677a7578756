/*
 * Turns the camera to the collection building, taps it, and checks how its figure moves. Act is
 * called again for as long as it answers Running, so the time waited and the camera turn already
 * asked for are kept in members, which OnStepStarted clears for each step. A tap waits first for
 * the camera and then for input to be free.
 */
#include "FlowCollectSteps.h"

#include <fmt/format.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "world/camera/CameraController.h"
#include "world/collect/CollectManController.h"
#include "world/collect/CollectSystemController.h"

namespace Lumora
{
namespace
{
constexpr double FocusSeconds = 0.8;
constexpr float FocusSize = 12.0f;
constexpr double InputTimeout = 5.0;
} // namespace

std::optional<FlowStepFamily::Step> FlowCollectSteps::Act(const std::string& kind, const nlohmann::json& step,
                                                           std::string& reason)
{
    if (kind != "tapCollectBuilding" && kind != "focusCollectBuilding")
        return std::nullopt;
    auto* building = Engine::SceneManager::FindObjectOfType<CollectSystemController>();
    if (building == nullptr)
        return reason = "the scene has no collection building", Step::Failed;
    const bool now = step.value("now", false);
    // The camera is asked to turn once per step; later calls only wait for it.
    if (!focused_ && !now)
    {
        focused_ = true;
        if (CameraController* camera = CameraController::Existing())
            camera->FocusOnPosition(building->Owner().Position(), FocusSize, 0.3f, std::nullopt);
    }
    waited_ += Engine::Time::UnscaledDeltaTime();
    if (waited_ < FocusSeconds && !now)
        return Step::Running;
    if (kind == "focusCollectBuilding")
        return Step::Done;
    // As the district taps: the building is asked itself, held back while input is.
    const bool blocked = Corvane::UIManager::IsInputBlocked();
    // The limit counts from the start of the step, camera wait included: 0.8 + 5.0 gives 5.8
    // seconds. A step expecting a refusal does not wait, since blocked input is one of the
    // outcomes it looks for.
    if (blocked && !step.value("refused", false) && waited_ < FocusSeconds + InputTimeout)
        return Step::Running;
    // While input is blocked the building is not asked at all, so the tap counts as not taken.
    const bool taken = !blocked && building->OnSelected(true);
    if (step.value("refused", false))
        return taken ? (reason = "the building took a tap it should have refused", Step::Failed) : Step::Done;
    if (!taken)
        return reason = "the collection building did not open its page", Step::Failed;
    return Step::Done;
}

std::optional<bool> FlowCollectSteps::Expect(const std::string& kind, const nlohmann::json& step,
                                             std::string& failure) const
{
    if (kind != "collectFigure")
        return std::nullopt;
    const auto* figure = Engine::SceneManager::FindObjectOfType<CollectManController>();
    if (figure == nullptr)
    {
        failure = "the scene has no collection figure";
        return false;
    }
    const bool walking = figure->manState == ManState::Walking;
    const bool wanted = step.value("walking", true);
    if (walking != wanted)
        failure = fmt::format("the figure's state is {} heading for point {}", static_cast<int>(figure->manState),
                              figure->targetIndex);
    return walking == wanted;
}

} // namespace Lumora
