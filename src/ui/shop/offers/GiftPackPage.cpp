/*
 * Shows one pack of the gift list and leads on to the daily sign-in page when it closes. SelectBox
 * settles the index and Refresh draws from it, with ProductId turning the index into a product; an
 * empty product closes the page. A purchase pops its rewards and closes too. These paths all run
 * through the OnClose override, where the sign-in check sits.
 */
#include "ui/shop/offers/GiftPackPage.h"

#include <fmt/format.h>

#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/TimeManager.h"
#include "progression/signin/SignInRules.h"
#include "shop/IAPManager.h"
#include "ui/screens/TipsPopManager.h"

namespace Lumora
{

namespace
{
void SetChildText(Engine::SceneObject& parent, std::string_view path, std::string value)
{
    Engine::SceneObject* child = parent.FindChild(path);
    if (auto* text = child != nullptr ? child->GetComponent<Engine::UI::Text>() : nullptr)
        text->SetText(std::move(value));
}
} // namespace

// An empty string means there is no such pack: no store configuration, or an index outside the
// list. With 3 products, 0 to 2 are valid.
std::string GiftPackPage::ProductId() const
{
    const StoreConfig* store = StoreConfig::Instance();
    if (store == nullptr || boxIndex < 0 || static_cast<std::size_t>(boxIndex) >= store->mainPageGiftIapIdList.size())
        return {};
    return store->mainPageGiftIapIdList[static_cast<std::size_t>(boxIndex)];
}

void GiftPackPage::SelectBox(std::int32_t index)
{
    const StoreConfig* store = StoreConfig::Instance();
    // Only -1 asks the store for its recommendation. Other values are kept unchecked, since
    // Refresh closes the page for an index without a product.
    boxIndex = index == -1 && store != nullptr ? store->GetCommendGiftBoxIndex() : index;
    Refresh();
}

void GiftPackPage::Refresh()
{
    const std::string product = ProductId();
    if (product.empty())
    {
        OnClose();
        return;
    }
    const auto* row = Cfg::Lumora::TableExtensions::GetByIapId(Cfg::Lumora::TableManager::TbGiftPack(), product);
    const std::int32_t converted = IAPManager::OwnedAssistantDiamonds(product);
    for (std::size_t i = 0; i < packs.size(); ++i)
    {
        Engine::SceneObject* panel = packs[i].Get();
        if (panel == nullptr)
            continue;
        // Panels and products share one order, so with boxIndex 1 only packs[1] is switched on and
        // filled in; the others are just hidden.
        const bool selected = static_cast<std::int32_t>(i) == boxIndex;
        panel->SetActive(selected);
        if (!selected)
            continue;
        // A discount of 30 reads "-30%"; a product without a table row reads "-0%".
        SetChildText(*panel, "discount", fmt::format("-{}%", row != nullptr ? row->Discount : 0));
        if (Engine::SceneObject* convert = panel->FindChild("paneConvert"))
        {
            // The conversion pane shows only when there are diamonds to give in exchange; at 0 it
            // is hidden.
            convert->SetActive(converted > 0);
            SetChildText(*convert, "text", fmt::format("+{}", converted));
        }
    }
    ShowBuyPrice();
}

void GiftPackPage::BuySucc(const std::string& productId)
{
    // The rewards come first because closing may open the sign-in page.
    TipsPopManager::PopRewards(productId);
    OnClose();
}

void GiftPackPage::OnClose()
{
    OfferPop::OnClose();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // The sign-in page starts a new day when it opens; the day's mark is read after that reset,
    // or the reset would clear it and the page would pop again the same day.
    SignInRules::SynchroniseDate(record);
    const UIConfig* pages = UIConfig::Instance();
    if (record.dailyFirstSignInPopped || pages == nullptr)
        return;
    // On the registration day the method returns before setting the mark, so that day's closes
    // leave it unset.
    if (Engine::WallClock::Today() == Corvane::TimeManager::RegisterDay().Date())
        return;
    // The mark is set before the page opens, so another close on the same day stops at the check
    // above.
    record.dailyFirstSignInPopped = true;
    Corvane::UIManager::Open(pages->SignInPage);
}

} // namespace Lumora
