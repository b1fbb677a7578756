/*
 * Gives the product tabs their shared card handling: finding buy buttons, starting purchases and
 * showing price or sold state. Cards, product ids and buttons are parallel lists joined by index,
 * and the lookups here turn an index past the end into null or an empty id. OnCreate must fill the
 * button list before ShowBuyButton can find a button. A derived tab supplies FillCards, which
 * UpdateStates calls once CanRefresh allows it.
 */
#include "ui/shop/ShopProductTab.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "shop/IAPManager.h"
#include "ui/shop/offers/PriceDisplay.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
void Show(Engine::SceneObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}
} // namespace

void ShopProductTab::OnCreate()
{
    btnBuyList.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        Engine::SceneObject* button = Card(i) != nullptr ? Card(i)->FindChild("PurchaseButton") : nullptr;
        // A card without a button still adds a null entry, so later buttons keep their card's
        // index.
        btnBuyList.emplace_back(button != nullptr ? button->GetComponent<Engine::UI::Button>() : nullptr);
        const auto index = static_cast<std::int32_t>(i);
        if (Engine::UI::Button* buy = btnBuyList.back().Get())
            buy->onClick.AddListener([this, index] { OnBuyClicked(index); });
    }
    if (RedrawsOnPurchase())
        listeners.push_back(Corvane::Messenger::AddListener<std::string>(
            "OnPurchaseSucc", [this](const std::string&) { UpdateStates(); }));
}

void ShopProductTab::OnDestroyed()
{
    listeners.clear();
    ShopBasePage::OnDestroyed();
}

void ShopProductTab::UpdateStates()
{
    if (CanRefresh())
        FillCards();
}

void ShopProductTab::OnBuyClicked(std::int32_t index)
{
    Talwen::UI::PlayClickSound();
    const std::string& productId = ProductAt(static_cast<std::size_t>(index));
    // A card beyond the id list ends here; with six ids, index 6 gives an empty one.
    if (productId.empty())
        return;
    IAPManager::Instance()->Purchase(productId, [this](const std::string& bought) { OnPurchased(bought); });
}

Engine::SceneObject* ShopProductTab::Card(std::size_t index) const
{
    return index < items.size() ? items[index].Get() : nullptr;
}

const std::string& ShopProductTab::ProductAt(std::size_t index) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return index < iapIdList.size() ? iapIdList[index] : none;
}

void ShopProductTab::ShowBuyButton(std::size_t index, bool canBuy)
{
    Engine::SceneObject* card = Card(index);
    if (card == nullptr)
        return;
    // Set before the button check, so a card without a button still gets its mark.
    Show(card->FindChild("purchased"), !canBuy);
    Engine::UI::Button* button = index < btnBuyList.size() ? btnBuyList[index].Get() : nullptr;
    if (button == nullptr)
        return;
    Show(&button->Owner(), canBuy);
    if (canBuy)
        ShowPrice(&button->Owner(), ProductAt(index));
}

void ShopProductTab::SetCardText(std::size_t index, const char* path, std::string text)
{
    Engine::SceneObject* card = Card(index);
    Engine::SceneObject* child = card != nullptr ? card->FindChild(path) : nullptr;
    if (auto* label = child != nullptr ? child->GetComponent<Engine::UI::Text>() : nullptr)
        label->SetText(std::move(text));
}

} // namespace Lumora
