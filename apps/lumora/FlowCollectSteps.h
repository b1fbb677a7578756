#pragma once

#include "FlowStepFamily.h"

namespace Lumora
{

// The steps of the scripted flows around the collection building: the camera turns to the
// building ("focusCollectBuilding") and taps it ("tapCollectBuilding"; "now" without turning the
// camera first, "refused" expects the tap held back, as while a page animates); "collectFigure"
// expects the figure walking.
class FlowCollectSteps : public FlowStepFamily
{
public:
    std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) override;
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                               std::string& failure) const override;
    void OnStepStarted() override
    {
        waited_ = 0.0;
        focused_ = false;
    }

private:
    double waited_ = 0.0;
    bool focused_ = false;
};

} // namespace Lumora
