/*
 * Exercises the task manager's three normal slots and its ad slot: handing out, counting,
 * announcing, claiming and replacing tasks. A test loads its own tables, seeds the record where
 * needed, fetches the manager through Tasks(), and in most cases runs Init before acting. The
 * tables and seeds have to come before Init, which fills the slots and holds saved indices to the
 * tables. Results are read from the record, from the banners as pairs of slot and task index, and
 * from the captured analytics.
 */
#include <gtest/gtest.h>

#include "TaskTestWorld.h"
#include "config/lumora/TableManager.h"
#include "framework/app/record/RecordManager.h"

namespace
{

using namespace TaskTest;
using Cfg::Lumora::DistrictType;
using Cfg::Lumora::FacilityType;
using Cfg::Lumora::TaskRewardType;
using Cfg::Lumora::TaskType;
using Lumora::TaskManager;

using TaskManagerTest = TaskWorld;

// Returns the live record, so tests can seed single fields or replace it as a whole.
Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

std::vector<nlohmann::json> Customers(int rows, int count)
{
    std::vector<nlohmann::json> tasks;
    for (int i = 0; i < rows; ++i)
        tasks.push_back(CustomerTask(count));
    return tasks;
}

TEST_F(TaskManagerTest, ANewGameHandsOutTheFirstThreeTasksAndAClaimTakesTheNextInTableOrder)
{
    LoadTables(Customers(6, 100));
    TaskManager& tasks = Tasks();
    tasks.Init();

    EXPECT_EQ(tasks.GetCurTaskIndex(0), 0);
    EXPECT_EQ(tasks.GetCurTaskIndex(1), 1);
    EXPECT_EQ(tasks.GetCurTaskIndex(2), 2);
    // This is the next row to hand out, not the last one given: rows 0 to 2 are taken, so it is 3.
    EXPECT_EQ(Record().MaxNormalTaskIndex, 3);
    EXPECT_EQ(analytics.Of("unlock"), (std::vector<std::string>{"0", "1", "2"}));

    // The call changes the slot as well as returning its new index: slot 1 gives up task 1 for
    // task 3, and the next free row becomes 4.
    EXPECT_EQ(tasks.GetNextNormalTaskIndex(1), 3);
    EXPECT_EQ(tasks.GetCurTaskIndex(1), 3);
    EXPECT_EQ(tasks.NormalTaskSortedList(), (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(Record().MaxNormalTaskIndex, 4);
}

TEST_F(TaskManagerTest, AnAudienceFeedsOnlyTheLowestUnfinishedCustomerTaskAndIsNotCapped)
{
    std::vector<nlohmann::json> rows = Customers(8, 100);
    // Turns one of the three active tasks into a facility task, which leaves tasks 4 and 7 to
    // compete for the audience. The lowest is meant by task index, so task 4 in slot 1 goes before
    // task 7 in slot 0.
    rows[5] = Task(0, Entrance, 1001);
    LoadTables(rows);
    Record().CurTaskIndex = {{0, 7}, {1, 4}, {2, 5}};
    Record().MaxNormalTaskIndex = 8;
    TaskManager& tasks = Tasks();
    tasks.Init();

    tasks.AddStatics(30, TaskType::CustomerCount);
    EXPECT_EQ(TaskManager::GetStatics(4), 30);
    EXPECT_EQ(TaskManager::GetStatics(7), 0);
    EXPECT_TRUE(banners.empty());

    // Puts the counter just below the target of 100, so that one audience of 30 crosses it and
    // shows that the surplus is kept: 95 + 30 = 125.
    TaskManager::SetStatics(4, 95);
    tasks.AddStatics(30, TaskType::CustomerCount);
    EXPECT_EQ(TaskManager::GetStatics(4), 125);
    EXPECT_EQ(banners, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}}));

    // Task 4 is done: the next show feeds task 7.
    tasks.AddStatics(30, TaskType::CustomerCount);
    EXPECT_EQ(TaskManager::GetStatics(4), 125);
    EXPECT_EQ(TaskManager::GetStatics(7), 30);
    // Only task 4 is finished; task 7 stands at 30 of 100 and the facility of task 5 has no saved
    // level.
    EXPECT_EQ(tasks.HasCompletedTask(), 1);
}

