#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShippedPagesFixture.h"
#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TaskRows.h"
#include "engine/io/Preferences.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "progression/tasks/TaskManager.h"
#include "ui/progression/tasks/TaskPage.h"
#include "ui/progression/tasks/TaskPopDialog.h"
#include "ui/progression/tasks/TaskRewardFlight.h"
#include "world/fly/FlyItems.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

// Every facility saved at one level and every room with one count of movies: the first shipped
// tasks can be finished or not by one number.
class LevelledCinema final : public TaskCinemaState
{
public:
    std::int32_t level = 0;
    std::int32_t SavedFacilityLevel(std::int32_t, std::int32_t) const override { return level; }
    bool IsDistrictBuilding(std::int32_t) const override { return false; }
    std::int32_t TotalRating() const override { return 0; }
    std::int32_t ScheduledMovieCount(std::int32_t) const override { return 0; }
    std::int32_t FacilityLevel(std::int32_t) const override { return level; }
};

// Flights that land only when the test says so.
class HeldFlights final : public Lumora::FlyItems
{
public:
    std::vector<std::function<void()>> waiting;
    // Drops the kind, the start point and the count, and keeps the callback until LandAll runs it.
    void FlyFromScreenPoint(Lumora::FlyItemType, glm::vec2, int, std::function<void()> landed) override
    {
        waiting.push_back(std::move(landed));
    }
    void LandAll()
    {
        // The callbacks are moved out before they run, because one of them may start a new flight
        // and grow the waiting list during the loop. Such a flight waits for the next LandAll. The
        // clear gives the moved-from vector a known empty state.
        auto landing = std::move(waiting);
        waiting.clear();
        for (auto& landed : landing)
            landed();
    }
};

class TaskPages : public ShippedPages
{
protected:
    TaskPages()
    {
        // The test's name is part of the path, so differently named tests do not share
        // preferences. Leftovers of an earlier run are removed before the folder is made again.
        folder = std::filesystem::temp_directory_path() /
                 ("lumora-taskpage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Preferences::Open(folder / "prefs.json");
        // Settings cached from the previous test's preferences would hide the newly opened file.
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        Lumora::FlyItems::Install(flights);
        tasks = TaskManager::Instance();
        // The cinema is set before Init so that the manager has it from the start.
        tasks->SetCinemaState(cinema);
        tasks->Init();
        // A static switch shared by the rows, so it is set to a known value here whatever an
        // earlier test left.
        TaskItem::enableAutoFresh = true;
    }
    // Undoes what outlives the fixture: the time scale, the installed flights and the cached
    // settings. The folder goes last.
    ~TaskPages() override
    {
        Engine::Time::SetTimeScale(1.0f);
        Lumora::FlyItems::Install(nullptr);
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        std::filesystem::remove_all(folder);
    }

    TaskPage* OpenPage()
    {
        auto* page = UIManager::Open<TaskPage>(UIConfig::Instance()->TaskPage);
        Run(0.6);
        return page;
    }
    // Throws when the slot lies outside the page's rows, as at() checks the range.
    static TaskItem* Row(TaskPage* page, int slot) { return page->taskItems.at(static_cast<std::size_t>(slot)).Get(); }

    std::filesystem::path folder;
    std::shared_ptr<LevelledCinema> cinema = std::make_shared<LevelledCinema>();
    std::shared_ptr<HeldFlights> flights = std::make_shared<HeldFlights>();
    TaskManager* tasks = nullptr;
};

TEST_F(TaskPages, AClaimFreezesTheRowsUntilItsFlightLandsThenSlidesToTheNextTask)
{
    TaskPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    TaskItem* first = Row(page, 0);
    ASSERT_FALSE(Shown(first->reclaimBtn));
    // Raised after the page opened and followed by one frame, so the button can appear only if the
    // row redraws itself.
    cinema->level = 5;
    Frame();
    ASSERT_TRUE(Shown(first->reclaimBtn));
    // Remembered before the claim, since the row holds another task once the flight has landed.
    const std::int32_t claimed = first->TaskIndex();
    const Cfg::Lumora::TaskData* row = tasks->GetNormalTaskData(claimed);
    ASSERT_NE(row, nullptr);

    first->OnReclaimClick();
    EXPECT_FALSE(first->btnsItem->ActiveSelf());
    ASSERT_EQ(flights->waiting.size(), 1u);
    // While the reward flies no row redraws, whatever the cinema does meanwhile.
    const std::string progress = first->progressDescText->text;
    // With the level back at 0 a redraw would change the row, so an unchanged text and button show
    // that it stays frozen.
    cinema->level = 0;
    Run(1.0);
    EXPECT_EQ(first->progressDescText->text, progress);
    EXPECT_TRUE(first->reclaimBtn->Owner().ActiveSelf());

    // Read after the click and before the landing, so the differences below show that the reward
    // is paid when the flight lands.
    const std::int32_t keys = Corvane::RecordManager::Data().GetKeyCount(0);
    const std::int32_t diamonds = Corvane::RecordManager::Data().Diamond();
    flights->LandAll();
    EXPECT_EQ(first->TaskIndex(), 3);
    EXPECT_EQ(tasks->GetCurTaskIndex(0), 3);
    // The shipped row decides the kind of reward. If it is not diamonds, their number must not
    // move at all.
    const bool diamondReward = row->RewardType == Cfg::Lumora::TaskRewardType::Diamond;
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond() - diamonds, diamondReward ? row->RewardValue : 0);
    EXPECT_GE(Corvane::RecordManager::Data().GetKeyCount(0), keys);

    // The row leaves to the right, is back on the left side after 0.5 seconds in all, and rests at
    // 0 after 0.9. The switch for redraws is already on again while it slides in.
    Run(0.2);
    EXPECT_GT(first->bgRect->anchorOffset.x, 0.0f);
    Run(0.3);
    EXPECT_LT(first->bgRect->anchorOffset.x, 0.0f);
    EXPECT_TRUE(TaskItem::enableAutoFresh);
    EXPECT_TRUE(first->btnsItem->ActiveSelf());
    Run(0.4);
    EXPECT_FLOAT_EQ(first->bgRect->anchorOffset.x, 0.0f);
    EXPECT_EQ(first->descText->text, tasks->GetNormalTaskDesc(3));
}

TEST_F(TaskPages, TheAdRowCountsDownInRedAndShowsACompletedButtonOnceClaimed)
{
    TaskPage* page = OpenPage();
    TaskItem* ad = Row(page, TaskManager::AdSlot);
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(Shown(ad->jumpBtn));
    EXPECT_TRUE(ad->progressDescText->Owner().ActiveSelf());
    EXPECT_EQ(ad->progressDescText->text, "0/" + std::to_string(tasks->GetMaxAdTaskValue(0)));
    // The expected part is built with the same colour helper, so both the remaining time and its
    // red style must match.
    EXPECT_NE(ad->countDownText->text.find(UIManager::GetColorStrByStyle(tasks->GetAdTaskCountDown(), "ColorRed")),
              std::string::npos);
    EXPECT_FALSE(Shown(ad->reclaimBtn));

    // Watched videos are added one by one up to the task's full count, and the button is checked
    // after the last.
    for (int video = 0; video < tasks->GetMaxAdTaskValue(0); ++video)
        tasks->AddStatics(1, Cfg::Lumora::TaskType::AdTask);
    Frame();
    ASSERT_TRUE(Shown(ad->reclaimBtn));
    EXPECT_TRUE(ad->reclaimBtn->interactable);
    EXPECT_EQ(ad->bgImage->spriteName, ad->adHighlightBgSprite);

    ad->OnReclaimClick();
    flights->LandAll();
    Run(0.7);
    EXPECT_TRUE(Corvane::RecordManager::Data().IsCurAdTaskClaimed);
    EXPECT_TRUE(Shown(ad->reclaimBtn));
    // The claimed row keeps its button in view but dimmed and disabled, where a normal row would
    // move on to another task.
    EXPECT_FALSE(ad->reclaimBtn->interactable);
    EXPECT_EQ(ad->reclaimBtnBgImage->spriteName, ad->reclaimDimSprite);
    EXPECT_EQ(ad->reclaimDescText->text, LocTerms::Common_Button_Completed());
    EXPECT_EQ(ad->bgImage->spriteName, ad->adNormalBgSprite);
}

