#include <gtest/gtest.h>

#include <algorithm>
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

// The built-in player from a new game: its first purchases and upgrades finish the first tasks of
// the table, and every task it finishes slides in on the banner as it is finished. A new cinema
// opens with several districts, so the cheap tasks of the shown three may finish before an earlier
// one that waits for a construction.
TEST(ShippedTasks, TheBuiltInPlayerFinishesTheFirstTasksAndTheBannerShowsEach)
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
                    Lumora::TaskManager* tasks = Lumora::TaskManager::Existing();
                    // The player claims what is finished; a claimed task still counts as reached.
                    const int firstTasks = 3;
                    bool reached = tasks != nullptr && static_cast<int>(shown.size()) >= firstTasks;
                    for (std::int32_t task = 0; reached && task < firstTasks; ++task)
                        reached = tasks->IsFinished(task);
                    if (!reached)
                        return false;
                    for (const std::string& text : shown)
                    {
                        bool named = false;
                        for (std::int32_t task = 0; !named && task < static_cast<std::int32_t>(shown.size()) + firstTasks; ++task)
                            named = tasks->IsFinished(task) && tasks->GetNormalTaskDesc(task) == text;
                        if (!named)
                            problem += "the banner showed \"" + text + "\", no finished task\n";
                    }
                    for (std::int32_t task = 0; task < firstTasks; ++task)
                        if (std::find(shown.begin(), shown.end(), tasks->GetNormalTaskDesc(task)) == shown.end())
                            problem += "task " + std::to_string(task) + " never showed on the banner\n";
                    return true;
                },
                3 * 3600);
        });
}

} // namespace