TEST_F(TaskManagerTest, AMainBuildingCountsOnceItsConstructionHasFinished)
{
    LoadTables({Task(0, TicketCentre, 3001), CustomerTask(10), CustomerTask(10)});
    TaskManager& tasks = Tasks();
    tasks.Init();
    // The build page stores level 1 when construction starts.
    cinema->saved[{2, TicketCentreMainBody}] = 1;
    // The saved level alone is not enough: while the district is under construction, the task
    // still counts 0.
    cinema->building.insert(2);
    EXPECT_EQ(tasks.GetCurNormalTaskValue(0), 0);
    tasks.CheckShowTaskPopUp(DistrictType::TicketCenter, FacilityType::TicketCenterMainBody);
    EXPECT_TRUE(banners.empty());

    // The end of construction changes only this set; the saved level has been 1 all along, and now
    // it counts.
    cinema->building.clear();
    EXPECT_EQ(tasks.GetCurNormalTaskValue(0), 1);
    // A level change elsewhere does not announce it; its own does, once.
    tasks.CheckShowTaskPopUp(DistrictType::EntranceSquare, FacilityType::EntranceSquareMainBody);
    EXPECT_TRUE(banners.empty());
    tasks.CheckShowTaskPopUp(DistrictType::TicketCenter, FacilityType::TicketCenterMainBody);
    // The repeated check shows that a finished task is announced once, with one banner and one
    // analytics event.
    tasks.CheckShowTaskPopUp(DistrictType::TicketCenter, FacilityType::TicketCenterMainBody);
    EXPECT_EQ(banners, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}}));
    EXPECT_EQ(analytics.Of("completed"), (std::vector<std::string>{"0"}));
}

TEST_F(TaskManagerTest, FacilityTasksCountTheFacilitiesOfTheirKindAtTheirLevel)
{
    // The last two arguments are target level and target count: three facilities of kind 1002
    // built, two of them at level 3 or above, and the main building at level 4.
    LoadTables({Task(5, Entrance, 1002, 0, 3), Task(6, Entrance, 1002, 3, 2), Task(1, Entrance, 1001, 4)});
    // Keys are district and facility, values are levels. Facility 4 at level 0 counts as not
    // built, and facility 6 at level 5 must not count because its kind is 1003.
    cinema->saved = {{{1, 2}, 4}, {{1, 3}, 1}, {{1, 6}, 5}, {{1, 4}, 0}, {{1, 5}, 3}, {{1, EntranceMainBody}, 4}};
    TaskManager& tasks = Tasks();
    tasks.Init();
    EXPECT_EQ(tasks.GetCurNormalTaskValue(0), 3); // stations 2, 3 and 5 are built; the drop-off is another kind
    EXPECT_EQ(tasks.GetMaxNormalTaskValue(0), 3);
    EXPECT_EQ(tasks.GetCurNormalTaskValue(1), 2); // stations 2 and 5 are at level 3 or above
    EXPECT_EQ(tasks.GetCurNormalTaskValue(2), 4);
    EXPECT_EQ(tasks.HasCompletedTask(), 3);
}

TEST_F(TaskManagerTest, AfterARestartFinishedNormalTasksAreAnnouncedAgainButTheAdTaskIsNot)
{
    LoadTables(Customers(3, 10), {AdTask(2)});
    Tasks().Init();
    // The audience of 10 finishes task 0 alone, as the other two customer tasks get nothing from
    // it; the ad task needs both of the videos that follow.
    Tasks().AddStatics(10, TaskType::CustomerCount);
    Tasks().AddStatics(1, TaskType::AdTask);
    Tasks().AddStatics(1, TaskType::AdTask);
    EXPECT_EQ(banners, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {3, 0}}));

    Restart();
    // The banner list belongs to the fixture and outlives the restart, so the old entries have to
    // go before new ones can be told apart.
    banners.clear();
    Tasks().Init();
    Tasks().CheckShowTaskPopUp(DistrictType::None, FacilityType::None);
    EXPECT_EQ(banners, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}}));
    // Being announced and being finished are separate: the ad task gets no second banner but still
    // counts as completed beside task 0.
    EXPECT_EQ(Tasks().HasCompletedTask(), 2);
}

