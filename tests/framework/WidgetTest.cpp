/*
 * Plays pointer input and passing time against the button's press events, the refresh timer and
 * the widened tap area of images. Tests build widgets under the page fixture's root, send input
 * through EventSystem and advance time with Run. In the button tests each listener appends its
 * word to one string, so a single comparison checks which events came and in what order.
 */
#include "PageFixture.h"

#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/CorvaneButton.h"
#include "framework/app/pages/FrameworkWidgets.h"

namespace
{

using Corvane::CorvaneButton;
using Engine::UI::EventSystem;

class WidgetFixture : public PageFixture
{
protected:
    WidgetFixture()
    {
        button = ImageBox("Button", root, {200, 100})->AddComponent<CorvaneButton>();
        button->onClick.AddListener([this] { events += "click "; });
        button->onPointerDown().AddListener([this] { events += "down "; });
        button->onPointerUp().AddListener([this] { events += "up "; });
        button->onLongPress().AddListener([this] { events += "long "; });
        button->onDoubleClick().AddListener([this] { events += "double "; });
        Frame();
    }
    CorvaneButton* button = nullptr;
    std::string events;
};

using WidgetButton = WidgetFixture;
using WidgetRefresh = PageFixture;
using WidgetPadding = PageFixture;

TEST_F(WidgetButton, LongPressFiresOnceOnTheGameClockAndEatsItsClick)
{
    EventSystem::PointerDown(Centre());
    Run(1.2);
    EventSystem::PointerUp(Centre());
    EXPECT_EQ(events, "down long up ");

    // A press that slides off never becomes long.
    events.clear();
    EventSystem::PointerDown(Centre());
    Run(0.5);
    // 300 units is well outside the 100 unit high button. The release still reaches it as up, but
    // without a click.
    EventSystem::PointerMove(Centre() + glm::vec2(0, 300));
    Run(1.0);
    EventSystem::PointerUp(Centre() + glm::vec2(0, 300));
    EXPECT_EQ(events, "down up ");

    // With the game paused no press is long; at double speed half a second is enough.
    events.clear();
    Engine::Time::SetTimeScale(0.0f);
    EventSystem::PointerDown(Centre());
    Run(2.0);
    EXPECT_EQ(events, "down ");
    EventSystem::PointerUp(Centre());
    Engine::Time::SetTimeScale(2.0f);
    // Lets time pass before the log is emptied, which keeps the release of the paused press apart
    // from the next press.
    Run(1.0);
    events.clear();
    EventSystem::PointerDown(Centre());
    // At double speed, 0.55 seconds is 1.1 seconds of game time.
    Run(0.55);
    EXPECT_EQ(events, "down long ");
    EventSystem::PointerUp(Centre());
}

TEST_F(WidgetButton, DoubleClickRunsTheClickOnceThenTheDoubleClick)
{
    EventSystem::Tap(Centre());
    Run(0.1);
    EventSystem::Tap(Centre());
    // The first tap clicks at once, without waiting to see whether a second follows; the second
    // gives double in place of click.
    EXPECT_EQ(events, "down up click down up double ");
    Run(1.0);
    events.clear();
    button->interactable = false;
    EventSystem::Tap(Centre());
    EXPECT_EQ(events, "");
}

TEST_F(WidgetRefresh, CallsBackOnGameTimeOnlyWhileRefreshing)
{
    auto* object = Box("Refresher", root, {10, 10});
    auto* refresh = object->AddComponent<Corvane::UIRefresh>();
    int calls = 0;
    refresh->SetCallback([&] { ++calls; });
    Run(3.4);
    // The interval ends between 3.4 and 3.6 seconds.
    EXPECT_EQ(calls, 0);
    Run(0.2);
    EXPECT_EQ(calls, 1);

    Engine::Time::SetTimeScale(0.0f);
    Run(10.0);
    EXPECT_EQ(calls, 1);
    Engine::Time::SetTimeScale(1.0f);
    refresh->SetRefreshing(false);
    Run(4.0);
    EXPECT_EQ(calls, 1);

    // Disabling resets the timer.
    refresh->SetRefreshing(true);
    Run(3.0);
    object->SetActive(false);
    object->SetActive(true);
    // 3 + 1 seconds would pass the interval if the timer had run on; counted from zero, 1 second
    // does not.
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetPadding, WidenedImagesTakeTapsFortyUnitsOutside)
{
    Write("Templates/UI/Icon", R"({"name": "Icon", "components": [
        {"type": "UiRect", "sizeOffset": [100, 100]}, {"type": "Image"},
        {"type": "TalwenExpandImagePadding"}, {"type": "CorvaneButton"}]})");
    auto* icon = Engine::Resources::LoadTemplate("Templates/UI/Icon")->CreateInstance(root);
    ASSERT_NE(icon, nullptr);
    int clicks = 0;
    icon->GetComponent<CorvaneButton>()->onClick.AddListener([&] { ++clicks; });
    // The icon reaches 50 units from its centre and taps 40 more, so the limit is 90: 89 hits, 91
    // misses.
    EventSystem::Tap(Centre() + glm::vec2(89, 0));
    EventSystem::Tap(Centre() + glm::vec2(0, -91));
    EXPECT_EQ(clicks, 1);
}

} // namespace
