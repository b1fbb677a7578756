#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "ui/rooms/HourCellItem.h"

namespace Lumora
{

class ScreeningRoomInfo;

// A read-only hour of the overview, filled from the live timetable.
class ScreeningRoomClockCellItem : public HourCellItem
{
public:
    void Fill(std::int32_t room, std::int32_t hour);

protected:
    float& PosterWidth() override { return posterWidth; }

private:
    static inline float posterWidth = 0.0f;
};

// A built room's page: its name, crowd state, ticket price, daily income and 24 hours.
class ScreeningRoomInfoPanelUnlocked : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Text> screeningRoomNameText;
    Engine::Handle<Engine::UI::Text> screeningRoomStateText;
    Engine::Handle<Engine::UI::Image> screeningRoomStateBg;
    Engine::Handle<Engine::UI::Text> screeningRoomTicketPriceText;
    Engine::Handle<Engine::UI::Text> screeningRoomDailyIncomeText;
    Engine::Handle<Engine::SceneObject> clockGridParent;
    std::string idtStateCrowd = "Movie_ScreeningRoom_State_Crowd";
    std::string idtStateIdle = "Movie_ScreeningRoom_State_Idle";
    std::string idtStatePerfect = "Movie_ScreeningRoom_State_Perfect";
    std::string colorStateCrowd = "#FF0000";
    std::string colorStateIdle = "#FFEB04";
    std::string colorStatePerfect = "#00FF00";

    void Fill(std::int32_t room, const ScreeningRoomInfo& info);

protected:
    void OnCreate() override;

private:
    std::vector<Engine::Handle<ScreeningRoomClockCellItem>> screeningRoomClockCellItems;
};

// A room not built yet: its number and name.
class ScreeningRoomInfoPanelLocked : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Text> screeningRoomIndexText;
    Engine::Handle<Engine::UI::Image> screeningRoomIndexImage;
    Engine::Handle<Engine::UI::Text> screeningRoomNameText;

    void Fill(std::int32_t room, const ScreeningRoomInfo& info);
};

// One page of the overview's room list: the built or the locked panel of room dataIndex + 1.
class ScreeningRoomInfoPanel : public Engine::UI::RecyclingCellView
{
public:
    Engine::Handle<ScreeningRoomInfoPanelUnlocked> screeningRoomInfoPanelUnlocked;
    Engine::Handle<ScreeningRoomInfoPanelLocked> screeningRoomInfoPanelLocked;
    std::int32_t screeningRoomIndex = 0;

    void Show(std::int32_t room);
    void RefreshCellView() override { Show(screeningRoomIndex); }
};

// The room's name as the facility table names its main body.
std::string ScreeningRoomName(const ScreeningRoomInfo& info);

} // namespace Lumora
