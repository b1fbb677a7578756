/*
 * Runs the shipped game without drawing, in a process of its own, and watches each probe for a
 * shadow mesh until enough customers are present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedRun.h"
#include "simulation/customers/CustomerShadowsManager.h"
#include "simulation/customers/CustomersManager.h"

namespace
{

// A headless run draws no frame, so the customers walking through it leave no shadow mesh behind.
std::string WatchCustomersWalkHeadless()
{
    TempDir dataDir;
    return ProbeShippedGame(
        {"--skip-splash", "--skip-tutorial", "--seed", "3"}, dataDir,
        [](std::string& problem)
        {
            const Lumora::CustomersManager* customers = Lumora::CustomersManager::Instance();
            const Lumora::CustomerShadowsManager* shadows = Lumora::CustomerShadowsManager::Instance();
            // Returning false keeps the probe waiting until both managers exist.
            if (customers == nullptr || shadows == nullptr)
                return false;
            // Tested before the customer count, so a mesh fails the run even while fewer than
            // three customers are there.
            if (shadows->Batch() != nullptr || shadows->InstancedMesh() != nullptr)
                return problem = "a shadow mesh was built in a run that draws nothing", true;
            return customers->Customers().size() >= 3;
        });
}

TEST(HeadlessDrawing, CustomersWalkWithoutAShadowMesh)
{
    EXPECT_IN_OWN_PROCESS(WatchCustomersWalkHeadless);
}

} // namespace
