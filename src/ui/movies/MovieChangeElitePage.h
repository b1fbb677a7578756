/*
 * Declares the page that moves a movie's elite room and the item it uses for each room. The page
 * gives every item its room number and a callback, and an item reports a press through that
 * callback without knowing the page. The page alone holds the selection and passes it back to the
 * items as marks. Fields ending in "Up" form the right column, the values after the change, and
 * each "no..." text stands in when its value has nothing to show.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// One of the eight rooms the elite room can move to.
class MovieChangeEliteRoomItem : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Image> screeningRoomIndexImage;
    Engine::Handle<Engine::UI::Text> screeningRoomNameText;
    Engine::Handle<Engine::SceneObject> eliteRoomTip;
    Engine::Handle<Engine::SceneObject> selectRoomTip;
    Engine::Handle<Engine::UI::Button> itemButton;

    // Counted from 1; 0 until Init has run.
    std::int32_t screeningRoomIndex = 0;
    // Receives screeningRoomIndex on each press; Init replaces it.
    std::function<void(std::int32_t room)> onSelected;

    // Has to run before ShowMarks, which compares against the room stored here.
    void Init(std::int32_t room, std::function<void(std::int32_t room)> selected);
    void ShowMarks(std::int32_t eliteRoom, std::int32_t selectedRoom);

protected:
    void OnCreate() override;
};

// Moves the chosen movie's elite room for diamonds, comparing the movie's values now (left) with
// those after the change (right) before the player pays.
class MovieChangeElitePage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> bgCloseBtn;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Text> movieTicketPriceText;
    Engine::Handle<Engine::UI::Text> noTicketPriceText;
    Engine::Handle<Engine::UI::Image> movieQualityImage;
    Engine::Handle<Engine::UI::Text> movieQualityBuffText;
    Engine::Handle<Engine::UI::Text> movieEliteBuffText;
    Engine::Handle<Engine::UI::Text> noEliteBuffText;
    Engine::Handle<Engine::UI::Text> movieTicketPriceTextUp;
    Engine::Handle<Engine::UI::Text> noTicketPriceTextUp;
    Engine::Handle<Engine::UI::Image> movieQualityImageUp;
    Engine::Handle<Engine::UI::Text> movieQualityBuffTextUp;
    Engine::Handle<Engine::UI::Text> movieEliteBuffTextUp;
    Engine::Handle<Engine::UI::Text> noEliteBuffTextUp;
    // The order matters: the item at index i stands for room i + 1.
    std::vector<Engine::Handle<MovieChangeEliteRoomItem>> movieChangeEliteRoomItems;
    Engine::Handle<Engine::UI::Button> changeBtn;
    Engine::Handle<Engine::UI::Text> changeEliteDiamondCountText;
    // Sprites of the change button: the first while no change can be made, the second while one
    // can.
    std::string button_huge_dis = "button_huge_dis";
    std::string button_huge_purple = "button_huge_purple";
    // Text colours of the right elite column: white for no difference, green for a better bonus,
    // red for a worse one.
    std::string whiteColor = "#FFFFFF";
    std::string greenColor = "#00FF00";
    std::string redColor = "#FF0000";

    // Copied from the list's selection on each opening.
    std::int32_t movieId = 0;
    // The room the player is looking at, not yet the elite room; 0 when no elite room could be
    // read.
    std::int32_t selectRoomIndex = 0;
    // None when the configuration has no price for the movie's quality: no change is offered.
    std::optional<std::int32_t> changeEliteDiamondCount;

    void OnOpen() override;
    void OnScreeningRoomSelected(std::int32_t room);
    void OnChangeClick();
    // The confirmation's callback; calling it directly would move the elite room without asking
    // the player.
    void AfterDiamondUse();
    void OnCloseClick();

protected:
    void OnCreate() override;

private:
    void RefreshValuePanel();
    void RefreshEliteValue();
    void RefreshRoomItems();
    // Gives 0 when there is no movie manager or the movie is not in the table.
    std::int32_t EliteRoom() const;
};

} // namespace Lumora
