#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/shop/offers/OfferPop.h"

namespace Lumora
{

// One gift pack of the main page's gift list, with its discount and the diamonds that stand in
// for assistants the player already owns. Closing it on a later day than the install day opens
// the day's sign-in page, once a day.
class GiftPackPage : public OfferPop
{
public:
    static constexpr const char* Template = "Templates/UI/GiftPackPage";

    // One panel per product of the gift list, in its order.
    std::vector<Engine::Handle<Engine::SceneObject>> packs;

    // -1 selects the first pack that can still be bought; none left closes the page.
    void SelectBox(std::int32_t index);
    void Refresh();
    void BuySucc(const std::string& productId) override;
    void OnClose() override;

protected:
    std::string ProductId() const override;
};

} // namespace Lumora
