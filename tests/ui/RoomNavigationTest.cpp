/*
 * Checks the small decisions behind moving between rooms by calling free functions directly, with
 * no scene or fixture: the action offered under a room, the build dot, and the step taken by an
 * arrow or a swipe.
 */
#include <gtest/gtest.h>

#include "ui/rooms/RoomNavigation.h"

namespace
{

using Lumora::RoomAction;

// Building wins over unlocked, and unlocked wins over canBuild, so the order of the checks
// matters: with all three flags true the answer is still Building.
TEST(RoomNavigation, TheActionUnderARoomIsTheFirstThatFits)
{
    struct Case
    {
        bool building, unlocked, canBuild;
        RoomAction action;
    };
    const Case cases[] = {
        {true, false, false, RoomAction::Building},     // first construction under way
        {true, true, true, RoomAction::Building},       // an upgrade of a built room under way
        {false, true, true, RoomAction::Schedule},
        {false, true, false, RoomAction::Schedule},
        {false, false, true, RoomAction::Build},
        {false, false, false, RoomAction::RequiredRating},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lumora::ChooseRoomAction(c.building, c.unlocked, c.canBuild), c.action)
            << c.building << c.unlocked << c.canBuild;
}

TEST(RoomNavigation, OnlyAnUnbuiltRoomThatCanBeBuiltNowCarriesTheDot)
{
    EXPECT_TRUE(Lumora::ShowsBuildDot(0, true));
    EXPECT_FALSE(Lumora::ShowsBuildDot(0, false));
    EXPECT_FALSE(Lumora::ShowsBuildDot(1, true));
}

// StepWithin takes the current value, the step and the lowest and highest value allowed: 8 + 1
// stays at 8, while 4 + 1 gives 5.
TEST(RoomNavigation, ArrowsAndSwipesStopAtTheEnds)
{
    EXPECT_EQ(Lumora::StepWithin(8, 1, 1, 8), 8);
    EXPECT_EQ(Lumora::StepWithin(1, -1, 1, 8), 1);
    EXPECT_EQ(Lumora::StepWithin(4, 1, 1, 8), 5);
    EXPECT_EQ(Lumora::StepWithin(2, 1, 0, 2), 2); // the editor's third of three rooms
    EXPECT_EQ(Lumora::StepWithin(0, 1, 0, -1), 0); // no room at all

    EXPECT_EQ(Lumora::SwipeStep(-0.5f), 1) << "any drag to the left turns to the next room";
    EXPECT_EQ(Lumora::SwipeStep(120.0f), -1);
    EXPECT_EQ(Lumora::SwipeStep(0.0f), 0);
}

} // namespace
