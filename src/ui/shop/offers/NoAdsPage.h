#pragma once

#include "ui/shop/offers/OfferPop.h"

namespace Lumora
{

// The no-ads product: every rewarded video pays at once afterwards.
class NoAdsPage : public OfferPop
{
public:
    static constexpr const char* Template = "Templates/UI/NoAdsPage";

    std::string iapId = "Noads";

    void OnOpen() override;
    void BuySucc(const std::string& productId) override;

protected:
    std::string ProductId() const override { return iapId; }
};

} // namespace Lumora
