/*
 * Places the tutorial canvas that ships with the game and checks that its dialogue box, mask and
 * character are wired and behave together. The constructor sets the objects up and fetches them
 * through Existing. Frames of 0.01 s move the typing and the slides, and taps go through the event
 * system to the real place of the next button. The same box is shown more than once, so the state
 * left by one Show matters to the next.
 */
#include "TutorialFixture.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tutorial/DialogManager.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialGameService.h"

namespace
{

using Lumora::DialogManager;
using Lumora::NoviceNPCState;

// The shipped tutorial canvas, placed and started as the game's start-up does (the guide mask,
// then the dialogue box), without running a phase.
class ShippedDialogBox : public TutorialFixture
{
protected:
    ShippedDialogBox()
    {
        // Registered before the service places the canvas, whose objects carry these components.
        Lumora::RegisterTutorialComponents();
        Lumora::TutorialGameService service;
        service.InitGuide();
        service.InitDialog();
        dialog = DialogManager::Existing();
        character = Lumora::NoviceNPCRenderer::Existing();
        manager = Lumora::NoviceManager::Existing();
    }

    void Seconds(double seconds)
    {
        // Half a frame is added so the cast rounds to the nearest count rather than down.
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i)
            Frame(0.01);
    }
    // Taps the button's centre on screen rather than calling Press, so anything that lay over the
    // button would catch the tap and fail the test.
    void TapNext() { Engine::UI::EventSystem::Tap(Engine::UI::RectOf(dialog->nextStepBtn->Owner()).WorldRect().Center()); }
    // Returns each of the five heads that is active, so comparing the result with one name also
    // proves that the others are hidden.
    std::vector<std::string> ShownHeads() const
    {
        std::vector<std::string> shown;
        for (const auto* head : {&character->noviceNPCHeadIdle, &character->noviceNPCHeadGood,
                                 &character->noviceNPCHeadHappy, &character->noviceNPCHeadLose,
                                 &character->noviceNPCHeadDismay})
            if ((*head)->ActiveSelf())
                shown.push_back((*head)->Name());
        return shown;
    }
    Engine::SceneObject& Box() const { return dialog->Owner(); }

    DialogManager* dialog = nullptr;
};

TEST_F(ShippedDialogBox, IsPlacedAboveTheMaskWithEveryReferenceAndHiddenAtStart)
{
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(character, nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(dialog->dialogueText.Get(), nullptr);
    EXPECT_NE(dialog->nextStepBtn.Get(), nullptr);
    EXPECT_NE(dialog->animIn.Get(), nullptr);
    EXPECT_NE(character->noviceNPCBody.Get(), nullptr);
    EXPECT_EQ(ShownHeads(), std::vector<std::string>{"Idle"});
    EXPECT_FALSE(Box().ActiveSelf());
    EXPECT_FALSE(Lumora::GuideManager::Existing()->Owner().ActiveSelf());
    // Later siblings draw and take taps above earlier ones.
    const auto& children = manager->Owner().Children();
    const auto at = [&](const Engine::SceneObject& object) {
        return std::find(children.begin(), children.end(), &object) - children.begin();
    };
    EXPECT_GT(at(Box()), at(Lumora::GuideManager::Existing()->Owner()));
    EXPECT_TRUE(Engine::Resources::FindAsset(dialog->textAudio).has_value()) << dialog->textAudio;
}

TEST_F(ShippedDialogBox, TypesALineBesideTheGuideAndTheNextButtonCompletesThenCloses)
{
    character->Show();
    dialog->Show(std::vector<std::string>{"Welcome to your cinema!"}, false, true, false, "");
    EXPECT_TRUE(Box().ActiveInHierarchy());
    EXPECT_TRUE(character->Owner().ActiveInHierarchy());
    Seconds(0.2);
    EXPECT_TRUE(dialog->typing);
    const std::string part = dialog->dialogueText->text;
    EXPECT_FALSE(part.empty());
    // The text is only held between empty and whole, not to an exact length, so the test does not
    // rest on the typing speed.
    EXPECT_LT(part.size(), std::string("Welcome to your cinema!").size());

    TapNext();
    EXPECT_FALSE(dialog->typing);
    EXPECT_EQ(dialog->dialogueText->text, "Welcome to your cinema!");
    EXPECT_TRUE(Box().ActiveSelf());
    TapNext();
    EXPECT_FALSE(Box().ActiveSelf());
}

TEST_F(ShippedDialogBox, AClosingSlideHidesTheBoxAndALaterBoxOpenedWithoutItsSlideStillShows)
{
    auto* group = Box().GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    dialog->Show(std::vector<std::string>{"Hi"}, false, true, true, "");
    // Half a second covers the opening slide and the typing of the short text, so the next tap
    // closes the box.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    TapNext();
    Seconds(0.2);
    EXPECT_TRUE(Box().ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(Box().ActiveSelf());

    // Without an opening slide, nothing animates the alpha and offset back after the closing
    // slide, so both must already be at their shown values.
    dialog->Show(std::vector<std::string>{"Again"}, false, false, false, "");
    Frame(0.01);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(Engine::UI::RectOf(Box()).anchorOffset, glm::vec2(0.0f));
}

TEST_F(ShippedDialogBox, EachFaceShowsItsOwnHeadAndMovesTheBody)
{
    character->Show();
    dialog->Show(std::vector<std::string>{"Hi"}, false, false, false, "");
    Engine::UI::Animator& body = *character->noviceNPCBody;
    // Idle comes last because it is the face at the start; checked first, it would pass without
    // any switch.
    const struct
    {
        NoviceNPCState state;
        const char* face;
    } cases[] = {{NoviceNPCState::Good, "Good"}, {NoviceNPCState::Happy, "Happy"}, {NoviceNPCState::Lose, "Lose"},
                 {NoviceNPCState::Dismay, "Dismay"}, {NoviceNPCState::Idle, "Idle"}};
    for (const auto& c : cases)
    {
        character->SwitchNPCState(c.state);
        // One frame lets the animator enter the state before it is asked.
        Frame(0.01);
        EXPECT_EQ(ShownHeads(), std::vector<std::string>{c.face});
        EXPECT_TRUE(body.IsInState(c.face)) << c.face;
    }
}

} // namespace
