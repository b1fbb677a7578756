#include "FlowStepFamily.h"

#include "FlowWorldSteps.h"

namespace Lumora
{

std::vector<std::unique_ptr<FlowStepFamily>> MakeFlowStepFamilies()
{
    std::vector<std::unique_ptr<FlowStepFamily>> families;
    families.push_back(std::make_unique<FlowWorldSteps>());
    return families;
}

} // namespace Lumora
