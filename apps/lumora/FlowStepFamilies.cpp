#include "FlowStepFamily.h"

#include "FlowDailySteps.h"
#include "FlowWorldSteps.h"

namespace Lumora
{

std::vector<std::unique_ptr<FlowStepFamily>> MakeFlowStepFamilies()
{
    std::vector<std::unique_ptr<FlowStepFamily>> families;
    families.push_back(std::make_unique<FlowWorldSteps>());
    families.push_back(std::make_unique<FlowDailySteps>());
    return families;
}

} // namespace Lumora
