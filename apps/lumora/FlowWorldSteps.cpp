#include "FlowWorldSteps.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "ui/services/AdsDummyCanvas.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{

namespace
{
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
    return "?";
}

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

const OrthoCamera* Rig()
{
    const CameraController* camera = CameraController::Existing();
    return camera != nullptr ? camera->GetOrthoCamera() : nullptr;
}
} // namespace

int FlowWorldSteps::DistrictOf(const nlohmann::json& step) const
{
    const nlohmann::json& which = step.at("district");
    return which.is_string() && which.get<std::string>() == "tapped" ? tappedDistrict_ : which.get<int>();
}

std::optional<bool> FlowWorldSteps::Act(const std::string& kind, const nlohmann::json& step, std::string& reason)
{
    if (kind == "tapDistrict")
    {
        DistrictsManager* districts = DistrictsManager::Existing();
        DistrictController* district = step.value("firstBuildable", false) ? FirstBuildable()
                                       : districts != nullptr             ? districts->GetDistrict(DistrictOf(step))
                                                                          : nullptr;
        if (district == nullptr)
            return reason = "no such district to tap", false;
        tappedDistrict_ = district->DistrictId();
        district->OnSelected();
        return true;
    }
    if (kind == "watchVideo")
    {
        auto* mock = Engine::SceneManager::FindObjectOfType<AdsDummyCanvas>(true);
        Engine::UI::Button* reward = mock != nullptr ? mock->getVideoReward.Get() : nullptr;
        if (reward == nullptr || !reward->Owner().ActiveInHierarchy())
            return reason = "no mock video is playing", false;
        reward->Press();
        return true;
    }
    if (kind == "adReadiness")
    {
        Corvane::AdsDummyHandler::Readiness readiness;
        if (!Corvane::AdsDummyHandler::ParseReadiness(step.at("value").get<std::string>(), readiness))
            return reason = "a readiness is \"drawn\", \"ready\" or \"not ready\"", false;
        Corvane::AdsDummyHandler::SetReadiness(readiness);
        return true;
    }
    if (kind == "markCamera")
    {
        const OrthoCamera* rig = Rig();
        if (rig == nullptr)
            return reason = "no world camera", false;
        const glm::vec3 offset = rig->FinalOffset();
        markX_ = offset.x, markY_ = offset.y, markZ_ = offset.z, markSize_ = rig->Size();
        cameraMarked_ = true;
        return true;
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
        const double left = district->IsBuilding() ? (record.BuildCompleteTime - Engine::WallClock::Now()).TotalSeconds() : 0.0;
        failure = fmt::format("district {} is {} with {:.1f} s left", district->DistrictId(), StateName(record.DistrictState), left);
        if (step.contains("state") && step["state"].get<std::string>() != StateName(record.DistrictState))
            return false;
        if (step.contains("secondsLeftAtMost") && left > step["secondsLeftAtMost"].get<double>())
            return false;
        return !step.contains("secondsLeftAtLeast") || left >= step["secondsLeftAtLeast"].get<double>();
    }
    if (kind == "camera")
    {
        const OrthoCamera* rig = Rig();
        if (rig == nullptr || !cameraMarked_)
            return failure = "no world camera or no mark", false;
        const glm::vec3 offset = rig->FinalOffset();
        const float away = std::abs(offset.x - markX_) + std::abs(offset.y - markY_) + std::abs(offset.z - markZ_) +
                           std::abs(rig->Size() - markSize_);
        failure = fmt::format("the camera is {:.3f} away from its mark", away);
        return (away > 0.01f) == step.at("moved").get<bool>();
    }
    return std::nullopt;
}

} // namespace Lumora
