/*
 * Sends taps and drags through the event system at a small page covered by the guide mask, and
 * checks what reaches the page, what the running step is told and how the hole is drawn. Guide
 * aims the mask at one rectangle with a shape and a tip, BlockAll leaves no opening, and
 * PassEventEnable and DragEnable decide which input goes through. A tap is matched against the
 * target's present place, while the hole keeps the values set when Guide ran. The last test looks
 * up targets inside a recycling list by row and cell.
 */
#include "TutorialFixture.h"

#include <cmath>

#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/UIGuideTargets.h"

namespace
{

using namespace Engine::UI;
using Lumora::GuideShapeType;
using Lumora::GuideTipType;

// Counts the taps that get through to its object and keeps the click count of the latest, which
// tells a single tap from the second of a double tap.
struct TapCounter : Engine::Component, IPointerClickHandler
{
    int taps = 0;
    int lastClickCount = 0;
    void OnPointerClick(PointerEventData& data) override
    {
        ++taps;
        lastClickCount = data.clickCount;
    }
};

// A page under the mask: a button with a label over it, a plain picture without a tap handler,
// a second button elsewhere and a scroll view; the start phase runs one step that waits.
class GuideMask : public TutorialFixture
{
protected:
    GuideMask()
    {
        button = ImageBox("Button", root, {200, 100}, {0, 300});
        buttonTaps = button->AddComponent<TapCounter>();
        // The label has no tap handler, so a tap on it goes up to the button that holds it.
        ImageBox("Label", button, {100, 40});
        picture = ImageBox("Picture", root, {200, 100}, {0, 0});
        other = ImageBox("Other", root, {200, 100}, {0, -300});
        otherTaps = other->AddComponent<TapCounter>();
        auto* view = ImageBox("List", root, {300, 200}, {0, -500});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = &RectOf(*Box("Content", view, {300, 2000}));
        BuildTutorial({{{false}}});
        // With ready off, the step counts each request to finish in posts but stays open, so one
        // phase serves a whole table of cases.
        steps[0][0]->ready = false;
        manager->Init();
    }
    // Offsets count from the screen centre with y up, matching the offsets given to ImageBox for
    // boxes under root.
    static glm::vec2 At(glm::vec2 offset) { return Centre() + offset; }
    int Posts() const { return steps[0][0]->posts; }

