/*
 * Taps districts, drives the mock ads, marks the camera and checks districts, facilities and the
 * camera in the running world. Some steps leave state for later ones: "tapDistrict" remembers the
 * district it tapped, which others can then name as "tapped", and "markCamera" stores the view
 * that a "camera" expectation measures against, so each must run before the step that relies on
 * it. Game objects are looked up anew on every call, and a missing manager or object is mostly
 * reported as a failure with its reason.
 */
#include "FlowWorldSteps.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/schedule/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/services/PageService.h"
#include "ui/services/AdsDummyCanvas.h"
#include "framework/app/pages/UIManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{

namespace
{
// These are the words a step's "state" is compared with, so changing one breaks the flows that use
// it.
const char* StateName(Corvane::DistrictState state)
{
    switch (state)
    {
    case Corvane::DistrictState::Idle:
        return "Idle";
    case Corvane::DistrictState::Building:
        return "Building";
    case Corvane::DistrictState::Operating:
        return "Operating";
    }
    // Reached only by a value outside the listed states, such as one cast from a number.
    return "?";
}

// Picks the first district, in the container's order, whose main body is still at level 0, which
// is not being built and whose upgrade conditions are met. Null means that none qualifies at this
// moment.
DistrictController* FirstBuildable()
{
    DistrictsManager* districts = DistrictsManager::Existing();
    if (districts == nullptr)
        return nullptr;
    for (const auto& [id, district] : districts->DistrictControllers)
    {
        FacilityController* mainBody = district->MainBodyController();
        if (mainBody != nullptr && mainBody->Level() == 0 && !district->IsBuilding() &&
            mainBody->Levels().IsUpdateConditionEnough())
            return district;
    }
    return nullptr;
}

// A district ignores a tap while a page animation holds input, as a widget does; a step waits
// this long for it.
constexpr double InputTimeout = 5.0;

DistrictController* FindDistrict(std::int32_t id)
{
    DistrictsManager* districts = DistrictsManager::Existing();
    // Find gives a pointer to the stored controller pointer, hence the second dereference once it
    // is known not to be null.
    DistrictController* const* found = districts != nullptr ? districts->DistrictControllers.Find(id) : nullptr;
    return found != nullptr ? *found : nullptr;
}

// A facility of any district by its id.
const FacilityController* FindFacility(std::int32_t id)
{
    DistrictsManager* districts = DistrictsManager::Existing();
    if (districts == nullptr)
        return nullptr;
    // The search stops at the first match, so an id held by two districts would give the facility
    // of the earlier one.
    for (const auto& [districtId, district] : districts->DistrictControllers)
        if (FacilityController* const* found = district->FacilityControllers().Find(id))
            return *found;
    return nullptr;
}

const OrthoCamera* Rig()
{
    const CameraController* camera = CameraController::Existing();
    return camera != nullptr ? camera->GetOrthoCamera() : nullptr;
}
} // namespace

int FlowWorldSteps::DistrictOf(const nlohmann::json& step) const
{
    // Takes a number or the word "tapped". Any other string falls through to get<int>, which
    // throws a type error.
    const nlohmann::json& which = step.at("district");
    return which.is_string() && which.get<std::string>() == "tapped" ? tappedDistrict_ : which.get<int>();
}

