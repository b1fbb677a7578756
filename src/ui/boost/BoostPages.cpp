/*
 * Runs the pop-ups that give a boost for a rewarded video: extra cash, extra customers, quick pass
 * and profit. BoostPage wires the close button and the video's reward callback to virtual methods
 * that each page fills in. The three offer pages also broadcast their opening and closing, and
 * isRewarded carries the outcome from the reward handler to the close. ProfitPage stays outside
 * that exchange and refreshes its remaining time while open.
 */
#include "ui/boost/BoostPages.h"

#include <algorithm>
#include <string>

#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/localization/Loc.h"
#include "engine/schedule/Time.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "simulation/vehicles/ExCustomerManager.h"
#include "ui/boost/BoostRewards.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

constexpr const char* ExCustomerDiamondSource = "obtain_diamond_ad_excustomer";
constexpr const char* QuickPassDiamondSource = "obtain_diamond_ad_qucickpass";
constexpr const char* ExCashReason = "excash_ad";
// Sent as the first number of the "FlyCash" message; the second is the cash amount.
constexpr int ExCashIcons = 8;

void ShowDiamondBadge(const Engine::Handle<Engine::SceneObject>& badge)
{
    if (Engine::SceneObject* object = badge.Get())
        object->SetActive(Corvane::RecordManager::Data().diamondAdCount > 0);
}

void RefreshOffer(const Engine::Handle<RewardVideoOffer>& offer)
{
    if (RewardVideoOffer* target = offer.Get())
        target->Refresh();
}

} // namespace

void BoostPage::OnCreate()
{
    OnPress(closeBtn, [this] { OnCloseClicked(); });
    // The callback reaches the derived page's OnVideoReward by virtual dispatch, so pages need not
    // register their own.
    if (RewardVideoOffer* offer = adOffer.Get())
        offer->SetReward([this] { OnVideoReward(); });
}

void BoostPage::OnCloseClicked()
{
    Talwen::UI::PlayCloseSound();
    OnClose();
}

void OfferPanePage::OnOpen()
{
    UIBasePage::OnOpen();
    // Clears the result of the previous opening; otherwise a later close without a video would
    // still report a reward.
    isRewarded = false;
    Corvane::Messenger::Broadcast<bool>(PageOpenEvent(), true);
    UpdateStates();
}

void OfferPanePage::OnClose()
{
    // A second close (the reward's, then a tap) must not report twice.
    if (!IsOpened() || IsAnimating())
        return;
    UIBasePage::OnClose();
    Corvane::Messenger::Broadcast<bool>(PageOpenEvent(), false);
    // Sends true when the page closes without a reward. Reward handlers must therefore set
    // isRewarded before they call OnClose.
    Corvane::Messenger::Broadcast<bool>(ResetEvent(), !isRewarded);
}

// ---- extra cash

void ExCashPage::UpdateStates()
{
    // Kept in the member so that the amount paid after the video is the one shown on the label.
    cash = ExCashOffer();
    if (Engine::UI::Text* label = textGold.Get())
        label->text = "+" + Corvane::UIManager::GetGoldStr(cash);
    RefreshOffer(adOffer);
}

void ExCashPage::OnVideoReward()
{
    isRewarded = true;
    if (cash > 0)
        Corvane::RecordManager::Data().AddCash(cash);
    OnClose();
    Corvane::Messenger::Broadcast<Corvane::Vector2Int>("FlyCash", Corvane::Vector2Int(ExCashIcons, cash));
    Corvane::AnalyticsUtil::OvyCashGet(cash, ExCashReason);
}

// ---- extra customers

void ExCustomerPage::OnOpen()
{
    UIBasePage::OnOpen();
    isRewarded = false;
    Corvane::Messenger::Broadcast<bool>(PageOpenEvent(), true);
    // Draws the count before UpdateStates shows it, which is why this page repeats the base steps
    // instead of calling OfferPanePage::OnOpen.
    if (ExCustomerManager* car = ExCustomerManager::Existing())
        car->RandomExtraCustomerCount();
    UpdateStates();
}

void ExCustomerPage::UpdateStates()
{
    ShowDiamondBadge(paneDiamond);
    const ExCustomerManager* car = ExCustomerManager::Existing();
    if (Engine::UI::Text* label = textGold.Get())
        label->text = Corvane::Loc::GetModelText("Boost_ExCustomer_Count",
                                                 std::to_string(car != nullptr ? car->GetExtraCustomerCount() : 0));
    RefreshOffer(adOffer);
}

void ExCustomerPage::OnVideoReward()
{
    isRewarded = true;
    OnClose();
    if (ExCustomerManager* car = ExCustomerManager::Existing())
        car->StartSpawnCustomer();
    GrantAdDiamondBonus(ExCustomerDiamondSource);
}

