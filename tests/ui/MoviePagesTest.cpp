/*
 * Shows the movie list, detail and elite-room pages over a record holding exactly the movies a
 * test names, and compares their texts, colours and visible widgets. A test first calls Own, which
 * fills the record and initialises the movie manager from it, then opens a page through a helper
 * that sets the selected movie and lets the opening run. Clicks are made by calling the page's
 * handlers, and their effect is read from both the page and the record. Room prices are fixed for
 * the fixture's lifetime, so expected amounts can be worked out by hand. The MovieFigures tests
 * need no page and check plain functions.
 */
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "RecordPagesFixture.h"
#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/movies/RoomTicketPrices.h"
#include "ui/movies/MovieChangeElitePage.h"
#include "ui/movies/MovieFigures.h"
#include "ui/movies/MovieInfoPage.h"
#include "ui/movies/MovieListCells.h"
#include "ui/movies/MovieListPage.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

// Every room sells tickets at one price, so a movie's price shows its own factors only.
class FlatRoomPrices final : public RoomTicketPrices
{
public:
    std::int32_t RoomTicketPrice(std::int32_t) const override { return 100; }
};

// Written in the tests as a positional list, so the field order matters: {3001, 1, 5, 1, 1, 16} is
// level 1, 5 pieces, elite room 1, running in room 1 at hour 16. Left out, room and hour stay -1,
// which means not scheduled.
struct OwnedMovie
{
    std::int32_t id;
    std::int32_t level = 0;
    std::int32_t pieces = 0;
    std::int32_t eliteRoom = 1;
    std::int32_t room = -1;
    std::int32_t hour = -1;
};

// The shipped pages and tables over a record that owns the given movies.
class MoviePages : public RecordPages
{
protected:
    // The price source is registered by address. It is a member, so it exists before this body
    // runs and is still alive when the destructor takes it out again.
    MoviePages() : RecordPages("lumora-moviepages-") { RoomTicketPrices::Set(&prices); }
    ~MoviePages() override { RoomTicketPrices::Clear(&prices); }

    // Replaces every owned movie instead of adding to them, so a test that calls it in a loop
    // starts each round with just its own list.
    void Own(const std::vector<OwnedMovie>& movies)
    {
        auto& records = Corvane::RecordManager::Data().MovieRecordData;
        records.clear();
        for (const OwnedMovie& movie : movies)
        {
            Corvane::MovieRecordData& record = records[movie.id];
            record.MovieId = movie.id;
            record.IsUnlocked = true;
            record.Level = movie.level;
            record.DebrisCount = movie.pieces;
            record.EliteRoomIndex = movie.eliteRoom;
            record.ScreeningRoomIndex = movie.room;
            record.Clock = movie.hour;
        }
        // Comes after the records are written, so the manager starts from the new ones. Pages must
        // be opened after this.
        MoviesManager::Instance()->Init();
    }

    // Opens a page and plays 0.6 s, so that tests read it once its opening has run.
    template <typename Page>
    Page* Open(const std::string& path)
    {
        auto* page = UIManager::Open<Page>(path);
        Run(0.6);
        return page;
    }
    MovieListPage* OpenList() { return Open<MovieListPage>(UIConfig::Instance()->MovieListPage); }
    MovieInfoPage* OpenDetail(std::int32_t movieId)
    {
        // The choice is passed through a static of the list page, so it has to be set before the
        // detail page opens and reads it.
        MovieListPage::SelectMovieId = movieId;
        return Open<MovieInfoPage>(UIConfig::Instance()->MovieInfoPage);
    }
    MovieChangeElitePage* OpenElite(std::int32_t movieId)
    {
        MovieListPage::SelectMovieId = movieId;
        return Open<MovieChangeElitePage>(UIConfig::Instance()->MovieChangeElitePage);
    }

    // The list's cells now showing a movie, by movie id.
    static std::map<std::int32_t, MovieListCellItem*> ShownCells(MovieListPage& page)
    {
        std::map<std::int32_t, MovieListCellItem*> cells;
        std::vector<MovieListCellItem*> found;
        page.Owner().GetComponentsInChildren<MovieListCellItem>(found, false);
        for (MovieListCellItem* cell : found)
            cells[cell->MovieId()] = cell;
        return cells;
    }
    // Asks for the state in the whole hierarchy, so a widget under a hidden parent counts as
    // hidden even when its own flag is on.
    template <typename T>
    static bool Visible(const Engine::Handle<T>& widget) { return widget->Owner().ActiveInHierarchy(); }
    static bool Visible(const Engine::Handle<Engine::SceneObject>& object) { return object->ActiveInHierarchy(); }

    FlatRoomPrices prices;
};

