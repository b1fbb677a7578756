/*
 * Leads from the purchase notice to the season pass page, and holds the start-up wiring that ties
 * the season pass to the shop and to the component registry. The shop asks through a hook whether
 * the pass is for sale, and the registry gets the string keys under which the pages and their
 * parts expose their members. Both wiring functions are free functions and touch no page instance.
 * The registration also names one operation, which a reward button later calls by that same
 * string.
 */
#include "ui/progression/seasonpass/SeasonPassBuyPop.h"

#include "config/assets/UIConfig.h"
#include "engine/ui/ColorField.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "ui/progression/seasonpass/SeasonPassPage.h"
#include "ui/progression/seasonpass/SeasonPassRewardButton.h"
#include "ui/progression/seasonpass/SeasonPassRewardCellItem.h"
#include "ui/progression/seasonpass/SeasonPassScrollerController.h"
#include "ui/widgets/UiSounds.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "ui/shop/ShopPage.h"

namespace Lumora
{

// The listener captures this page, so the button must not fire after the page is gone.
void SeasonPassBuyPop::OnCreate()
{
    if (Engine::UI::Button* button = btnOk.Get())
        button->onClick.AddListener([this] { OnOkClick(); });
}

// Without the UI config there are no pages to name, so the click makes its sound and the notice
// stays open.
void SeasonPassBuyPop::OnOkClick()
{
    Talwen::UI::PlayCloseSound();
    const UIConfig* pages = UIConfig::Instance();
    if (pages == nullptr)
        return;
    // The notice and the shop are closed first, then the season pass page opens. Its OnOpen reads
    // IsPaidPassEnable from the record afresh, which is how the bought pass comes to show there.
    Corvane::UIManager::Close(pages->SeasonPassBuyPop);
    Corvane::UIManager::Close(pages->ShopPage, true);
    Corvane::UIManager::Open(pages->SeasonPassPage);
}

void ConnectSeasonPassToShop()
{
    // The lambda captures nothing and looks the manager up on each call, so the answer follows the
    // season's current state and the hook can be set before the manager exists.
    ShopPage::canBuyPaidPass = [] {
        // A missing manager counts as nothing to buy, so the hook answers false.
        const SeasonPassManager* season = SeasonPassManager::Existing();
        return season != nullptr && season->CanBuyPaidPass();
    };
}

void RegisterSeasonPassPages()
{
    // Each string is a key of its own: renaming a C++ member leaves the key as it was, while
    // changing a key breaks the match with whatever uses it. nextSuperRewardIndex and the two
    // number rollers have no key, because the page works them out at run time. The dim colour goes
    // through a setter, unlike the plain members.
    Corvane::RegisterPage<SeasonPassPage>("SeasonPassPage")
        .Field("unlockedRequireInfo", &SeasonPassPage::unlockedRequireInfo)
        .Field("requireInfoText", &SeasonPassPage::requireInfoText)
        .Field("closeBtn2", &SeasonPassPage::closeBtn2)
        .Field("cashText", &SeasonPassPage::cashText)
        .Field("diamondText", &SeasonPassPage::diamondText)
        .Field("diamondAddBtn", &SeasonPassPage::diamondAddBtn)
        .Field("btnAddCash", &SeasonPassPage::btnAddCash)
        .Field("closeBtn", &SeasonPassPage::closeBtn)
        .Field("seasonTitleText", &SeasonPassPage::seasonTitleText)
        .Field("endTimeDescText", &SeasonPassPage::endTimeDescText)
        .Field("buySeasonButton", &SeasonPassPage::buySeasonButton)
        .Field("buySeasonButtonTip", &SeasonPassPage::buySeasonButtonTip)
        .Field("buySeasonPassImage", &SeasonPassPage::buySeasonPassImage)
        .Field("buySeasonPassDescText", &SeasonPassPage::buySeasonPassDescText)
        .Field("progressBar", &SeasonPassPage::progressBar)
        .Field("progressBarForeground", &SeasonPassPage::progressBarForeground)
        .Field("progressText", &SeasonPassPage::progressText)
        .Field("nextLevelText", &SeasonPassPage::nextLevelText)
        .Field("progressMaxText", &SeasonPassPage::progressMaxText)
        .Field("seasonPassScrollerController", &SeasonPassPage::seasonPassScrollerController)
        .Field("offlineDurationTip", &SeasonPassPage::offlineDurationTip)
        .Field("superRewardNavBtn", &SeasonPassPage::superRewardNavBtn)
        .Field("superRewardIcon", &SeasonPassPage::superRewardIcon)
        .Field("superRewardDesc", &SeasonPassPage::superRewardDesc)
        .Field("buyButtonEnableSprite", &SeasonPassPage::buyButtonEnableSprite)
        .Field("buyButtonDisableSprite", &SeasonPassPage::buyButtonDisableSprite)
        .Field("cashDestParticle", &SeasonPassPage::cashDestParticle)
        .Field("diamondDestParticle", &SeasonPassPage::diamondDestParticle)
        .Field("expDoubleIcon", &SeasonPassPage::expDoubleIcon)
        .Field("expDoubleDesc", &SeasonPassPage::expDoubleDesc)
        .FieldSetter("expDoubleDimColor", Engine::UI::ColorField(&SeasonPassPage::expDoubleDimColor));
    Corvane::RegisterPage<SeasonPassBuyPop>("SeasonPassBuyPop").Field("btnOk", &SeasonPassBuyPop::btnOk);
    Engine::ComponentRegistry::Register<SeasonPassScrollerController>("SeasonPassScrollerController")
        .Field("levelCellViewPrefab", &SeasonPassScrollerController::levelCellViewPrefab);
    Engine::ComponentRegistry::Register<SeasonPassRewardCellItem>("SeasonPassRewardCellItem")
        .Field("cellIdentifier", &SeasonPassRewardCellItem::cellIdentifier)
        .Field("levelText", &SeasonPassRewardCellItem::levelText)
        .Field("topLine", &SeasonPassRewardCellItem::topLine)
        .Field("mask", &SeasonPassRewardCellItem::mask)
        .Field("bottomLine", &SeasonPassRewardCellItem::bottomLine)
        .Field("paidButton", &SeasonPassRewardCellItem::paidButton)
        .Field("freeButton", &SeasonPassRewardCellItem::freeButton)
        .Field("superAnim", &SeasonPassRewardCellItem::superAnim)
        .Field("verticalLineTop", &SeasonPassRewardCellItem::verticalLineTop)
        .Field("verticalLineBottom", &SeasonPassRewardCellItem::verticalLineBottom);
    // AfterShowOfflineDurationTip is registered as an operation because ShowGrant passes that name
    // to CallLater as text. The two strings have to match, and the compiler cannot check it.
    Engine::ComponentRegistry::Register<SeasonPassRewardButton>("SeasonPassRewardButton")
        .Field("rewardButton", &SeasonPassRewardButton::rewardButton)
        .Field("bgIcon", &SeasonPassRewardButton::bgIcon)
        .Field("bgMask", &SeasonPassRewardButton::bgMask)
        .Field("rewardIcon", &SeasonPassRewardButton::rewardIcon)
        .Field("movieRankIcon", &SeasonPassRewardButton::movieRankIcon)
        .Field("rewardCountText", &SeasonPassRewardButton::rewardCountText)
        .Field("lockedTip", &SeasonPassRewardButton::lockedTip)
        .Field("claimedTip", &SeasonPassRewardButton::claimedTip)
        .Field("canClaimTip", &SeasonPassRewardButton::canClaimTip)
        .Field("bubble", &SeasonPassRewardButton::bubble)
        .Field("bubbleTipText", &SeasonPassRewardButton::bubbleTipText)
        .Field("bgFreeSprite", &SeasonPassRewardButton::bgFreeSprite)
        .Field("bgPaidSprite", &SeasonPassRewardButton::bgPaidSprite)
        .Field("superRewardParticle1", &SeasonPassRewardButton::superRewardParticle1)
        .Field("superRewardParticle2", &SeasonPassRewardButton::superRewardParticle2)
        .Operation("AfterShowOfflineDurationTip", &SeasonPassRewardButton::AfterShowOfflineDurationTip);
}

} // namespace Lumora
