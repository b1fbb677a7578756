#pragma once

#include "FlowStepFamily.h"

namespace Lumora
{

// The steps of the scripted flows around the boosts: a tap on the extra-customer car, and the
// expectations on the car (waiting at its stop) and on the world's queue bars (all in the quick
// pass's blue, or none). Each answers nothing for a step that is not one of its own.
class FlowBoostSteps : public FlowStepFamily
{
public:
    std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) override;
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                               std::string& failure) const override;
};

} // namespace Lumora
