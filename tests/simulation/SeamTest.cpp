/*
 * Checks that a game service can be swapped for another and put back, and that a default service
 * logs a repeated call once. Services live in a process-wide registry, so both tests begin with
 * ResetSeams to clear what earlier ones installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "simulation/services/SeamRegistry.h"
#include "simulation/services/ShopService.h"
#include "simulation/services/TaskService.h"

namespace
{
using namespace Lumora;

class OpenShop final : public ShopService
{
public:
    bool IsShopOpen() override { return true; }
};

bool InstalledByName(std::string_view name)
{
    const std::vector<SeamState> states = SeamStates();
    const auto it = std::find_if(states.begin(), states.end(), [&](const SeamState& s) { return s.name == name; });
    // An unknown name gives false, just as a service still on its default does.
    return it != states.end() && it->installed;
}

TEST(Seam, AnInstalledServiceAnswersUntilTheDefaultIsPutBack)
{
    ResetSeams();
    EXPECT_FALSE(ShopService::Get().IsShopOpen());
    EXPECT_FALSE(InstalledByName("ShopService"));

    InstallShopService(std::make_shared<OpenShop>());
    EXPECT_TRUE(ShopService::Get().IsShopOpen());
    EXPECT_TRUE(InstalledByName("ShopService"));

    ResetSeams();
    EXPECT_FALSE(ShopService::Get().IsShopOpen());
    EXPECT_FALSE(InstalledByName("ShopService"));
}

TEST(Seam, ADefaultLogsItsFirstCallOnlyHoweverOftenItIsCalled)
{
    ResetSeams();
    // Capture has to begin before the first call, since later ones add no line.
    Engine::ScopedLogCapture log;
    for (int i = 0; i < 1000; ++i)
        TaskService::Get().AddStatics(1, 2);
    // A different call on the same service still gets its own line, so logging is tracked by call
    // and not by service.
    TaskService::Get().Init();
    const auto mentions = [&](std::string_view call) {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const Engine::ScopedLogCapture::Line& l) { return l.text.find(call) != std::string::npos; });
    };
    EXPECT_EQ(mentions("TaskService.AddStatics"), 1);
    EXPECT_EQ(mentions("TaskService.Init"), 1);
}

} // namespace
