/*
 * Draws the daily packs with their purchase counts, prices and reward rows, and keeps the time to
 * the next day running. FillCards redraws all of it, while the tick in OnFrame rewrites only the
 * countdown. Cards and buttons are matched by index, and a card without a button still gets its
 * count and rewards.
 */
#include "ui/shop/ShopPageDailyPacks.h"

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "shop/ShopProducts.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/shop/offers/PriceDisplay.h"

namespace Lumora
{

void ShopPageDailyPacks::FillCards()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    ShowTimeToNextDay();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const std::string& productId = ProductAt(i);
        SetCardText(i, "textCount", PurchaseCountText(record, productId));
        if (Engine::UI::Button* button = i < btnBuyList.size() ? btnBuyList[i].Get() : nullptr)
        {
            // A sold-out pack keeps its price; only the button's state changes.
            Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, !IsSoldOut(record, productId));
            ShowPrice(&button->Owner(), productId);
        }
        // Only the kinds the pack holds have a row on its card.
        if (Engine::SceneObject* content = Card(i) != nullptr ? Card(i)->FindChild("content") : nullptr)
            for (Engine::SceneObject* row : content->Children())
                row->SetActive(false);
        for (const ProductRewardLine& line : DailyPackRewardLines(productId))
        {
            SetCardText(i, line.path.c_str(), line.text);
            // The path leads to the text inside a row, so the row to show again is its parent.
            if (Engine::SceneObject* text = Card(i) != nullptr ? Card(i)->FindChild(line.path) : nullptr)
                if (Engine::SceneObject* row = text->Parent())
                    row->SetActive(true);
        }
    }
}

void ShopPageDailyPacks::ShowTimeToNextDay()
{
    if (Engine::UI::Text* text = textCd.Get())
        text->SetText(Corvane::UIManager::GetCDStringMin(Corvane::RecordManager::Data().GetNextDayCd()));
}

void ShopPageDailyPacks::OnFrame()
{
    // Advance must stay first in the test, or the timer would stand still whenever the tab cannot
    // refresh.
    if (timer.Advance(Engine::Time::FixedDeltaTime()) && CanRefresh())
        ShowTimeToNextDay();
}

void ShopPageDailyPacks::OnPurchased(const std::string& productId) { TipsPopManager::PopRewards(productId); }

} // namespace Lumora
