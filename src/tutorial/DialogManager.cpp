/*
 * Types a tutorial text into a label bit by bit, takes the player through a list of texts and
 * closes the box at the end. Both Show calls go through Open, which resets the state before Type
 * starts the Typewriter routine. That routine leaves the whole text and its length in full_ and
 * total_, where ShowCount and SpeedUpTyping find them. A tap enters at OnNextStepClick and either
 * completes the text, types the next one or reaches Close. Close hides the box at once or leaves
 * that to OnFrame after the closing animation, and Hide then reports to NoviceManager.
 */
#include "tutorial/DialogManager.h"

#include "config/assets/AudioConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/RichText.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "tutorial/NoviceManager.h"

namespace Lumora
{

namespace
{
void PlayClick()
{
    if (const AudioConfig* audio = AudioConfig::Instance(); audio != nullptr && !audio->ClickUI.empty())
        Corvane::AudioManager::PlaySound(audio->ClickUI, 1.0f, 1.0f);
}

// Gives the byte length of a UTF-8 character from its first byte, so a prefix is not cut inside a
// character. A lead byte of 0xE4, for example, gives 3.
std::size_t CodepointLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

// Walks the visible characters of a markup text: tags take no room, a literal stretch in
// <noparse> counts character by character. Answers the byte offset after `limit` characters
// (the whole text for a negative limit) and the characters passed.
std::pair<std::size_t, int> Walk(const std::string& markup, int limit)
{
    std::size_t at = 0;
    int count = 0;
    bool literal = false;
    while (at < markup.size() && (limit < 0 || count < limit))
    {
        if (!literal && markup.compare(at, NoParseOpen.size(), NoParseOpen) == 0)
        {
            literal = true;
            at += NoParseOpen.size();
            continue;
        }
        if (literal && markup.compare(at, NoParseClose.size(), NoParseClose) == 0)
        {
            literal = false;
            at += NoParseClose.size();
            continue;
        }
        // Outside a literal stretch a '<' with a later '>' is skipped as a tag. With no '>' after
        // it, the '<' falls through and counts as a visible character.
        if (!literal && markup[at] == '<')
            if (const std::size_t end = markup.find('>', at); end != std::string::npos)
            {
                at = end + 1;
                continue;
            }
        at += CodepointLength(static_cast<unsigned char>(markup[at]));
        ++count;
    }
    // Tags right after the last character (closing ones) stay with it.
    while (limit >= 0 && at < markup.size() && markup[at] == '<' && markup.compare(at, NoParseOpen.size(), NoParseOpen) != 0)
    {
        // For "<b>Hi</b>!" and a limit of 2 the main loop stops at byte 5, and this loop takes in
        // "</b>" and answers 9. An opening tag ends the loop, since it belongs to the characters
        // after it.
        const std::size_t end = markup.find('>', at);
        if (end == std::string::npos || markup[at + 1] != '/')
            break;
        at = end + 1;
    }
    // A character cut short at the end of the text could push the offset past it, so the offset is
    // capped at the size.
    return {std::min(at, markup.size()), count};
}
} // namespace

std::string DialogManager::VisiblePrefix(const std::string& markup, int count)
{
    std::string prefix = markup.substr(0, Walk(markup, std::max(count, 0)).first);
    // A literal stretch cut short is closed, so no tag can form from what follows it.
    const std::size_t open = prefix.rfind(NoParseOpen);
    // Only the last opening tag matters. With one character of "<noparse>ab</noparse>" the prefix
    // is "<noparse>a", which gets its closing tag here.
    if (open != std::string::npos && prefix.find(NoParseClose, open) == std::string::npos)
        prefix += NoParseClose;
    return prefix;
}

int DialogManager::VisibleLength(const std::string& markup) { return Walk(markup, -1).second; }

void DialogManager::Init()
{
    // The listener holds a handle instead of this, so a tap after the dialog is destroyed finds
    // none and does nothing.
    if (Engine::UI::Button* button = nextStepBtn.Get())
        button->onClick.AddListener([self = Engine::Handle<DialogManager>(this)] {
            if (DialogManager* dialog = self.Get())
                dialog->OnNextStepClick();
        });
    if (!animIn.Get())
        animIn = Owner().GetComponent<Engine::UI::Animator>();
    // Hidden directly: no step runs yet, so nothing is to be finished.
    Owner().SetActive(false);
}

bool DialogManager::IsShown() const { return Owner().ActiveSelf(); }

void DialogManager::Show(const std::vector<std::string>& lines, bool idt, bool isAnimIn, bool animOut,
                         const std::string& voiceClip)
{
    // An empty list types an empty text, and the next tap after the typing closes the box.
    Open(lines, lines.empty() ? std::string() : lines.front(), idt, isAnimIn, animOut);
    if (!voiceClip.empty())
        Corvane::AudioManager::PlaySound(voiceClip, 1.0f, 1.0f);
}

void DialogManager::Show(const std::string& line, bool idt, bool isAnimIn, bool animOut)
{
    Open(std::nullopt, line, idt, isAnimIn, animOut);
}

// The flags are set before Type, which reads isIDT. Resetting isClosing and timeClose drops a
// close still under way, so OnFrame does not hide a box that was opened again during its closing
// animation.
void DialogManager::Open(std::optional<std::vector<std::string>> lines, const std::string& first, bool idt,
                         bool isAnimIn, bool animOut)
{
    texts = std::move(lines);
    isAnimOut = animOut;
    isClosing = false;
    timeClose = -1.0;
    isIDT = idt;
    curIndex = 0;
    Type(first);
    if (isAnimIn)
        PlayAnim(true);
    else
        StandAtRest();
}

void DialogManager::Type(const std::string& line)
{
    Owner().SetActive(true);
    // A routine left from the previous text would go on writing to the same label, so it is
    // stopped before the new one starts.
    StopAllRoutines();
    typing = true;
    std::string full = line;
    // With isIDT set the line is a key for the localized text. The cinema name is put into one of
    // these texts and is escaped first, so markup characters in it show as text instead of forming
    // tags.
    if (isIDT)
        full = line == CinemaNameTerm
                   ? Corvane::Loc::GetModelText(line, Engine::UI::EscapeRichText(Corvane::RecordManager::Data().cinemaName))
                   : Corvane::Loc::GetText(line);
    StartRoutine(Typewriter(std::move(full)));
}

void DialogManager::ShowCount(int count)
{
    shown_ = count;
    if (Engine::UI::Text* label = dialogueText.Get())
        label->SetText(VisiblePrefix(full_, count));
}

void DialogManager::Tick(int count)
{
    // An interval of zero or less turns the ticks off and keeps the remainder from dividing by
    // zero. With an interval of 2, counts 2, 4 and 6 tick. ticks_ goes up even when no sound is
    // set.
    if (audioInterval <= 0 || count % audioInterval != 0)
        return;
    ++ticks_;
    if (!textAudio.empty())
        Corvane::AudioManager::PlaySound(textAudio, 1.0f, 1.0f);
}

// Takes the text by value because the routine outlives the call that starts it. For three
// characters the loop shows 0, 1, 2 and 3 of them with one wait each, and the two waits at the end
// make six, about 0.24 s at the default interval. typing stays true through those last waits, so a
// tap there still only completes the text.
Engine::Routine DialogManager::Typewriter(std::string full)
{
    full_ = std::move(full);
    total_ = VisibleLength(full_);
    int c = 0;
    while (true)
    {
        ShowCount(c);
        ++c;
        Tick(c);
        co_await Engine::WaitForSecondsRealtime(intervalSeconds);
        if (c > total_)
            break;
    }
    // Past the end: one more wait, the whole text once more, one last wait.
    c = total_;
    co_await Engine::WaitForSecondsRealtime(intervalSeconds);
    ShowCount(c);
    Tick(c);
    co_await Engine::WaitForSecondsRealtime(intervalSeconds);
    typing = false;
}

void DialogManager::SpeedUpTyping()
{
    StopAllRoutines();
    typing = false;
    ShowCount(total_);
}

void DialogManager::OnNextStepClick()
{
    if (typing)
    {
        PlayClick();
        SpeedUpTyping();
        return;
    }
    // The size is made signed before 1 is taken off, so an empty list gives -1 and goes on to
    // Close instead of wrapping to a huge number. A single line has no list and closes too.
    if (texts && curIndex < static_cast<int>(texts->size()) - 1)
    {
        PlayClick();
        ++curIndex;
        Type((*texts)[static_cast<std::size_t>(curIndex)]);
        return;
    }
    Close();
}

void DialogManager::Close()
{
    // Further taps during the closing animation are ignored; otherwise each would play the click
    // again and put off the hiding.
    if (isClosing)
        return;
    PlayClick();
    if (!isAnimOut)
    {
        Hide();
        return;
    }
    isClosing = true;
    PlayAnim(false);
    timeClose = Engine::Time::RealtimeSinceStartup() + CloseSeconds;
}

void DialogManager::OnFrame()
{
    // A negative timeClose means no close is pending. A close begun at 10.0 s hides the box on the
    // first frame at or after 10.35 s.
    if (timeClose > 0.0 && Engine::Time::RealtimeSinceStartup() >= timeClose)
    {
        timeClose = -1.0;
        Hide();
    }
}

void DialogManager::Hide()
{
    // The box is put away and its state reset before the step is finished, so nothing here can
    // undo what PostExecute sets in motion.
    Owner().SetActive(false);
    isClosing = false;
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->PostExecute();
}

void DialogManager::StandAtRest()
{
    // The animator keeps the pose it last showed while the box is hidden: after a closing
    // animation that is the box slid away and faded out, so a box opened without its animation
    // would stay unseen.
    Engine::UI::Animator* animator = animIn.Get();
    if (animator == nullptr)
        return;
    // Normalized time 1 is the end of the opening animation, so the box takes its final pose
    // without visible movement.
    animator->SetFloat("speed", 1.0f);
    animator->Play("animIn", 1.0f);
}

void DialogManager::PlayAnim(bool isIn)
{
    Engine::UI::Animator* animator = animIn.Get();
    if (animator == nullptr)
        return;
    // One clip serves both directions: opening plays it from the start, closing runs it backwards
    // from just before its end.
    animator->SetFloat("speed", isIn ? 1.0f : -1.0f);
    animator->Play("animIn", isIn ? 0.0f : 0.99f);
}

} // namespace Lumora
