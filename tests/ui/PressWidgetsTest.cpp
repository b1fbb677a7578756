/*
 * Presses the two hold-sensitive widgets with pointer events on a 200 by 100 box and counts the
 * events they raise. Time passes only through the frames a hold runs, so durations are exact to a
 * frame. One test finds the border between click and long press, the other the delay and the
 * shrinking intervals of a repeating button.
 */
#include <vector>

#include "engine/UiFixture.h"
#include "engine/schedule/Time.h"
#include "ui/widgets/LongPressButton.h"
#include "ui/widgets/LongPressOrClickEventTrigger.h"

namespace
{

using Talwen::UI::LongPressButton;
using Talwen::UI::LongPressOrClickEventTrigger;

class PressWidgets : public UiFixture
{
protected:
    template <typename Widget>
    Widget* Make()
    {
        Engine::SceneObject* object = ImageBox("Pressable", root, {200, 100});
        return object->AddComponent<Widget>();
    }
    void Hold(double seconds)
    {
        Engine::UI::EventSystem::PointerDown(Centre());
        // Adding a half rounds to the nearest frame, so 1.4 s gives 84 frames even if the product
        // falls just below 84.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            Frame();
        Engine::UI::EventSystem::PointerUp(Centre());
        Frame();
    }
};

TEST_F(PressWidgets, ALongPressIsNoClickAndAShortOneIs)
{
    struct Case
    {
        double seconds;
        int longPresses;
        int clicks;
    };
    // The cases at 1.4 s and 1.6 s close in on the threshold from both sides.
    for (const Case& c : {Case{0.2, 0, 1}, Case{1.4, 0, 1}, Case{1.6, 1, 0}, Case{3.0, 1, 0}})
    {
        auto* trigger = Make<LongPressOrClickEventTrigger>();
        int longPresses = 0, clicks = 0;
        float progressHalfway = -1.0f;
        trigger->onLongPress.AddListener([&] { ++longPresses; });
        trigger->onClick.AddListener([&] { ++clicks; });
        // Keeps the first progress at or past one half; -1 means that none has been seen yet.
        trigger->onLongPressing.AddListener([&] {
            if (progressHalfway < 0.0f && trigger->GetLongPressProgress() >= 0.5f)
                progressHalfway = trigger->GetLongPressProgress();
        });
        Hold(c.seconds);
        EXPECT_EQ(longPresses, c.longPresses) << c.seconds << " s";
        EXPECT_EQ(clicks, c.clicks) << c.seconds << " s";
        EXPECT_EQ(trigger->GetLongPressProgress(), 0.0f);
        // The 0.2 s press never gets halfway, so its value would still be -1.
        if (c.seconds > 0.75)
            EXPECT_NEAR(progressHalfway, 0.5f, 0.02f);
        // The listeners refer to this round's locals and the next widget takes the same place, so
        // this one has to go first.
        Engine::Destroy(&trigger->Owner());
        Frame();
    }
}

TEST_F(PressWidgets, HoldToRepeatStartsAfterTwoSecondsAndQuickensToATenth)
{
    auto* button = Make<LongPressButton>();
    std::vector<double> repeats;
    int begins = 0, starts = 0, ends = 0;
    button->onPressing.AddListener([&] { repeats.push_back(Engine::Time::ScaledTime()); });
    button->onPressBegin.AddListener([&] { ++begins; });
    button->onStartPress.AddListener([&] { ++starts; });
    button->onEndPress.AddListener([&] { ++ends; });

    // A hold just short of the delay still raises start and end but no repeat. The later count of
    // one begin shows that this hold raised none either.
    Hold(1.9);
    EXPECT_TRUE(repeats.empty());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);

    const double heldFrom = Engine::Time::ScaledTime();
    Hold(4.0);
    ASSERT_GE(repeats.size(), 7u);
    EXPECT_EQ(begins, 1);
    // A countdown ends in the frame after it runs out, so each interval may run a frame or two long.
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(repeats[0] - heldFrom, 2.0, 3 * frame);
    // The seven repeats take 2.0 + 1.6 s plus a few frames, which fits the 4 s hold. The first
    // interval is expected at about 0.517 s, give or take 0.025 s.
    const double intervals[] = {0.5, 0.4, 0.3, 0.2, 0.1, 0.1};
    for (std::size_t i = 0; i < std::size(intervals); ++i)
        EXPECT_NEAR(repeats[i + 1] - repeats[i], intervals[i] + frame, 1.5 * frame) << "repeat " << i + 1;
    EXPECT_FALSE(button->isPressing());
}

} // namespace
