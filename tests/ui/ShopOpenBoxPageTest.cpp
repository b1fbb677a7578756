/*
 * Checks the box-opening show of the shop: its template parts, the refusal of unknown boxes, and
 * the closing of a movie pack and a single movie. Tests prepare the page in the order data, mode,
 * animation, then let frames run and close it. A pack's progress is held in the movies manager and
 * not in the page, so the tests set and read it there.
 */
#include "ShippedPagesFixture.h"

#include <gtest/gtest.h>

#include "config/lumora/TableManager.h"
#include "framework/core/Messenger.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/shop/ShopOpenBoxPage.h"

using Lumora::ShopOpenBoxPage;

namespace
{

class ShopOpenBoxPageTest : public ShippedPages
{
protected:
    // A null page is recorded as a failure here but does not stop the test, so callers assert
    // again before using it.
    ShopOpenBoxPage* Page()
    {
        auto* page = ShopOpenBoxPage::OpenPage();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Takes the id from a row of the shipped table, so the tests need no fixed ids. A position
    // past the end throws.
    static Corvane::MovieRecordData Movie(std::size_t position)
    {
        Corvane::MovieRecordData record;
        record.MovieId = Cfg::Lumora::TableManager::TbMovies().DataList().at(position)->Id;
        return record;
    }
};

TEST_F(ShopOpenBoxPageTest, TheShippedShowHasItsBoxesCardsAndShines)
{
    ShopOpenBoxPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->TemplateFaulty());
    EXPECT_EQ(page->boxModels.size(), 3u);
    EXPECT_EQ(page->psCards.size(), 4u);
}

TEST_F(ShopOpenBoxPageTest, ABoxOutsideTheThreeIsRefusedAndDrawsNothing)
{
    ShopOpenBoxPage* page = Page();
    ASSERT_NE(page, nullptr);
    for (int index : {-1, 3, 7})
        EXPECT_FALSE(page->OpenBox(index, false, false)) << index;
    EXPECT_TRUE(Lumora::MoviesManager::Instance()->UnlockedMovieIds.empty());
}

TEST_F(ShopOpenBoxPageTest, AThreeMoviePackTakesThreeClosesAndReportsOnce)
{
    auto* movies = Lumora::MoviesManager::Instance();
    // The pack and the index of the movie on show must be in place before the page gets its data.
    movies->MoviesPackDataList = {Movie(0), Movie(1), Movie(2)};
    movies->MoviesPackGetIndex = 0;
    ShopOpenBoxPage* page = Page();
    ASSERT_NE(page, nullptr);
    page->SetData(movies->MoviesPackDataList[0]);
    page->SetMode(Lumora::BoxMode::MoviePack);
    page->PlayOpenBoxAnim(2);
    int reports = 0;
    Corvane::ListenerToken token = Corvane::Messenger::AddListener("OnShopBoxOpen", [&] { ++reports; });
    Run(0.6);
    int closes = 0;
    // The first two closes move on to the next movie; the third closes the page, sends the report
    // and sets the index to -1. The limit of 5 keeps a page that never closes from hanging the
    // test.
    while (page->IsOpened() && closes < 5)
    {
        page->OnClose();
        ++closes;
        Run(0.6);
        EXPECT_EQ(reports, page->IsOpened() ? 0 : 1) << "after close " << closes;
    }
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(movies->MoviesPackGetIndex, -1);
}

TEST_F(ShopOpenBoxPageTest, AGrantedMoviePlaysTheFullShowAndOffersOnlyClose)
{
    ShopOpenBoxPage* page = Page();
    ASSERT_NE(page, nullptr);
    page->SetData(Movie(0));
    page->SetMode(Lumora::BoxMode::Movie);
    page->PlayOpenBoxAnim(0);
    EXPECT_EQ(page->CurrentStage(), 0);
    EXPECT_TRUE(page->closeBtn->Owner().ActiveSelf());
    EXPECT_FALSE(page->paneAgain->ActiveSelf());
    // Four seconds let the show run from stage 0 to stage 3, where the pane with the buttons is
    // visible.
    Run(4.0);
    EXPECT_EQ(page->CurrentStage(), 3);
    EXPECT_TRUE(page->uiPane->ActiveInHierarchy());
}

} // namespace