    Engine::SceneObject* button = nullptr;
    Engine::SceneObject* picture = nullptr;
    Engine::SceneObject* other = nullptr;
    TapCounter* buttonTaps = nullptr;
    TapCounter* otherTaps = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(GuideMask, OnlyATapInsideTheTargetReachesTheUiUnderIt)
{
    struct Case
    {
        const char* name;
        const char* target; // nullptr: block all
        bool passThrough;
        bool dragEnable;
        glm::vec2 tapAt;
        int buttonTaps, otherTaps, posts;
    };
    // The point {80, 300} is on the button, which reaches 100 units to each side, but off its
    // label, which reaches 50. A post needs a handler under the tap: the picture has none and
    // posts nothing. Without pass-through the step is still told, though the button gets no tap.
    const Case cases[] = {
        {"on the button", "Button", true, false, {80, 300}, 1, 0, 1},
        {"on the button's label", "Button", true, false, {0, 300}, 1, 0, 1},
        {"beside the target", "Button", true, false, {0, -300}, 0, 0, 0},
        {"over nothing that takes taps", "Picture", true, false, {0, 0}, 0, 0, 0},
        {"without pass-through", "Button", false, false, {80, 300}, 0, 0, 1},
        {"while drags are passed", "Button", true, true, {80, 300}, 0, 0, 0},
        {"everything blocked", nullptr, true, false, {80, 300}, 0, 0, 0},
        {"everything blocked, elsewhere", nullptr, true, false, {0, -300}, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        buttonTaps->taps = otherTaps->taps = 0;
        steps[0][0]->posts = 0;
        guide->PassEventEnable = c.passThrough;
        guide->DragEnable = c.dragEnable;
        if (c.target == nullptr)
            guide->BlockAll();
        else
            guide->Guide(&RectOf(*(std::string(c.target) == "Button" ? button : picture)), GuideShapeType::Rect,
                         GuideTipType::CircleLeft);
        EventSystem::Tap(At(c.tapAt));
        EXPECT_EQ(buttonTaps->taps, c.buttonTaps);
        EXPECT_EQ(otherTaps->taps, c.otherTaps);
        EXPECT_EQ(Posts(), c.posts);
    }
}

TEST_F(GuideMask, AMovedTargetKeepsItsLiveTapAreaWhileTheDrawnHoleStays)
{
    guide->Guide(&RectOf(*button), GuideShapeType::Rect, GuideTipType::None);
    const glm::vec4 drawn = maskImage->material->Values().GetVector("_Center");
    // The button moves down by 150, so it now spans y 100 to 200. The old place no longer takes
    // taps, and the new one does although the hole is still drawn at 300.
    RectOf(*button).anchorOffset = {0, 150};

    EventSystem::Tap(At({0, 300}));
    EXPECT_EQ(buttonTaps->taps, 0);
    EXPECT_EQ(Posts(), 0);
    EventSystem::Tap(At({80, 150}));
    EXPECT_EQ(buttonTaps->taps, 1);
    EXPECT_EQ(Posts(), 1);
    EXPECT_EQ(maskImage->material->Values().GetVector("_Center"), drawn);
}

TEST_F(GuideMask, ATapRightAfterOneBesideTheHoleReachesTheButtonAsASingleTap)
{
    guide->Guide(&RectOf(*button), GuideShapeType::Rect, GuideTipType::None);
    // This tap lands on the mask. Were it counted together with the next one, the button would
    // receive a click count of 2.
    EventSystem::Tap(At({0, -300}));
    EventSystem::Tap(At({80, 300}));
    EXPECT_EQ(buttonTaps->taps, 1);
    // A button reads a second tap in quick succession as a double tap and ignores it as a press.
    EXPECT_EQ(buttonTaps->lastClickCount, 1);
}

TEST_F(GuideMask, DragsInsideTheTargetGoToTheScrollViewOnlyWhenPassed)
{
    for (bool passed : {false, true})
    {
        SCOPED_TRACE(passed ? "passed" : "not passed");
        steps[0][0]->posts = 0;
        scroll->content->anchorOffset = {0, 0};
        guide->DragEnable = passed;
        guide->Guide(&RectOf(scroll->Owner()), GuideShapeType::Rect, GuideTipType::None);
        const float before = scroll->content->WorldRect().min.y;
        EventSystem::PointerDown(At({0, -500}));
        for (int i = 1; i <= 5; ++i)
        {
            // Five moves of 15 units end at -425, still inside the list, which spans -600 to -400.
            EventSystem::PointerMove(At({0, -500 + 15.0f * i}));
            Frame();
        }
        EventSystem::PointerUp(At({0, -425}));
        const bool moved = scroll->content->WorldRect().min.y != before;
        EXPECT_EQ(moved, passed);
        // Begin, each drag and the end finish nothing by themselves but let the step check.
        EXPECT_EQ(Posts() >= 3, passed);
        EXPECT_EQ(Posts() == 0, !passed);
    }
}

// A rectangle's half size is cut by the sum of both paddings on that axis: 100 - (10 + 20) = 70
// and 50 - (5 + 15) = 30. With negative values it grows: 100 + 20 = 120 and 50 + 5 = 55. A left
// padding of 0 switches the whole padding off.
TEST_F(GuideMask, TheHoleFollowsTheTargetsCornersAndTouchPadding)
{
    struct Case
    {
        const char* name;
        GuideShapeType shape;
        glm::vec4 padding; // left, bottom, right, top
        float sliderX, sliderY, slider;
    };
    // The circle runs through the corners: its radius is half the button's diagonal, about 111.8,
    // with the padding left out.
    const float diagonal = std::sqrt(100.0f * 100.0f + 50.0f * 50.0f);
    const Case cases[] = {
        {"a plain rectangle", GuideShapeType::Rect, {0, 0, 0, 0}, 100, 50, 0},
        {"a padded one loses both sides from each half", GuideShapeType::Rect, {10, 5, 20, 15}, 70, 30, 0},
        {"negative padding grows it", GuideShapeType::Rect, {-10, 0, -10, -5}, 120, 55, 0},
        {"padding without a left side is not the touch area", GuideShapeType::Rect, {0, 5, 20, 15}, 100, 50, 0},
        {"a circle round the corners", GuideShapeType::Circle, {10, 5, 20, 15}, 0, 0, diagonal},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        button->GetComponent<Image>()->raycastPadding = c.padding;
        guide->Guide(&RectOf(*button), c.shape, GuideTipType::None);
        const Engine::NamedValues& values = maskImage->material->Values();
        // Uneven padding changes the size alone; the hole stays on the target's own centre.
        EXPECT_EQ(values.GetVector("_Center"), glm::vec4(0, 300, 0, 0));
        if (c.shape == GuideShapeType::Rect)
        {
            EXPECT_EQ(maskImage->material->Name(), Image::CutoutRectShader);
            EXPECT_FLOAT_EQ(values.GetFloat("_SliderX"), c.sliderX);
            EXPECT_FLOAT_EQ(values.GetFloat("_SliderY"), c.sliderY);
        }
        else
        {
            EXPECT_EQ(maskImage->material->Name(), Image::CutoutCircleShader);
            EXPECT_FLOAT_EQ(values.GetFloat("_Slider"), c.slider);
        }
    }
}

TEST_F(GuideMask, TheMaskDrawsOneDarkLayerWithTheHoleCutOut)
{
    guide->Guide(&RectOf(*button), GuideShapeType::Rect, GuideTipType::None);
    Engine::UiCutout cutout = maskImage->Cutout();
    EXPECT_EQ(cutout.shape, Engine::UiCutout::Shape::Rect);
    // The button's centre on screen, y down from the top.
    EXPECT_TRUE(cutout.Contains(360, 340));
    EXPECT_FALSE(cutout.Contains(360, 640));
    guide->Guide(&RectOf(*button), GuideShapeType::Circle, GuideTipType::None);
    cutout = maskImage->Cutout();
    EXPECT_EQ(cutout.shape, Engine::UiCutout::Shape::Circle);
    // 105 is beyond the rectangle's half width of 100 but within the circle's radius of about
    // 111.8; 115 is outside both.
    EXPECT_TRUE(cutout.Contains(360 + 105, 340));
    EXPECT_FALSE(cutout.Contains(360 + 115, 340));
}

TEST_F(GuideMask, ExactlyTheAskedTipShowsAtTheHolesCentre)
{
    const GuideTipType kinds[] = {GuideTipType::CircleLeft, GuideTipType::CircleRight, GuideTipType::CircleLeftBottom,
                                  GuideTipType::CircleRightBottom, GuideTipType::None};
    // The order must match the values of GuideTipType, since the loop compares an index with the
    // enum value. None matches no index from 0 to 3, so all four tips must be hidden for it.
    const Engine::Handle<UiRect>* tips[] = {&guide->circleLeftTip, &guide->circleRightTip, &guide->circleLeftBottomTip,
                                            &guide->circleRightBottomTip};
    for (GuideTipType kind : kinds)
    {
        SCOPED_TRACE(static_cast<int>(kind));
        guide->Guide(&RectOf(*button), GuideShapeType::Circle, kind);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(tips[i]->Get()->Owner().ActiveSelf(), i == static_cast<int>(kind));
            if (i == static_cast<int>(kind))
            {
                EXPECT_EQ(tips[i]->Get()->anchorOffset, glm::vec2(0, 300));
            }
        }
    }
}

// Rows of 100 units; the even rows hold one cell, the odd rows three.
struct Rows : IRecyclingListDataSource
{
    int GetNumberOfCells(RecyclingListView&) override { return 20; }
    float GetCellViewSize(RecyclingListView&, int) override { return 100.0f; }
    RecyclingCellView* GetCellView(RecyclingListView& list, int dataIndex, int) override
    {
        const char* kind = dataIndex % 2 == 0 ? "Single" : "Triple";
        RecyclingCellView* cell = list.GetCellView(kind, [&](Engine::SceneObject& content) {
            auto* row = Engine::SceneObject::Create(kind, &content);
            // The cells become children of the row in order, so child 2 is the third cell; the
            // test finds the expected targets by that order.
            for (int i = 0; i < (dataIndex % 2 == 0 ? 1 : 3); ++i)
                Engine::SceneObject::Create("Cell" + std::to_string(i), row);
            return row->AddComponent<RecyclingCellView>();
        });
        return cell;
    }
};

TEST_F(GuideMask, ScrollerTargetsCountRowsAndCellsFromOne)
{
    auto* view = ImageBox("Rows", root, {400, 300});
    view->AddComponent<ScrollRect>()->content = &RectOf(*Box("Content", view, {400, 0}));
    auto* list = view->AddComponent<RecyclingListView>();
    Rows rows;
    list->dataSource = &rows;
    list->ReloadData();
    auto* targets = root->AddComponent<Lumora::UIGuideTargets>();
    // Each entry names the list, a row and a cell, both from 1: {list, 2, 3} is data index 1 and
    // child 2. The view is 300 units high and a row 100, so row 15 lies far below it.
    targets->ScrollerTargetInfos = {{list, 1, 1}, {list, 2, 3}, {list, 2, 1}, {list, 1, 5}, {list, 15, 1}};

    auto* single = list->GetCellViewAtDataIndex(0);
    auto* triple = list->GetCellViewAtDataIndex(1);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(triple, nullptr);
    EXPECT_EQ(targets->GetScrollerTarget(0), &RectOf(single->Owner()));
    EXPECT_EQ(targets->GetScrollerTarget(1), &RectOf(*triple->Owner().Children()[2]));
    EXPECT_EQ(targets->GetScrollerTarget(2), &RectOf(*triple->Owner().Children()[0]));
    // A row of one cell is its own target, whatever cell is named.
    EXPECT_EQ(targets->GetScrollerTarget(3), &RectOf(single->Owner()));
    // A row out of view, and an entry past the list, are not there yet.
    EXPECT_EQ(targets->GetScrollerTarget(4), nullptr);
    EXPECT_EQ(targets->GetScrollerTarget(5), nullptr);
    EXPECT_EQ(targets->GetScrollerTarget(-1), nullptr);
    Engine::Destroy(targets);
}

} // namespace
