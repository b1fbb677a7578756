#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/progression/seasonpass/SeasonPassScrollerController.h"
#include "ui/widgets/TalwenNumberRoller.h"

namespace Lumora
{

// The full-screen season pass: the season and its remaining time, the way to the shop's pass,
// the level progress, the lock note while the season waits for its rating, the list of levels
// with their rewards and the jump to the next super reward. The main page and the status bar
// are closed while it is open, and only the interface is drawn.
class SeasonPassPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/SeasonPassPage";

    Engine::Handle<Engine::SceneObject> unlockedRequireInfo;
    Engine::Handle<Engine::UI::Text> requireInfoText;
    Engine::Handle<Engine::UI::Button> closeBtn2;
    Engine::Handle<Engine::UI::Text> cashText;
    Engine::Handle<Engine::UI::Text> diamondText;
    Engine::Handle<Engine::UI::Button> diamondAddBtn;
    Engine::Handle<Engine::UI::Button> btnAddCash;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Text> seasonTitleText;
    Engine::Handle<Engine::UI::Text> endTimeDescText;
    Engine::Handle<Engine::UI::Button> buySeasonButton;
    Engine::Handle<Engine::SceneObject> buySeasonButtonTip;
    Engine::Handle<Engine::UI::Image> buySeasonPassImage;
    Engine::Handle<Engine::UI::Text> buySeasonPassDescText;
    Engine::Handle<Engine::SceneObject> progressBar;
    Engine::Handle<Engine::UI::Image> progressBarForeground;
    Engine::Handle<Engine::UI::Text> progressText;
    Engine::Handle<Engine::UI::Text> nextLevelText;
    Engine::Handle<Engine::UI::Text> progressMaxText;
    Engine::Handle<SeasonPassScrollerController> seasonPassScrollerController;
    Engine::Handle<Engine::UI::Text> offlineDurationTip;
    Engine::Handle<Engine::UI::Button> superRewardNavBtn;
    Engine::Handle<Engine::UI::Image> superRewardIcon;
    Engine::Handle<Engine::UI::Text> superRewardDesc;
    std::string buyButtonEnableSprite;
    std::string buyButtonDisableSprite;
    Engine::Handle<Engine::SceneObject> cashDestParticle;
    Engine::Handle<Engine::SceneObject> diamondDestParticle;
    Engine::Handle<Engine::UI::Image> expDoubleIcon;
    Engine::Handle<Engine::UI::Text> expDoubleDesc;
    Engine::Color expDoubleDimColor = Engine::Color{0.55f, 0.55f, 0.55f, 1.0f};
    int nextSuperRewardIndex = -1;

    // The open page, for its rows' reward buttons.
    static SeasonPassPage* Current();

    void OnOpen() override;
    void OnCloseClick();
    void OnBuySeasonClick();
    void OnShopDiamondClick();
    void OnShopCashClick();
    void OnSuperRewardNavClick();

    void RefreshCashCount();
    void RefreshPassInfoPanel();
    void RefreshExpLevelPanel();
    void RefreshNavButton();
    // After a claim: the info and progress panels and the visible rows.
    void RefreshAfterClaim();

    // The tip of a collection reward; the button that claimed it hides it again.
    void ShowOfflineDurationTip(const std::string& text);
    void HideOfflineDurationTip();
    // The counter effect where a reward lands.
    static void PlayParticle(const Engine::Handle<Engine::SceneObject>& effect);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OpenShopAt(int tab, std::string_view entry);

    Engine::Handle<Talwen::UI::TalwenNumberRoller> cashRoller;
    Engine::Handle<Talwen::UI::TalwenNumberRoller> diamondRoller;
};

} // namespace Lumora
