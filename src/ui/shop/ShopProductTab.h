#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/core/Messenger.h"
#include "ui/shop/ShopBasePage.h"

namespace Lumora
{

// A shop tab of store products: one card per product id, each with its buy button (the card's
// "PurchaseButton", with the price in "text" or the "circel" spinner while the store has none)
// and, on many cards, a "purchased" mark shown instead once the product cannot be bought.
class ShopProductTab : public ShopBasePage
{
public:
    std::vector<Engine::Handle<Engine::SceneObject>> items;
    std::vector<std::string> iapIdList;
    std::vector<Engine::Handle<Engine::UI::Button>> btnBuyList;

    void UpdateStates();
    virtual void OnBuyClicked(std::int32_t index);
    // The tab's answer to its own completed purchase, after the product has been granted.
    virtual void OnPurchased(const std::string& productId) {}

protected:
    void OnCreate() override;
    void OnDestroyed() override;
    void Refresh() override { UpdateStates(); }
    // The cards' contents; the frame has checked that the tab may refresh.
    virtual void FillCards() = 0;
    // Whether a completed purchase anywhere redraws the tab.
    virtual bool RedrawsOnPurchase() const { return true; }

    Engine::SceneObject* Card(std::size_t index) const;
    const std::string& ProductAt(std::size_t index) const;
    // The buy button with the price, or the "purchased" mark instead.
    void ShowBuyButton(std::size_t index, bool canBuy);
    void SetCardText(std::size_t index, const char* path, std::string text);

    std::vector<Corvane::ListenerToken> listeners;
};

} // namespace Lumora