TEST_F(TaskManagerTest, TheAdTaskIsReplacedOncePerAbsenceAndTheLastRowRepeats)
{
    LoadTables(Customers(3, 10), {AdTask(1), AdTask(2), AdTask(3)});
    Tasks().Init();
    // Init starts the first period, whose six hours come from the AdTaskCDHour setting of the
    // fixture.
    EXPECT_EQ(Record().NextAdTaskFreshTime, clock->Now().Add(Engine::TimeSpan::FromHours(6)));
    Tasks().AddStatics(1, TaskType::AdTask);
    Record().IsCurAdTaskClaimed = true;

    // A claimed ad task stays in place until its period is over, so this frame changes nothing.
    Frame();
    EXPECT_EQ(Record().AdTaskIndex, 0);

    // Twenty hours cover three whole periods, yet the index moves by one, and the next period is
    // counted from the present time. The second frame shows that the missed periods are not made
    // up one by one.
    clock->Advance(Engine::TimeSpan::FromHours(20));
    Frame();
    Frame();
    EXPECT_EQ(Record().AdTaskIndex, 1);
    EXPECT_EQ(Record().NextAdTaskFreshTime, clock->Now().Add(Engine::TimeSpan::FromHours(6)));
    EXPECT_FALSE(Record().IsCurAdTaskClaimed);
    EXPECT_EQ(TaskManager::GetAdStatics(), 0);
    EXPECT_FALSE(TaskManager::GetShowTipFlag(TaskManager::AdSlot));

    // The first period moves from row 1 to row 2, the last one. The other two stay there, and the
    // counter set to 2 is cleared again each time.
    for (int period = 0; period < 3; ++period)
    {
        TaskManager::SetAdStatics(2);
        clock->Advance(Engine::TimeSpan::FromHours(6));
        Frame();
    }
    EXPECT_EQ(Record().AdTaskIndex, 2);
    EXPECT_EQ(TaskManager::GetAdStatics(), 0);
}

TEST_F(TaskManagerTest, AFinishedAdTaskIsClaimableUntilClaimedAndItsCounterStopsAtTheTarget)
{
    LoadTables(Customers(3, 10), {AdTask(2, 1, 5)});
    Tasks().Init();
    // Four videos are counted against a target of 2, and the counter stops at 2, unlike the
    // audience counter, which runs past its target.
    for (int video = 0; video < 4; ++video)
        Tasks().AddStatics(1, TaskType::AdTask);
    EXPECT_EQ(TaskManager::GetAdStatics(), 2);
    EXPECT_EQ(Tasks().HasCompletedTask(), 1);

    const std::int32_t diamonds = Record().Diamond();
    Tasks().ClaimAdTask();
    EXPECT_EQ(Record().Diamond(), diamonds + 5);
    EXPECT_TRUE(Record().IsCurAdTaskClaimed);
    EXPECT_EQ(Tasks().HasCompletedTask(), 0);
}

// levels of the four bus stations in list order (2, 3, 4, 5), task kind, target level → position
// in the district's list (the drop-off point 6 sits at position 2).
TEST_F(TaskManagerTest, AJumpSelectsTheFirstFacilityBelowTheTargetElseTheLastOfItsKind)
{
    struct Case
    {
        std::vector<std::int32_t> levels;
        std::int32_t kind;
        std::int32_t target;
        // The district lists its facilities as 1, 2, 6, 3, 4, 5, so stations 2, 3, 4 and 5 sit at
        // positions 1, 3, 4 and 5.
        std::int32_t position;
    };
    const Case cases[] = {
        {{3, 5, 2, 5}, 6, 4, 1}, // levels 3, 5, 2 with target 4: the first
        {{4, 5, 2, 5}, 6, 4, 4}, // 4, 5 reach it: the next below, past the drop-off point
        {{4, 5, 4, 5}, 6, 4, 5}, // all reach it: the last of the kind
        {{1, 0, 0, 0}, 5, 0, 3}, // a build task stops at the first unbuilt one
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "levels " << c.levels[0] << c.levels[1] << c.levels[2] << c.levels[3]);
        // Drops the rows of the previous case, so that the tables are read afresh with this case's
        // kind and target.
        Cfg::Lumora::TableManager::UnloadForTests();
        LoadTables({Task(c.kind, Entrance, 1002, c.target, 1), CustomerTask(1), CustomerTask(1)});
        // The jump goes by the live levels, not the saved ones, so only this map is filled.
        cinema->live = {{EntranceMainBody, 1}, {2, c.levels[0]}, {3, c.levels[1]}, {4, c.levels[2]}, {5, c.levels[3]},
                        {6, 0}};
        EXPECT_EQ(Tasks().GetJumpFacilityPosition(0), std::optional<std::int32_t>(c.position));
    }

    // No selection while the district builds or before its main building stands.
    cinema->building.insert(1);
    EXPECT_EQ(Tasks().GetJumpFacilityPosition(0), std::nullopt);
    cinema->building.clear();
    // Ends the second condition separately: nothing is under construction now, but a main building
    // at level 0 also rules out a selection.
    cinema->live[EntranceMainBody] = 0;
    EXPECT_EQ(Tasks().GetJumpFacilityPosition(0), std::nullopt);
}

