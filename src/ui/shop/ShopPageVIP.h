#pragma once

#include "engine/ui/Text.h"
#include "ui/shop/ShopProductTab.h"

namespace Lumora
{

// The no-ads purchase and the growth fund, whose card only opens the fund's own page.
class ShopPageVIP : public ShopProductTab
{
public:
    Engine::Handle<Engine::UI::Text> textTotalDiamond;

    ShopPageVIP() { iapIdList = {"Noads", "Fund"}; }
    void OnBuyClicked(std::int32_t index) override;
    void OnPurchased(const std::string& productId) override;

protected:
    void FillCards() override;
};

} // namespace Lumora
