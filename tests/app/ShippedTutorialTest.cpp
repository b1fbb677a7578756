#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ShippedRun.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/services/TutorialService.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"

namespace
{

std::vector<std::string> Player(bool skipTutorial)
{
    std::vector<std::string> args = {"--skip-splash", "--seed", "7", "--clock-start", "2026-12-26 09:00:00"};
    if (skipTutorial)
        args.insert(args.begin() + 1, "--skip-tutorial");
    return args;
}

// With --skip-tutorial, and on a new record whose start phase holds no step, the game starts past
// the start phase: it is saved complete, nothing of the tutorial shows and the entrances let
// customers in.
TEST(ShippedTutorial, ANewPlayerStartsPastAnEmptyOrSkippedStartPhase)
{
    for (bool skip : {true, false})
    {
        SCOPED_TRACE(skip ? "--skip-tutorial" : "the shipped start phase");
        EXPECT_IN_OWN_PROCESS(
            [skip]() -> std::string
            {
                TempDir dataDir;
                int frames = 0;
                return ProbeShippedGame(Player(skip), dataDir,
                                        [skip, &frames](std::string& problem)
                                        {
                                            if (++frames < 10)
                                                return false;
                                            auto* manager = Lumora::NoviceManager::Existing();
                                            auto* guide = Lumora::GuideManager::Existing();
                                            if (manager == nullptr || guide == nullptr)
                                                return problem = "the tutorial is not placed", true;
                                            if (manager->StartPhase.Get() == nullptr ||
                                                manager->ScreeningRoomPhase.Get() == nullptr ||
                                                manager->SeasonPhase.Get() == nullptr)
                                                problem += "a phase is missing\n";
                                            if (Lumora::NoviceManager::IsNovice())
                                                problem += "the start phase is not complete\n";
                                            if (manager->GuidePlaying || manager->Owner().ActiveSelf() ||
                                                guide->IsShown())
                                                problem += "the tutorial still shows\n";
                                            if (!Lumora::TutorialService::Get().CanSpawnArrivals())
                                                problem += "the entrances hold their arrivals back\n";
                                            const auto* records = Corvane::RecordManager::Instance();
                                            // The start phase's end is written at once.
                                            if (!skip && (records == nullptr || !std::filesystem::exists(records->FilePath())))
                                                problem += "no save was written\n";
                                            return true;
                                        });
            });
    }
}

} // namespace
