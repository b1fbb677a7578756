#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

class ScreeningRoomInfo;

// An hourly income bar on the main page: filled with its line, it slides in from the left, stands
// 4 seconds, slides back out over 6 and returns to its pool. Its two steps are delayed calls by
// name on scaled time; a bar whose page closed meanwhile goes back at its next step.
class ClockInfoBar : public Engine::Component
{
public:
    static constexpr float ReturnAfterSeconds = 4.0f;
    static constexpr float EndAfterSeconds = 6.0f;
    static constexpr float WidthBeyondText = 60.0f;
    static constexpr const char* SlideState = "slideInFromLeft";
    static constexpr const char* Speed = "speed";

    // The animator that slides the bar (on a child, so the slide leaves the bar's row alone).
    Engine::Handle<Engine::UI::Animator> anim;

    void AnimReturn();
    void AnimEnd();
    // Shows the line, fits the bar to it and starts the slide.
    void StartSlide(Engine::UI::Text* text, std::string line);

protected:
    void OnCreate() override;

    Engine::Handle<Engine::UI::UiRect> rectTransform;
};

// The tips of the hour.
class ClockInfoBar_Tip : public ClockInfoBar
{
public:
    Engine::Handle<Engine::UI::Text> moneyText;
    void Init();
};

// The ticket income of one screening room's last show.
class ClockInfoBar_CinemaProfit : public ClockInfoBar
{
public:
    Engine::Handle<Engine::UI::Text> descText;
    void Init(const ScreeningRoomInfo& room);
};

} // namespace Lumora
