/*
 * Fills the pack cards and answers a purchase made from one of them. FillCards is reached through
 * the base tab's UpdateStates and pairs card and product by index. OnPurchased comes back through
 * the callback that ShopProductTab::OnBuyClicked hands to the purchase call. There the movie pack
 * goes to the box-opening page, while other products get the reward pop.
 */
#include "ui/shop/ShopPagePacks.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "shop/ShopProducts.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/shop/ShopOpenBoxPage.h"

namespace Lumora
{

namespace
{
constexpr std::int32_t MoviesPackBoxModel = 2;

} // namespace

void ShopPagePacks::FillCards()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const std::string& productId = ProductAt(i);
        if (IsGiftPackProduct(productId))
        {
            // A count of 300 shows the pane with "+300"; 0 hides the pane and leaves its old text
            // alone.
            const std::int32_t converted = ConvertedDiamonds(record, productId);
            if (Engine::SceneObject* pane = Card(i)->FindChild("paneConvert"))
                pane->SetActive(converted > 0);
            if (converted > 0)
                SetCardText(i, "paneConvert/text", fmt::format("+{}", converted));
            SetCardText(i, "discount", PackDiscountText(productId));
        }
        else if (productId == "OnlySoldOnce")
        {
            // An absent value leaves the text already on the card.
            if (std::optional<std::string> diamonds = PackDiamondText(productId))
                SetCardText(i, "attr1/text", *diamonds);
            if (std::optional<std::string> cash = PackCashText(productId))
                SetCardText(i, "attr2/textCash", *cash);
        }
        // Runs for every card, so the movie pack, which matches no branch above, still gets its
        // button.
        ShowBuyButton(i, !IsSoldOut(record, productId));
    }
}

void ShopPagePacks::OnPurchased(const std::string& productId)
{
    if (productId != "MoviesPack")
    {
        TipsPopManager::PopRewards(productId);
        return;
    }
    MoviesManager* movies = MoviesManager::Instance();
    // front() below needs at least one entry; leaving here also skips the analytics call.
    if (movies == nullptr || movies->MoviesPackDataList.empty())
        return;
    // Index 0 agrees with front(), the entry shown first.
    movies->MoviesPackGetIndex = 0;
    if (ShopOpenBoxPage* show = ShopOpenBoxPage::OpenPage())
    {
        show->SetData(movies->MoviesPackDataList.front());
        show->SetMode(BoxMode::MoviePack);
        show->PlayOpenBoxAnim(MoviesPackBoxModel);
    }
    Corvane::AnalyticsUtil::OvyMovieGet(1);
}

} // namespace Lumora
