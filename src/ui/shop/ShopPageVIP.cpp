/*
 * Handles the no-ads card and the growth fund card. Both come through the product tab's shared
 * click path, but OnBuyClicked sends the fund to its own page and passes the rest to the base,
 * which starts the purchase. FillCards sets the no-ads button and the fund's diamond total.
 */
#include "ui/shop/ShopPageVIP.h"

#include "config/assets/LocTerms.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "shop/ShopProducts.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
constexpr const char* NoAdsId = "Noads";
constexpr const char* FundId = "Fund";
constexpr const char* SuccessPicture = "haoping_th_2";
} // namespace

void ShopPageVIP::FillCards()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // ProductAt returns a std::string, so this compares text, not pointers. One purchase left
    // shows the button, 0 the "purchased" mark.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ProductAt(i) == NoAdsId)
            ShowBuyButton(i, record.GetGiftPackBuyCountLeft(NoAdsId) >= 1);
    const StoreConfig* store = StoreConfig::Instance();
    Corvane::UIManager::SetModelText(textTotalDiamond.Get(), store != nullptr ? store->FundTotalDiamond : 0);
}

void ShopPageVIP::OnBuyClicked(std::int32_t index)
{
    if (ProductAt(static_cast<std::size_t>(index)) != FundId)
    {
        ShopProductTab::OnBuyClicked(index);
        return;
    }
    // Played here because this path skips the base handler, which plays it for other products.
    Talwen::UI::PlayClickSound();
    if (const UIConfig* pages = UIConfig::Instance(); pages != nullptr && !pages->FundPage.empty())
        Corvane::UIManager::Open(pages->FundPage);
}

void ShopPageVIP::OnPurchased(const std::string&)
{
    Corvane::UIManager::CommonPopSingle(LocTerms::Common_Tips_PurchaseSuccessfully(), nullptr, "", SuccessPicture);
}

} // namespace Lumora
