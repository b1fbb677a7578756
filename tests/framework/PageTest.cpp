/*
 * Tests pages and their manager together, opening and closing templates by path and checking input
 * blocking, sorting, backgrounds, child pages and failure. PageBase and PageManager are two names
 * for the same fixture and only group the tests. Opening and closing each take half a second, so
 * the timing tests run frames to just before and just after that mark. The manager is reached
 * through static functions, and tests that replace its services or debug drawers reset them at the
 * end.
 */
#include "PageFixture.h"

#include "engine/core/Log.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace
{

using Corvane::UIManager;

using PageBase = PageFixture;
using PageManager = PageFixture;

TEST_F(PageBase, OpeningAndClosingCompleteAfterHalfASecondOfRealTimeEvenWhenPaused)
{
    // With the scale at zero game time stands still, so only real time can bring the animations to
    // their end.
    Engine::Time::SetTimeScale(0.0f);
    auto* page = UIManager::Open<PageUnderTest>("Templates/UI/Plain");
    ASSERT_NE(page, nullptr);
    int completes = 0;
    page->OnOpenComplete.AddListener([&] { ++completes; });
    EXPECT_TRUE(page->IsOpened());
    EXPECT_TRUE(UIManager::IsInputBlocked());
    // Input is blocked by switching off raycasts on the manager's canvas group, which takes the
    // pointer from the whole UI and not just from this page.
    EXPECT_FALSE(UIManager::CanvasGroup()->blocksRaycasts);
    // 27 frames make 0.45 s, short of the half second; the six that follow make 0.55 s and pass
    // it.
    Run(0.45);
    EXPECT_EQ(completes, 0);
    Run(0.1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(UIManager::IsInputBlocked());
    EXPECT_TRUE(UIManager::CanvasGroup()->blocksRaycasts);
    EXPECT_TRUE(page->animator->IsInState("Open"));

    int closed = 0;
    page->OnCloseComplete.AddListener([&] { ++closed; });
    UIManager::Close("Templates/UI/Plain");
    Run(0.45);
    EXPECT_TRUE(page->IsOpened()); // still closing
    Run(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(page->IsOpened());
    EXPECT_FALSE(page->Owner().ActiveSelf());

    // Closing a closed page runs nothing, not even its start callbacks.
    int closeStarts = 0;
    page->OnCloseStart.AddListener([&] { ++closeStarts; });
    UIManager::Close("Templates/UI/Plain");
    EXPECT_EQ(closeStarts, 0);
}

TEST_F(PageBase, CloseDuringOpenSkipsTheOpenCompletion)
{
    auto* page = UIManager::Open("Templates/UI/Plain");
    int openComplete = 0, closeComplete = 0;
    page->OnOpenComplete.AddListener([&] { ++openComplete; });
    page->OnCloseComplete.AddListener([&] { ++closeComplete; });
    Run(0.2);
    // Closes 0.2 s into the opening and starts a half second of its own: nothing has completed
    // after 0.45 s, the close has after 0.55 s. The opening would have ended 0.3 s from here, so a
    // zero count shows it was dropped.
    page->OnClose();
    Run(0.45);
    EXPECT_EQ(closeComplete, 0);
    Run(0.1);
    EXPECT_EQ(openComplete, 0);
    EXPECT_EQ(closeComplete, 1);
    EXPECT_FALSE(UIManager::IsInputBlocked());

    // Opening during closing restarts the opening; the close never completes.
    UIManager::Open("Templates/UI/Plain");
    Run(0.6);
    page->OnClose();
    Run(0.2);
    UIManager::Open("Templates/UI/Plain");
    // Long enough for the restarted opening and for whatever the interrupted close had left, so a
    // late close completion would be counted.
    Run(1.0);
    EXPECT_EQ(closeComplete, 1);
    EXPECT_TRUE(page->IsOpened());
    // Blocks are counted, so zero shows that the interrupted animations gave theirs back too.
    EXPECT_EQ(UIManager::InputBlockCount(), 0);
}

TEST_F(PageManager, InputStaysBlockedUntilTheLastAnimatingPageCompletes)
{
    UIManager::Open("Templates/UI/Plain");
    Run(0.2);
    UIManager::Open("Templates/UI/Pop");
    // 0.55 s after the first opening but only 0.35 s after the second, which still holds its own
    // block. Another 0.2 s brings the pop-up to 0.55 s.
    Run(0.35); // the first page has completed
    EXPECT_TRUE(UIManager::IsInputBlocked());
    EXPECT_FALSE(UIManager::CanvasGroup()->blocksRaycasts);
    Run(0.2);
    EXPECT_FALSE(UIManager::IsInputBlocked());
    EXPECT_TRUE(UIManager::CanvasGroup()->blocksRaycasts);
}

TEST_F(PageManager, PopUpsSortAboveTheRootOverTheirOwnDimmedBackgrounds)
{
    rootCanvas->sortingOrder = 10;
    auto* a = UIManager::Open("Templates/UI/Pop");
    // Each opening of a pop-up lifts the order by 2, and the background lies one below its page.
    // Above a root of 10 the first pair gets 13 over 12, the second 15 over 14, and reopening the
    // first gives 17.
    EXPECT_EQ(a->canvas->sortingOrder, 13);
    EXPECT_TRUE(a->canvas->overrideSorting);
    auto* bgA = a->popUpBg.Get();
    ASSERT_NE(bgA, nullptr);
    EXPECT_EQ(bgA->GetComponent<Engine::UI::Canvas>()->sortingOrder, 12);
    // The background is the sibling directly before its page.
    EXPECT_EQ(bgA->Owner().SiblingIndex() + 1, a->Owner().SiblingIndex());

    Engine::Time::SetTimeScale(0.0f);
    Run(0.15);
    // Half of the final 0.87 after 0.15 s; at 0.35 s the fade is over and rests at its end value.
    // The zero time scale shows that it too runs on real time.
    EXPECT_NEAR(bgA->alpha, 0.435f, 0.03f);
    Run(0.2);
    EXPECT_FLOAT_EQ(bgA->alpha, 0.87f);

    auto* b = UIManager::Open("Templates/UI/Pop2");
    EXPECT_EQ(b->canvas->sortingOrder, 15);
    EXPECT_EQ(b->popUpBg->GetComponent<Engine::UI::Canvas>()->sortingOrder, 14);
    EXPECT_NE(b->popUpBg.Get(), bgA);

    // Nothing takes the pointer while a page animates; then the newest background is on top.
    EXPECT_TRUE(Engine::UI::UISystem::RaycastAll(Centre()).empty());
    Run(0.6);
    auto hits = Engine::UI::UISystem::RaycastAll(Centre());
    // The two backgrounds are the only hits, since the page templates carry no image.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.front().object.Get(), &b->popUpBg->Owner());

    // Opening an open pop-up again returns its background before taking one, and lifts it.
    UIManager::Open("Templates/UI/Pop");
    // The second pop-up still holds its own background, so getting bgA back shows that the page
    // released it before asking again.
    EXPECT_EQ(a->canvas->sortingOrder, 17);
    EXPECT_EQ(a->popUpBg.Get(), bgA);
    Run(0.6);
    EXPECT_EQ(Engine::UI::UISystem::RaycastAll(Centre()).front().object.Get(), &bgA->Owner());
    UIManager::Close("Templates/UI/Pop");
    UIManager::Close("Templates/UI/Pop2");
    Run(0.6);
    EXPECT_FALSE(bgA->Owner().ActiveSelf());
    EXPECT_EQ(a->popUpBg.Get(), nullptr);
    // The last order was 17 over a root of 10, and closing both pop-ups does not lower the offset.
    EXPECT_EQ(UIManager::DeltaSortingOrder(), 7);
}

TEST_F(PageManager, SortingOrdersAreWideEnoughForAnyRun)
{
    rootCanvas->sortingOrder = 0;
    auto* page = UIManager::Open("Templates/UI/Pop");
    // The comma makes both calls the loop body.
    for (int i = 0; i < 1100; ++i)
        page->OnOpen(), UIManager::Open("Templates/UI/Pop");
    // The first opening lands on 3 and each round adds 2 in all, giving 2203; the order must climb
    // without wrapping or being capped.
    EXPECT_EQ(page->canvas->sortingOrder, 3 + 2 * 1100);
    static_assert(sizeof(decltype(page->canvas->sortingOrder)) == 8);
}

TEST_F(PageManager, ChildPagesOpenWithTheirParentInTreeOrder)
{
    std::string child = R"({"name": "Inner", "active": false, "components": [{"type": "Canvas"}, {"type": "CanvasGroup"},
                                {"type": "PageUnderTest"}],
                            "children": [{"name": "Deeper", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"},
                                {"type": "PageUnderTest"}]}]})";
    Write("Templates/UI/Nested", Page("Nested", false, child));
    // Inner is inactive in the template and Deeper sits beneath it, so the counts check two
    // levels: each page must be opened exactly once.
    auto* page = UIManager::Open<PageUnderTest>("Templates/UI/Nested", true);
    ASSERT_NE(page, nullptr);
    auto* inner = page->Owner().FindChild("Inner")->GetComponent<PageUnderTest>();
    auto* deeper = page->Owner().FindChild("Inner/Deeper")->GetComponent<PageUnderTest>();
    EXPECT_EQ(page->opens, 1);
    EXPECT_EQ(inner->opens, 1);
    EXPECT_EQ(deeper->opens, 1);
    EXPECT_EQ(UIManager::GetPage("Templates/UI/Nested"), page);
    EXPECT_EQ(page->Owner().Name(), "Nested");
    EXPECT_EQ(page->Owner().Layer(), Engine::Layers::UI);
}