// A rating of 31 passes both targets at once. Slot 0 is announced first although its target of 30
// is the higher one.
TEST_F(TaskManagerTest, TwoTasksFinishingInOneCheckAreAnnouncedInSlotOrder)
{
    LoadTables({Task(2, 0, 0, 30), Task(2, 0, 0, 20), CustomerTask(5)});
    Tasks().Init();
    cinema->rating = 31;
    Tasks().CheckShowTaskPopUp(DistrictType::None, FacilityType::None);
    EXPECT_EQ(banners, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 1}}));
}

TEST_F(TaskManagerTest, ATableShorterThanTheSlotsLeavesTheRestDoneAndUnclaimable)
{
    LoadTables({CustomerTask(5), CustomerTask(5)});
    Tasks().Init();
    EXPECT_EQ(Tasks().GetCurTaskIndex(2), -1);
    EXPECT_EQ(Record().MaxNormalTaskIndex, 2);
    EXPECT_EQ(analytics.Of("unlock").size(), 2u);
    EXPECT_EQ(Tasks().HasCompletedTask(), 0);

    const std::int32_t cash = Record().Cash();
    // An empty slot, marked by -1, can be claimed without harm to the record: the call returns -1
    // and pays no cash.
    EXPECT_EQ(Tasks().ClaimNormalTask(2), -1);
    EXPECT_EQ(Record().Cash(), cash);

    // Two rows filled two slots, so no row is left to follow them. Moving both on empties them,
    // and with slot 2 empty from the start all normal tasks are done.
    Tasks().GetNextNormalTaskIndex(0);
    Tasks().GetNextNormalTaskIndex(1);
    EXPECT_TRUE(Tasks().IsAllNormalTaskDone());
}

// Bad values are treated in two ways. A slot index outside the table, 99 or -7, becomes -1 and
// leaves the slot empty, while the next free row goes from 40 to the table size of 4 and the ad
// index from 9 to the last row, 1.
TEST_F(TaskManagerTest, SavedIndicesOutsideTheTablesAreHeldToThem)
{
    LoadTables(Customers(4, 5), {AdTask(1), AdTask(2)});
    Record().CurTaskIndex = {{0, 99}, {1, 1}, {2, -7}};
    Record().MaxNormalTaskIndex = 40;
    Record().AdTaskIndex = 9;
    Tasks().Init();
    EXPECT_EQ(Tasks().GetCurTaskIndex(0), -1);
    EXPECT_EQ(Tasks().GetCurTaskIndex(1), 1);
    EXPECT_EQ(Tasks().GetCurTaskIndex(2), -1);
    EXPECT_EQ(Record().MaxNormalTaskIndex, 4);
    EXPECT_EQ(Record().AdTaskIndex, 1);
    EXPECT_EQ(Tasks().HasCompletedTask(), 0);
}

TEST_F(TaskManagerTest, ClaimsGrantTheirRewardAndMoveTheSlotOn)
{
    struct Case
    {
        std::int32_t rewardType;
        std::int32_t cash, diamonds, keys[3];
    };
    // Each row gives a reward type and the gain expected from a value of 70. Type 9 is not a known
    // reward: it grants nothing, but the slot moves on all the same.
    const Case cases[] = {{0, 70, 0, {0, 0, 0}}, {1, 0, 70, {0, 0, 0}}, {2, 0, 0, {70, 0, 0}},
                          {3, 0, 0, {0, 70, 0}}, {4, 0, 0, {0, 0, 70}}, {9, 0, 0, {0, 0, 0}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rewardType);
        Cfg::Lumora::TableManager::UnloadForTests();
        LoadTables({Task(2, 0, 0, 0, 0, c.rewardType, 70), CustomerTask(5), CustomerTask(5), CustomerTask(5)});
        // Clears what earlier cases left, since the key counts below are compared as totals and
        // not as differences. It has to happen before Init, which hands out the tasks into this
        // record.
        Record() = Corvane::RecordData();
        Tasks().Init();
        const std::int32_t cash = Record().Cash();
        const std::int32_t diamonds = Record().Diamond();
        // Rows 0 to 2 fill the slots, so the claim in slot 0 brings row 3.
        EXPECT_EQ(Tasks().ClaimNormalTask(0), 3);
        EXPECT_EQ(Record().Cash() - cash, c.cash);
        EXPECT_EQ(Record().Diamond() - diamonds, c.diamonds);
        for (std::int32_t key = 0; key < 3; ++key)
            EXPECT_EQ(Record().GetKeyCount(key), c.keys[key]);
    }
    EXPECT_EQ(analytics.Of("rewarded").back(), "0");
}

} // namespace
