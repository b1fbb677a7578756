/*
 * Tests scrolling lists that recycle their cells, and an animator driven by triggers and exit
 * times. The list asks Rows for counts, sizes and cells, while ScrollRect holds the content's
 * offset. Tests set up the list, call ReloadData, then scroll, jump or drag and compare the
 * visible row indices. Two tests stop the game clock to prove that motion runs on real time, and
 * put the time scale back at the end because it is shared.
 */
#include "UiFixture.h"

#include "engine/schedule/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

namespace
{

using namespace Engine::UI;

// Rows of 100 units in a 300-unit view; counts how many cell objects were ever made.
struct Rows : IRecyclingListDataSource
{
    int count = 100;
    int created = 0;
    int GetNumberOfCells(RecyclingListView&) override { return count; }
    float GetCellViewSize(RecyclingListView&, int) override { return 100.0f; }
    RecyclingCellView* GetCellView(RecyclingListView& list, int, int) override
    {
        // The list calls this function when it has no spare "Row" cell to hand out, so created
        // counts new cells and not reused ones.
        return list.GetCellView("Row", [this](Engine::SceneObject& content) {
            ++created;
            return Engine::SceneObject::Create("Row", &content)->AddComponent<RecyclingCellView>();
        });
    }
};

class UiRecyclingList : public UiFixture
{
protected:
    UiRecyclingList()
    {
        auto* view = ImageBox("List", root, {400, 300});
        scroll = view->AddComponent<ScrollRect>();
        // The content starts with no height; loading the rows gives the list its scrollable
        // length.
        scroll->content = &RectOf(*Box("Content", view, {400, 0}));
        list = view->AddComponent<RecyclingListView>();
        // Nothing is loaded yet, so a test can still change the direction or the row count before
        // ReloadData.
        list->dataSource = &rows;
    }
    std::vector<int> Shown() const
    {
        std::vector<int> indices;
        for (auto* cell : list->ActiveCellViews())
            indices.push_back(cell->dataIndex);
        return indices;
    }

    Rows rows;
    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
};

TEST_F(UiRecyclingList, KeepsCellsOnlyForRowsInViewAndReusesThem)
{
    list->ReloadData();
    // The view covers 0 to 300, and row 3, which begins exactly at 300, does not count as visible.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    // 100 rows of 100 make 10000, less the 300 in view.
    EXPECT_FLOAT_EQ(list->ScrollSize(), 9700.0f);

    list->SetScrollPosition(150.0f);
    // From 150 to 450 the view cuts rows 1 and 4 in half, so four cells are needed, the most in
    // this test.
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
    list->SetScrollPosition(5000.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{50, 51, 52}));
    // A position far past the end is held at 9700.
    list->SetScrollPosition(1e9f);
    EXPECT_EQ(Shown(), (std::vector<int>{97, 98, 99}));
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1.0f);
    EXPECT_EQ(rows.created, 4); // never more than the rows a view can show at once

    // A cell sits where its row is: row 98 starts 9800 down, the view shows from 9700.
    auto* cell = list->GetCellViewAtDataIndex(98);
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(RectOf(cell->Owner()).WorldRect().Max().y, RectOf(scroll->Owner()).WorldRect().Max().y - 100.0f);

    rows.count = 2;
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_EQ(rows.created, 4);
    // Two of the four cells made so far are in use, and the others wait in the pool.
    EXPECT_EQ(list->PooledCellCount(), 2u);
}