void ExCustomerPage::OnCloseClicked()
{
    BoostPage::OnCloseClicked();
    // Only the close button gets here; the reward path calls OnClose directly and starts the
    // customers instead.
    if (ExCustomerManager* car = ExCustomerManager::Existing())
        car->CallCar(false);
}

// ---- quick pass

void QuickPage::UpdateStates()
{
    ShowDiamondBadge(paneDiamond);
    RefreshOffer(adOffer);
}

void QuickPage::OnVideoReward()
{
    isRewarded = true;
    Corvane::Messenger::Broadcast<bool>("OnSwithQuickPass", true);
    // Set, not added: a second pass restarts the full time.
    Corvane::RecordManager::Data().QuickPassDuration = CurrentGameConfig().QuickPassDuration;
    GrantAdDiamondBonus(QuickPassDiamondSource);
    OnClose();
}

// ---- profit boost

void ProfitPage::OnCreate()
{
    BoostPage::OnCreate();
    OnPress(btnGO, [this] { OnGOClicked(); });
    // Remembers the template's width as the full bar, unless a positive width is already set. It
    // must be read before RefreshLeftTime first shrinks the bar.
    if (Engine::UI::UiRect* bar = imageProgress.Get(); bar != nullptr && progressFullWidth <= 0.0f)
        progressFullWidth = bar->sizeOffset.x;
}

void ProfitPage::OnOpen()
{
    UIBasePage::OnOpen();
    timeElapsed = 0.0f;
    UpdateStates();
}

void ProfitPage::UpdateStates()
{
    RefreshOffer(adOffer);
    const StoreConfig* store = StoreConfig::Instance();
    const bool assistantToBuy = store != nullptr && store->HasProfitAssistantNotBuy();
    // Exactly one of the two is meant to show: the button while an assistant is still to be
    // bought, otherwise the complete mark. A missing store config counts as nothing to buy.
    ShowOwner(btnGO, assistantToBuy);
    if (Engine::SceneObject* complete = btnComplete.Get())
        complete->SetActive(!assistantToBuy);
    if (Engine::UI::Text* limit = texTimeLimit.Get())
        limit->text = Corvane::Loc::GetModelText(
            "Boost_Profit_TimeLimit", Corvane::UIManager::GetCDStringRemoveZero(CurrentGameConfig().BoostProfitMaxTime));
    RefreshLeftTime();
}

void ProfitPage::RefreshLeftTime()
{
    const double left = Corvane::RecordManager::Data().GetBoostProfitTimeCD().TotalSeconds();
    // Expired time shows as zero instead of a negative value.
    const auto seconds = static_cast<std::int32_t>(std::max(left, 0.0));
    if (Engine::UI::Text* label = textLeftTime.Get())
        label->text = Corvane::UIManager::GetCDStringRemoveZero(seconds);
    const std::int32_t cap = CurrentGameConfig().BoostProfitMaxTime;
    // With a full width of 200, a cap of 3600 and 900 seconds left, the bar becomes 50 wide. Time
    // above the cap fills the bar and no more, and a cap of zero skips the division.
    if (Engine::UI::UiRect* bar = imageProgress.Get(); bar != nullptr && cap > 0)
        bar->sizeOffset.x = progressFullWidth * static_cast<float>(std::min(seconds, cap)) / static_cast<float>(cap);
}

void ProfitPage::OnFrame()
{
    if (!IsOpened())
        return;
    timeElapsed += Engine::Time::UnscaledDeltaTime();
    if (timeElapsed >= 1.0f)
    {
        // Subtracting keeps the remainder, so 1.25 leaves 0.25 towards the next refresh. Unscaled
        // time keeps the countdown moving when the game's time scale changes.
        timeElapsed -= 1.0f;
        RefreshLeftTime();
    }
}

void ProfitPage::OnVideoReward()
{
    // The page stays open after the reward, so its texts and bar are refreshed at once.
    Corvane::RecordManager::Data().AddBoostProfitTime();
    UpdateStates();
}

// Leaves the sound to OnClose, since the base version would play it a second time.
void ProfitPage::OnCloseClicked() { OnClose(); }

void ProfitPage::OnClose()
{
    if (!IsOpened() || IsAnimating())
        return;
    Talwen::UI::PlayCloseSound();
    UIBasePage::OnClose();
}

void ProfitPage::OnGOClicked()
{
    Talwen::UI::PlayClickSound();
    if (auto* shop = Corvane::UIManager::Open<ShopPage>(UIConfig::Instance()->ShopPage, true))
    {
        shop->pageFrom = "profit";
        shop->SetChildPos(static_cast<int>(ShopPageId::Assistant));
    }
    Corvane::AnalyticsUtil::OnShopEnter("profit");
    // Calls the base close directly, so the close sound does not follow the click sound.
    UIBasePage::OnClose();
}

} // namespace Lumora
