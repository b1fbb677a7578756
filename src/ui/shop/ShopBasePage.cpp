/*
 * Delays filling a shop tab until it is first in view: OnOpen finds the shop and raises delayInit,
 * so a Refresh override that asks CanRefresh skips, and the first OnShow lowers the flag and
 * refreshes again.
 */
#include "ui/shop/ShopBasePage.h"

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "ui/shop/ShopPage.h"

namespace Lumora
{

void ShopBasePage::OnOpen()
{
    UIBasePage::OnOpen();
    const UIConfig* pages = UIConfig::Instance();
    // A page that is not a ShopPage casts to null, and CanRefresh then stays false.
    shopPage = dynamic_cast<ShopPage*>(
        Corvane::UIManager::GetPage(pages != nullptr && !pages->ShopPage.empty() ? pages->ShopPage : ShopPage::Template));
    if (ShopPage* shop = Shop())
        shop->ApplyTabVisibility(*this);
    delayInit = true;
    Refresh();
}

void ShopBasePage::OnClose()
{
    UIBasePage::OnClose();
    delayInit = false;
}

void ShopBasePage::OnShow()
{
    if (!delayInit)
        return;
    delayInit = false;
    Refresh();
}

ShopPage* ShopBasePage::Shop() const { return dynamic_cast<ShopPage*>(shopPage.Get()); }

bool ShopBasePage::CanRefresh() const
{
    const ShopPage* shop = Shop();
    return shop != nullptr && shop->isOpen && !delayInit;
}

} // namespace Lumora
