/*
 * Builds small UI trees under the fixture's root on a 720 x 1280 canvas and checks layout, hit
 * order, pointer events and text links against figures worked out by hand. Positions count y
 * upward from the bottom-left corner, while the draw list has its own rectangle type. UISystem
 * answers where things lie and what is under a point; EventSystem turns presses and moves into
 * calls on handler components. Recorder and Overlay are such handlers, one counting what arrives
 * and one passing a tap on. The three suite names are aliases of one fixture and differ only in
 * how the tests are grouped.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace
{

using namespace Engine::UI;
using Engine::SceneObject;

using UiLayout = UiFixture;
using UiRaycast = UiFixture;
using UiPointer = UiFixture;

TEST_F(UiLayout, AnchorsPivotAndScaleGiveTheScreenRectangle)
{
    struct Case
    {
        // The offsets are measured from the anchors: sizeOffset is added to the span between them,
        // and position moves the pivot away from them.
        glm::vec2 anchorMin, anchorMax, pivot, sizeOffset, position;
        UIRect expected;
    };
    // With both anchors at the top-left corner (0, 1280), the second case puts its pivot at (10,
    // 1260), so a box 50 high starts at y 1210. In the third the anchors span the whole canvas, so
    // the size offsets shrink it to 720 - 20 by 1280 - 40.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {{310, 615}, {100, 50}}},
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {{10, 1210}, {100, 50}}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {{10, 20}, {700, 1240}}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 30}, {{0, 30}, {720, 100}}},
    };
    for (const auto& c : cases)
    {
        auto* object = Box("Case", root, {0, 0});
        auto& rect = RectOf(*object);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeOffset = c.sizeOffset;
        rect.anchorOffset = c.position;
        EXPECT_EQ(rect.WorldRect(), c.expected) << c.sizeOffset.x << "," << c.sizeOffset.y;
    }

    // A scaled parent scales its children around its pivot; a doubled screen doubles everything.
    auto* parent = Box("Parent", root, {200, 200});
    parent->SetLocalScale({0.5f, 0.5f, 1});
    // The parent's scale halves the child's offset as well as its size: its centre lands at 360 +
    // 50 = 410, so 50 units of width start at x 385.
    auto* child = Box("Child", parent, {100, 100}, {100, 0});
    EXPECT_EQ(RectOf(*child).WorldRect(), (UIRect{{385, 615}, {50, 50}}));
    // Nothing in the tree is touched here, so the second rectangle must come from the canvas scale
    // of 1440 / 720 = 2 being taken up by objects that already exist.
    UISystem::SetScreenSize({1440, 2560});
    EXPECT_FLOAT_EQ(rootCanvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(RectOf(*child).WorldRect(), (UIRect{{770, 1230}, {100, 100}}));
}

TEST_F(UiRaycast, TopmostFirstByCanvasOrderThenTreeOrderThroughGroups)
{
    auto* back = ImageBox("Back", root, {400, 400});
    auto* front = ImageBox("Front", root, {400, 400});
    auto* overlay = Box("Overlay", root, {400, 400});
    // A nested canvas sorts by its own order only with overrideSorting set; the order 5 then lifts
    // its whole subtree over the root canvas.
    auto* overlayCanvas = overlay->AddComponent<Canvas>();
    overlayCanvas->overrideSorting = true;
    overlayCanvas->sortingOrder = 5;
    auto* group = overlay->AddComponent<CanvasGroup>();
    auto* inner = Box("Inner", overlay, {400, 400});
    auto* innerImage = ImageBox("InnerImage", inner, {400, 400});
    // The overlay is first among siblings but sorts above the root canvas.
    overlay->SetAsFirstSibling();

    // Casts afresh on each call, so the same lambda shows the effect of each change to the tree.
    // The names come topmost first.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& hit : UISystem::RaycastAll(Centre()))
            out.push_back(hit.object->Name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"InnerImage", "Front", "Back"}));

    // A group that blocks no raycasts hides its subtree from pointers, also through a nested group.
    group->blocksRaycasts = false;
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Back"}));
    // Cutting the inner group off from its parents makes the outer group's blocksRaycasts = false
    // stop counting for InnerImage.
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(names(), (std::vector<std::string>{"InnerImage", "Front", "Back"}));
    // Both groups go back to their starting state, so that the checks below depend only on the
    // raycast target, the sorting order and the active flag.
    innerGroup->ignoreParentGroups = false;
    group->blocksRaycasts = true;

    // Inactive objects, non-targets and overlays that lower their order take no hits in front.
    innerImage->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Back"}));
    innerImage->GetComponent<Image>()->raycastTarget = true;
    // Below the root canvas's order the overlay is still hit, but it comes last, behind images
    // that follow it in the tree.
    overlayCanvas->sortingOrder = -1;
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Back", "InnerImage"}));
    front->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "InnerImage"}));
    (void)back;
}

TEST_F(UiRaycast, PaddingMovesTheTouchEdgeWithoutChangingTheDrawing)
{
    auto* object = ImageBox("Icon", root, {100, 100});
    auto* image = object->GetComponent<Image>();
    // Negative padding grows the touch area: the half width of 50 becomes 90, so a point 89 from
    // the centre hits and one 91 away misses.
    image->raycastPadding = {-40, -40, -40, -40};
    EXPECT_FALSE(UISystem::RaycastAll(Centre() + glm::vec2(89, 0)).empty());
    EXPECT_TRUE(UISystem::RaycastAll(Centre() + glm::vec2(91, 0)).empty());
    // The first component is the left side and a positive value moves that edge inward, from -50
    // to -40, which leaves -45 outside.
    image->raycastPadding = {10, 0, 0, 0};
    EXPECT_TRUE(UISystem::RaycastAll(Centre() + glm::vec2(-45, 0)).empty());
    // The padding is cleared first so that the zero scale alone decides the next two checks.
    image->raycastPadding = {0, 0, 0, 0};
    // Scaled to nothing, it takes no tap anywhere, not even at its pivot.
    object->SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(UISystem::RaycastAll(Centre()).empty());
    EXPECT_TRUE(UISystem::RaycastAll(Centre() + glm::vec2(300, 300)).empty());
    // The full scale has to return before the draw list is built, since the expected quad is 100 x
    // 100, starting at 360 - 50 and 640 - 50.
    object->SetLocalScale({1.0f, 1.0f, 1.0f});

    Engine::UiDrawList list;
    UISystem::BuildDrawList(list);
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].rect, (Engine::ScreenRect{310, 590, 100, 100}));
}

struct Recorder : Engine::Component, IPointerClickHandler, IPointerDownHandler, IDragHandler
{
    // Holds the click count carried by each event, not a running total, so the order and the
    // restarts of a series can be read from it.
    std::vector<int> clicks;
    int downs = 0;
    int drags = 0;
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnPointerClick(PointerEventData& data) override { clicks.push_back(data.clickCount); }
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

// Takes a tap and then offers it to what lies beneath, as a full-screen cover that must not
// swallow input would.
struct Overlay : Engine::Component, ICanvasRaycastFilter, IPointerClickHandler
{
    int taps = 0;
    bool IsRaycastLocationValid(glm::vec2) override { return true; }
    void OnPointerClick(PointerEventData& data) override
    {
        ++taps;
        // Hand the tap on to the first thing under the overlay that takes taps.
        for (const auto& hit : EventSystem::RaycastAll(data.position))
            if (hit.object.Get() != &Owner() && EventSystem::SendClick(hit.object.Get(), data) != nullptr)
                return;
    }
};

TEST_F(UiPointer, ClicksCountWithinTheIntervalAndDragsCancelThem)
{
    auto* target = ImageBox("Target", root, {200, 200});
    auto* recorder = target->AddComponent<Recorder>();
    EventSystem::Tap(Centre());
    // The 0.1 step keeps the second tap in the same series, giving count 2; the 1.0 step that
    // follows ends the series, so the third tap starts again at 1.
    Frame(0.1);
    EventSystem::Tap(Centre());
    Frame(1.0);
    EventSystem::Tap(Centre());
    EXPECT_EQ(recorder->clicks, (std::vector<int>{1, 2, 1}));

    // A press that drags past the threshold, or is released elsewhere, is no click.
    EventSystem::PointerDown(Centre());
    // A move of 50 is past the drag threshold, so the release gives no click although it is still
    // on the 200 x 200 target.
    EventSystem::PointerMove(Centre() + glm::vec2(0, 50));
    EventSystem::PointerUp(Centre() + glm::vec2(0, 50));
    EventSystem::PointerDown(Centre());
    EventSystem::PointerUp(Centre() + glm::vec2(300, 0));
    EXPECT_EQ(recorder->clicks.size(), 3u);
    // Three taps and two separate presses each begin with a pointer down, whether or not a click
    // follows.
    EXPECT_EQ(recorder->downs, 5);
    EXPECT_EQ(recorder->drags, 2); // the release elsewhere drags too
}

TEST_F(UiPointer, AnOverlayCanPassATapToWhatLiesBelow)
{
    auto* target = ImageBox("Target", root, {200, 200});
    auto* button = target->AddComponent<Button>();
    int clicked = 0;
    button->onClick.AddListener([&] { ++clicked; });
    // Added after the target and as large as the canvas, the mask is hit first wherever a tap
    // lands.
    auto* mask = ImageBox("Mask", root, {720, 1280});
    auto* overlay = mask->AddComponent<Overlay>();

    EventSystem::Tap(Centre());
    EXPECT_EQ(overlay->taps, 1);
    EXPECT_EQ(clicked, 1);
    // The target spans x 260..460, so this tap meets only the mask: the overlay counts it and
    // finds nobody to pass it to.
    EventSystem::Tap({50, 50});
    EXPECT_EQ(overlay->taps, 2);
    EXPECT_EQ(clicked, 1);

    // A button under a group that is not interactable ignores taps.
    button->Owner().AddComponent<CanvasGroup>()->interactable = false;
    // Press goes to the button directly, without a raycast, so it is the button's own look at its
    // group that must refuse it.
    button->Press();
    EXPECT_EQ(clicked, 1);
}

TEST_F(UiPointer, TextLinksAreHitInScreenSpace)
{
    auto* object = Box("Label", root, {200, 50});
    auto* label = object->AddComponent<Text>();
    label->fontSize = 20;
    label->alignment = Engine::UI::TextAlignment::UpperLeft;
    // Markup takes no width: the three characters of "ab " fill 30 units at 10 each, so the link
    // begins at x 30. The point 40 across lies within it and the point 5 across is on the "a".
    label->SetText("ab <link=\"terms\">cd</link>");
    // The label's top-left corner is at (260, 665) on screen; "cd" spans x 30..50 of the box.
    EXPECT_EQ(label->LinkAt({260 + 40, 665 - 10}), std::optional<std::string>("terms"));
    EXPECT_EQ(label->LinkAt({260 + 5, 665 - 10}), std::nullopt);
    // Plain text is not parsed, so the tags stay in the text and form a single run.
    label->SetPlainText("<b>name</b>");
    EXPECT_EQ(label->Runs().size(), 1u);
    EXPECT_EQ(label->Runs()[0].text, "<b>name</b>");
}

} // namespace