TEST_F(UiRecyclingList, JumpTweensOnRealTimeAndLandsOnTheRow)
{
    list->ReloadData();
    bool done = false;
    Engine::Time::SetTimeScale(0.0f);
    // Half a second is 30 frames. The first loop stops at 15, midway through the jump, and the
    // second goes on to 35, past its end at row 10 x 100 = 1000.
    list->JumpToDataIndex(10, 0, 0, false, ListTweenType::EaseOutQuad, 0.5f, [&] { done = true; });
    for (int i = 0; i < 15; ++i)
        Frame(1.0 / 60.0);
    EXPECT_TRUE(list->IsTweening());
    EXPECT_GT(list->ScrollPosition(), 0.0f);
    for (int i = 0; i < 20; ++i)
        Frame(1.0 / 60.0);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1000.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12}));
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(UiRecyclingList, HorizontalListsRunAlongX)
{
    list->scrollDirection = RecyclingListView::Direction::Horizontal;
    // The scroll rectangle has its own axis switches, which must agree with the list's direction.
    scroll->horizontal = true;
    scroll->vertical = false;
    list->ReloadData();
    // The view is 400 wide, so four cells fit along x where three fitted along y.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    list->SetScrollPosition(250.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(UiRecyclingList, DraggedContentKeepsMovingThenSettles)
{
    list->ReloadData();
    EventSystem::PointerDown(Centre());
    for (int i = 1; i <= 5; ++i)
    {
        // Moving the pointer up pulls the content up, which scrolls towards later rows. Five moves
        // of 20 make 100, of which the first does not scroll.
        EventSystem::PointerMove(Centre() + glm::vec2(0, 20.0f * i));
        Frame(1.0 / 60.0);
    }
    EventSystem::PointerUp(Centre() + glm::vec2(0, 100));
    float released = list->ScrollPosition();
    EXPECT_FLOAT_EQ(released, 80.0f); // the move that starts the drag only arms it
    EXPECT_GT(scroll->velocity.y, 0.0f);
    // Five seconds of frames are enough for the speed to fall to exactly zero.
    for (int i = 0; i < 300; ++i)
        Frame(1.0 / 60.0);
    EXPECT_GT(list->ScrollPosition(), released);
    EXPECT_EQ(scroll->velocity.y, 0.0f);

    // Pulled past the start, elastic content springs back.
    list->SetScrollPosition(0.0f);
    // A negative offset lies before the first row, and the two seconds that follow bring it back
    // to 0.
    scroll->SetOffset({0, -50});
    for (int i = 0; i < 120; ++i)
        Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(scroll->Offset().y, 0.0f);
}

struct ExitCounter : AnimatorStateBehaviour
{
    std::vector<std::string> left;
    void OnStateExit(Animator&, const AnimatorStateInfo& info) override { left.push_back(info.name); }
};

TEST_F(UiFixture, AnimatorFollowsTriggersAndExitTimesOnItsClock)
{
    auto* object = Box("Page", root, {100, 100});
    auto* group = object->AddComponent<CanvasGroup>();
    // The object stays inactive while states, transitions and behaviours are filled in, so the
    // animator starts with a complete setup.
    object->SetActive(false);
    auto* animator = object->AddComponent<Animator>();
    AnimatorState idle{"Idle", {}, 1.0f, {}};
    // Over 0.4 seconds the scale grows from 0.5 to 1 and the alpha rises from 0 to 1, the alpha
    // being carried in the first component of its keys.
    AnimatorState open{"Open", {0.4f, false, {{0, {0.5f, 0.5f, 1}}, {0.4f, {1, 1, 1}}}, {}, {{0, {0, 0, 0}}, {0.4f, {1, 0, 0}}}}, 1.0f, {}};
    AnimatorState shown{"Shown", {}, 1.0f, {}};
    animator->states = {idle, open, shown};
    animator->parameters = {{"Open", AnimatorParameter::Type::Trigger, 0}};
    // The star lets the trigger open the state from wherever the animator is. The second
    // transition has no condition and waits for the clip's end.
    animator->transitions = {{"*", "Open", {{"Open", AnimatorCondition::Mode::If, 0}}, false, 1},
                             {"Open", "Shown", {}, true, 1.0f}};
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    auto exits = std::make_shared<ExitCounter>();
    animator->AddBehaviour("Open", exits);
    object->SetActive(true);

    Engine::Time::SetTimeScale(0.0f);
    animator->SetTrigger(Animator::StringToHash("Open"));
    Frame(0.1);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_FALSE(animator->GetBool("Open")); // the transition used the trigger up
    // The earlier frame went into taking the transition, so the clip is now 0.2 of 0.4 seconds in:
    // alpha 0.5, scale 0.75.
    Frame(0.2);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(object->LocalScale().x, 0.75f, 1e-4f);
    // This brings the clip to 0.45 seconds, past its end, and the short frame after it leaves room
    // for the exit transition.
    Frame(0.25);
    Frame(0.01);
    EXPECT_TRUE(animator->IsInState("Shown"));
    EXPECT_EQ(exits->left, (std::vector<std::string>{"Open"}));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // The start is a fraction of the clip's length, and the pose is applied at once without a
    // frame.
    animator->Play("Open", 0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace
