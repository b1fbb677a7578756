#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ShippedRun.h"
#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "progression/tasks/TaskManager.h"
#include "ui/progression/tasks/TaskPopDialog.h"

namespace
{

const std::vector<std::string> Player = {"--skip-splash", "--skip-tutorial", "--seed", "1", "--clock-start",
                                         "2026-12-26 09:00:00"};

// The built-in player from a new game: its first purchases and upgrades finish the first tasks,
// and each one slides in on the banner in the order of the table.
TEST(ShippedTasks, TheBuiltInPlayerFinishesTheFirstTasksInTableOrder)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            std::vector<std::string> args = Player;
            args.push_back("--auto-build");
            std::vector<std::string> shown;
            return ProbeShippedGame(
                args, dataDir,
                [&](std::string& problem)
                {
                    auto* banner = dynamic_cast<Lumora::TaskPopDialog*>(
                        Corvane::UIManager::GetPage(Lumora::UIConfig::Instance()->TaskPopDialog));
                    if (banner != nullptr && banner->IsOpened() && banner->taskDesc &&
                        (shown.empty() || shown.back() != banner->taskDesc->text))
                        shown.push_back(banner->taskDesc->text);
                    if (shown.size() < 3)
                        return false;
                    Lumora::TaskManager* tasks = Lumora::TaskManager::Existing();
                    for (std::int32_t task = 0; task < 3; ++task)
                        if (shown[static_cast<std::size_t>(task)] != tasks->GetNormalTaskDesc(task))
                            problem += "banner " + std::to_string(task) + " showed \"" +
                                       shown[static_cast<std::size_t>(task)] + "\"\n";
                    // The player claims what is finished; a claimed task still counts as reached.
                    for (std::int32_t task = 0; task < 3; ++task)
                        if (!tasks->IsFinished(task))
                            problem += "task " + std::to_string(task) + " is not finished\n";
                    return true;
                },
                3 * 3600);
        });
}

} // namespace
