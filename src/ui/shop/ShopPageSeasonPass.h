#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"
#include "shop/GachaBoxes.h"
#include "ui/shop/ShopBasePage.h"

namespace Lumora
{

// The paid season pass while it can be bought: the season's time left, its number and its
// worth, and the one buy button. The shop hides the tab once the pass cannot be bought.
class ShopPageSeasonPass : public ShopBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnBuy;
    Engine::Handle<Engine::UI::Text> textCD;
    Engine::Handle<Engine::UI::Text> textSeason;
    Engine::Handle<Engine::UI::Text> textTotalValue;
    Engine::Handle<Engine::UI::Text> textBuy;
    Engine::Handle<Engine::SceneObject> animBuy;
    std::string iapId = "SeasonPass";
    ShopSecondTick timer;

    void UpdateStates();
    void OnBuyClicked();
    void OnShow() override;
    void OnSecond();

protected:
    void OnCreate() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void Refresh() override { UpdateStates(); }

private:
    void ShowSeasonTexts();
    void ShowTimeLeft();
    std::vector<Corvane::ListenerToken> listeners;
};

} // namespace Lumora
