/*
 * Marks owned assistants on their cards through FillCards and keeps the two bonus texts current by
 * redrawing them alone on later OnShow calls.
 */
#include "ui/shop/ShopPageAssistant.h"

#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "shop/ShopProducts.h"
#include "simulation/BuffManager.h"
#include "ui/screens/TipsPopManager.h"

namespace Lumora
{

void ShopPageAssistant::FillCards()
{
    ShowBonuses();
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const std::optional<std::int32_t> assistant = AssistantOfProduct(ProductAt(i));
        // A product that maps to no assistant keeps its buy button.
        ShowBuyButton(i, !(assistant && record.HasAssistant(*assistant)));
    }
}

void ShopPageAssistant::OnShow()
{
    // While delayInit is set the base class handles the call; afterwards the cards are left alone.
    if (delayInit)
        ShopBasePage::OnShow();
    else if (CanRefresh())
        ShowBonuses();
}

void ShopPageAssistant::ShowBonuses()
{
    const BuffManager* buffs = BuffManager::Instance();
    // Without a buff manager the text is made from a ratio of 1.
    Corvane::UIManager::SetModelText(textProfitRatio.Get(),
                                     ProfitRatioPercentText(buffs != nullptr ? buffs->GetProfitPermanentRatio() : 1.0f));
    Corvane::UIManager::SetModelText(textOfflineHour.Get(), Corvane::RecordManager::Data().maxOffLineDuration);
}

void ShopPageAssistant::OnPurchased(const std::string& productId) { TipsPopManager::PopRewards(productId); }

} // namespace Lumora