TEST_F(PageManager, UnknownTemplatesAndWidgetsFailWithAClearMessage)
{
    // Closing a path that was not opened is no error and must not create a page either.
    UIManager::Close("Templates/UI/Never");
    EXPECT_EQ(UIManager::GetPage("Templates/UI/Never"), nullptr);
    EXPECT_FALSE(UIManager::IsOpened("Templates/UI/Never"));

    Write("Templates/UI/Broken", Page("Broken", false, R"({"name": "Gadget", "components": [{"type": "SparkleWidget"}]})"));
    Engine::ScopedLogCapture log;
    // One unknown component in a child fails the whole page: Open answers null, the log names both
    // the component and the template, and no page stays registered under the path.
    EXPECT_EQ(UIManager::Open("Templates/UI/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("SparkleWidget"));
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_EQ(UIManager::GetPage("Templates/UI/Broken"), nullptr);
}

TEST_F(PageManager, DiamondSpendingNeverGoesBelowZero)
{
    std::int64_t diamonds = 10;
    // A reference to the manager's own services, so the assignments below take effect in the
    // manager.
    auto& services = UIManager::Services();
    services.getDiamonds = [&] { return diamonds; };
    services.setDiamonds = [&](std::int64_t value) { diamonds = value; };
    int spent = 0;
    Engine::ScopedLogCapture log;
    // 11 against a balance of 10 is refused, leaving the balance alone and the callback uncalled.
    // Spending exactly 10 is allowed and ends at 0.
    EXPECT_FALSE(UIManager::ConfirmDiamondUse(11, [&] { ++spent; }));
    EXPECT_EQ(diamonds, 10);
    EXPECT_EQ(spent, 0);
    EXPECT_TRUE(log.Contains("nothing spent"));
    EXPECT_TRUE(UIManager::CheckDiamondEnough(10));
    EXPECT_TRUE(UIManager::ConfirmDiamondUse(10, [&] { ++spent; }));
    EXPECT_EQ(diamonds, 0);
    EXPECT_EQ(spent, 1);
    // The callbacks capture locals of this test by reference, so they must be gone before it
    // returns.
    services = Corvane::PageServices{};
}

// The page manager's section of the debug console hides and shows the whole UI.
class PressingUi : public Corvane::DebugInstructionUi
{
public:
    // Text of the one button that reports a press. The other calls draw nothing, so DrawAll runs
    // just the action behind that button.
    std::string press;
    void Space(float) override {}
    void Label(std::string_view) override {}
    bool Button(std::string_view text) override { return text == press; }
    void BeginRow() override {}
    void EndRow() override {}
};

TEST_F(PageManager, TheDebugConsoleButtonHidesAndShowsTheWholeUi)
{
    if (!Corvane::BuildConfig::IsDebugBuild())
        GTEST_SKIP() << "release builds have no debug console";
    Corvane::BuildConfig::RequestDebugFromCommandLine();
    // The fixture's Init ran before debug was requested. Clearing the list and running Init again
    // leaves exactly one drawer, the manager's.
    Corvane::DebugInstructions::ClearForTests();
    manager->Init();
    ASSERT_EQ(Corvane::DebugInstructions::Drawers().size(), 1u);
    PressingUi ui;
    ui.press = "隐藏/显示UI";
    // The button counts as pressed on every draw, so the first pass hides the root and the second
    // shows it again.
    Corvane::DebugInstructions::DrawAll(ui);
    EXPECT_FALSE(root->ActiveSelf());
    Corvane::DebugInstructions::DrawAll(ui);
    EXPECT_TRUE(root->ActiveSelf());
    // The drawer list is static and would otherwise keep the manager's drawer after the fixture is
    // gone.
    Corvane::DebugInstructions::ClearForTests();
}

} // namespace
