/*
 * Plays steps that switch flags, main page buttons and pages, and one that shows a dialog, and
 * checks both what they change and when they let the tutorial go on. ScriptStart clears the start
 * phase and fills it with real steps, whose fields have to be set before ExecutePhase runs them.
 * No waiting step follows, so GuidePlaying turning false marks the end of the phase. The game's
 * pause and the entrance switch are statics, set afresh before each case.
 */
#include "TutorialFixture.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/GameTimeManager.h"
#include "tutorial/DialogManager.h"
#include "tutorial/NoviceStepDialog.h"
#include "tutorial/NoviceSwitchSteps.h"
#include "ui/screens/MainPage.h"

namespace
{

using namespace Lumora;

using SwitchSteps = TutorialFixture;

// A value counts only when its own set flag is true. In the second row gameTimePause is true but
// setGameTime is false, so the clock keeps running while the entrances open.
TEST_F(SwitchSteps, FlagStepsSwitchOnlyWhatTheyAreToldAndFinishAtOnce)
{
    struct Case
    {
        bool setGameTime, gameTimePause, setEntrance, entranceCanSpawn;
        bool pauseAfter, spawnAfter;
    };
    // Before each case the clock runs and the entrances are held.
    const Case cases[] = {
        {true, true, false, true, true, false},
        {false, true, true, true, false, true},
        {true, false, true, false, false, false},
        {false, false, false, false, false, false},
    };
    BuildTutorial({});
    for (const Case& c : cases)
    {
        // Only the first step is given values. The second keeps its defaults and must neither undo
        // the first nor hold up the phase.
        auto made = ScriptStart<NoviceStepSetFlag>(2);
        made[0]->SetGameTime = c.setGameTime;
        made[0]->GameTimePause = c.gameTimePause;
        made[0]->SetEntranceCanSpawn = c.setEntrance;
        made[0]->EntranceCanSpawn = c.entranceCanSpawn;
        GameTimeManager::Pause = false;
        NoviceManager::EntranceCanSpawn = false;
        // Each case plays the phase to its end, so the completion mark is taken back before the
        // phase is played again.
        Corvane::RecordManager::Data().SetComplete("StartPhase", false);
        manager->ExecutePhase(manager->StartPhase.Get(), 0);
        EXPECT_EQ(GameTimeManager::Pause, c.pauseAfter);
        EXPECT_EQ(NoviceManager::EntranceCanSpawn, c.spawnAfter);
        // Both steps finished at once: the phase is over.
        EXPECT_FALSE(manager->GuidePlaying);
    }
    GameTimeManager::Pause = false;
}

TEST_F(SwitchSteps, TheIconStepShowsExactlyTheMainPageButtonsItNames)
{
    auto* main = Corvane::UIManager::Open<MainPage>(MainPage::Template);
    ASSERT_NE(main, nullptr);
    BuildTutorial({});
    auto made = ScriptStart<NoviceStepSetMainPageIcon>(1);
    made[0]->ShowMainShopBtn = true;
    made[0]->ShowMainTaskBtn = false;
    manager->ExecutePhase(manager->StartPhase.Get(), 0);
    // ActiveSelf reads the button's own switch, so the state of its parents cannot hide a wrong
    // result.
    auto shown = [&](const char* name) { return main->Owner().FindChild(std::string("Bottom/") + name)->ActiveSelf(); };
    EXPECT_TRUE(shown("ShopBtn"));
    EXPECT_FALSE(shown("TaskBtn"));
    EXPECT_FALSE(shown("MovieBtn"));
    EXPECT_FALSE(shown("ScreeningRoomBtn"));
}

// The opening step finishes as it runs, which leaves curStep at 1 on the waiting step. That one
// ignores both time and PostExecute while the page is open, and being the last, it ends the phase
// once the page has closed.
TEST_F(SwitchSteps, APageStepOpensAndTheWaitingStepFinishesOnlyOnceItIsClosed)
{
    BuildTutorial({});
    Corvane::UIManager::Open<MainPage>(MainPage::Template);
    Lumora::NovicePhase* phase = manager->StartPhase.Get();
    auto* open = Box("Open", &phase->Owner(), {10, 10})->AddComponent<NoviceStepOpenPage>();
    open->page = "Templates/UI/TaskPage";
    auto* wait = Box("Wait", &phase->Owner(), {10, 10})->AddComponent<NoviceStepWaitPageClose>();
    wait->page = "Templates/UI/TaskPage";
    for (FakeStep* old : steps[0])
        Engine::Destroy(&old->Owner());
    phase->CollectSteps();
    manager->ExecutePhase(phase, 0);
    EXPECT_TRUE(Corvane::UIManager::IsOpened("Templates/UI/TaskPage"));
    EXPECT_EQ(manager->curStep, 1);
    Run(0.5);
    manager->PostExecute();
    EXPECT_TRUE(manager->GuidePlaying);
    Corvane::UIManager::Close("Templates/UI/TaskPage");
    Run(1.0);
    EXPECT_FALSE(manager->GuidePlaying);
}

// A dialog box with just a text and a next button. Both are handed to the DialogManager before
// Init, so that Init finds them in place.
class DialogStep : public TutorialFixture
{
protected:
    DialogStep()
    {
        BuildTutorial({});
        auto* box = Box("DialogBox", tutorial, {600, 200});
        Box("Text", box, {500, 150})->AddComponent<Engine::UI::Text>();
        next = Box("Next", box, {100, 60})->AddComponent<Engine::UI::Button>();
        dialog = box->AddComponent<DialogManager>();
        dialog->dialogueText = box->FindChild("Text")->GetComponent<Engine::UI::Text>();
        dialog->nextStepBtn = next;
        dialog->Init();
    }
    Engine::UI::Button* next = nullptr;
    DialogManager* dialog = nullptr;
};

// With no wait the box shows inside ExecutePhase and the mask stays hidden. With 0.5 s the mask
// stands alone first, and by 0.6 s the box has taken its place.
TEST_F(DialogStep, ShowsAtOnceOrAfterItsWaitUnderABlockingMaskAndFinishesWhenTheBoxHides)
{
    for (float wait : {0.0f, 0.5f})
    {
        SCOPED_TRACE(wait);
        auto made = ScriptStart<NoviceStepDialog>(1);
        // A term the data lacks shows as itself: a short line, typed well within the run below.
        made[0]->IDTs = {"Test_Txt_Short"};
        made[0]->waitDuration = wait;
        made[0]->isAnimOut = false;
        made[0]->noviceNpcState = NoviceNPCState::Happy;
        Corvane::RecordManager::Data().SetComplete("StartPhase", false);
        manager->ExecutePhase(manager->StartPhase.Get(), 0);
        EXPECT_EQ(dialog->IsShown(), wait == 0.0f);
        EXPECT_EQ(guide->IsShown(), wait > 0.0f);
        Run(wait + 0.1);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(guide->IsShown());
        EXPECT_EQ(character->curNPCState, NoviceNPCState::Happy);
        // Enough time for the line to be typed out. The phase must still be playing, since only
        // the button may end it.
        Run(2.0);
        EXPECT_TRUE(manager->GuidePlaying);
        next->Press();
        EXPECT_FALSE(manager->GuidePlaying);
        // Put back so that Happy in the next round can come only from that round's step.
        character->curNPCState = NoviceNPCState::Idle;
    }
}

} // namespace
