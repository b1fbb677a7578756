/*
 * Writes each product's diamond amount and price on its card, where index 0 uses the text named
 * gem1_text and a card without a button gets no price.
 */
#include "ui/shop/ShopPageDiamond.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "shop/ShopProducts.h"
#include "ui/shop/offers/PriceDisplay.h"

namespace Lumora
{

void ShopPageDiamond::FillCards()
{
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        SetCardText(i, fmt::format("gem{0}_text", i + 1).c_str(), DiamondAmountText(ProductAt(i)));
        if (Engine::UI::Button* button = i < btnBuyList.size() ? btnBuyList[i].Get() : nullptr)
            ShowPrice(&button->Owner(), ProductAt(i));
    }
}

} // namespace Lumora
