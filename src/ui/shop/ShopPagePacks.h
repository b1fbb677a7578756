#pragma once

#include "ui/shop/ShopProductTab.h"

namespace Lumora
{

// The movie pack, the one-time pack and the four gift packs with their discounts; a gift pack
// that names an assistant the player owns shows the diamonds it pays instead.
class ShopPagePacks : public ShopProductTab
{
public:
    ShopPagePacks()
    {
        iapIdList = {"MoviesPack", "OnlySoldOnce", "BeginnerPack", "PremiumPack", "MasterPack", "RoyalPack"};
    }
    void OnPurchased(const std::string& productId) override;

protected:
    void FillCards() override;
};

} // namespace Lumora
