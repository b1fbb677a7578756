/*
 * Starts the shipped game as a new player, switches the season on in the record and feeds it stars
 * through the service seam. The level, the leftover experience and the claim state are then read
 * back from the same record, so the manager behind the seam is tested together with its shipped
 * data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedRun.h"
#include "engine/core/WallClock.h"
#include "framework/app/record/RecordManager.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "simulation/services/SeasonPassService.h"

namespace
{

const std::vector<std::string> NewPlayer = {"--skip-splash", "--skip-tutorial", "--seed", "7", "--clock-start",
                                            "2026-12-26 09:00:00"};

// The shipped start places the season pass with its icons, and stars landing through the seam
// climb the shipped season's first level (three stars).
TEST(SeasonPassShipped, ThreeStarsReachTheFirstLevelOfARunningSeason)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            return ProbeShippedGame(
                NewPlayer, dataDir,
                [&](std::string& problem)
                {
                    const Lumora::SeasonPassManager* season = Lumora::SeasonPassManager::Existing();
                    // A missing manager ends the probe at once, since the later checks need it;
                    // those append to the problem instead, so one run reports every failure.
                    if (season == nullptr || !season->IsInitted())
                        return problem = "the season pass did not start with the game", true;
                    if (season->GetSpriteByRewardType(Cfg::Lumora::SeasonRewardType::Diamond) != "gemIcon1")
                        problem += "the season pass lacks its reward icons\n";
                    Corvane::RecordData& record = Corvane::RecordManager::Data();
                    // Sets the season running from the current game clock, so the result does not
                    // rest on the state the start left behind.
                    record.SeasonPassState = Corvane::SeasonPassState::Enable;
                    record.SeasonStartTime = Engine::WallClock::Now();
                    if (!Lumora::SeasonPassService::Get().CanSpawnStars())
                        problem += "a running season spawns no stars\n";
                    for (int star = 0; star < 3; ++star)
                        Lumora::SeasonPassService::Get().AddExp();
                    // The level uses up exactly the three stars, so level 1 must come with 0
                    // experience left over.
                    if (record.CurrentSeasonLevel != 1 || record.CurrentSeasonLevelEXP != 0)
                        problem += "three stars did not reach level 1 (level " + std::to_string(record.CurrentSeasonLevel) +
                                   ", experience " + std::to_string(record.CurrentSeasonLevelEXP) + ")\n";
                    // Reaching the level must also move the state from Enable to CanClaim.
                    if (record.SeasonPassState != Corvane::SeasonPassState::CanClaim)
                        problem += "the reached level has no claim open\n";
                    return true;
                });
        });
}

} // namespace
