/*
 * Runs the growth fund's page: sells the product while the record has a purchase left, and keeps
 * texts and list in step with the record. OnOpen loads the list first and then calls UpdateStates,
 * which redraws the visible cells. BuySucc calls UpdateStates again, so the steps change without
 * reopening the page. Cells call FlyDiamond after a claim, and the flight ends in the page's own
 * info bar.
 */
#include "ui/shop/fund/FundPage.h"

#include "config/assets/LocTerms.h"
#include "config/assets/StoreConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "shop/GrowthFund.h"
#include "ui/shop/ShopInfoBar.h"
#include "ui/shop/fund/FundScrollerController.h"
#include "ui/shop/offers/PagePurchase.h"
#include "ui/shop/offers/PriceDisplay.h"
#include "ui/widgets/UiSounds.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItems.h"

namespace Lumora
{

namespace
{
constexpr const char* PurchasedTitleSprite = "haoping_th_2";
}

void FundPage::OnCreate()
{
    if (Engine::UI::Button* button = btnClose.Get())
        button->onClick.AddListener([this] {
            Talwen::UI::PlayCloseSound();
            OnClose();
        });
    if (Engine::UI::Button* button = btnBuy.Get())
        button->onClick.AddListener([this] {
            Talwen::UI::PlayClickSound();
            // The product id is read at the click, not when the listener is added, so a value set
            // on the page in between counts.
            RequestProduct(*this, iapId, &FundPage::BuySucc);
        });
}

void FundPage::OnOpen()
{
    UIBasePage::OnOpen();
    // Loading also jumps to the first row, so each opening starts at the top of the list.
    if (FundScrollerController* list = scrollerController.Get())
        list->LoadData();
    UpdateStates();
}

void FundPage::UpdateStates()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (Engine::SceneObject* mark = purchased.Get())
        mark->SetActive(false);
    Engine::UI::Button* buy = btnBuy.Get();
    if (buy != nullptr)
        buy->Owner().SetActive(false);
    // Button and purchased mark exclude each other: both were hidden above, and one comes back.
    // With 1 purchase left the button shows with its price; with 0 the mark does.
    if (record.GetGiftPackBuyCountLeft(iapId) < 1)
    {
        if (Engine::SceneObject* mark = purchased.Get())
            mark->SetActive(true);
    }
    else if (buy != nullptr)
    {
        buy->Owner().SetActive(true);
        ShowPrice(&buy->Owner(), iapId);
    }
    const StoreConfig* store = StoreConfig::Instance();
    if (Engine::UI::Text* text = textDesc.Get())
        text->SetText(Corvane::Loc::GetModelText(descTerm, store != nullptr ? store->FundTotalDiamond : 0));
    if (Engine::UI::Text* text = textRank.Get())
        text->SetText(Corvane::Loc::GetModelText(rankTerm, FundRating()));
    // The cells take their lock or claim button from the record, so a purchase shows on them only
    // after this redraw.
    if (FundScrollerController* list = scrollerController.Get())
        list->RefreshActiveCellViews();
}

void FundPage::BuySucc(const std::string&)
{
    Corvane::UIManager::CommonPopSingle(LocTerms::Common_Tips_PurchaseSuccessfully(), nullptr, "", PurchasedTitleSprite);
    UpdateStates();
}

void FundPage::FlyDiamond(std::int32_t amount)
{
    ShopInfoBar* bar = shopInfoBar.Get();
    Engine::SceneObject* spark = bar != nullptr ? bar->GetDiamondSparkParticleTransform() : nullptr;
    // Without the bar or its spark object the flight has no destination, so nothing starts and the
    // counter is not called.
    if (spark == nullptr)
        return;
    // The flight lands later, when the bar may be gone, so the callback keeps a handle and
    // resolves it again instead of holding the raw pointer.
    Engine::Handle<ShopInfoBar> target(bar);
    FlyItems::Get().FlyParticleFromWorldPos(FlyItemType::ParticleDiamond, UiWorldPosition(*spark), [target, amount] {
        if (ShopInfoBar* landed = target.Get())
        {
            landed->OnDiamondFlyDone();
            landed->ShowFlyInfo(1, amount);
        }
    });
}

} // namespace Lumora
