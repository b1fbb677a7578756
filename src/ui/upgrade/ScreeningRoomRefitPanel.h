#pragma once

#include <cstdint>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"

namespace Lumora
{

class DistrictController;
class FacilityController;
class ScreeningRoomInfo;

// The screening room's part of its upgrade page: the room's power use, its last show's price,
// audience, income and rating, and a ticker scrolling the title of the current or next movie.
class ScreeningRoomRefitPanel : public Engine::Component
{
public:
    // The ticker crosses from here to there in this many seconds, then waits for the next hour.
    static constexpr float TickerSeconds = 60.0f;

    Engine::Color greenColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color purpleColor{1.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color redColor{1.0f, 0.0f, 0.0f, 1.0f};
    float initAnchoredX = 600.0f;
    float endAnchoredX = -7400.0f;

    Engine::Handle<Engine::SceneObject> screeningRoomScheduleInfoParent;
    Engine::Handle<Engine::UI::Text> screeningRoomScheduleInfo;
    Engine::Handle<Engine::UI::Text> feedback;
    Engine::Handle<Engine::UI::Text> totalIncome;
    Engine::Handle<Engine::UI::Text> power;
    Engine::Handle<Engine::UI::Text> ticketPrice;
    Engine::Handle<Engine::UI::Text> peopleCount;

    DistrictController* districtController = nullptr;
    FacilityController* screeningRoomMainBody = nullptr;
    std::int32_t screeningRoomIndex = 0;

    void Init(DistrictController& district, FacilityController* mainBody, std::int32_t index);
    // The figures again, after an upgrade.
    void OnFacilityUpdate();
    // The hour's schedule changed (and the figures with it).
    void FreshScheduleInfoData();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    const ScreeningRoomInfo* RoomInfo() const;
    void DisplayMovieInfo(std::int32_t movieId, std::int32_t clock, bool isFuture);
    void DisplayNoMovieInfo();
    void ShowTicker(std::string text, const Engine::Color& colour);
    void RestartTicker();

    Corvane::ListenerToken movieInfoFresh_;
    float tickerElapsed_ = TickerSeconds;
};

} // namespace Lumora
