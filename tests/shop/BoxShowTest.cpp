/*
 * Checks the rules behind the box-opening show without a scene: which button the again pane
 * offers, how openings, modes and box indexes map, how a movie pack is stepped through and how
 * long the show lasts. The functions work on plain values, so the tests pass state in directly and
 * drive time by calling Advance frame by frame.
 */
#include <gtest/gtest.h>

#include "shop/BoxShow.h"

using Lumora::AgainButton;
using Lumora::AgainState;
using Lumora::BoxMode;
using Lumora::BoxShowTimeline;

namespace
{

TEST(BoxShow, TheAgainPaneOffersOneWayByModeAndState)
{
    struct Case
    {
        const char* what;
        BoxMode mode;
        AgainState state;
        AgainButton expected;
    };
    // The state's values are keys held, free box ready, free boxes left and no-ads, in that order.
    // In the free mode a key comes first, then a ready box, then a video while boxes are left,
    // then diamonds; {0, false, 5, true} skips the video because of no-ads.
    const Case cases[] = {
        {"a granted movie closes only", BoxMode::Movie, {3, true, 6, false}, AgainButton::CloseOnly},
        {"a pack closes only", BoxMode::MoviePack, {0, false, 0, false}, AgainButton::CloseOnly},
        {"a held key wins over the free box", BoxMode::NormalFreeBox, {1, true, 6, false}, AgainButton::Key},
        {"free box ready", BoxMode::NormalFreeBox, {0, true, 5, false}, AgainButton::Free},
        {"cooling down: video", BoxMode::NormalFreeBox, {0, false, 5, false}, AgainButton::Video},
        {"cooling down under no-ads", BoxMode::NormalFreeBox, {0, false, 5, true}, AgainButton::SkipVideo},
        {"no free boxes left: diamonds", BoxMode::NormalFreeBox, {0, false, 0, false}, AgainButton::Diamond},
        {"a bought box with a key", BoxMode::RareBox, {2, false, 0, false}, AgainButton::Key},
        {"a bought box never offers the free one", BoxMode::NormalBox, {0, true, 6, false}, AgainButton::Diamond},
        {"super rare without a key", BoxMode::SuperRareBox, {0, true, 6, true}, AgainButton::Diamond},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lumora::ChooseAgainButton(c.mode, c.state), c.expected) << c.what;
}

TEST(BoxShow, ModesMapToTheirBoxes)
{
    EXPECT_EQ(Lumora::ModeOfOpening(0, true), BoxMode::NormalFreeBox);
    EXPECT_EQ(Lumora::ModeOfOpening(0, false), BoxMode::NormalBox);
    // The free flag counts only for box 0, so box 2 opened with it is still SuperRareBox.
    EXPECT_EQ(Lumora::ModeOfOpening(2, true), BoxMode::SuperRareBox);
    EXPECT_EQ(Lumora::BoxIndexOfMode(BoxMode::NormalFreeBox), 0);
    EXPECT_EQ(Lumora::BoxIndexOfMode(BoxMode::RareBox), 1);
    EXPECT_EQ(Lumora::BoxIndexOfMode(BoxMode::Movie), 0);
    EXPECT_EQ(Lumora::QualityIndexOf(1004), 3);
    EXPECT_FALSE(Lumora::QualityIndexOf(1005).has_value());
    EXPECT_EQ(Lumora::ShakeStateOf(0), "shake1");
    EXPECT_EQ(Lumora::ShakeStateOf(1), "shake2");
    EXPECT_EQ(Lumora::ShakeStateOf(3), "shake3");
}

Corvane::MovieRecordData Movie(int id)
{
    Corvane::MovieRecordData record;
    record.MovieId = id;
    return record;
}

TEST(BoxShow, AThreeMoviePackNeedsThreeClosesAndEndsOnce)
{
    std::vector<Corvane::MovieRecordData> pack{Movie(1), Movie(2), Movie(3)};
    int index = 0; // the buyer shows the first movie
    std::vector<int> shown;
    int closes = 0;
    int ends = 0;
    // Movie 1 is already on screen: the first close returns movie 2, the second movie 3, and the
    // third nothing, which also sets the index to -1 and empties the pack. The limit of ten keeps
    // a pack that never ends from hanging the test.
    while (ends == 0 && closes < 10)
    {
        ++closes;
        if (auto next = Lumora::StepMoviesPack(index, pack))
            shown.push_back(next->MovieId);
        else
            ++ends;
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(pack.empty());
    // The next close belongs to a gacha show: no pack is in the way.
    EXPECT_FALSE(Lumora::StepMoviesPack(index, pack).has_value());
}

TEST(BoxShow, AnIndexWithoutAPackEndsAtOnceAndIsSetBack)
{
    std::vector<Corvane::MovieRecordData> empty;
    int index = 2;
    EXPECT_FALSE(Lumora::StepMoviesPack(index, empty).has_value());
    EXPECT_EQ(index, -1);
}

// Real seconds until the result shows, at 60 frames a second.
double SecondsToResult(float dropTime, bool again)
{
    BoxShowTimeline show;
    show.timeDropBox = dropTime;
    show.Start(again);
    const float frame = 1.0f / 60.0f;
    double elapsed = 0.0;
    // The ten-second limit ends the loop for a show that never reaches its result; the returned
    // time then misses the expected one.
    while (show.stage != BoxShowTimeline::Stage::Result && elapsed < 10.0)
    {
        show.Advance(frame);
        elapsed += frame;
    }
    return elapsed;
}

// A first show takes its drop time plus 2.1 s, as in 0.97 + 2.1 = 3.07 and 1.6 + 2.1 = 3.7; a
// repeat with the same 0.97 takes 1.6 s in all. The tolerance of 0.05 s is three frames.
TEST(BoxShow, StagesLastTheirTimesOnRealFrames)
{
    EXPECT_NEAR(SecondsToResult(0.97f, false), 3.07, 0.05);
    EXPECT_NEAR(SecondsToResult(1.33f, false), 3.43, 0.05);
    EXPECT_NEAR(SecondsToResult(1.6f, false), 3.7, 0.05);
    EXPECT_NEAR(SecondsToResult(0.97f, true), 1.6, 0.03);
}

// Advance returns a stage only on the frame that enters it. Six hundred frames are ten seconds, so
// a stage entered twice in that time, or one following Result, would show up in the list.
TEST(BoxShow, EachStageIsEnteredOnceInOrderAndTheResultStays)
{
    BoxShowTimeline show;
    show.Start(false);
    std::vector<BoxShowTimeline::Stage> entered;
    for (int frame = 0; frame < 600; ++frame)
        if (auto stage = show.Advance(1.0f / 60.0f))
            entered.push_back(*stage);
    EXPECT_EQ(entered, (std::vector<BoxShowTimeline::Stage>{BoxShowTimeline::Stage::Dropping,
                                                            BoxShowTimeline::Stage::CardEffect,
                                                            BoxShowTimeline::Stage::Result}));
}

} // namespace
