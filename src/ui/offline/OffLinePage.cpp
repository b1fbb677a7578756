/*
 * Shows the cash earned during an absence and pays it out by one of three ways: plain, after a
 * video, or for diamonds. OnOpen computes m_cash and draws the offers. Each paying handler sets
 * isRewarding before it calls FlyCash and closes the page, so a further tap or a late video finds
 * the flag set and pays nothing. OnClose stops the ad button's refresh and then decides whether to
 * offer a gift pack.
 */
#include "ui/offline/OffLinePage.h"

#include <fmt/format.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/TimeManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/offline/OfflineEarnings.h"
#include "services/AdMgr.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/offers/DiamondBuyPop.h"
#include "ui/shop/offers/GiftPackPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

// Does nothing when the button, the child or its text component is absent, so callers can pass the
// result of Get() unchecked.
void SetChildText(Engine::UI::Button* button, std::string_view path, const std::string& value)
{
    Engine::SceneObject* child = button != nullptr ? button->Owner().FindChild(path) : nullptr;
    if (Engine::UI::Text* text = child != nullptr ? child->GetComponent<Engine::UI::Text>() : nullptr)
        text->SetText(value);
}

// The ratio as the player reads it: "1.5", "2".
std::string RatioText(float ratio) { return fmt::format("{}", ratio); }
} // namespace

void OffLinePage::Register()
{
    Corvane::RegisterPage<OffLinePage>("OffLinePage")
        .Field("btnClose", &OffLinePage::btnClose)
        .Field("btnOk", &OffLinePage::btnOk)
        .Field("btnAd", &OffLinePage::btnAd)
        .Field("btnSkipAd", &OffLinePage::btnSkipAd)
        .Field("btnDiamond", &OffLinePage::btnDiamond)
        .Field("textCash", &OffLinePage::textCash)
        .Field("textTime", &OffLinePage::textTime)
        .Field("textMaxTime", &OffLinePage::textMaxTime)
        .Field("btnShop", &OffLinePage::btnShop)
        .Field("btnComplete", &OffLinePage::btnComplete);
}

void OffLinePage::OnCreate()
{
    // Closing collects the plain amount just as OK does, so leaving by this button does not
    // forfeit the cash.
    OnPress(btnClose, [this] { OnOkClick(); });
    OnPress(btnOk, [this] { OnOkClick(); });
    OnPress(btnDiamond, [this] { OnDiamondClick(); });
    OnPress(btnAd, [this] { OnAdClick(); });
    OnPress(btnSkipAd, [this] { OnSkipAdClicked(); });
    OnPress(btnShop, [this] { OnShopClick(); });
    if (Engine::UI::Button* ad = btnAd.Get())
    {
        // A refresh component already on the button is reused, and one is added if there is none.
        // It stays off until OnOpen finds that the ad button is the one to show.
        auto* refresh = ad->Owner().GetComponent<Corvane::UIRefresh>();
        if (refresh == nullptr)
            refresh = ad->Owner().AddComponent<Corvane::UIRefresh>();
        refresh->SetCallback([this] { UpdateAdBtn(); });
        refresh->SetRefreshing(false);
        adUIRefresh = refresh;
    }
}

void OffLinePage::OnOpen()
{
    UIBasePage::OnOpen();
    // The flag stays true after a payout; without this reset a page object opened again would
    // ignore OK, the video and the diamonds.
    isRewarding = false;
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const double away = OfflineEarnings::AbsenceSeconds();
    m_cash = OfflineEarnings::CashFor(static_cast<float>(away), OfflineEarnings::CurrentTerms());
    if (Talwen::UI::TalwenNumberRoller* roller = textCash.Get())
        roller->SetTarget(m_cash);
    if (Engine::UI::Text* text = textMaxTime.Get())
        text->SetText(fmt::format("{}h", record.maxOffLineDuration));
    if (Engine::UI::Text* text = textTime.Get())
        text->SetText(Corvane::UIManager::GetCDStringRemoveZero(TruncatedSeconds(away)));

    // Both buttons and the refresh start from off, so nothing remains from an earlier opening when
    // isNoAds has changed since.
    ShowOwner(btnAd, false);
    ShowOwner(btnSkipAd, false);
    if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
        refresh->SetRefreshing(false);
    // isNoAds picks which button is drawn; both lead to RequestVideo and show the same ratio.
    if (record.isNoAds)
    {
        ShowOwner(btnSkipAd, true);
        SetChildText(btnSkipAd.Get(), "text", "X " + RatioText(OfflineEarnings::AdRatio()));
    }
    else
    {
        ShowOwner(btnAd, true);
        if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
            refresh->SetRefreshing(true);
        SetChildText(btnAd.Get(), "hasAds/text", "X " + RatioText(OfflineEarnings::AdRatio()));
        UpdateAdBtn();
    }

    const StoreConfig* store = StoreConfig::Instance();
    const bool assistantLeft = store != nullptr && store->HasOfflineAssistantNotBuy();
    ShowOwner(btnShop, assistantLeft);
    ShowObject(btnComplete, !assistantLeft);
    RefreshDiamondButton();
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->UIBack);
}

std::int32_t OffLinePage::TruncatedSeconds(double seconds)
{
    // Converting a double beyond the range of int32 is undefined, so large values stop at the
    // maximum: 90.7 gives 90, 3000000000.0 gives 2147483647.
    return seconds < 2147483647.0 ? static_cast<std::int32_t>(seconds) : 2147483647;
}

