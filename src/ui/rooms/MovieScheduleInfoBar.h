#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Messenger.h"
#include "ui/rooms/ScheduleTickerText.h"

namespace Lumora
{

// The strip that scrolls the coming shows across the screen: the next hour's movies in green,
// else the next later hour's in purple, else a red line that nothing is left today. Its text and
// scroll start again on every "OnMovieInfoFresh" (start-up, each game hour, an applied timetable).
class MovieScheduleInfoBar : public Engine::Component
{
public:
    static constexpr float ScrollSeconds = 60.0f; // of scaled game time

    std::string greenColor = "#00FF00";
    std::string purpleColor = "#FF00FF";
    std::string redColor = "#FF0000";
    Engine::Handle<Engine::UI::Text> infoText;
    float initAnchoredX = 600.0f;
    float endAnchoredX = -7400.0f;

    void FreshData();
    void DisplayMovieInfo(const std::vector<std::int32_t>& movieIds, bool isFutureMovie);
    void DisplayNoMovieInfo();
    void HideAllInfo();
    float ScrollElapsed() const { return elapsed; }

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void SetColour(const std::string& colour);
    void RestartScroll();
    void PlaceAt(float x);

    Corvane::ListenerToken listener;
    float elapsed = ScrollSeconds;
};

} // namespace Lumora
