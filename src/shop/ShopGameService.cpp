/*
 * Answers whether the shop page is open by asking the UI manager; missing config or an empty page
 * name counts as closed.
 */
#include "shop/ShopGameService.h"

#include <memory>

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"

namespace Lumora
{

bool ShopGameService::IsShopOpen()
{
    const UIConfig* pages = UIConfig::Instance();
    return pages != nullptr && !pages->ShopPage.empty() && Corvane::UIManager::IsOpened(pages->ShopPage);
}

void InstallShopGameService() { InstallShopService(std::make_shared<ShopGameService>()); }

} // namespace Lumora
