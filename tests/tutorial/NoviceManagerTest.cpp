/*
 * Runs scripted steps through the phase manager and checks how phases start, chain, end and are
 * recorded as complete. ExecutePhase begins at a given step; immediate steps run on to the next,
 * and a waiting one holds the phase until PostExecute finishes it. The end of a phase puts back
 * the time scale, mask, character and canvas. The start phase is marked complete at its end and a
 * later one at its start, which decides what a relaunch repeats; a second Init over the same
 * record stands for that relaunch.
 */
#include "TutorialFixture.h"

namespace
{

using Lumora::NoviceManager;

using NovicePhases = TutorialFixture;

// Which steps of the start phase ran after ExecutePhase at a step, and what the phase left.
TEST_F(NovicePhases, StepsRunInOrderAndImmediateOnesChainUntilOneWaits)
{
    struct Case
    {
        const char* name;
        std::vector<FakeStepSpec> phase;
        int startStep;
        std::vector<int> executed; // per step
        bool playing;
        int curStep;
    };
    // In the first case steps 0 and 1 run through to step 2, which waits, and step 3 is untouched.
    // When a phase ends, curStep stays on the last step reached, 1 after two immediate steps, or
    // on the start step that was out of range, such as 5 or -1.
    const Case cases[] = {
        {"two at once, then one that waits", {{true}, {true}, {false}, {false}}, 0, {1, 1, 1, 0}, true, 2},
        {"from a later step", {{false}, {true}, {false}}, 1, {0, 1, 1}, true, 2},
        {"all at once end the phase", {{true}, {true}}, 0, {1, 1}, false, 1},
        {"a start past the end ends it", {{false}, {false}}, 5, {0, 0}, false, 5},
        {"an empty phase ends at once", {}, 0, {}, false, 0},
        {"a negative start ends it", {{false}}, -1, {0}, false, -1},
    };
    BuildTutorial({});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases that end the phase leave it marked complete, and a complete start phase would
        // run no step in the next case.
        Corvane::RecordManager::Data().SetComplete("StartPhase", false);
        Rescript(0, c.phase);
        manager->ExecutePhase(manager->StartPhase.Get(), c.startStep);
        for (std::size_t i = 0; i < c.executed.size(); ++i)
            EXPECT_EQ(steps[0][i]->executed, c.executed[i]) << "step " << i;
        EXPECT_EQ(manager->GuidePlaying, c.playing);
        EXPECT_EQ(manager->curStep, c.curStep);
        EXPECT_EQ(NoviceManager::IsNovice(), c.playing);
        EXPECT_EQ(tutorial->ActiveSelf(), c.playing);
    }
}

TEST_F(NovicePhases, TheEndOfAPhaseReleasesTheScreenAndSavesAtOnce)
{
    // Both steps set the time scale to 0, so the last step itself leaves the game stopped and the
    // end of the phase has to restart it.
    BuildTutorial({{{false, 0.0f}, {true, 0.0f}}});
    EXPECT_TRUE(NoviceManager::IsNovice());
    // Nothing is saved while the start phase runs, also when asked.
    manager->Init();
    records->Save();
    EXPECT_FALSE(SaveWritten());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(character->IsShown());
    guide->BlockAll();

    // Finishes step 0; step 1 is immediate, so this one call also reaches the end of the phase.
    manager->PostExecute();
    EXPECT_FALSE(manager->GuidePlaying);
    EXPECT_TRUE(Complete("StartPhase"));
    EXPECT_FALSE(NoviceManager::IsNovice());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_FALSE(character->IsShown());
    EXPECT_FALSE(tutorial->ActiveSelf());
    // Inside the save throttle's first seconds a plain save is dropped: the end writes anyway.
    EXPECT_TRUE(SaveWritten());
}

TEST_F(NovicePhases, APhaseWhoseStepsAllFinishAtOnceEndsWithTheCharacterHidden)
{
    BuildTutorial({{{true}, {true}}});
    manager->Init();
    EXPECT_FALSE(manager->GuidePlaying);
    EXPECT_FALSE(character->IsShown());
}

TEST_F(NovicePhases, AStartPhaseInterruptedStartsAgainFromItsFirstStep)
{
    BuildTutorial({{{true}, {false}, {false}}});
    manager->Init();
    EXPECT_EQ(manager->curStep, 1);
    EXPECT_FALSE(Complete("StartPhase"));
    EXPECT_FALSE(SaveWritten());

    // The game closes; the next launch starts the tutorial again over the same record.
    Rescript(0, {{true}, {false}, {false}});
    manager->Init();
    EXPECT_EQ(steps[0][0]->executed, 1);
    EXPECT_EQ(manager->curStep, 1);
    EXPECT_TRUE(manager->GuidePlaying);
}

