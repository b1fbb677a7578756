/*
 * Ties string names to C++ members so that templates can fill fields and start operations by name.
 * One function makes all the ties: the main page goes through Corvane::RegisterPage, the other
 * types through the engine's ComponentRegistry, and each call in a chain adds one name with one
 * member pointer. The registries keep the result, and no state is held here. The strings are a
 * contract with the templates that the compiler cannot check.
 */
#include "ui/screens/MainPageComponents.h"

#include "framework/app/pages/PageComponents.h"
#include "ui/screens/ClockInfoBars.h"
#include "ui/screens/MainPage.h"
#include "ui/screens/SeasonPassEntrance.h"
#include "ui/widgets/RankTipAnchoredMove.h"
#include "ui/widgets/StarCollectButton.h"

namespace Lumora
{

void RegisterMainPageComponents()
{
    using Engine::ComponentRegistry;
    // Each string here has the same spelling as its member, btnQucikPass included. Renaming a
    // member in C++ needs no change to its string, but changing a string breaks the match with
    // templates that still carry the old one.
    Corvane::RegisterPage<MainPage>("MainPage")
        .Field("movieBtn", &MainPage::movieBtn)
        .Field("screeningRoomBtn", &MainPage::screeningRoomBtn)
        .Field("btnSettings", &MainPage::btnSettings)
        .Field("btnStatistics", &MainPage::btnStatistics)
        .Field("btnSignIn", &MainPage::btnSignIn)
        .Field("dotBtnSignIn", &MainPage::dotBtnSignIn)
        .Field("btnShop", &MainPage::btnShop)
        .Field("animShop", &MainPage::animShop)
        .Field("taskBtn", &MainPage::taskBtn)
        .Field("taskHighlight", &MainPage::taskHighlight)
        .Field("btnCollect", &MainPage::btnCollect)
        .Field("btnExCash", &MainPage::btnExCash)
        .Field("btnQucikPass", &MainPage::btnQucikPass)
        .Field("btnExCustomer", &MainPage::btnExCustomer)
        .Field("btnFund", &MainPage::btnFund)
        .Field("btnNoAds", &MainPage::btnNoAds)
        .Field("btnGift", &MainPage::btnGift)
        .Field("btnOnce", &MainPage::btnOnce)
        .Field("textOnceCd", &MainPage::textOnceCd)
        .Field("imageBtnGiftBg", &MainPage::imageBtnGiftBg)
        .Field("imageBtnGiftIcon", &MainPage::imageBtnGiftIcon)
        .Field("textBtnGift", &MainPage::textBtnGift)
        .Field("animBtnFund", &MainPage::animBtnFund)
        .Field("uiShinyBtnFund", &MainPage::uiShinyBtnFund)
        .Field("imageBtnFund", &MainPage::imageBtnFund)
        .Field("spritesBtnFundBg", &MainPage::spritesBtnFundBg)
        .Field("btnBoostProfit", &MainPage::btnBoostProfit)
        .Field("boostProfitCountDownBg", &MainPage::boostProfitCountDownBg)
        .Field("boostProfitCountDownText", &MainPage::boostProfitCountDownText)
        .Field("tipBoostProfit", &MainPage::tipBoostProfit)
        .Field("taskDotTip", &MainPage::taskDotTip)
        .Field("taskDotTipCount", &MainPage::taskDotTipCount)
        .Field("screeningRoomDotTip", &MainPage::screeningRoomDotTip)
        .Field("movieUpgradeTip", &MainPage::movieUpgradeTip)
        .Field("seasonPassEntrance", &MainPage::seasonPassEntrance)
        .Field("spritesBtnGiftBg", &MainPage::spritesBtnGiftBg)
        .Field("spritesBtnGiftIcon", &MainPage::spritesBtnGiftIcon)
        .Field("idtsBtnGift", &MainPage::idtsBtnGift)
        .Field("vantleInfoBarPrefab", &MainPage::vantleInfoBarPrefab)
        .Field("tipInfoBarPrefab", &MainPage::tipInfoBarPrefab)
        .Field("infoBarParent", &MainPage::infoBarParent)
        .Field("cameraTip", &MainPage::cameraTip);
    // AnimReturn and AnimEnd are taken from ClockInfoBar, so both bar types answer to the same two
    // operation names. They are registered as operations and not as fields because they are called
    // by name, with no value to fill in.
    ComponentRegistry::Register<ClockInfoBar_Tip>("ClockInfoBar_Tip")
        .Field("moneyText", &ClockInfoBar_Tip::moneyText)
        .Field("anim", &ClockInfoBar_Tip::anim)
        .Operation("AnimReturn", &ClockInfoBar::AnimReturn)
        .Operation("AnimEnd", &ClockInfoBar::AnimEnd);
    // Differs from the tip bar above in its text field alone, descText in place of moneyText. The
    // shared operations have to be listed again, as each chain describes one type.
    ComponentRegistry::Register<ClockInfoBar_CinemaProfit>("ClockInfoBar_CinemaProfit")
        .Field("descText", &ClockInfoBar_CinemaProfit::descText)
        .Field("anim", &ClockInfoBar_CinemaProfit::anim)
        .Operation("AnimReturn", &ClockInfoBar::AnimReturn)
        .Operation("AnimEnd", &ClockInfoBar::AnimEnd);
    // The two backgrounds are strings, not handles: RefreshState passes them to SetSprite to swap
    // the picture on bg. The timer refreshTimeInterval and the listener token are left out, being
    // run-time state that a template has no value for.
    ComponentRegistry::Register<SeasonPassEntrance>("SeasonPassEntrance")
        .Field("seasonPassBtn", &SeasonPassEntrance::seasonPassBtn)
        .Field("bg", &SeasonPassEntrance::bg)
        .Field("countDownGo", &SeasonPassEntrance::countDownGo)
        .Field("countDownText", &SeasonPassEntrance::countDownText)
        .Field("lockedInfoGo", &SeasonPassEntrance::lockedInfoGo)
        .Field("lockedInfoText", &SeasonPassEntrance::lockedInfoText)
        .Field("expProgressBarGo", &SeasonPassEntrance::expProgressBarGo)
        .Field("progressBarForeground", &SeasonPassEntrance::progressBarForeground)
        .Field("textTipText", &SeasonPassEntrance::textTipText)
        .Field("starParticle", &SeasonPassEntrance::starParticle)
        .Field("normalBg", &SeasonPassEntrance::normalBg)
        .Field("highlightBg", &SeasonPassEntrance::highlightBg);
    // Only fields are bound for the star button, so a template can fill it but finds no operation
    // to call by name.
    ComponentRegistry::Register<StarCollectButton>("StarCollectButton")
        .Field("starBtn", &StarCollectButton::starBtn)
        .Field("starForeground", &StarCollectButton::starForeground)
        .Field("starCashCount", &StarCollectButton::starCashCount)
        .Field("starCountAnim", &StarCollectButton::starCountAnim);
    ComponentRegistry::Register<RankTipAnchoredMove>("RankTipAnchoredMove")
        .Field("screenPercent", &RankTipAnchoredMove::screenPercent);
}

} // namespace Lumora
