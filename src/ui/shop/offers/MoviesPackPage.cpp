/*
 * Opening the page updates the pack's time in the saved record and puts the price on the buy
 * button. A purchase passes the first entry of the movie pack list to the box-opening page, then
 * closes this page. ShowPack reads that list as it stands, so the bought pack has to be in it
 * before BuySucc runs.
 */
#include "ui/shop/offers/MoviesPackPage.h"

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/services/TutorialService.h"
#include "ui/shop/ShopOpenBoxPage.h"

namespace Lumora
{

void MoviesPackPage::OnOpen()
{
    OfferPop::OnOpen();
    Corvane::RecordManager::Data().SynMoviesPackTime();
    ShowBuyPrice();
}

bool MoviesPackPage::ShowPack()
{
    MoviesManager* movies = MoviesManager::Instance();
    if (movies == nullptr || movies->MoviesPackDataList.empty())
        return false;
    // Restarts the walk at the entry passed on below. This happens before the page is opened, so
    // the index is 0 even when OpenPage gives nothing and the answer is false.
    movies->MoviesPackGetIndex = 0;
    ShopOpenBoxPage* show = ShopOpenBoxPage::OpenPage();
    if (show == nullptr)
        return false;
    show->SetData(movies->MoviesPackDataList.front());
    show->SetMode(BoxMode::MoviePack);
    show->PlayOpenBoxAnim(2);
    Corvane::AnalyticsUtil::OvyMovieGet(1);
    return true;
}

void MoviesPackPage::BuySucc(const std::string&)
{
    ShowPack();
    OnClose();
}

bool MoviesPackPage::ShouldOfferAfterBoxShow()
{
    if (TutorialService::Get().IsNovice())
        return false;
    const UIConfig* pages = UIConfig::Instance();
    if (pages != nullptr && Corvane::UIManager::IsOpened(pages->SeasonPassPage))
        return false;
    return Corvane::RecordManager::Data().IsMoviesPackReady();
}

} // namespace Lumora
