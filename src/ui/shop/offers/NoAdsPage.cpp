/*
 * Prices the button on opening; a purchase shows a message, then closes.
 */
#include "ui/shop/offers/NoAdsPage.h"

namespace Lumora
{

void NoAdsPage::OnOpen()
{
    OfferPop::OnOpen();
    ShowBuyPrice();
}

void NoAdsPage::BuySucc(const std::string&)
{
    TellPurchaseSucceeded();
    OnClose();
}

} // namespace Lumora