TEST_F(NovicePhases, ALaterPhaseIsMarkedCompleteAtItsStartAndNeverRunsAgain)
{
    Corvane::RecordManager::Data().SetComplete("StartPhase", true);
    // The phases are given in the order start, screening room, season, so the season steps are in
    // steps[2].
    BuildTutorial({{}, {}, {{false}, {false}}});
    manager->Init();
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_FALSE(manager->GuidePlaying);

    manager->ExecutePhase(manager->SeasonPhase.Get(), 0);
    EXPECT_TRUE(manager->GuidePlaying);
    EXPECT_TRUE(Complete("SeasonPhase"));
    EXPECT_EQ(steps[2][0]->executed, 1);

    // Closed in the middle: at the next launch the phase does not start again.
    Rescript(2, {{false}, {false}});
    manager->Init();
    manager->ExecutePhase(manager->SeasonPhase.Get(), 0);
    EXPECT_EQ(steps[2][0]->executed, 0);
    EXPECT_FALSE(manager->GuidePlaying);
    EXPECT_FALSE(tutorial->ActiveSelf());
}

TEST_F(NovicePhases, AStartOutsideALaterPhaseLeavesNothingRunningSoTheOtherPhaseCanStart)
{
    Corvane::RecordManager::Data().SetComplete("StartPhase", true);
    BuildTutorial({{}, {{false}, {false}}, {{false}}});
    // Step 4 is past the two steps, so the phase ends at once, yet it keeps its mark. GuidePlaying
    // must be off again for the season phase to start.
    manager->ExecutePhase(manager->ScreeningRoomPhase.Get(), 4);
    EXPECT_FALSE(manager->GuidePlaying);
    EXPECT_TRUE(Complete("ScreeningRoomPhase"));
    manager->ExecutePhase(manager->SeasonPhase.Get(), 0);
    EXPECT_TRUE(manager->GuidePlaying);
    EXPECT_EQ(steps[2][0]->executed, 1);
}

TEST_F(NovicePhases, TheStartPhaseRunsNoFurtherStepOnceItIsComplete)
{
    BuildTutorial({{{false}, {false}}});
    manager->Init();
    // Marked complete while a step runs (as the skip does before the step it closes finishes):
    // the next step must not start.
    Corvane::RecordManager::Data().SetComplete("StartPhase", true);
    manager->PostExecute();
    EXPECT_EQ(steps[0][0]->finished, 1);
    EXPECT_EQ(steps[0][1]->executed, 0);
}

TEST_F(NovicePhases, TheDebugSkipReleasesEverythingTheTutorialHolds)
{
    // The first step stops time, so the skip has something to release besides the mask and the
    // character.
    BuildTutorial({{{false, 0.0f}, {false}}});
    manager->Init();
    guide->BlockAll();
    manager->SkipRunningPhase();
    EXPECT_TRUE(Complete("StartPhase"));
    EXPECT_FALSE(manager->GuidePlaying);
    EXPECT_TRUE(NoviceManager::EntranceCanSpawn);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_FALSE(character->IsShown());
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_EQ(steps[0][1]->executed, 0);
}

TEST_F(NovicePhases, FinishingAStepWithoutARunningPhaseDoesNothing)
{
    BuildTutorial({{{false}}});
    // Init has not run yet, so no phase is running and these three calls must change nothing.
    manager->PostExecute();
    manager->NextStep();
    manager->SkipRunningPhase();
    EXPECT_EQ(steps[0][0]->posts, 0);
    EXPECT_TRUE(NoviceManager::IsNovice());

    manager->Init();
    manager->PostExecute();
    EXPECT_FALSE(manager->GuidePlaying);
    // After the end, a late finish (a dialogue hiding) reaches nothing.
    manager->PostExecute();
    manager->SkipRunningPhase();
    EXPECT_EQ(steps[0][0]->posts, 1);
}

TEST_F(NovicePhases, AskingOnARecordWithoutTheStartMarkAddsItAsNotComplete)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Clearing the map removes the mark itself, which differs from a mark set to false; the query
    // alone must add it. It needs no tutorial to be built, since it works from the record.
    record.NoviceStates.clear();
    EXPECT_TRUE(NoviceManager::IsNovice());
    ASSERT_EQ(record.NoviceStates.count("StartPhase"), 1u);
    EXPECT_FALSE(record.NoviceStates.at("StartPhase"));
}

} // namespace
