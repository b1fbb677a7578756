#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/FrameworkWidgets.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/widgets/TalwenNumberRoller.h"

namespace Lumora
{

// What the cinema earned while the player was away: the plain amount, a video for more or
// diamonds for more still; the coins fly to the status bar and the page closes. The shop button
// leads to the offline assistants while one is left to buy.
class OffLinePage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/OffLinePage";
    static constexpr int PlainFlyCount = 8;
    static constexpr int VideoFlyCount = 12;
    static constexpr int DiamondFlyCount = 15;

    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Button> btnOk;
    Engine::Handle<Engine::UI::Button> btnAd;
    Engine::Handle<Engine::UI::Button> btnSkipAd;
    Engine::Handle<Engine::UI::Button> btnDiamond;
    Engine::Handle<Talwen::UI::TalwenNumberRoller> textCash;
    Engine::Handle<Engine::UI::Text> textTime;
    Engine::Handle<Engine::UI::Text> textMaxTime;
    Engine::Handle<Engine::UI::Button> btnShop;
    Engine::Handle<Engine::SceneObject> btnComplete;
    std::int32_t m_cash = 0;
    bool isRewarding = false;
    Engine::Handle<Corvane::UIRefresh> adUIRefresh;

    void OnOpen() override;
    void OnClose() override;

    void OnOkClick();
    void OnAdClick();
    void OnSkipAdClicked();
    void OnVideoReward();
    void OnDiamondClick();
    void OnShopClick();
    void FlyCash(int flyCount, std::int32_t cash);
    void UpdateAdBtn();
    void RefreshDiamondButton();

    static void Register();

protected:
    void OnCreate() override;

private:
    static std::int32_t TruncatedSeconds(double seconds);
    void RequestVideo();
    void OfferGiftPack();
};

} // namespace Lumora
