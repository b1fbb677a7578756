#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The detail of the movie chosen in the list: its description, level and pieces with the
// level-up, ticket price, quality and elite bonuses, income per day and where and when it plays.
class MovieInfoPage : public Corvane::UIBasePage
{
public:
    static constexpr float UpProgressFullWidth = 288.0f;

    Engine::Handle<Engine::UI::Button> bgCloseBtn;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Text> movieNameText;
    Engine::Handle<Engine::UI::Text> movieDescText;
    Engine::Handle<Engine::UI::Image> moviePosterImage;
    Engine::Handle<Engine::UI::Image> moviePosterBg;
    Engine::Handle<Engine::SceneObject> movieUpgradeTip;
    Engine::Handle<Engine::UI::Text> movieUpProgressText;
    Engine::Handle<Engine::UI::UiRect> movieUpProgressImage;
    Engine::Handle<Engine::UI::Button> movieUpgradeBtn;
    std::vector<Engine::Handle<Engine::UI::Image>> movieLevelStars;
    Engine::Handle<Engine::UI::Text> movieTicketPriceText;
    Engine::Handle<Engine::UI::Text> noTicketPriceText;
    Engine::Handle<Engine::UI::Image> movieQualityImage;
    Engine::Handle<Engine::UI::Text> movieQualityBuffText;
    Engine::Handle<Engine::UI::Text> movieEliteBuffText;
    Engine::Handle<Engine::UI::Text> noEliteBuffText;
    Engine::Handle<Engine::UI::Text> movieDailyProfitText;
    Engine::Handle<Engine::UI::Text> noDailyProfitText;
    Engine::Handle<Engine::UI::Text> notScheduledText;
    Engine::Handle<Engine::UI::Text> screeningRoomNameText;
    Engine::Handle<Engine::UI::Text> clockText;
    Engine::Handle<Engine::UI::Button> changeEliteBtn;
    std::string upgradeBtnDimSprite;
    std::string upgradeBtnLightSprite;

    std::int32_t movieId = 0;

    void OnOpen() override;
    void RefreshTopPanel();
    void RefreshLeftPanel();
    // Public: the elite page calls it when it closes.
    void RefreshRightPanel();
    void RefreshBottomPanel();
    void OnUpgradeClick();
    void OnChangeEliteClick();
    void OnCloseClick();

protected:
    void OnCreate() override;

private:
    // A movie the tables or the collection lack shows nothing rather than failing.
    bool HasMovie() const;
};

// The help pop-up of the movie pages: fixed content and a close button.
class MovieInfoDescPage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> closeBtn;

protected:
    void OnCreate() override;
};

} // namespace Lumora
