#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// A pop-up that sells one product outside the shop: Buy requests it with the page's success
// handler, No closes the page. What is sold and what a purchase does are the page's own.
class OfferPop : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnBuy;
    Engine::Handle<Engine::UI::Button> btnNo;
    std::int32_t boxIndex = -1;

    void OnBuyClicked();
    // The product's price on the buy button, or its waiting indicator.
    void ShowBuyPrice();
    // Runs after the product was granted and counted.
    virtual void BuySucc(const std::string& productId) = 0;

protected:
    // Empty when the page has nothing to sell.
    virtual std::string ProductId() const = 0;
    void OnCreate() override;
    // A one-button message box telling the purchase went through.
    static void TellPurchaseSucceeded();
};

} // namespace Lumora
