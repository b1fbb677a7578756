#pragma once

#include "engine/ui/Text.h"
#include "shop/GachaBoxes.h"
#include "ui/shop/ShopProductTab.h"

namespace Lumora
{

// Two packs a day, each with its purchases left of the day and its rewards, and the time to the
// next day, when the purchases come back.
class ShopPageDailyPacks : public ShopProductTab
{
public:
    Engine::Handle<Engine::UI::Text> textCd;
    ShopSecondTick timer;

    ShopPageDailyPacks() { iapIdList = {"Dailypack1", "Dailypack2"}; }
    void OnPurchased(const std::string& productId) override;

protected:
    void OnFrame() override;
    void FillCards() override;

private:
    void ShowTimeToNextDay();
};

} // namespace Lumora
