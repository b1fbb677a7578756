/*
 * Drives a dialogue box by frames of 0.01 s and presses of its next button, and checks the text
 * shown so far, the typing flag and the hiding of the box. Show starts the typing, frames reveal
 * the characters, and a press completes, advances or closes depending on where the typing stands.
 * Hiding the box finishes the waiting tutorial step, which the tests read through Finished. The
 * last test calls the two static helpers that count and cut rich text.
 */
#include "TutorialFixture.h"

#include <cmath>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tutorial/DialogManager.h"

namespace
{

using Lumora::DialogManager;

// The dialogue box on the tutorial canvas while a start phase of one waiting step runs, so the
// box hiding shows as the step's finish.
class DialogBox : public TutorialFixture
{
protected:
    DialogBox()
    {
        BuildTutorial({{{false}}});
        auto* box = Box("DialogBox", tutorial, {600, 200});
        text = Box("Text", box, {500, 150})->AddComponent<Engine::UI::Text>();
        next = Box("Next", box, {100, 60})->AddComponent<Engine::UI::Button>();
        dialog = box->AddComponent<DialogManager>();
        dialog->dialogueText = text;
        dialog->nextStepBtn = next;
        dialog->Init();
        manager->Init();
    }
    // Real time moves with the frames.
    void Seconds(double seconds)
    {
        // Rounded, since a quotient that lands just under a whole number would lose a frame to the
        // cast alone.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Step)); ++i)
            Frame(Step);
    }
    int Finished() const { return steps[0][0]->finished; }

    static constexpr double Step = 0.01;
    Engine::UI::Text* text = nullptr;
    Engine::UI::Button* next = nullptr;
    DialogManager* dialog = nullptr;
};

TEST_F(DialogBox, TypesOneCharacterPerIntervalWithATickOnEverySecondOne)
{
    dialog->Show(std::vector<std::string>{"Hello"}, false, false, false, "");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(text->text, "");
    Seconds(0.045);
    // An interval near 0.04 s fits these checks: one character by 0.045 s, three by 0.125 s, and
    // the end at eight intervals, about 0.32 s.
    EXPECT_EQ(text->text, "H");
    Seconds(0.08);
    EXPECT_EQ(text->text, "Hel");
    EXPECT_TRUE(dialog->typing);
    // Five characters, then the whole text once more: typing ends after about eight intervals.
    Seconds(0.13);
    EXPECT_EQ(text->text, "Hello");
    EXPECT_TRUE(dialog->typing);
    Seconds(0.1);
    EXPECT_FALSE(dialog->typing);
    // Counts 2, 4 and 6 (the pass past the end); the whole text once more, at 5, is silent.
    EXPECT_EQ(dialog->Ticks(), 3);
}

TEST_F(DialogBox, AnEmptyTextTypesNothingAndEndsAfterThreeIntervals)
{
    dialog->Show(std::vector<std::string>{""}, false, false, false, "");
    Seconds(0.1);
    EXPECT_TRUE(dialog->typing);
    Seconds(0.04);
    EXPECT_FALSE(dialog->typing);
    EXPECT_EQ(text->text, "");
}

TEST_F(DialogBox, TheNextButtonCompletesThenAdvancesThenCloses)
{
    dialog->Show(std::vector<std::string>{"Welcome", "Bye"}, false, false, false, "");
    Seconds(0.05);
    next->Press();
    EXPECT_EQ(text->text, "Welcome");
    EXPECT_FALSE(dialog->typing);
    EXPECT_EQ(dialog->curIndex, 0);

    // With the typing over, the press moves curIndex from 0 to 1 and the new text starts typing.
    next->Press();
    EXPECT_EQ(dialog->curIndex, 1);
    EXPECT_TRUE(dialog->typing);
    Seconds(0.5);
    EXPECT_EQ(text->text, "Bye");
    EXPECT_EQ(Finished(), 0);

    next->Press();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Finished(), 1);
}

TEST_F(DialogBox, ASingleTextClosesOnTheFirstTapAfterItsTyping)
{
    dialog->Show("Hi", false, false, false);
    Seconds(0.5);
    next->Press();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Finished(), 1);
}

TEST_F(DialogBox, ClosingWithTheAnimationHidesAfterItAndIgnoresTapsMeanwhile)
{
    for (bool animOut : {false, true})
    {
        SCOPED_TRACE(animOut ? "with the closing animation" : "without it");
        // The first pass ends the start phase and marks it complete; with the mark left on, the
        // second pass would get no running step to finish.
        Corvane::RecordManager::Data().SetComplete("StartPhase", false);
        steps[0][0]->finished = 0;
        manager->ExecutePhase(manager->StartPhase.Get(), 0);
        dialog->Show(std::vector<std::string>{"Hi"}, false, false, animOut, "");
        Seconds(0.5);
        next->Press();
        if (!animOut)
        {
            EXPECT_FALSE(dialog->IsShown());
            EXPECT_EQ(Finished(), 1);
            continue;
        }
        EXPECT_TRUE(dialog->isClosing);
        // The closing takes between 0.2 and 0.4 s. Two taps in the middle must neither hide the
        // box early nor finish the step.
        Seconds(0.2);
        next->Press();
        next->Press();
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(Finished(), 0);
        Seconds(0.2);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(Finished(), 1);
    }
}

TEST_F(DialogBox, TypingKeepsMarkupWholeAndThePlayersNamePlain)
{
    EXPECT_EQ(DialogManager::VisibleLength("<color=#FF0000>Hi</color> you"), 6);
    EXPECT_EQ(DialogManager::VisiblePrefix("<color=#FF0000>Hi</color> you", 1), "<color=#FF0000>H");
    // The closing tag right after the last counted character comes along, while the cut at 1
    // leaves the colour open.
    EXPECT_EQ(DialogManager::VisiblePrefix("<color=#FF0000>Hi</color> you", 2), "<color=#FF0000>Hi</color>");
    // Characters are counted, not bytes: each of these takes three bytes in UTF-8.
    EXPECT_EQ(DialogManager::VisibleLength("电影院"), 3);
    EXPECT_EQ(DialogManager::VisiblePrefix("电影院", 2), "电影");
    // A '<' a player typed is a literal: it counts once and a cut inside it closes the literal.
    const std::string named = "A" + Engine::UI::EscapeRichText("<b>") + "!";
    EXPECT_EQ(DialogManager::VisibleLength(named), 5);
    EXPECT_EQ(DialogManager::VisiblePrefix(named, 2), "A<noparse><</noparse>");
}

} // namespace
