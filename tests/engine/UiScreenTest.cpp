#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/TouchGestures.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScreen.h"

namespace
{

using Engine::Input;
using Engine::Screen;
using Engine::UI::UiScreen;

// The UI installed on a screen of the given size, fed through the one input layer as the window is.
class UiScreenTest : public UiFixture
{
protected:
    UiScreenTest()
    {
        Input::Current().Reset();
        UiScreen::Install();
    }
    ~UiScreenTest() override
    {
        UiScreen::Uninstall();
        Input::Current().Reset();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }

    // A button 200 x 100 whose centre sits 300 canvas units above the canvas centre.
    Engine::UI::Button* UpperButton(int& clicks)
    {
        auto* object = ImageBox("Button", root, {200, 100}, {0, 300});
        auto* button = object->AddComponent<Engine::UI::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    static void Click(glm::vec2 screenPoint)
    {
        Input& input = Input::Current();
        input.NewFrame(1.0);
        input.MouseMoved(screenPoint);
        input.MouseButtonChanged(0, true);
        input.NewFrame(1.1);
        input.MouseButtonChanged(0, false);
    }
};

TEST_F(UiScreenTest, PointersFromTheTopLeftReachTheButtonAtEveryScreenSize)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        glm::vec2 screenPoint; // y down from the top
        bool hits;
    };
    // At 720 x 1280 the button spans y 290..390 from the top; at 1080 x 1920 the canvas scales by 1.5.
    const Case cases[] = {
        {"on the button", 720, 1280, {360, 340}, true},
        {"its mirror image below the centre", 720, 1280, {360, 940}, false},
        {"on the button of a larger screen", 1080, 1920, {540, 510}, true},
        {"where it would be unscaled", 1080, 1920, {540, 660}, false},
    };
    for (const Case& c : cases)
    {
        Screen::SetSize(c.width, c.height);
        int clicks = 0;
        auto* button = UpperButton(clicks);
        Click(c.screenPoint);
        EXPECT_EQ(clicks, c.hits ? 1 : 0) << c.name;
        EXPECT_EQ(Input::Current().Taps().at(0).overUi, c.hits) << c.name;
        button->Owner().SetActive(false);
    }
}

TEST_F(UiScreenTest, FingersOverAPageLeaveTheWorldAlone)
{
    int clicks = 0;
    UpperButton(clicks);
    Input& input = Input::Current();
    input.NewFrame(0.0);
    input.TouchDown(11, {360, 340}); // on the button
    input.TouchDown(12, {360, 900}); // on the world
    EXPECT_EQ(input.FingersDown(true).size(), 1u);
    input.MouseMoved({360, 340});
    input.WheelScrolled(2.0f);
    EXPECT_FLOAT_EQ(Engine::TouchGestures::Gather(input).wheelFactor, 1.0f);

    // Each touch has its own pointer; a lifted one frees its id for the next touch.
    EXPECT_EQ(UiScreen::PointerIdOf(11), 0);
    EXPECT_EQ(UiScreen::PointerIdOf(12), 1);
    input.TouchUp(11, {360, 340});
    EXPECT_EQ(clicks, 1);
    input.TouchDown(13, {100, 100});
    EXPECT_EQ(UiScreen::PointerIdOf(13), 0);
}

TEST_F(UiScreenTest, TheDrawListFollowsTheScreenAndTheGroupsAlpha)
{
    auto* object = ImageBox("Panel", root, {200, 100}, {0, 300});
    object->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0.5f;
    object->GetComponent<Engine::UI::Image>()->color = {1, 0, 0, 0.8f};

    Screen::SetSize(1080, 1920);
    const Engine::UiDrawList& list = UiScreen::BuildFrame();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].rect, (Engine::ScreenRect{390, 435, 300, 150}));
    EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.4f);
}

TEST_F(UiScreenTest, ScrollContentShowsAndTakesPointersOnlyInsideItsViewport)
{
    // A 400 x 200 view at the centre; its 400 x 600 content hangs from the view's top edge.
    auto* view = ImageBox("View", root, {400, 200});
    view->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    auto* scroll = view->AddComponent<Engine::UI::ScrollRect>();
    auto* content = Box("Content", view, {400, 600});
    auto& contentRect = Engine::UI::RectOf(*content);
    contentRect.anchorMin = contentRect.anchorMax = {0.5f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    scroll->content = &contentRect;
    int clicks = 0;
    auto* cell = ImageBox("Cell", content, {400, 100}, {0, -200});
    auto& cellRect = Engine::UI::RectOf(*cell);
    cellRect.anchorMin = cellRect.anchorMax = {0.5f, 1.0f};
    cell->AddComponent<Engine::UI::Button>()->onClick.AddListener([&clicks] { ++clicks; });

    // The cell spans y 690..790 from the top; the view ends at 740.
    const Engine::UiDrawList& list = UiScreen::BuildFrame();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_FALSE(list.quads[0].clipped);
    EXPECT_TRUE(list.quads[1].clipped);
    EXPECT_EQ(list.quads[1].clip, (Engine::ScreenRect{160, 540, 400, 200}));

    Click({360, 770}); // on the hidden part of the cell
    EXPECT_EQ(clicks, 0);
    Click({360, 710});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScreenTest, TypingReachesTheTappedFieldUntilReturn)
{
    auto* field = ImageBox("Field", root, {400, 80})->AddComponent<Engine::UI::InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended = text; });
    Input& input = Input::Current();
    input.TextTyped("lost"); // nothing has the focus yet
    Click(Centre());
    ASSERT_TRUE(field->IsFocused());
    input.TextTyped("Caf\xC3\xA9");
    input.TextTyped("!");
    input.BackspacePressed();
    input.BackspacePressed();
    EXPECT_EQ(field->GetText(), "Caf");
    input.SubmitPressed();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "Caf");
    input.TextTyped("x");
    EXPECT_EQ(field->GetText(), "Caf");
}

} // namespace
