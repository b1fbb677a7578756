/*
 * Draws one offer of the shop window and carries its purchase through. SetData remembers the index
 * and joins the offer from the record, its row in the movie table and its computed price. A click
 * reads that index back, looks the offer up again and asks the player to confirm the cost. Once
 * confirmed, the offer is taken, the card redraws from the record, and the listener in onBought
 * hears of it before the analytics calls.
 */
#include "ui/shop/ShopwindowItem.h"

#include <fmt/format.h>

#include "config/lumora/TableManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "shop/Shopwindow.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
// Calls SetActive only when the object's own flag differs, so a redraw leaves unchanged objects
// alone; null is skipped.
void Show(Engine::SceneObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void SetSprite(const Engine::Handle<Engine::UI::Image>& image, const std::string& sprite)
{
    if (Engine::UI::Image* target = image.Get())
        target->SetSprite(sprite);
}

void SetLabel(const Engine::Handle<Engine::UI::Text>& text, std::string value)
{
    if (Engine::UI::Text* target = text.Get())
        target->SetText(std::move(value));
}
} // namespace

void ShopwindowItem::OnCreate()
{
    if (Engine::UI::Button* button = btnDiamond.Get())
        button->onClick.AddListener([this] { OnBuyClicked(); });
}

// An index without an offer gives 0, so a zero here does not by itself mean that something is on
// sale for free.
std::int32_t ShopwindowItem::GetCost(std::int32_t index) const
{
    const Corvane::ShopwindowMovieData* offer = Corvane::RecordManager::Data().GetShopwindowMovieData(index);
    return offer != nullptr ? PriceOfShopwindowOffer(*offer).cost : 0;
}

void ShopwindowItem::SetData(std::int32_t index)
{
    btnClickedIndex = index;
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    const Corvane::ShopwindowMovieData* offer = record.GetShopwindowMovieData(index);
    Engine::SceneObject* badge = Owner().FindChild("bg/iconDiscount");
    // The card is redrawn in place, so both discount marks go off first; otherwise they would stay
    // from the offer shown before, also on the early return below.
    Show(badge, false);
    Show(animDiscout.Get(), false);
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    // The end iterator stands for both a missing offer and an id that the table lacks, so one
    // check covers the two, and `offer` is not null after it.
    const auto movie = offer != nullptr ? movies.find(offer->id) : movies.end();
    if (movie == movies.end())
    {
        Show(btnDiamond.Get() != nullptr ? &btnDiamond->Owner() : nullptr, false);
        Show(btnComplete.Get(), false);
        return;
    }
    const Cfg::Lumora::MovieData& row = *movie->second;
    const auto& quality = Cfg::Lumora::TableManager::TbMovieQualities().GetById(row.QualityId);
    const ShopwindowPrice price = PriceOfShopwindowOffer(*offer);
    SetLabel(textName, Corvane::Loc::GetText(row.IdtName));
    SetSprite(imageBg, price.imageBg);
    SetSprite(imageBgGlow, price.imageBgGlow);
    SetSprite(imageMovie, row.PreviewIconName);
    SetSprite(imageBgMovie, quality.BgIcon);
    SetSprite(iconQuality, quality.LetterIcon);
    Show(btnDiamond.Get() != nullptr ? &btnDiamond->Owner() : nullptr, !offer->isBuy);
    Show(btnComplete.Get(), offer->isBuy);
    // A price of 100 is covered by exactly 100 diamonds. Too few only change the button's look and
    // hold back the discount animation; the button, price and badge still show.
    const bool affordable = record.Diamond() >= price.cost;
    if (Engine::UI::Button* button = btnDiamond.Get())
        Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, affordable);
    SetLabel(textDiamond, fmt::format("{}", price.cost));
    if (offer->isDiscount)
    {
        Show(badge, true);
        SetLabel(textDiscount, ShopwindowDiscountText(price.discountPercent));
        Show(animDiscout.Get(), affordable);
    }
}

void ShopwindowItem::OnBuyClicked()
{
    Talwen::UI::PlayClickSound();
    const std::int32_t index = btnClickedIndex;
    const Corvane::ShopwindowMovieData* offer = Corvane::RecordManager::Data().GetShopwindowMovieData(index);
    // The offer may have been bought or replaced since the card was drawn, so the record is asked
    // again before any confirmation opens.
    if (offer == nullptr || offer->isBuy)
        return;
    // The id and cost are copied because the confirmation answers later: the callback then holds
    // no pointer into the record, and reports the same cost the player was shown.
    const std::int32_t movieId = offer->id;
    const std::int32_t cost = PriceOfShopwindowOffer(*offer).cost;
    Corvane::UIManager::ConfirmDiamondUse(cost, [this, index, movieId, cost] { AfterDiamondUse(index, movieId, cost); });
}

void ShopwindowItem::AfterDiamondUse(std::int32_t index, std::int32_t movieId, std::int32_t cost)
{
    // The record has to change before the redraw, since SetData reads the offer's bought flag from
    // it.
    TakeShopwindowOffer(Corvane::RecordManager::Data(), index, movieId);
    SetData(index);
    if (onBought)
        onBought(movieId);
    Corvane::AnalyticsUtil::OvyMovieGet(1);
    Corvane::AnalyticsUtil::OvyDiamondUse(cost, "buy_shopwindow_moive");
}

} // namespace Lumora