TEST_F(TaskPages, AllNormalTasksDoneHidesTheirRowsAndShowsTheNote)
{
    TaskPage* page = OpenPage();
    EXPECT_FALSE(page->allTaskDoneDesc->Owner().ActiveSelf());
    UIManager::Close(UIConfig::Instance()->TaskPage);
    Run(0.6);
    // Puts the record at the end of the task list, so that asking for the next task leaves each
    // normal slot with none. This happens while the page is closed and shows at the next opening.
    Corvane::RecordManager::Data().MaxNormalTaskIndex = tasks->NormalTaskMaxCount();
    for (int slot = 0; slot < TaskManager::NormalSlotCount; ++slot)
        tasks->GetNextNormalTaskIndex(slot);
    page = OpenPage();
    EXPECT_TRUE(page->allTaskDoneDesc->Owner().ActiveSelf());
    for (int slot = 0; slot < TaskManager::NormalSlotCount; ++slot)
        EXPECT_FALSE(Row(page, slot)->Owner().ActiveSelf());
    EXPECT_TRUE(Row(page, TaskManager::AdSlot)->Owner().ActiveSelf());
}

TEST_F(TaskPages, ARewardKindWithoutAFlightFliesNothing)
{
    bool landed = false;
    // A kind without a flight returns false and neither keeps nor calls the callback, so a caller
    // must not wait for a landing then.
    EXPECT_FALSE(FlyTaskReward(static_cast<Cfg::Lumora::TaskRewardType>(9), {}, [&] { landed = true; }));
    EXPECT_TRUE(flights->waiting.empty());
    EXPECT_FALSE(landed);
}

TEST_F(TaskPages, ASecondAnnouncementRestartsTheBannerWithItsTextOnRealTime)
{
    // With scaled time stopped, the banner can move only if it runs on real time.
    Engine::Time::SetTimeScale(0.0f);
    auto* banner = UIManager::Open<TaskPopDialog>(UIConfig::Instance()->TaskPopDialog);
    ASSERT_NE(banner, nullptr);
    const float restY = banner->popPanel->anchorOffset.y;
    banner->Init(0, 0);
    EXPECT_FLOAT_EQ(banner->popPanel->anchorOffset.x, -TaskPopDialog::SlideDistance);
    Run(0.7);
    EXPECT_FLOAT_EQ(banner->popPanel->anchorOffset.x, 0.0f);

    // Starts 0.7 seconds after the first Init. If the first run's timing were still alive, it
    // would have 2.3 seconds behind it at the next check and be past the 2.1 at which a banner has
    // slid out.
    banner->Init(1, 1);
    EXPECT_EQ(banner->taskDesc->text, tasks->GetNormalTaskDesc(1));
    EXPECT_FLOAT_EQ(banner->popPanel->anchorOffset.x, -TaskPopDialog::SlideDistance);
    EXPECT_FLOAT_EQ(banner->popPanel->anchorOffset.y, restY);
    Run(1.6);
    EXPECT_TRUE(banner->IsOpened());
    Run(0.5);
    EXPECT_FLOAT_EQ(banner->popPanel->anchorOffset.x, TaskPopDialog::SlideDistance);
    // The banner closes itself some time after it has reached the far side, here by 2.7 seconds
    // after the restart.
    Run(0.6);
    EXPECT_FALSE(banner->IsOpened());
}

} // namespace
