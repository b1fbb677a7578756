/*
 * Offers a pack with a limited number of purchases and shows the cash it would pay at this moment.
 * The record decides on opening whether any purchase is left; only then are the sale time and the
 * texts updated.
 */
#include "ui/shop/offers/OnlyOncePackPage.h"

#include <cmath>

#include "config/lumora/GameEnums.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictsManager.h"
#include "ui/screens/TipsPopManager.h"

namespace Lumora
{

void OnlyOncePackPage::OnOpen()
{
    OfferPop::OnOpen();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Comes before the time update, so opening a sold-out pack leaves its sale time untouched.
    if (record.GetGiftPackBuyCountLeft(iapId) <= 0)
    {
        OnClose();
        return;
    }
    record.SynOnlyOncePackTime();
    Refresh();
}

void OnlyOncePackPage::Refresh()
{
    ShowBuyPrice();
    const auto* row = Cfg::Lumora::TableExtensions::GetByIapId(Cfg::Lumora::TableManager::TbGiftPack(), iapId);
    const DistrictsManager* districts = DistrictsManager::Existing();
    Engine::UI::Text* text = textCash.Get();
    if (row == nullptr || text == nullptr)
        return;
    // Only a cash reward changes the text. Its y is cut to a whole number first, so 2.7 counts as
    // 2; without a districts manager the amount shown is 0.
    for (const auto& entry : row->Rewards)
        if (static_cast<std::int32_t>(entry.x) == static_cast<std::int32_t>(GiftPackRewardType::Cash))
            text->SetText("+" + Corvane::UIManager::GetGoldStr(
                                    districts != nullptr ? districts->GetTotalProfitByRealTime(std::trunc(entry.y)) : 0));
}

void OnlyOncePackPage::BuySucc(const std::string& productId)
{
    TipsPopManager::PopRewards(productId);
    OnClose();
}

} // namespace Lumora
