#pragma once

#include "ui/shop/ShopProductTab.h"

namespace Lumora
{

// Six diamond products; the shop flies the diamonds to its counter once one is granted.
class ShopPageDiamond : public ShopProductTab
{
public:
    ShopPageDiamond()
    {
        iapIdList = {"Diamond80", "Diamond500", "Diamond1200", "Diamond2500", "Diamond6500", "Diamond14000"};
    }

protected:
    void FillCards() override;
    bool RedrawsOnPurchase() const override { return false; }
};

} // namespace Lumora
