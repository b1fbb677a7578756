#pragma once

#include "FlowStepFamily.h"

namespace Lumora
{

// The steps of the scripted flows that reach past the pages into the cinema: a tap on a district
// (by id, or the first unbuilt one whose conditions hold), the mock video's readiness and its
// reward tap, a mark of where the camera looks, the upgrade page of a district; and the expectations on a
// district's construction, on the camera against its mark, on a facility's focus and level. Each answers nothing for a step that is not one of its own.
class FlowWorldSteps : public FlowStepFamily
{
public:
    std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) override;
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                               std::string& failure) const override;
    void OnStepStarted() override { waited_ = 0.0; }

private:
    int DistrictOf(const nlohmann::json& step) const;

    int tappedDistrict_ = 0;
    double waited_ = 0.0;
    bool cameraMarked_ = false;
    float markX_ = 0.0f, markY_ = 0.0f, markZ_ = 0.0f, markSize_ = 0.0f;
};

} // namespace Lumora
