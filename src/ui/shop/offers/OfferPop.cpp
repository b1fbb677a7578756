/*
 * Shared behaviour of the pop-ups that sell one product: the two buttons are wired once on
 * creation, and the derived page supplies the product id and the success handler. Buy goes through
 * RequestProduct, and the page stays open until that handler closes it.
 */
#include "ui/shop/offers/OfferPop.h"

#include "config/assets/LocTerms.h"
#include "framework/app/pages/UIManager.h"
#include "ui/shop/offers/PagePurchase.h"
#include "ui/shop/offers/PriceDisplay.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
constexpr const char* PurchasedTitleSprite = "haoping_th_2";
}

void OfferPop::OnCreate()
{
    if (Engine::UI::Button* button = btnBuy.Get())
        button->onClick.AddListener([this] { OnBuyClicked(); });
    if (Engine::UI::Button* button = btnNo.Get())
        button->onClick.AddListener([this] {
            Talwen::UI::PlayCloseSound();
            OnClose();
        });
}

void OfferPop::OnBuyClicked()
{
    Talwen::UI::PlayClickSound();
    const std::string product = ProductId();
    // The member pointer names the pure virtual in this class, but the call through it is virtual,
    // so the derived page's BuySucc runs.
    if (!product.empty())
        RequestProduct<OfferPop>(*this, product, &OfferPop::BuySucc);
}

void OfferPop::ShowBuyPrice()
{
    if (Engine::UI::Button* button = btnBuy.Get())
        ShowPrice(&button->Owner(), ProductId());
}

void OfferPop::TellPurchaseSucceeded()
{
    Corvane::UIManager::CommonPopSingle(LocTerms::Common_Tips_PurchaseSuccessfully(), nullptr, "",
                                        PurchasedTitleSprite);
}

} // namespace Lumora
