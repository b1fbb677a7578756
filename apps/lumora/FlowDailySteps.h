#pragma once

#include <cstdint>

#include "FlowStepFamily.h"

namespace Lumora
{

// The steps of the flows over the daily rewards: a note of the offline page's offer and of the
// cash at that moment, and the expectation that the cash grew by the offer times a ratio.
class FlowDailySteps : public FlowStepFamily
{
public:
    std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) override;
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                               std::string& failure) const override;

private:
    std::int32_t offer_ = 0;
    std::int64_t cashBefore_ = 0;
};

} // namespace Lumora