// Runs once from OnOpen and then from the refresh callback, because a video can become ready while
// the page is open. The ratio text sits under hasAds, so it shows only when a video is ready.
void OffLinePage::UpdateAdBtn()
{
    Engine::UI::Button* ad = btnAd.Get();
    if (ad == nullptr)
        return;
    const bool ready = AdMgr::Instance()->HasVideo();
    if (Engine::SceneObject* has = ad->Owner().FindChild("hasAds"))
        has->SetActive(ready);
    if (Engine::SceneObject* none = ad->Owner().FindChild("noAds"))
        none->SetActive(!ready);
    Corvane::UIManager::ChangeGreenButtonTextColorInteractable(*ad, ready);
    Corvane::AnalyticsUtil::OnRewardVideoBtnShow(VideoSceneId::offline);
}

void OffLinePage::RefreshDiamondButton()
{
    Engine::UI::Button* diamond = btnDiamond.Get();
    if (diamond == nullptr)
        return;
    const std::int32_t price = OfflineEarnings::DiamondPrice();
    SetChildText(diamond, "layout/text", fmt::format("{}", price));
    // A balance equal to the price is enough: 20 diamonds pay a price of 20.
    Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*diamond,
                                                               Corvane::RecordManager::Data().Diamond() >= price);
}

void OffLinePage::OnOkClick()
{
    if (isRewarding)
        return;
    Talwen::UI::PlayClickSound();
    isRewarding = true;
    FlyCash(PlainFlyCount, m_cash);
    OnClose();
}

void OffLinePage::OnAdClick() { RequestVideo(); }

void OffLinePage::OnSkipAdClicked() { RequestVideo(); }

void OffLinePage::RequestVideo()
{
    // isRewarding is tested but not set here: the video may not be completed, so OK and the
    // diamonds stay usable until the reward arrives.
    if (isRewarding)
        return;
    Talwen::UI::PlayClickSound();
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::offline, Engine::Handle<Engine::Component>(this),
                                       [this](const std::any&) { OnVideoReward(); });
}

void OffLinePage::OnVideoReward()
{
    // A video completed after another offer was taken pays nothing more.
    if (isRewarding || !IsOpened())
        return;
    isRewarding = true;
    // m_cash is overwritten with the raised amount, so a second pass would multiply it again; the
    // flag set above prevents that.
    m_cash = OfflineEarnings::Multiplied(m_cash, OfflineEarnings::AdRatio());
    FlyCash(VideoFlyCount, m_cash);
    OnClose();
}

void OffLinePage::OnDiamondClick()
{
    if (isRewarding)
        return;
    Talwen::UI::PlayClickSound();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Tested again here: the balance may have changed since the button was drawn.
    if (!DiamondBuyPop::CheckDiamondEnough(OfflineEarnings::DiamondPrice()) || !OfflineEarnings::PayDiamonds(record))
    {
        RefreshDiamondButton();
        return;
    }
    isRewarding = true;
    m_cash = OfflineEarnings::Multiplied(m_cash, OfflineEarnings::DiamondRatio());
    RefreshDiamondButton();
    FlyCash(DiamondFlyCount, m_cash);
    OnClose();
}

void OffLinePage::OnShopClick()
{
    Talwen::UI::PlayClickSound();
    // The page is not closed and nothing is paid here, so the cash can still be collected after
    // the shop visit.
    const UIConfig* pages = UIConfig::Instance();
    auto* shop = Corvane::UIManager::Open<ShopPage>(pages != nullptr ? pages->ShopPage : ShopPage::Template, true);
    if (shop != nullptr)
    {
        shop->pageFrom = "offline";
        shop->SetChildPos(static_cast<int>(ShopPageId::Assistant));
    }
    Corvane::AnalyticsUtil::OnShopEnter("offline");
}

// flyCount travels only in the message, while cash is both announced and paid: FlyCash(8, 500)
// broadcasts the pair (8, 500) and credits 500.
void OffLinePage::FlyCash(int flyCount, std::int32_t cash)
{
    Corvane::Messenger::Broadcast<Corvane::Vector2Int>("FlyCash", Corvane::Vector2Int(flyCount, cash));
    OfflineEarnings::PayCash(Corvane::RecordManager::Data(), cash);
}

void OffLinePage::OnClose()
{
    UIBasePage::OnClose();
    // Stopped on closing so that the callback does not go on updating a button nobody sees.
    if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
        refresh->SetRefreshing(false);
    Corvane::AnalyticsUtil::ResetPageAdShowCount(VideoSceneId::offline);
    OfferGiftPack();
}

void OffLinePage::OfferGiftPack()
{
    const StoreConfig* store = StoreConfig::Instance();
    // -1 stands for no pack to recommend, and a missing store config is treated the same way.
    const std::int32_t index = store != nullptr ? store->GetCommendGiftBoxIndex() : -1;
    const Engine::DateTime today = Engine::WallClock::Today();
    if (index != -1 &&
        OfflineEarnings::OffersGiftPack(today, Corvane::TimeManager::RegisterDay(),
                                        Corvane::TimeManager::GetOfflineIncomeDay()))
    {
        const UIConfig* pages = UIConfig::Instance();
        auto* gift = Corvane::UIManager::Open<GiftPackPage>(pages != nullptr ? pages->GiftPackPage
                                                                             : std::string(GiftPackPage::Template));
        if (gift != nullptr)
            gift->SelectBox(index);
    }
    // Written after the test, which needs the day of the previous collection; written earlier, it
    // would compare today with itself. It is stored even when no pack is offered.
    Corvane::TimeManager::SetGetOfflineIncomeDay(today);
}

} // namespace Lumora
