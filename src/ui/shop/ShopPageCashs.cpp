/*
 * Sells boxes of cash for diamonds, with cost, minutes and discount taken from CashBoxAt by card
 * index. A refresh or a diamond update redraws the cards. A click checks the balance, remembers
 * the index and asks for confirmation; only the confirmed callback pays out, starts the shop's
 * cash effect and reports both amounts. OnCreate has to come first, as it builds btnBuyList in
 * step with items.
 */
#include "ui/shop/ShopPageCashs.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "shop/ShopProducts.h"
#include "shop/Shopwindow.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
void SetLabel(Engine::SceneObject* object, std::string text)
{
    if (auto* label = object != nullptr ? object->GetComponent<Engine::UI::Text>() : nullptr)
        label->SetText(std::move(text));
}
} // namespace

void ShopPageCashs::OnCreate()
{
    listeners.push_back(Corvane::Messenger::AddListener<int>("OnDiamondUpdate", [this](int) { UpdateStates(); }));
    btnBuyList.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        Engine::SceneObject* card = items[i].Get();
        Engine::SceneObject* gem = card != nullptr ? card->FindChild("GemButton") : nullptr;
        // A card without a button still gets an empty handle, so index i means the same card in
        // both lists.
        btnBuyList.emplace_back(gem != nullptr ? gem->GetComponent<Engine::UI::Button>() : nullptr);
        const auto index = static_cast<std::int32_t>(i);
        if (Engine::UI::Button* button = btnBuyList.back().Get())
            button->onClick.AddListener([this, index] { OnBuyClicked(index); });
    }
}

void ShopPageCashs::OnDestroyed()
{
    listeners.clear();
    ShopBasePage::OnDestroyed();
}

void ShopPageCashs::UpdateStates()
{
    if (!CanRefresh())
        return;
    const std::int64_t diamonds = Corvane::RecordManager::Data().Diamond();
    for (std::size_t i = 0; i < items.size() && i < btnBuyList.size(); ++i)
    {
        Engine::SceneObject* card = items[i].Get();
        Engine::UI::Button* button = btnBuyList[i].Get();
        const std::optional<CashBoxOffer> box = CashBoxAt(static_cast<std::int32_t>(i));
        if (card == nullptr || button == nullptr || !box)
            continue;
        SetLabel(button->Owner().FindChild("layout/text"), fmt::format("{}", box->cost));
        SetLabel(card->FindChild("bg_cash/pane_cash/coin_text"),
                 Corvane::UIManager::GetGoldStr(CashOfMinutes(box->minutes)));
        Engine::SceneObject* badge = card->FindChild("iconDiscount");
        if (badge != nullptr)
            badge->SetActive(box->discount > 0.0f);
        // Without a discount the badge is hidden, so its old text can stay.
        if (badge != nullptr && box->discount > 0.0f)
            SetLabel(badge->FindChild("textDiscount"), ShopwindowDiscountText(box->discount));
        // A balance equal to the cost is enough, the same rule as in OnBuyClicked.
        Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, diamonds >= box->cost);
    }
}

void ShopPageCashs::OnBuyClicked(std::int32_t index)
{
    Talwen::UI::PlayClickSound();
    const std::optional<CashBoxOffer> box = CashBoxAt(index);
    if (!box || Corvane::RecordManager::Data().Diamond() < box->cost)
        return;
    // Kept in a member because the confirmation callback carries no index.
    btnClickedIndex = index;
    Corvane::UIManager::ConfirmDiamondUse(box->cost, [this] { AfterDiamondUse(); });
}

void ShopPageCashs::AfterDiamondUse()
{
    const std::int32_t index = btnClickedIndex;
    const std::optional<CashBoxOffer> box = CashBoxAt(index);
    if (!box)
        return;
    // The cash reported is what this call returns, not the amount last drawn on the card.
    const std::int32_t cash = PayCashBox(Corvane::RecordManager::Data(), *box);
    if (ShopPage* shop = Shop())
        shop->OnGetCash();
    // Numbered from one: index 0 is reported as shop_buy_cash1.
    const std::string reason = fmt::format("shop_buy_cash{0}", index + 1);
    Corvane::AnalyticsUtil::OvyDiamondUse(box->cost, reason);
    Corvane::AnalyticsUtil::OvyCashGet(cash, reason);
}

} // namespace Lumora
