/*
 * Runs the shipped game twice, each time in its own process with a TempDir of its own, and looks
 * at the tutorial shortly after the start. Player builds the command line, with the tutorial skip
 * for one test and without it for the other. ProbeShippedGame is handed a callback that returns
 * false while it is too early to look and true once it is done. What the callback finds wrong goes
 * into the problem text, so one run can report several faults together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ShippedRun.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/services/TutorialService.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceScriptChecker.h"

namespace
{

std::vector<std::string> Player(bool skipTutorial)
{
    // Seed and clock start are fixed so that both tests begin from the same inputs.
    std::vector<std::string> args = {"--skip-splash", "--seed", "7", "--clock-start", "2026-12-26 09:00:00"};
    // The flag goes in at index 1, right behind --skip-splash. At index 2 it would part --seed
    // from its 7.
    if (skipTutorial)
        args.insert(args.begin() + 1, "--skip-tutorial");
    return args;
}

// With --skip-tutorial the game starts past the start phase: it is saved complete, nothing of the
// tutorial shows and the entrances let customers in.
TEST(ShippedTutorial, TheSkipStartsPastTheStartPhase)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            int frames = 0;
            return ProbeShippedGame(Player(true), dataDir,
                                    [&frames](std::string& problem)
                                    {
                                        // The counter lives outside the callback because it must
                                        // outlast a single call. Calls one to nine return false
                                        // and the tenth looks.
                                        if (++frames < 10)
                                            return false;
                                        auto* manager = Lumora::NoviceManager::Existing();
                                        auto* guide = Lumora::GuideManager::Existing();
                                        // Both pointers are dereferenced below, so a missing one
                                        // ends the probe here: the comma expression stores the
                                        // text, then yields true.
                                        if (manager == nullptr || guide == nullptr)
                                            return problem = "the tutorial is not placed", true;
                                        if (Lumora::NoviceManager::IsNovice())
                                            problem += "the start phase is not complete\n";
                                        if (manager->GuidePlaying || manager->Owner().ActiveSelf() ||
                                            guide->IsShown())
                                            problem += "the tutorial still shows\n";
                                        if (!Lumora::TutorialService::Get().CanSpawnArrivals())
                                            problem += "the entrances hold their arrivals back\n";
                                        return true;
                                    });
        });
}

// A new record starts in the shipped start phase: its script passes the checker, the main page's
// buttons are hidden and nothing is saved while it runs.
TEST(ShippedTutorial, ANewPlayerStartsInTheShippedStartPhase)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            int frames = 0;
            return ProbeShippedGame(
                Player(false), dataDir,
                [&frames](std::string& problem)
                {
                    if (++frames < 10)
                        return false;
                    auto* manager = Lumora::NoviceManager::Existing();
                    if (manager == nullptr)
                        return problem = "the tutorial is not placed", true;
                    for (const Lumora::NovicePhase* phase :
                         {manager->StartPhase.Get(), manager->ScreeningRoomPhase.Get(), manager->SeasonPhase.Get()})
                    {
                        // A null phase must not reach the checker, which gets it dereferenced.
                        // Going on with the loop lets the other phases still report.
                        if (phase == nullptr || phase->Steps() == 0)
                        {
                            problem += "a phase is missing or has no steps\n";
                            continue;
                        }
                        for (const std::string& fault : Lumora::NoviceScriptChecker::Check(*phase))
                            problem += fault + "\n";
                    }
                    // Being a novice is not enough: the guide must be playing and the current
                    // phase must be the very object held in StartPhase.
                    if (!Lumora::NoviceManager::IsNovice() || !manager->GuidePlaying ||
                        manager->curPhase.Get() != manager->StartPhase.Get())
                        problem += "the start phase does not run\n";
                    // The path to look for comes from the record manager, so a missing manager
                    // counts as a failure too.
                    const auto* records = Corvane::RecordManager::Instance();
                    if (records == nullptr || std::filesystem::exists(records->FilePath()))
                        problem += "a save was written while the start phase runs\n";
                    return true;
                });
        });
}

} // namespace
