#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Corvane
{
class MovieRecordData;
}

namespace Lumora
{

// One game hour of one room on a timetable page: the movie's poster, quality and name, or an
// empty mark; and the live marks that follow the game clock: the hour's played fill and icon,
// and the pointer moving through the current hour.
class HourCellItem : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Image> moviePosterImage;
    Engine::Handle<Engine::UI::Image> movieQualityBgImage;
    Engine::Handle<Engine::UI::Image> movieQualityLetterImage;
    Engine::Handle<Engine::UI::Text> movieNameText;
    Engine::Handle<Engine::SceneObject> noMovieScheduledImage;
    Engine::Handle<Engine::UI::Image> playedMaskBg;
    Engine::Handle<Engine::SceneObject> playedMaskIcon;
    Engine::Handle<Engine::UI::UiRect> pointerRange;
    Engine::Handle<Engine::UI::UiRect> timePointer;

    std::int32_t screeningRoomIndex = 0;
    std::int32_t clock = 0;
    std::int32_t movieId = 0;
    std::int32_t curHour = -1;
    std::int32_t curMinute = -1;

    // Shows the movie (above 0) or the empty mark; the live marks are redrawn on the next frame.
    void ShowMovie(std::int32_t shownMovieId, bool withName);
    // Redraws the live marks when the game hour or minute moved since the last time.
    void UpdateLiveMarks(std::int32_t gameHour, std::int32_t gameMinute);

protected:
    void OnFrame() override;
    // The pointer's travel, measured once and shared by every cell of one kind.
    virtual float& PosterWidth() = 0;
};

} // namespace Lumora
