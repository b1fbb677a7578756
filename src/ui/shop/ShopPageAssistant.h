#pragma once

#include "engine/ui/Text.h"
#include "ui/shop/ShopProductTab.h"

namespace Lumora
{

// Four assistants for the cinema's profit and its offline hours, with the bonuses they have
// given so far; an owned assistant shows "purchased".
class ShopPageAssistant : public ShopProductTab
{
public:
    Engine::Handle<Engine::UI::Text> textProfitRatio;
    Engine::Handle<Engine::UI::Text> textOfflineHour;

    ShopPageAssistant() { iapIdList = {"Assistant1", "Assistant2", "Assistant3", "Assistant4"}; }
    void OnShow() override;
    void OnPurchased(const std::string& productId) override;

protected:
    void FillCards() override;

private:
    void ShowBonuses();
};

} // namespace Lumora
