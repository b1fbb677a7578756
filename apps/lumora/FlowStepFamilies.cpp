/*
 * Builds a fresh set of step families on each call and hands their ownership to the caller in the
 * returned vector.
 */
#include "FlowStepFamily.h"

#include "FlowBoostSteps.h"
#include "FlowCollectSteps.h"
#include "FlowTutorialSteps.h"
#include "FlowSettingsSteps.h"
#include "FlowDailySteps.h"
#include "FlowMonkeySteps.h"
#include "FlowWorldSteps.h"

namespace Lumora
{

std::vector<std::unique_ptr<FlowStepFamily>> MakeFlowStepFamilies()
{
    std::vector<std::unique_ptr<FlowStepFamily>> families;
    // The order here is the order in the vector, so it is also the order in which a walk over the
    // families meets them.
    families.push_back(std::make_unique<FlowWorldSteps>());
    families.push_back(std::make_unique<FlowBoostSteps>());
    families.push_back(std::make_unique<FlowCollectSteps>());
    families.push_back(std::make_unique<FlowTutorialSteps>());
    families.push_back(std::make_unique<FlowSettingsSteps>());
    families.push_back(std::make_unique<FlowDailySteps>());
    families.push_back(std::make_unique<FlowMonkeySteps>());
    return families;
}

} // namespace Lumora
