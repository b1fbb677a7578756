/*
 * Tests small reusable widgets by building their objects in code and feeding them pointer events,
 * state changes and time. Each test adds the parts a widget depends on, runs a frame so that it
 * can start, and then acts on it and reads the result. The widgets find their neighbours
 * themselves, so the tests build the objects around them and do not hand them over.
 */
#include "engine/UiFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/widgets/BgScrollers.h"
#include "ui/widgets/ButtonPressMask.h"
#include "ui/widgets/DimScaleButton.h"
#include "ui/widgets/LinkOpener.h"
#include "ui/widgets/ToggleWidgets.h"

namespace
{

using namespace Talwen::UI;

using Widgets = UiFixture;

TEST_F(Widgets, PressFeedbackDimsAndShrinksWhileHeldAndPlaysBackOnRelease)
{
    Engine::SceneObject* object = ImageBox("Button", root, {200, 100});
    object->AddComponent<Engine::UI::Button>();
    auto* feedback = object->AddComponent<DimScaleButton>();
    Frame();
    Engine::UI::EventSystem::PointerDown(Centre());
    // Thirty frames are enough for the press effect to reach its end values, half opacity and a
    // scale of 0.9.
    for (int i = 0; i < 30; ++i)
        Frame();
    ASSERT_TRUE(feedback->buttonMask);
    EXPECT_NEAR(feedback->buttonMask->color.a, 0.5f, 1e-3f);
    // The mask covers the button, so it must not take pointer hits from it. Being the last child
    // puts it above the other children.
    EXPECT_FALSE(feedback->buttonMask->raycastTarget);
    EXPECT_NEAR(object->LocalScale().x, 0.9f, 1e-4f);
    EXPECT_EQ(object->Children().back(), &feedback->buttonMask->Owner());

    Engine::UI::EventSystem::PointerUp(Centre());
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_NEAR(feedback->buttonMask->color.a, 0.0f, 1e-3f);
    EXPECT_NEAR(object->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Widgets, TogglesMoveTheirSliderAndSetTheirTrigger)
{
    Engine::SceneObject* object = ImageBox("Switch", root, {120, 60});
    auto* toggle = object->AddComponent<Engine::UI::Toggle>();
    auto* animator = object->AddComponent<Engine::UI::Animator>();
    using Parameter = Engine::UI::AnimatorParameter;
    // Builds a small animator by hand: a trigger, a state and a transition for each name. The "*"
    // lets the transition start from whichever state is current, so On and Off can follow each
    // other in any order.
    for (const char* name : {"On", "Off"})
    {
        Parameter parameter;
        parameter.name = name;
        parameter.type = Parameter::Type::Trigger;
        animator->parameters.push_back(parameter);
        Engine::UI::AnimatorState state;
        state.name = name;
        animator->states.push_back(state);
        Engine::UI::AnimatorTransition transition;
        transition.from = "*";
        transition.to = name;
        Engine::UI::AnimatorCondition condition;
        condition.parameter = name;
        transition.conditions.push_back(condition);
        animator->transitions.push_back(transition);
    }
    auto* slider = ImageBox("Slider", object, {120, 20})->AddComponent<Engine::UI::Slider>();
    object->AddComponent<ToggleSlider>();
    object->AddComponent<ToggleAnimatorTrigger>();
    Frame();

    toggle->SetIsOn(true);
    Frame();
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_TRUE(animator->IsInState("On"));
    toggle->SetIsOn(false);
    Frame();
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(animator->IsInState("Off"));
}

TEST_F(Widgets, AScrollingBackgroundMovesWithScaledTimeAndRestsWhenDisabled)
{
    Engine::SceneObject* object = ImageBox("Background", root, {720, 1280});
    auto* scroller = object->AddComponent<BgScrollerImage>();
    // Ten frames of 0.1 seconds make one second, and the offset of 0.5 on both axes means half a
    // texture per second.
    for (int i = 0; i < 10; ++i)
        Frame(0.1);
    EXPECT_NEAR(scroller->material->uvOffset.x, 0.5f, 1e-4f);
    EXPECT_NEAR(scroller->material->uvOffset.y, 0.5f, 1e-4f);
    // No frame runs before the check, so disabling must reset the offset at once.
    scroller->SetEnabled(false);
    EXPECT_EQ(scroller->material->uvOffset, glm::vec2(0.0f));
}

TEST_F(Widgets, APressMaskShowsOnlyInThePressedState)
{
    Engine::SceneObject* object = ImageBox("Button", root, {200, 100});
    // Set before the mask component is added, because the mask is expected to carry the same
    // sprite after its first frame.
    object->GetComponent<Engine::UI::Image>()->SetSprite("button_big_blue");
    ImageBox("animPressMask", object, {200, 100});
    auto* animator = object->AddComponent<Engine::UI::Animator>();
    for (const char* name : {"Normal", "Pressed"})
    {
        Engine::UI::AnimatorState state;
        state.name = name;
        animator->states.push_back(state);
    }
    // The animator starts in Normal, so the mask must be hidden from the first frame on.
    animator->defaultState = "Normal";
    auto* mask = object->AddComponent<ButtonPressMask>();
    Frame();
    ASSERT_TRUE(mask->mask);
    EXPECT_FALSE(mask->mask->ActiveSelf());
    EXPECT_EQ(mask->mask->GetComponent<Engine::UI::Image>()->spriteName, "button_big_blue");
    animator->Play("Pressed");
    Frame();
    EXPECT_TRUE(mask->mask->ActiveSelf());
    animator->Play("Normal");
    Frame();
    EXPECT_FALSE(mask->mask->ActiveSelf());
}

TEST_F(Widgets, ALinkTapReportsTheLinksPlaceAmongTheTextsLinks)
{
    Engine::SceneObject* object = Box("Terms", root, {600, 60});
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetText("<link=\"terms\">Terms</link> and <link=\"privacy\">Privacy</link>");
    auto* opener = object->AddComponent<LinkOpener>();
    // Stays -1 until a link is hit, which is not a valid place in the list.
    int tapped = -1;
    opener->setCallBack([&](int index) { tapped = index; });
    Frame();
    // The second link sits to the right of the first.
    for (float x = 100.0f; x < 620.0f && tapped != 1; x += 4.0f)
    {
        Engine::UI::PointerEventData data;
        data.position = {x, 640.0f};
        opener->OnPointerClick(data);
    }
    EXPECT_EQ(tapped, 1);
}

} // namespace
