/*
 * Feeds mouse, touch and wheel events to an Input object and checks the fingers, taps and wheel
 * value it reports. NewFrame opens a frame with its time in seconds, and the events after it
 * belong to that frame. The left mouse button goes into the same finger list as touches, so both
 * follow the same rules for taps and drags.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace
{

using Engine::Input;

TEST(InputTest, MouseLeftButtonIsOneFingerWithItsPreviousPosition)
{
    Input input;
    input.NewFrame(0.0);
    input.MouseMoved({10, 10});
    input.MouseButtonChanged(0, true);
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].id, Input::MouseFingerId);
    EXPECT_TRUE(input.Fingers()[0].began);

    // A new frame clears began and turns the current position into the previous one, so this
    // frame's motion is 10 to 40.
    input.NewFrame(0.016);
    input.MouseMoved({40, 10});
    EXPECT_FALSE(input.Fingers()[0].began);
    EXPECT_EQ(input.Fingers()[0].previousPosition, glm::vec2(10, 10));
    EXPECT_EQ(input.Fingers()[0].position, glm::vec2(40, 10));

    // A lifted finger stays listed as ended until the next NewFrame, while FingersDown leaves it
    // out at once.
    input.NewFrame(0.032);
    input.MouseButtonChanged(0, false);
    EXPECT_TRUE(input.Fingers()[0].ended);
    EXPECT_TRUE(input.FingersDown(false).empty());
    EXPECT_TRUE(input.Taps().empty()); // it moved 30 px: a drag, not a tap
    input.NewFrame(0.048);
    EXPECT_TRUE(input.Fingers().empty());

    // The other buttons are held states only.
    input.MouseButtonChanged(1, true);
    EXPECT_TRUE(input.MouseButtonHeld(1));
    EXPECT_TRUE(input.Fingers().empty());
    input.MouseButtonChanged(7, true); // unknown buttons are ignored
}

TEST(InputTest, TapsAreShortAndStillAndRememberTheUi)
{
    struct Case
    {
        const char* name;
        glm::vec2 start;
        glm::vec2 end;
        double held;
        bool tap;
        bool overUi;
    };
    const Case cases[] = {
        {"quick and still", {100, 100}, {105, 100}, 0.1, true, false},
        {"held too long", {100, 100}, {100, 100}, 0.8, false, false},
        {"moved too far", {100, 100}, {150, 100}, 0.1, false, false},
        {"began over a button", {10, 10}, {10, 10}, 0.1, true, true},
    };
    for (const Case& c : cases)
    {
        Input input;
        // Only the corner below 50, 50 counts as UI here, which the last case alone touches.
        input.SetOverUiTest([](const glm::vec2& p) { return p.x < 50 && p.y < 50; });
        input.NewFrame(1.0);
        input.TouchDown(7, c.start);
        EXPECT_EQ(input.Fingers()[0].startedOverUi, c.overUi) << c.name;
        // Passing true leaves out the fingers that began over the UI.
        EXPECT_EQ(input.FingersDown(true).size(), c.overUi ? 0u : 1u) << c.name;
        // The hold is measured between frame times: 1.0 to 1.8 is 0.8 s, too long for a tap.
        input.NewFrame(1.0 + c.held);
        input.TouchUp(7, c.end);
        ASSERT_EQ(input.Taps().size(), c.tap ? 1u : 0u) << c.name;
        if (c.tap)
            EXPECT_EQ(input.Taps()[0].overUi, c.overUi) << c.name;
    }
}

TEST(InputTest, WheelCountsForOneFrameAndTwoFingersStayApart)
{
    Input input;
    input.NewFrame(0.0);
    input.WheelScrolled(1.0f);
    input.WheelScrolled(2.0f);
    // Scrolls within a frame add up and are scaled by a tenth: (1 + 2) * 0.1 = 0.3.
    EXPECT_FLOAT_EQ(input.WheelAxis(), 0.3f);
    input.TouchDown(1, {0, 0});
    input.TouchDown(2, {100, 0});
    input.TouchDown(2, {120, 0}); // a repeated down moves the same finger
    EXPECT_EQ(input.FingersDown(false).size(), 2u);
    input.NewFrame(0.016);
    EXPECT_FLOAT_EQ(input.WheelAxis(), 0.0f);
    input.TouchMoved(3, {5, 5}); // unknown finger
    EXPECT_EQ(input.Fingers().size(), 2u);
    EXPECT_EQ(input.Fingers()[1].position, glm::vec2(120, 0));
}

} // namespace
