#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/rooms/HourCellItem.h"
#include "ui/rooms/TemplateCellList.h"

namespace Lumora
{

class MovieSchedulePage;

// An hour of the edited room: shows the copy's movie, marks where the chosen movie can go in or
// a movie can come out, and reports a tap to the page.
class MovieScheduleClockCellItem : public HourCellItem
{
public:
    Engine::Handle<Engine::UI::Button> selectBtn;
    Engine::Handle<Engine::UI::Text> moMovieScheduledTimeText;
    Engine::Handle<Engine::SceneObject> addMovieImage;
    Engine::Handle<Engine::SceneObject> removeMovieImage;
    MovieSchedulePage* movieSchedulePage = nullptr;

    void Fill(MovieSchedulePage& page, std::int32_t room, std::int32_t hour);
    void RefreshCellView();

protected:
    void OnCreate() override;
    float& PosterWidth() override { return posterWidth; }

private:
    static inline float posterWidth = 0.0f;
};

// One unlocked room's page of 24 hour cells.
class MovieScheduleClockPanel : public Engine::UI::RecyclingCellView
{
public:
    std::vector<Engine::Handle<MovieScheduleClockCellItem>> movieScheduleClockCellItem;

    void Fill(MovieSchedulePage& page, std::int32_t room);
    void RefreshCellView() override;

protected:
    void OnCreate() override;
};

// A movie in no hour: poster, quality and its bonus, elite room, played today, chosen.
class MovieScheduleUnscheduledCellItem : public Engine::UI::RecyclingCellView
{
public:
    Engine::Handle<Engine::UI::Button> selectBtn;
    Engine::Handle<Engine::UI::Image> moviePosterImage;
    Engine::Handle<Engine::UI::Image> movieQualityBgImage;
    Engine::Handle<Engine::UI::Image> movieQualityIcon;
    Engine::Handle<Engine::UI::Image> eliteRoomIndexIcon;
    Engine::Handle<Engine::SceneObject> playedMaskImage;
    Engine::Handle<Engine::SceneObject> movieSelectTip;
    Engine::Handle<Engine::UI::Text> movieQualityBuffText;
    Engine::Handle<Engine::UI::Text> movieNameText;
    std::int32_t movieIndex = -1;
    std::int32_t movieId = 0;
    MovieSchedulePage* movieSchedulePage = nullptr;

    void Fill(MovieSchedulePage& page, std::int32_t position);
    void RefreshCellView() override;

protected:
    void OnCreate() override;
};

// The room pages of the editor: one per unlocked room.
class MovieScheduleClockPanelsController : public TemplateCellList
{
public:
    MovieSchedulePage* movieSchedulePage = nullptr;

protected:
    void FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex) override;
};

// The list of movies in no hour; a note stands in for an empty list.
class MovieScheduleUnscheduledPanelsController : public TemplateCellList
{
public:
    Engine::Handle<Engine::SceneObject> noUnscheduledMovieText;
    MovieSchedulePage* movieSchedulePage = nullptr;

    void Load(int count);

protected:
    void FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex) override;
};

} // namespace Lumora
