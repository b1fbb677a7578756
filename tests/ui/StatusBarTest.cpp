/*
 * Checks the main info bar against the record, the messages and the game clock that feed it. The
 * fixture fills the record first and then opens the bar, so each test starts from 1,000 cash and
 * 20 diamonds. Tests change the record, broadcast a message or call the bar directly, then run
 * frames and read its texts, effects and buttons. Running time matters because the cash counter,
 * the pop-ups and the clock text change over several frames.
 */
#include <string>

#include "LandAtOnceFlights.h"
#include "ShippedPagesFixture.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "simulation/GameTimeManager.h"
#include "ui/screens/MainInfoBarPage.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

class StatusBar : public ShippedPages
{
protected:
    StatusBar()
    {
        records = Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        Corvane::RecordData& record = Corvane::RecordManager::Data();
        record.SetCash(1'000);
        record.SetDiamond(20);
        bar = UIManager::Open<MainInfoBarPage>(MainInfoBarPage::Template);
        Run(0.6);
    }
    // The pause flag is static, so a test that stops while paused would otherwise pass it on to
    // the next one.
    ~StatusBar() override { GameTimeManager::Pause = false; }
    // Counts active children, because a finished pop-up is hidden and stays out of the count even
    // if it remains under the parent.
    int LivePopUps() const
    {
        int live = 0;
        for (Engine::SceneObject* child : bar->parentAddCash->Children())
            live += child->ActiveSelf() ? 1 : 0;
        return live;
    }

    // Collects the components under their base type and picks the emitters by cast. One playing
    // emitter is enough for true.
    static bool Playing(const Engine::Handle<Engine::SceneObject>& effect)
    {
        std::vector<Engine::Component*> components;
        effect->GetComponents<Engine::Component>(components);
        for (Engine::Component* component : components)
            if (auto* emitter = dynamic_cast<Engine::ParticleEmitter*>(component); emitter != nullptr && emitter->IsPlaying())
                return true;
        return false;
    }

    LandFlightsAtOnce flights;
    Corvane::RecordManager* records = nullptr;
    MainInfoBarPage* bar = nullptr;
};

TEST_F(StatusBar, CurrencyEventsRollTheCountersAndAskForASaveEach)
{
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->cashText->text, "1,000");
    EXPECT_EQ(bar->diamondText->text, "20");
    // Earlier changes may have asked for saves already, so the test compares the difference and
    // not the total.
    const std::int64_t before = records->SaveRequests();

    Corvane::RecordManager::Data().AddCash(5'000);
    Corvane::RecordManager::Data().SetDiamond(15'000);
    EXPECT_EQ(records->SaveRequests() - before, 2);
    // The roller's target jumps to the final sum at once, while the text follows: one frame covers
    // a tenth of the 5,000 added and shows 1,500.
    EXPECT_TRUE(bar->tipRoller->target == Engine::Decimal::FromInt(6'000));
    Frame();
    EXPECT_EQ(bar->cashText->text, "1,500");
    Run(3.0);
    EXPECT_EQ(bar->cashText->text, "6,000");
    EXPECT_EQ(bar->diamondText->text, "15.00K");
}

TEST_F(StatusBar, FlyingCashShowsItsPopUpOnlyWhenIconsLand)
{
    // The first number is the count of icons and the second the amount. With no icons nothing
    // lands, so 300 cash brings neither pop-up nor effect.
    Corvane::Messenger::Broadcast<Corvane::Vector2Int>("FlyCash", {0, 300});
    EXPECT_EQ(LivePopUps(), 0);
    EXPECT_FALSE(Playing(bar->psCash));

    Corvane::Messenger::Broadcast<Corvane::Vector2Int>("FlyCash", {3, 12'345'678});
    ASSERT_EQ(LivePopUps(), 1);
    Engine::SceneObject* pop = nullptr;
    for (Engine::SceneObject* child : bar->parentAddCash->Children())
        if (child->ActiveSelf())
            pop = child;
    EXPECT_EQ(pop->FindChild("anim/text")->GetComponent<Engine::UI::Text>()->text, "+12.35M");
    EXPECT_TRUE(Playing(bar->psCash));
    EXPECT_FALSE(Playing(bar->psDiamond));
    Run(1.2);
    EXPECT_EQ(LivePopUps(), 0); // hidden at the end of its animation, back in the pool
}

TEST_F(StatusBar, RatingShowsItsWholePartAndFillsToTheTop)
{
    struct Case
    {
        float rating, top;
        const char* text;
        float fill;
    };
    // The rating is cut and not rounded, so 119.9 reads 119, while the fill uses the full value:
    // 119.9 / 200 = 0.5995. A top of zero must give an empty bar and not a division by zero, and
    // 250 of 200 stops at 1.
    for (const Case& c : {Case{119.9f, 200.0f, "119", 0.5995f}, Case{0.0f, 0.0f, "0", 0.0f}, Case{250.0f, 200.0f, "250", 1.0f}})
    {
        bar->ShowRating(c.rating, c.top);
        EXPECT_EQ(bar->rateText->text, c.text);
        EXPECT_NEAR(bar->imageProgress->fillAmount, c.fill, 1e-4f);
    }
    bar->ShowPower(12.5f, 40.0f);
    EXPECT_EQ(bar->powerText->text, "12.5/40");
}

TEST_F(StatusBar, ClockFollowsTheRecordEachGameMinuteAndHidesWhilePaused)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.GameHour = 9;
    record.GameMinute = 5;
    // Clearing the text and the elapsed time makes the next write visible. It must come after 0.4
    // seconds and by 0.6.
    bar->timeText->SetText("");
    bar->timeElapsed = 0.0f;
    Run(0.4);
    EXPECT_EQ(bar->timeText->text, "");
    Run(0.2);
    EXPECT_EQ(bar->timeText->text, "09:05");

    GameTimeManager::Pause = true;
    // Changed while the text is hidden, so 09:06 in the first frame after the pause proves that
    // the update did not wait for it to show again.
    record.GameMinute = 6;
    Frame();
    EXPECT_FALSE(bar->timeText->Owner().ActiveSelf());
    Run(0.5);
    GameTimeManager::Pause = false;
    Frame();
    EXPECT_TRUE(bar->timeText->Owner().ActiveSelf());
    EXPECT_EQ(bar->timeText->text, "09:06"); // it kept counting while hidden
}

TEST_F(StatusBar, FullScreenPagesHideTheFourButtons)
{
    bar->SwitchButtonState(false);
    for (const auto* button : {&bar->btnAddCash, &bar->btnAddPower, &bar->diamondAddBtn, &bar->vantleTimeTableBtn})
        EXPECT_FALSE(Shown(*button));
    bar->SwitchButtonState(true);
    EXPECT_TRUE(Shown(bar->vantleTimeTableBtn));
}

} // namespace
