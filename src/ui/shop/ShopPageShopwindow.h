#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/FrameworkWidgets.h"
#include "framework/core/Messenger.h"
#include "shop/GachaBoxes.h"
#include "ui/shop/ShopBasePage.h"
#include "ui/shop/ShopwindowItem.h"

namespace Lumora
{

// The shop's second tab: three movies for diamonds, drawn anew on each date, every few hours and
// by video a few times a day; every third redraw after the first puts one of them at a discount.
class ShopPageShopwindow : public ShopBasePage
{
public:
    std::vector<Engine::Handle<ShopwindowItem>> items;
    Engine::Handle<Engine::UI::Button> btnAd;
    Engine::Handle<Engine::UI::Button> btnSkipAd;
    Engine::Handle<Engine::UI::Text> textCD;
    Engine::Handle<Engine::UI::Text> textRefresh;
    Engine::Handle<Engine::UI::Text> textLeftAd;
    Engine::Handle<Engine::UI::Text> textLeftSkipAd;
    Engine::Handle<Engine::UI::Text> textDiscount;
    ShopSecondTick timer;
    Engine::Handle<Corvane::UIRefresh> adUIRefresh;

    void UpdateStates();
    void UpdateAdBtn();
    void OnAdClicked();
    void OnVideoReward();
    void OnSecond();

    void OnShow() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void Refresh() override { UpdateStates(); }

private:
    std::vector<Corvane::ListenerToken> listeners;
};

} // namespace Lumora
