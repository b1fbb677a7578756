/*
 * Runs the tab of movies sold for diamonds, with its countdown and its redraw by video.
 * UpdateStates is the full redraw: it lets the record renew the set, picks one of the two video
 * buttons, then hands each item its index. Diamond changes, purchases, a video reward and the end
 * of the countdown all lead to it. In between, the one-second tick rewrites only the time, and the
 * video refresh calls UpdateAdBtn alone.
 */
#include "ui/shop/ShopPageShopwindow.h"

#include <fmt/format.h>

#include "config/assets/StoreConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "services/AdMgr.h"
#include "shop/Shopwindow.h"
#include "ui/shop/ShopOpenBoxPage.h"
#include "ui/shop/ShopVideoButton.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
// The show's super-rare box drops a bought movie.
constexpr std::int32_t BoughtMovieBoxModel = 2;

// The daily limit shown after the slash; 0 when the store config is not there.
std::int32_t RedrawsPerDay()
{
    const StoreConfig* store = StoreConfig::Instance();
    return store != nullptr ? store->ShopwindowAdRefreshTotalCount : 0;
}

void ShowButton(const Engine::Handle<Engine::UI::Button>& button, bool shown)
{
    if (Engine::UI::Button* target = button.Get())
        target->Owner().SetActive(shown);
}

// With 2 redraws left of 5 a day the label reads "2/5".
void SetRedrawsLeft(const Engine::Handle<Engine::UI::Text>& text, std::int32_t left)
{
    if (Engine::UI::Text* target = text.Get())
        target->SetText(fmt::format("{}/{}", left, RedrawsPerDay()));
}
} // namespace

void ShopPageShopwindow::OnCreate()
{
    listeners.push_back(Corvane::Messenger::AddListener<int>("OnDiamondUpdate", [this](int) { UpdateStates(); }));
    listeners.push_back(
        Corvane::Messenger::AddListener<std::string>("OnPurchaseSucc", [this](const std::string&) { UpdateStates(); }));
    // Both buttons share one handler, as UpdateStates shows only one of them at a time.
    for (const auto& video : {btnAd, btnSkipAd})
        if (Engine::UI::Button* button = video.Get())
            button->onClick.AddListener([this] { OnAdClicked(); });
    for (const auto& handle : items)
        if (ShopwindowItem* item = handle.Get())
            item->onBought = [](std::int32_t movieId) {
                ShopOpenBoxPage::ShowGrantedMovie(movieId, BoxMode::Movie, BoughtMovieBoxModel);
            };
    // UpdateAdBtn is the callback of this refresh, which UpdateStates switches on only while
    // redraws are left.
    adUIRefresh = AttachVideoRefresh(btnAd.Get(), [this] { UpdateAdBtn(); });
}

void ShopPageShopwindow::OnDestroyed()
{
    listeners.clear();
    ShopBasePage::OnDestroyed();
}

void ShopPageShopwindow::OnShow()
{
    if (delayInit)
    {
        ShopBasePage::OnShow();
        return;
    }
    // Without delayInit a new show rewrites just this counter instead of redrawing the tab.
    Corvane::UIManager::SetModelText(textRefresh.Get(), Corvane::RecordManager::Data().shopwindowDiscountLeft);
}

void ShopPageShopwindow::UpdateStates()
{
    if (!CanRefresh())
        return;
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Comes before the reads below, so the counts, the time and the items are taken after any
    // change it makes to the record.
    record.CheckShopwindowRefresh(false);
    // Both buttons and the video refresh are switched off first, so a change of isNoAds cannot
    // leave the other branch's button on.
    ShowButton(btnAd, false);
    ShowButton(btnSkipAd, false);
    if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
        refresh->SetRefreshing(false);
    const std::int32_t left = record.GetShopwindowAdRefreshCount();
    if (record.isNoAds)
    {
        ShowButton(btnSkipAd, true);
        SetRedrawsLeft(textLeftSkipAd, left);
        if (Engine::UI::Button* button = btnSkipAd.Get())
            Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, left > 0);
    }
    else
    {
        ShowButton(btnAd, true);
        if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
            refresh->SetRefreshing(left > 0);
        // Called even with 0 left, when the refresh stays off, so the count and the disabled look
        // are still set.
        UpdateAdBtn();
    }
    if (Engine::UI::Text* text = textCD.Get())
        text->SetText(Corvane::UIManager::GetCDStringMin(record.GetShopwindowRefreshCd()));
    Corvane::UIManager::SetModelText(textRefresh.Get(), record.shopwindowDiscountLeft);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ShopwindowItem* item = items[i].Get())
            item->SetData(static_cast<std::int32_t>(i));
}

void ShopPageShopwindow::UpdateAdBtn()
{
    const std::int32_t left = Corvane::RecordManager::Data().GetShopwindowAdRefreshCount();
    SetRedrawsLeft(textLeftAd, left);
    // Goes before the check below, which must have the last word: with 0 left a ready video would
    // otherwise leave the button on.
    ShowVideoAvailability(btnAd.Get(), VideoSceneId::refreshShopwindow);
    // A day's redraws used up keep the button off whatever the video says.
    if (Engine::UI::Button* button = btnAd.Get(); button != nullptr && left <= 0)
        Corvane::UIManager::ChangeGreenButtonTextColorInteractable(*button, false);
}

void ShopPageShopwindow::OnAdClicked()
{
    Talwen::UI::PlayClickSound();
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::refreshShopwindow, Engine::Handle<Engine::Component>(this),
                                       [this](const std::any&) { OnVideoReward(); });
}

void ShopPageShopwindow::OnVideoReward()
{
    // The record changes first, so the redraw that follows shows the new movies and the lowered
    // count.
    RedrawShopwindowByVideo(Corvane::RecordManager::Data());
    UpdateStates();
}

void ShopPageShopwindow::OnFrame()
{
    if (timer.Advance(Engine::Time::FixedDeltaTime()))
        OnSecond();
}

void ShopPageShopwindow::OnSecond()
{
    if (!CanRefresh())
        return;
    const Engine::TimeSpan left = Corvane::RecordManager::Data().GetShopwindowRefreshCd();
    // At 1 second left only the text changes; at 0 the full redraw runs and gives the record its
    // chance to renew the set.
    if (left.TotalSeconds() > 0.0)
    {
        if (Engine::UI::Text* text = textCD.Get())
            text->SetText(Corvane::UIManager::GetCDStringMin(left));
    }
    else
        UpdateStates();
}

} // namespace Lumora