// One decimal is kept when it is needed, as in 112.5%, and dropped otherwise. The 1.1f row checks
// that float error does not leak into the text.
TEST(MovieFigures, PercentTexts)
{
    const struct
    {
        float multiplier;
        const char* shown;
    } cases[] = {{1.5f, "150%"}, {1.125f, "112.5%"}, {1.0f, "100%"}, {2.0f, "200%"}, {1.1f, "110%"}, {0.0f, "0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(PercentText(c.multiplier), c.shown) << c.multiplier;
}

// Rows are the movies divided by three, rounded up: 4 movies need 2 rows, and none need 0.
TEST(MovieFigures, GridRows)
{
    const struct
    {
        std::int32_t movies, rows;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 3}, {9, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(MovieListScrollerController::RowsFor(c.movies, 3), c.rows) << c.movies;
}

TEST_F(MoviePages, LevelUpMarksAndBar)
{
    const auto& costs = GameConfig::Instance()->MovieLevelUpRequiredDebrisCount;
    // At least seven entries put the top level at 6 or higher, so costs[5] exists and the level 5
    // row below really has a level left to gain.
    ASSERT_GE(costs.size(), 7u);
    // Costs are indexed by the level to be reached: costs[1] leads from level 0 to 1. The last
    // index is therefore also the top level.
    const auto top = static_cast<std::int32_t>(costs.size()) - 1;
    // Level 4 is the last to show the list's mark, even with levels to go and pieces in hand.
    const struct
    {
        std::int32_t level, pieces;
        bool tip;
    } cases[] = {{0, costs[1], true},      {0, costs[1] - 1, false}, {4, costs[5], true},
                 {4, costs[5] - 1, false}, {5, 100000, false},       {top, 100000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ShowsListUpgradeTip(c.level, c.pieces), c.tip) << c.level << " " << c.pieces;
    // There is no next price at the top or for a negative level, and the empty result has to be
    // tested before it is dereferenced.
    EXPECT_FALSE(PiecesForNextLevel(top).has_value());
    EXPECT_FALSE(PiecesForNextLevel(-1).has_value());
    // Star counts are held between 0 and the number of stars. The bar below is capped in the same
    // way: 9 of 4 pieces fills 288, while 1 of 4 gives 288 / 4 = 72.
    EXPECT_EQ(LitStars(12, 9), 9u);
    EXPECT_EQ(LitStars(-2, 9), 0u);
    EXPECT_FLOAT_EQ(UpgradeBarWidth(9, 4, 288.0f), 288.0f);
    EXPECT_FLOAT_EQ(UpgradeBarWidth(1, 4, 288.0f), 72.0f);
}

TEST_F(MoviePages, SevenMoviesFillThreeRowsTheLastWithOneCell)
{
    Own({{3001}, {3002}, {3003}, {3004}, {3005}, {3006}, {3007}});
    MovieListPage* page = OpenList();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->movieListScrollerController->numberOfRows, 3);
    EXPECT_EQ(page->totalMovieCountText->text, "Movies owned: 7");
    // Only the rows in view exist: scroll to the last.
    page->movieListScrollerController->JumpTo(2, Engine::UI::ListTweenType::Immediate, 0.0f);
    Run(0.1);
    auto* lastRow = page->Owner().FindChild("List/Content/Row2");
    ASSERT_NE(lastRow, nullptr);
    auto* row = lastRow->GetComponent<MovieListCellRow>();
    int shown = 0;
    // The row holds its cells whether or not they have a movie, so the used ones are told apart by
    // their active flag: 7 - 2 x 3 = 1.
    for (const auto& cell : row->movieListCellItems)
        shown += cell->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(MoviePages, AMovieWithoutARoomShowsNoRoomPriceEliteOrIncome)
{
    // Both movies have an elite room, but only 3001 has a room and an hour. What 3002 hides
    // therefore follows from being unscheduled.
    Own({{3001, 1, 0, 1, 1, 16}, {3002, 1, 0, 2}});
    MovieListPage* list = OpenList();
    auto cells = ShownCells(*list);
    // Must come before the lookups: operator[] on the map would add a null cell for a missing
    // movie, and the next line would dereference it.
    ASSERT_EQ(cells.count(3002), 1u);
    EXPECT_FALSE(Visible(cells[3002]->eliteRoomIndexIcon));
    EXPECT_FALSE(Visible(cells[3002]->onTimeTableTip));
    EXPECT_TRUE(Visible(cells[3001]->eliteRoomIndexIcon));
    EXPECT_TRUE(Visible(cells[3001]->onTimeTableTip));

    MovieInfoPage* detail = OpenDetail(3002);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Visible(detail->notScheduledText));
    EXPECT_FALSE(Visible(detail->screeningRoomNameText));
    EXPECT_FALSE(Visible(detail->clockText));
    // Each value has a placeholder that takes its place, so both sides are checked: the three
    // placeholders shown and the three values hidden.
    for (const auto& none : {detail->noTicketPriceText, detail->noEliteBuffText, detail->noDailyProfitText})
        EXPECT_TRUE(Visible(none));
    for (const auto& value : {detail->movieTicketPriceText, detail->movieEliteBuffText, detail->movieDailyProfitText})
        EXPECT_FALSE(Visible(value));
}

TEST_F(MoviePages, TheRoomIconIsGreyOutsideTheEliteRoom)
{
    // 3001 runs in room 1, its elite room; 3002 runs in room 3 while its elite room is 5.
    Own({{3001, 0, 0, 1, 1, 8}, {3002, 0, 0, 5, 3, 9}});
    auto cells = ShownCells(*OpenList());
    EXPECT_FALSE(cells[3001]->eliteRoomIndexIcon->greyOut);
    EXPECT_TRUE(cells[3002]->eliteRoomIndexIcon->greyOut);
}

TEST_F(MoviePages, AScheduledMovieShowsItsValuesAndLevelsUpWithPieces)
{
    // Grade C: 1.0 + 0.1 per level; in its elite room the price doubles.
    Own({{3001, 1, 5, 1, 1, 16}});
    MovieInfoPage* detail = OpenDetail(3001);
    EXPECT_EQ(detail->movieQualityBuffText->text, "110%");
    EXPECT_EQ(detail->movieEliteBuffText->text, "200%");
    // 100 for the room x 1.1 for the quality x 2 for the elite room = 220. The daily profit
    // checked next is 20 times that, written with a thousands separator.
    EXPECT_NE(detail->movieTicketPriceText->text.find("220"), std::string::npos) << detail->movieTicketPriceText->text;
    EXPECT_NE(detail->movieDailyProfitText->text.find("4,400"), std::string::npos) << detail->movieDailyProfitText->text;
    EXPECT_NE(detail->clockText->text.find("16:00"), std::string::npos);
    EXPECT_TRUE(detail->movieUpgradeBtn->interactable);
    // Five pieces cover the next level, so the bar must be at full width while the button can be
    // pressed.
    EXPECT_FLOAT_EQ(detail->movieUpProgressImage->sizeOffset.x, MovieInfoPage::UpProgressFullWidth);

    detail->OnUpgradeClick();
    const Corvane::MovieRecordData& record = MoviesManager::Instance()->GetMovieRecordData(3001);
    EXPECT_EQ(record.Level, 2);
    EXPECT_EQ(detail->movieQualityBuffText->text, "120%");
    // Level 2 raises the quality to 1.2, and 100 x 1.2 x 2 = 240: the page must refresh its
    // figures on the click, without being reopened.
    EXPECT_NE(detail->movieTicketPriceText->text.find("240"), std::string::npos);
    // The bar's text now compares the pieces left after paying with the cost of going from level 2
    // to 3.
    EXPECT_EQ(detail->movieUpProgressText->text, std::to_string(record.DebrisCount) + "/" +
                                                     std::to_string(*PiecesForNextLevel(2)));
}

TEST_F(MoviePages, AMovieAtTheTopLevelHasNoUpgradeButtonAndEveryStarLit)
{
    const auto top = GameConfig::Instance()->MovieMaxLevel();
    // The 500 pieces are there to show that the level hides the button, not a lack of pieces.
    Own({{3001, top, 500, 1}});
    MovieInfoPage* detail = OpenDetail(3001);
    EXPECT_FALSE(Visible(detail->movieUpgradeBtn));
    for (const auto& star : detail->movieLevelStars)
        EXPECT_EQ(star->color, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    auto cells = ShownCells(*OpenList());
    EXPECT_FALSE(Visible(cells[3001]->upgradeTip));
}

// The new column's colour: better green, worse red, equal white.
TEST_F(MoviePages, EliteColours)
{
    const Engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1}, red{1, 0, 0, 1};
    // The movie earns 200% when the room it runs in is its elite room, else 100%. Running in room
    // 3 with elite room 5, picking 3 turns 100% into 200% and is green; with elite room 3, picking
    // 4 loses the bonus and is red.
    const struct
    {
        std::int32_t scheduledRoom, eliteRoom, pick;
        const char* now;
        const char* after;
        Engine::Color colour;
    } cases[] = {{3, 5, 3, "100%", "200%", green}, {3, 5, 5, "100%", "100%", white}, {3, 3, 4, "200%", "100%", red},
                 {3, 3, 3, "200%", "200%", white}};
    for (const auto& c : cases)
    {
        Own({{3001, 0, 0, c.eliteRoom, c.scheduledRoom, 10}});
        MovieChangeElitePage* page = OpenElite(3001);
        ASSERT_NE(page, nullptr);
        page->OnScreeningRoomSelected(c.pick);
        EXPECT_EQ(page->movieEliteBuffText->text, c.now);
        EXPECT_EQ(page->movieEliteBuffTextUp->text, c.after);
        EXPECT_EQ(page->movieEliteBuffTextUp->color, c.colour) << c.scheduledRoom << c.eliteRoom << c.pick;
        // Picking the room that is already elite would change nothing, so the button must stay off
        // for it, whatever the colour.
        EXPECT_EQ(page->changeBtn->interactable, c.pick != c.eliteRoom);
        // The page is closed and given time to go, so the next round opens it again over its new
        // record.
        UIManager::Close(UIConfig::Instance()->MovieChangeElitePage);
        Run(0.6);
    }
}

// With no running room there is no bonus to compare, so both columns show their placeholder and
// the new one keeps the neutral colour.
TEST_F(MoviePages, AnUnscheduledMovieShowsNoEliteValuesInWhite)
{
    Own({{3001, 0, 0, 2}});
    MovieChangeElitePage* page = OpenElite(3001);
    page->OnScreeningRoomSelected(4);
    EXPECT_TRUE(Visible(page->noEliteBuffText));
    EXPECT_TRUE(Visible(page->noEliteBuffTextUp));
    EXPECT_EQ(page->noEliteBuffTextUp->color, (Engine::Color{1, 1, 1, 1}));
}

TEST_F(MoviePages, ABalanceEqualToThePriceChangesTheRoomAndLeavesNothing)
{
    Own({{3001, 0, 0, 2, 1, 10}});
    // The price is looked up after Own because it depends on the movie, and it is read from the
    // config so that the test follows a changed price.
    const std::int32_t price = *EliteChangePrice(3001);
    Corvane::RecordManager::Data().SetDiamond(price);
    MovieChangeElitePage* page = OpenElite(3001);
    EXPECT_FALSE(page->changeBtn->interactable) << "the current elite room is picked at opening";
    page->OnScreeningRoomSelected(1);
    page->OnChangeClick();
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 0);
    EXPECT_EQ(MoviesManager::Instance()->GetMovieRecordData(3001).EliteRoomIndex, 1);
    // The picked room has just become the elite room, so the button goes off again as it was at
    // opening.
    EXPECT_FALSE(page->changeBtn->interactable);
    // The items count from 0 and the rooms from 1: item 0 is room 1, which gains the mark, and
    // item 1 is room 2, which loses it.
    EXPECT_TRUE(Visible(page->movieChangeEliteRoomItems[0]->eliteRoomTip));
    EXPECT_FALSE(Visible(page->movieChangeEliteRoomItems[1]->eliteRoomTip));
}

TEST_F(MoviePages, ShortOfDiamondsNothingIsSpentOrChanged)
{
    Own({{3001, 0, 0, 2, 1, 10}});
    const std::int32_t price = *EliteChangePrice(3001);
    // One diamond short is the nearest failing balance; the test above covers the exact price.
    Corvane::RecordManager::Data().SetDiamond(price - 1);
    MovieChangeElitePage* page = OpenElite(3001);
    page->OnScreeningRoomSelected(1);
    page->OnChangeClick();
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), price - 1);
    EXPECT_EQ(MoviesManager::Instance()->GetMovieRecordData(3001).EliteRoomIndex, 2);
    // The refused click must open the message box as well as leave the record alone.
    EXPECT_TRUE(UIManager::IsOpened(UIManager::MessageBoxTemplate()));
}

TEST_F(MoviePages, AQualityWithoutAPriceOffersNoChange)
{
    GameConfig& config = *GameConfig::Instance();
    // A copy, not a reference: the config is shared by all tests, and the erased price has to be
    // put back at the end.
    const auto prices = config.ChangeMovieQualityDiamondCount;
    config.ChangeMovieQualityDiamondCount.erase(MovieQualityType::C);
    Own({{3001, 0, 0, 2, 1, 10}});
    // Plenty of diamonds, so the missing price is what keeps the button off and not the balance.
    Corvane::RecordManager::Data().SetDiamond(1000);
    MovieChangeElitePage* page = OpenElite(3001);
    page->OnScreeningRoomSelected(1);
    EXPECT_FALSE(page->changeBtn->interactable);
    // Calls the handler directly although the button is off, so the handler has to refuse by
    // itself.
    page->OnChangeClick();
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 1000);
    config.ChangeMovieQualityDiamondCount = prices;
}

} // namespace
