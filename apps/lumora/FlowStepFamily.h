#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Lumora
{

// A family of flow steps and expectations of one area of the game. The flow runner asks each
// family in turn; a family answers nothing for a kind that is not its own, so an area adds its
// steps in a file of its own and one line in MakeFlowStepFamilies.
class FlowStepFamily
{
public:
    enum class Step
    {
        Done,    // the step is over
        Running, // ask again next frame
        Failed,  // with the reason
    };

    virtual ~FlowStepFamily() = default;

    virtual std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) = 0;
    // Whether the expectation holds, with what was found otherwise.
    virtual std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                                       std::string& failure) const = 0;
    // A new step begins: a family that keeps progress across frames of one step resets it here.
    virtual void OnStepStarted() {}
};

std::vector<std::unique_ptr<FlowStepFamily>> MakeFlowStepFamilies();

} // namespace Lumora
