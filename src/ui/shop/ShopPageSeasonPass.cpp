/*
 * Shows the season's time left, number, worth and price, and starts the purchase of the pass.
 * UpdateStates is the full redraw, run through Refresh and after any completed purchase. Between
 * redraws the frame tick rewrites only the time, after the shop has checked whether the tab stays.
 */
#include "ui/shop/ShopPageSeasonPass.h"

#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "shop/IAPManager.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void ShopPageSeasonPass::OnCreate()
{
    if (Engine::UI::Button* button = btnBuy.Get())
        button->onClick.AddListener([this] { OnBuyClicked(); });
    // The lambda captures this, so its token is held in listeners until OnDestroyed drops it.
    listeners.push_back(
        Corvane::Messenger::AddListener<std::string>("OnPurchaseSucc", [this](const std::string&) { UpdateStates(); }));
}

void ShopPageSeasonPass::OnDestroyed()
{
    listeners.clear();
    ShopBasePage::OnDestroyed();
}

void ShopPageSeasonPass::UpdateStates()
{
    if (!CanRefresh())
        return;
    ShowTimeLeft();
    ShowSeasonTexts();
    const std::string price = IAPManager::GetPriceText(iapId);
    if (Engine::UI::Text* text = textBuy.Get())
    {
        // An empty price means none is known yet: the label hides and the spinner shows, and a
        // price swaps the two.
        text->Owner().SetActive(!price.empty());
        text->SetText(price);
    }
    if (Engine::SceneObject* spinner = animBuy.Get())
        spinner->SetActive(price.empty());
}

void ShopPageSeasonPass::ShowSeasonTexts()
{
    Corvane::UIManager::SetModelText(textSeason.Get(), Corvane::RecordManager::Data().CurrentSeasonID);
    const GameConfig* game = GameConfig::Instance();
    Corvane::UIManager::SetModelText(textTotalValue.Get(), game != nullptr ? game->PassValueDiamond : 0);
}

void ShopPageSeasonPass::ShowTimeLeft()
{
    const SeasonPassManager* season = SeasonPassManager::Existing();
    if (Engine::UI::Text* text = textCD.Get(); text != nullptr && season != nullptr)
        text->SetText(season->GetTimeRemainingString());
}

void ShopPageSeasonPass::OnShow()
{
    // Without delayInit a new show rewrites only the season number and worth; price and time are
    // left to UpdateStates and the tick.
    if (delayInit)
        ShopBasePage::OnShow();
    else if (CanRefresh())
        ShowSeasonTexts();
}

void ShopPageSeasonPass::OnFrame()
{
    if (timer.Advance(Engine::Time::FixedDeltaTime()))
        OnSecond();
}

void ShopPageSeasonPass::OnSecond()
{
    if (!CanRefresh())
        return;
    ShopPage* shop = Shop();
    if (shop == nullptr)
        return;
    // The shop asks whether the pass is still on sale and hides this tab once it is not.
    shop->CheckPageVisiable();
    // Read after CheckPageVisiable, since that call may just have hidden the tab.
    if (shop->seasonTabShown)
        ShowTimeLeft();
}

void ShopPageSeasonPass::OnBuyClicked()
{
    Talwen::UI::PlayClickSound();
    // The callback captures nothing, so it does not depend on this tab still existing when the
    // purchase completes.
    IAPManager::Instance()->Purchase(iapId, [](const std::string&) {
        if (const UIConfig* pages = UIConfig::Instance(); pages != nullptr && !pages->SeasonPassBuyPop.empty())
            Corvane::UIManager::Open(pages->SeasonPassBuyPop);
    });
}

} // namespace Lumora
