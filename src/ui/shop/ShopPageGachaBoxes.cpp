/*
 * Runs the gacha box cards and the free box. UpdateStates does the whole redraw: it hides the
 * free-box controls, shows those of the mode chosen by ChooseFreeBoxMode, then picks a diamond or
 * key button for each card. Messages trigger it, and so does the timer when a tick asks for a
 * refresh; other ticks only rewrite the countdown. Diamond, key, free and video clicks all lead to
 * OpenBoxShow. OnCreate has to come first, as it builds the button lists by card index.
 */
#include "ui/shop/ShopPageGachaBoxes.h"

#include <fmt/format.h>

#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "services/AdMgr.h"
#include "ui/shop/ShopOpenBoxPage.h"
#include "ui/shop/ShopVideoButton.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
void ShowObject(const Engine::Handle<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

void ShowButton(const Engine::Handle<Engine::UI::Button>& button, bool shown)
{
    if (Engine::UI::Button* target = button.Get())
        target->Owner().SetActive(shown);
}

void SetLabel(Engine::SceneObject* object, std::string text)
{
    if (object != nullptr)
        if (auto* label = object->GetComponent<Engine::UI::Text>())
            label->SetText(std::move(text));
}

// The free and video paths pass index 0, so a free opening is always of the first box.
void OpenBoxShow(std::int32_t index, bool isFree)
{
    if (ShopOpenBoxPage* show = ShopOpenBoxPage::OpenPage())
        show->OpenBox(index, isFree, false);
}
} // namespace

void ShopPageGachaBoxes::OnCreate()
{
    listeners.push_back(Corvane::Messenger::AddListener("OnShopBoxOpen", [this] { UpdateStates(); }));
    listeners.push_back(
        Corvane::Messenger::AddListener<std::string>("OnPurchaseSucc", [this](const std::string&) { UpdateStates(); }));
    listeners.push_back(Corvane::Messenger::AddListener<int>("OnDiamondUpdate", [this](int) { UpdateStates(); }));
    btnDiamondList.clear();
    btnKeyList.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        Engine::SceneObject* item = items[i].Get();
        Engine::SceneObject* gem = item != nullptr ? item->FindChild("buttonRoot/GemButton") : nullptr;
        Engine::SceneObject* key = item != nullptr ? item->FindChild("buttonRoot/KeyButton") : nullptr;
        // Both lists get an entry for each item, empty where the button is missing, so an index
        // means the same card in all three lists.
        btnDiamondList.emplace_back(gem != nullptr ? gem->GetComponent<Engine::UI::Button>() : nullptr);
        btnKeyList.emplace_back(key != nullptr ? key->GetComponent<Engine::UI::Button>() : nullptr);
        const auto index = static_cast<std::int32_t>(i);
        if (Engine::UI::Button* button = btnDiamondList.back().Get())
            button->onClick.AddListener([this, index] { OnDiamondClicked(index); });
        if (Engine::UI::Button* button = btnKeyList.back().Get())
            button->onClick.AddListener([this, index] { OnKeyClicked(index); });
    }
    if (Engine::UI::Button* button = btnFree.Get())
        button->onClick.AddListener([this] { OnFreeClicked(); });
    // Both video buttons share one handler, as UpdateStates shows at most one of them.
    for (const auto& video : {btnAd, btnSkipAd})
        if (Engine::UI::Button* button = video.Get())
            button->onClick.AddListener([this] { OnAdClicked(); });
    // Wanted only while the ad button is shown, so UpdateStates switches the refreshing off and
    // on.
    adUIRefresh = AttachVideoRefresh(btnAd.Get(), [this] { UpdateAdBtn(); });
}

void ShopPageGachaBoxes::OnDestroyed()
{
    listeners.clear();
    ShopBasePage::OnDestroyed();
}

void ShopPageGachaBoxes::OnClose()
{
    ShopBasePage::OnClose();
    Corvane::AnalyticsUtil::ResetPageAdShowCount(VideoSceneId::freeBox);
}

