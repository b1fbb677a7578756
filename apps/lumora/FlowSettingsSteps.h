#pragma once

#include "FlowStepFamily.h"

namespace Lumora
{

// The steps of the scripted flows on the settings pages: typing into a text input as a player
// would (the input's length limit applies); and the expectations on a stored setting, on the
// language in use, on the name on the cinema's sign and on the font material a label draws with.
class FlowSettingsSteps : public FlowStepFamily
{
public:
    std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) override;
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                               std::string& failure) const override;
};

} // namespace Lumora
