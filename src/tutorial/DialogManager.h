#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/schedule/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

namespace Lumora
{

// The tutorial's dialogue box: it types each text character by character on real time with a
// tick, a tap on its next button completes the typing, then moves on, and after the last text
// closes the box (with its opening animation played backwards). Hiding the box finishes the
// running tutorial step.
class DialogManager : public Corvane::Singleton<DialogManager>
{
public:
    static constexpr const char* CinemaNameTerm = "Guide_Txt_3";
    static constexpr double CloseSeconds = 0.35;

    Engine::Handle<Engine::UI::Text> dialogueText;
    Engine::Handle<Engine::UI::Button> nextStepBtn;
    int audioInterval = 2;
    std::string textAudio;
    float intervalSeconds = 0.04f;
    std::optional<std::vector<std::string>> texts;
    int curIndex = 0;
    bool isIDT = false;
    bool typing = false;
    Engine::Handle<Engine::UI::Animator> animIn;
    bool isClosing = false;
    double timeClose = -1.0;
    bool isAnimOut = false;

    void Init();
    void Show(const std::vector<std::string>& lines, bool idt, bool isAnimIn, bool animOut, const std::string& voiceClip);
    void Show(const std::string& line, bool idt, bool isAnimIn, bool animOut);
    void OnNextStepClick();
    void SpeedUpTyping();
    void Close();
    void Hide();
    void PlayAnim(bool isIn);
    bool IsShown() const;
    // How many characters the text being typed shows now, and has in all.
    int ShownCharacters() const { return shown_; }
    int TotalCharacters() const { return total_; }
    // Ticks played by the typing so far.
    int Ticks() const { return ticks_; }

    // The first count visible characters of a markup text, its tags kept.
    static std::string VisiblePrefix(const std::string& markup, int count);
    static int VisibleLength(const std::string& markup);

protected:
    void OnFrame() override;

private:
    void Open(std::optional<std::vector<std::string>> lines, const std::string& first, bool idt, bool isAnimIn,
              bool animOut);
    // The opening animation's last pose, the box where it stands when shown.
    void StandAtRest();
    void Type(const std::string& line);
    Engine::Routine Typewriter(std::string full);
    void ShowCount(int count);
    void Tick(int count);

    std::string full_;
    int shown_ = 0;
    int total_ = 0;
    int ticks_ = 0;
};

} // namespace Lumora
