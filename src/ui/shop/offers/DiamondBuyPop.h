#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The offer a page opens instead of spending when the diamonds do not cover a price: two small
// diamond products for money. A purchase bursts on the status bar's diamond counter and leaves
// the pop-up open, so the player can go on and buy again or close it.
class DiamondBuyPop : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/DiamondBuyPop";

    Engine::Handle<Engine::UI::Button> btnClose;
    // One panel per product: a "PurchaseButton" with its price display and a "gem_text".
    std::vector<Engine::Handle<Engine::SceneObject>> items;
    std::vector<std::string> iapIdList{"Diamond80", "Diamond500"};
    Engine::Handle<Engine::UI::UiRect> diamondTarget;

    static DiamondBuyPop* OpenPage();
    // True when the player's diamonds cover the cost; otherwise the offer opens and the caller
    // spends nothing.
    static bool CheckDiamondEnough(std::int32_t cost);

    void OnOpen() override;
    void OnBuyClicked(std::int32_t index);
    void BuySucc(const std::string& productId);

protected:
    void OnCreate() override;
};

} // namespace Lumora