std::optional<FlowStepFamily::Step> FlowWorldSteps::Act(const std::string& kind, const nlohmann::json& step,
                                                         std::string& reason)
{
    // Sets the reason and yields Failed in one expression, so each failing branch can return at
    // once.
    const auto fail = [&reason](std::string why) { return reason = std::move(why), Step::Failed; };
    if (kind == "tapDistrict")
    {
        if (Corvane::UIManager::IsInputBlocked())
        {
            // The wait is spread over frames: at 0.5 s a frame, nine frames add up to 4.5 and keep
            // the step running, and the tenth reaches 5.0 and fails it. Real time is used, so a
            // slowed or stopped time scale does not stretch the wait.
            waited_ += Engine::Time::UnscaledDeltaTime();
            return waited_ < InputTimeout ? Step::Running : fail("input stays blocked");
        }
        DistrictsManager* districts = DistrictsManager::Existing();
        // "firstBuildable" wins over "district", which is then not read and may be left out.
        DistrictController* district = step.value("firstBuildable", false) ? FirstBuildable()
                                       : districts != nullptr             ? districts->GetDistrict(DistrictOf(step))
                                                                          : nullptr;
        if (district == nullptr)
            return fail("no such district to tap");
        // The id is stored before the tap is delivered, which lets a later step say "tapped" even
        // when the district was picked by "firstBuildable".
        tappedDistrict_ = district->DistrictId();
        district->OnSelected();
        return Step::Done;
    }
    if (kind == "watchVideo")
    {
        auto* mock = Engine::SceneManager::FindObjectOfType<AdsDummyCanvas>(true);
        Engine::UI::Button* reward = mock != nullptr ? mock->getVideoReward.Get() : nullptr;
        // The button's visibility is what tells that a video is playing; the canvas merely
        // existing is not enough.
        if (reward == nullptr || !reward->Owner().ActiveInHierarchy())
            return fail("no mock video is playing");
        reward->Press();
        return Step::Done;
    }
    if (kind == "adReadiness")
    {
        Corvane::AdsDummyHandler::Readiness readiness;
        if (!Corvane::AdsDummyHandler::ParseReadiness(step.at("value").get<std::string>(), readiness))
            return fail("a readiness is \"drawn\", \"ready\" or \"not ready\"");
        Corvane::AdsDummyHandler::SetReadiness(readiness);
        return Step::Done;
    }
    if (kind == "markCamera")
    {
        const OrthoCamera* rig = Rig();
        if (rig == nullptr)
            return fail("no world camera");
        const glm::vec3 offset = rig->FinalOffset();
        // The zoom is kept with the offset, so a change of size alone also counts as a move.
        markX_ = offset.x, markY_ = offset.y, markZ_ = offset.z, markSize_ = rig->Size();
        cameraMarked_ = true;
        return Step::Done;
    }
    if (kind == "openRefitPage")
    {
        // As the task page does: the upgrade page whatever the district's state.
        DistrictController* district = FindDistrict(step.at("district").get<std::int32_t>());
        if (district == nullptr)
            return fail(fmt::format("no district {}", step["district"].get<std::int32_t>()));
        // Opens the page directly instead of tapping, so no blocked input is waited for and the
        // tapped district stays as it was.
        PageService::Get().OpenFacilityRefitPage(*district);
        return Step::Done;
    }
    return std::nullopt;
}

std::optional<bool> FlowWorldSteps::Expect(const std::string& kind, const nlohmann::json& step, std::string& failure) const
{
    if (kind == "district")
    {
        DistrictsManager* districts = DistrictsManager::Existing();
        const DistrictController* district = districts != nullptr ? districts->GetDistrict(DistrictOf(step)) : nullptr;
        if (district == nullptr || district->DistrictRecordData() == nullptr)
            return failure = "no such district", false;
        const Corvane::DistrictRecordData& record = *district->DistrictRecordData();
        // The time left is 0 unless the district is building, and can be negative when the
        // completion time has passed but the building has not yet ended.
        const double left = district->IsBuilding() ? (record.BuildCompleteTime - Engine::WallClock::Now()).TotalSeconds() : 0.0;
        failure = fmt::format("district {} is {} with {:.1f} s left", district->DistrictId(), StateName(record.DistrictState), left);
        // The conditions a step names must all hold, and those it leaves out are not checked. With
        // 12.5 s left, "secondsLeftAtMost": 10 fails even if the state matches.
        if (step.contains("state") && step["state"].get<std::string>() != StateName(record.DistrictState))
            return false;
        if (step.contains("secondsLeftAtMost") && left > step["secondsLeftAtMost"].get<double>())
            return false;
        return !step.contains("secondsLeftAtLeast") || left >= step["secondsLeftAtLeast"].get<double>();
    }
    if (kind == "camera")
    {
        const OrthoCamera* rig = Rig();
        // Without a mark the step fails even for "moved": false, since there is nothing to compare
        // with.
        if (rig == nullptr || !cameraMarked_)
            return failure = "no world camera or no mark", false;
        const glm::vec3 offset = rig->FinalOffset();
        // The distance is the sum of the four absolute differences: 0.004 on x and 0.008 in size
        // give 0.012, which is above the tolerance of 0.01 and counts as moved, though neither
        // change would alone.
        const float away = std::abs(offset.x - markX_) + std::abs(offset.y - markY_) + std::abs(offset.z - markZ_) +
                           std::abs(rig->Size() - markSize_);
        failure = fmt::format("the camera is {:.3f} away from its mark", away);
        return (away > 0.01f) == step.at("moved").get<bool>();
    }
    if (kind == "focused")
    {
        const std::int32_t id = step.at("facility").get<std::int32_t>();
        const FacilityController* facility = FindFacility(id);
        // A facility that is not found counts as not in focus, so "equals": false passes for an
        // unknown id.
        const bool focused = facility != nullptr && facility->Focusing().IsFocusing();
        failure = fmt::format("facility {} is {}", id, focused ? "in focus" : "not in focus");
        return focused == step.value("equals", true);
    }
    if (kind == "facilityLevel")
    {
        const std::int32_t id = step.at("facility").get<std::int32_t>();
        const FacilityController* facility = FindFacility(id);
        failure = facility != nullptr ? fmt::format("facility {} is at level {}", id, facility->Level())
                                      : fmt::format("no facility {}", id);
        // Here, unlike with "focused", a missing facility always fails, whatever level is
        // expected.
        return facility != nullptr && facility->Level() == step.at("equals").get<std::int32_t>();
    }
    return std::nullopt;
}

} // namespace Lumora
