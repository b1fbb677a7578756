#pragma once

#include "engine/ui/Text.h"
#include "ui/shop/offers/OfferPop.h"

namespace Lumora
{

// The once-only pack with the cash it would grant now; its seven-day sale starts the first time it
// is shown. Opened after it sold out, it closes at once.
class OnlyOncePackPage : public OfferPop
{
public:
    static constexpr const char* Template = "Templates/UI/OnlyOncePackPage";

    Engine::Handle<Engine::UI::Text> textCash;
    std::string iapId = "OnlySoldOnce";

    void OnOpen() override;
    void Refresh();
    void BuySucc(const std::string& productId) override;

protected:
    std::string ProductId() const override { return iapId; }
};

} // namespace Lumora