void ShopPageGachaBoxes::UpdateStates()
{
    if (!CanRefresh())
        return;
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    const StoreConfig* store = StoreConfig::Instance();
    if (Engine::UI::Text* label = textResidue.Get())
        label->SetText(fmt::format("{}/{}", record.GetFreeBoxCount(), store != nullptr ? store->FreeBoxCount : 0));
    // Hiding everything first means a mode only has to show its own parts, and nothing is left
    // over from the mode before.
    ShowButton(btnFree, false);
    ShowButton(btnAd, false);
    ShowButton(btnSkipAd, false);
    ShowObject(paneCD, false);
    ShowObject(textFree, false);
    if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
        refresh->SetRefreshing(false);
    // Kept in a member because OnSecond ticks by the mode last drawn.
    freeMode = ChooseFreeBoxMode(record);
    switch (freeMode)
    {
    case FreeBoxMode::Ready:
        ShowButton(btnFree, true);
        if (Engine::UI::Button* button = btnFree.Get())
            Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, true);
        ShowObject(textFree, true);
        break;
    // The free button stays in sight but disabled, and the countdown runs to the box refresh, not
    // to the end of the cooldown.
    case FreeBoxMode::SoldOut:
        ShowObject(paneCD, true);
        if (Engine::UI::Text* label = textCD.Get())
            label->SetText(Corvane::UIManager::GetCDStringMin(record.GetRefreshOpenBoxCd()));
        ShowButton(btnFree, true);
        if (Engine::UI::Button* button = btnFree.Get())
            Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, false);
        break;
    case FreeBoxMode::CoolingDown:
        // With isNoAds set the skip button takes the ad button's place, and the ad refresh stays
        // off.
        if (record.isNoAds)
            ShowButton(btnSkipAd, true);
        else
        {
            ShowButton(btnAd, true);
            if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
                refresh->SetRefreshing(true);
            // Called at once, so the button does not wait for the first refresh to show its state.
            UpdateAdBtn();
        }
        ShowObject(paneCD, true);
        if (Engine::UI::Text* label = textCD.Get())
            label->SetText(Corvane::UIManager::GetCDStringMin(record.GetFreeBoxCd()));
        break;
    }
    for (std::size_t i = 0; i < btnDiamondList.size() && i < btnKeyList.size(); ++i)
    {
        Engine::UI::Button* gem = btnDiamondList[i].Get();
        Engine::UI::Button* key = btnKeyList[i].Get();
        // Both buttons are hidden before the offer is tested, so a card without an offer shows
        // neither.
        if (gem != nullptr)
            gem->Owner().SetActive(false);
        if (key != nullptr)
            key->Owner().SetActive(false);
        const std::optional<GachaBoxOffer> offer = OfferOfBox(record, static_cast<std::int32_t>(i));
        if (!offer)
            continue;
        if (gem != nullptr)
            SetLabel(gem->Owner().FindChild("layout/text"), fmt::format("{}", offer->cost));
        if (key != nullptr)
            SetLabel(key->Owner().FindChild("key_text"), fmt::format("{}", offer->keys));
        // At most one button shows. If the one the offer calls for is missing, the other does not
        // stand in for it.
        if (offer->UsesKey() && key != nullptr)
            key->Owner().SetActive(true);
        else if (!offer->UsesKey() && gem != nullptr)
            gem->Owner().SetActive(true);
    }
}

void ShopPageGachaBoxes::UpdateAdBtn() { ShowVideoAvailability(btnAd.Get(), VideoSceneId::freeBox); }

void ShopPageGachaBoxes::OnFrame()
{
    if (timer.Advance(Engine::Time::FixedDeltaTime()))
        OnSecond();
}

void ShopPageGachaBoxes::OnSecond()
{
    // Ready has no countdown to run, so the tab waits for a message or a refresh instead.
    if (freeMode == FreeBoxMode::Ready)
        return;
    const FreeBoxTick tick = TickFreeBox(Corvane::RecordManager::Data(), freeMode);
    // A refresh redraws everything, because the mode may have changed; otherwise the new countdown
    // text is enough.
    if (tick.refresh)
        UpdateStates();
    else if (Engine::UI::Text* label = textCD.Get())
        label->SetText(Corvane::UIManager::GetCDStringMin(tick.countdown));
}

void ShopPageGachaBoxes::OnDiamondClicked(std::int32_t index)
{
    Talwen::UI::PlayClickSound();
    const std::optional<GachaBoxOffer> offer = OfferOfBox(Corvane::RecordManager::Data(), index);
    if (!offer || !Corvane::UIManager::CheckDiamondEnough(offer->cost))
        return;
    // Kept for AfterDiamondUse, whose callback carries no index. It is set only after the balance
    // check has passed.
    btnClickedIndex = index;
    Corvane::UIManager::ConfirmDiamondUse(offer->cost, [this] { AfterDiamondUse(); });
}

void ShopPageGachaBoxes::AfterDiamondUse()
{
    const std::int32_t index = btnClickedIndex;
    // Copied out and reset, so a finished purchase leaves no index behind.
    btnClickedIndex = -1;
    const std::optional<GachaBoxOffer> offer = OfferOfBox(Corvane::RecordManager::Data(), index);
    if (!offer)
        return;
    Corvane::AnalyticsUtil::OnDiamondGachaBox(index);
    // Numbered from one: index 0 is reported as open_shop_box1.
    Corvane::AnalyticsUtil::OvyDiamondUse(offer->cost, fmt::format("open_shop_box{0}", index + 1));
    OpenBoxShow(index, false);
    UpdateStates();
}

void ShopPageGachaBoxes::OnKeyClicked(std::int32_t index)
{
    Talwen::UI::PlayClickSound();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::optional<GachaBoxOffer> offer = OfferOfBox(record, index);
    // The offer may have changed since the button was drawn, so UsesKey is asked again and no key
    // is taken for an offer that now costs diamonds.
    if (!offer || !offer->UsesKey())
        return;
    // Spent before the redraw below, which then picks the button by the keys that remain.
    record.AddKeyCount(offer->keyType, -1);
    OpenBoxShow(index, false);
    UpdateStates();
}

void ShopPageGachaBoxes::OnFreeClicked()
{
    Talwen::UI::PlayClickSound();
    // The button is redrawn only when the show closes.
    if (TakeFreeBox(Corvane::RecordManager::Data()))
        OpenBoxShow(0, true);
}

void ShopPageGachaBoxes::OnAdClicked()
{
    // The box opens from the callback, not from the click itself.
    WatchVideoForFreeBox(*this, VideoSceneId::freeBox, [this] { OpenBoxShow(0, true); });
}

} // namespace Lumora
