/*
 * Checks what the collect pages show and what their buttons do. The movie rows are tested as plain
 * data, while the manager row, the collection row and the box page are bound to widgets made in
 * code, without their templates. A test changes the saved record, calls SetData or a click
 * handler, and reads texts, sizes and active flags back from the widgets. The singleton manager,
 * the page services and the time scale are shared with other tests and have to be put back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "simulation/CinemaTestWorld.h"
#include "ui/progression/collect/CollectManager.h"
#include "ui/progression/collect/CollectMovieRows.h"
#include "ui/progression/collect/CollectOpenBoxPage.h"
#include "ui/progression/collect/CollectPageCollection.h"
#include "ui/progression/collect/CollectionCellItem.h"
#include "ui/progression/collect/EliteManagerCellItem.h"

namespace
{

using Lumora::CollectManager;
using Lumora::CollectMovieData;
using Lumora::MovieQualityType;
using nlohmann::json;

TEST(CollectMovieRows, EachQualityIsAHeadGroupsOfTheRowWidthAndAnEnd)
{
    // The callback gives the number of movies for each quality: 7 for S, 3 for B and none for A
    // and C.
    const auto rows = Lumora::BuildCollectMovieRows(3, [](MovieQualityType quality) {
        return quality == MovieQualityType::S ? 7 : quality == MovieQualityType::B ? 3 : 0;
    });
    using Q = MovieQualityType;
    // The first field is 0 for a head, 1 for a group and 2 for an end, and the last is the group's
    // index, or -1 outside groups. Seven movies at three to a row need three groups and three
    // movies need one. A quality without movies keeps its head and end.
    const std::vector<CollectMovieData> expected{
        {0, Q::S, -1}, {1, Q::S, 0}, {1, Q::S, 1}, {1, Q::S, 2}, {2, Q::S, -1}, {0, Q::A, -1}, {2, Q::A, -1},
        {0, Q::B, -1}, {1, Q::B, 0}, {2, Q::B, -1}, {0, Q::C, -1}, {2, Q::C, -1}};
    EXPECT_EQ(rows, expected);

    const std::vector<std::int32_t> sorted{11, 12, 13, 14, 15, 16, 17};
    using Tiles = std::vector<std::optional<std::int32_t>>;
    // Group n begins at n times the row width: group 1 starts at index 3, which holds 14. The last
    // group has a single tile, and the rest of its row is filled up with empty ones.
    EXPECT_EQ(Lumora::GroupTiles(sorted, 3, 1), (Tiles{14, 15, 16}));
    EXPECT_EQ(Lumora::GroupTiles(sorted, 3, 2), (Tiles{17, std::nullopt, std::nullopt})) << "the last two tiles hidden";
}

json Manager(int id, json pieces)
{
    // Five buff values stand against the piece list of four that the fixture passes, which the
    // table accepts. The first, 0.125, falls exactly on a half percent and so tests the rounding
    // in the box page.
    return {{"id", id}, {"name_idt", "N"}, {"desc_idt", "D"}, {"icon", "I"}, {"icon_big", "B"},
            {"levelup_piece", pieces}, {"buff_type", 1}, {"buff_desc_idt", "BD"}, {"buff_value", {0.125, 0.2, 0.3, 0.4, 0.5}},
            {"weight", 1}};
}

// Rows and the box page bound to widgets made here, over a small table: a manager needing
// [5, 5, 5, 5] pieces and a diamond collection priced [50, 20, 40].
class CollectRowsTest : public ::testing::Test
{
protected:
    CollectRowsTest()
    {
        world.eliteManagers = json::array({Manager(1, {5, 5, 5, 5})});
        world.collections = json::array({{{"id", 7}, {"type", 0}, {"name_idt", "N"}, {"desc_idt", "D"}, {"icon", "I"},
                                          {"unlock_cost", {50, 20, 40}}, {"buff_type", 20}, {"buff_desc_idt", "BD"},
                                          {"buff_value", {1.0, 2.0, 3.0}}}});
        // The rows above must be in place before this call reads them.
        world.LoadTables();
        world.Start();
        Corvane::InstallRecordPageServices();
        root = Box("Canvas", nullptr, {720, 1280});
    }
    ~CollectRowsTest() override
    {
        // Both are static and would otherwise reach into the next test.
        CollectManager::Instance().SetRandomSource({});
        Corvane::UIManager::Services() = Corvane::PageServices{};
    }
    static Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

    // The rectangle gets its size through sizeOffset, the same field in which the progress bar's
    // width is read back later.
    static Engine::SceneObject* Box(const char* name, Engine::SceneObject* parent, glm::vec2 size)
    {
        auto* object = Engine::SceneObject::Create(name, parent);
        Engine::UI::RectOf(*object).sizeOffset = size;
        return object;
    }
    void Frame() { world.RunFrames(1); }
    template <typename T>
    T* Make(const char* name, Engine::SceneObject* parent, glm::vec2 size = {100, 20})
    {
        return Box(name, parent, size)->AddComponent<T>();
    }
    template <typename Row>
    void BindCommon(Row& row, Engine::SceneObject* holder)
    {
        // Works for both kinds of row because they use the same field names; what only one of them
        // has is bound in its own test.
        row.imageBg = Make<Engine::UI::Image>("Bg", holder);
        row.btnUpgrade = Make<Engine::UI::Button>("BtnUpgrade", holder);
        row.btnMax = Box("BtnMax", holder, {10, 10});
        row.textValue = Make<Engine::UI::Text>("Value", holder);
        row.iconUp = Box("Up", holder, {10, 10});
        // Five stars are more than either row uses, 4 for the manager and 2 for the collection, so
        // the tests also see that the surplus ones are hidden.
        for (int i = 0; i < 5; ++i)
            row.imageStars.emplace_back(Make<Engine::UI::Image>("Star", holder));
    }
    int StarsShown(const std::vector<Engine::Handle<Engine::UI::Image>>& stars) const
    {
        int shown = 0;
        // Looks at each star's own flag, so the count does not depend on whether the row above it
        // is active.
        for (const auto& star : stars)
            shown += star->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // A handle to a scene object is asked directly, while a widget counts as shown when the object
    // that owns it is active. Only the object's own flag is read, so a hidden parent makes no
    // difference.
    static bool Shown(const Engine::Handle<Engine::SceneObject>& object) { return object->ActiveSelf(); }
    template <typename T>
    static bool Shown(const Engine::Handle<T>& widget) { return widget->Owner().ActiveSelf(); }

    CinemaTest::CinemaTestWorld world;
    Engine::SceneObject* root = nullptr;
};

TEST_F(CollectRowsTest, AnEliteManagerRowShowsItsPiecesOnABarAndOffersTheUpgradeWhenTheyAreEnough)
{
    Engine::SceneObject* holder = Box("Row", root, {600, 170});
    // Inactive until every widget is bound, so the component does not wake up with empty fields.
    holder->SetActive(false);
    auto* row = holder->AddComponent<Lumora::EliteManagerCellItem>();
    BindCommon(*row, holder);
    row->paneLock = Box("Lock", holder, {10, 10});
    row->textPiece = Make<Engine::UI::Text>("Piece", holder);
    row->imageProgress = Make<Engine::UI::Image>("Bar", holder, {200, 20});
    holder->SetActive(true);

    auto& saved = Record().GetEliteManagerRecordData(1);
    // The row is filled by its index in the sorted list, so the list has to be built first. With
    // one manager in the table, index 0 is the record held in saved.
    CollectManager::Instance().SortEliteManagerRecordDatas();
    row->SetData(0);
    EXPECT_EQ(row->textPiece->text, "0/0") << "locked";
    EXPECT_TRUE(Shown(row->paneLock));
    EXPECT_FALSE(Shown(row->imageProgress));
    EXPECT_EQ(StarsShown(row->imageStars), 0);

    saved.isUnlock = true;
    saved.level = 1;
    saved.pieceCount = 3;
    // The widgets do not follow the record by themselves; SetData has to run again after each
    // direct change. Level 1 takes the second buff value, 0.2, and the second piece entry, 5.
    row->SetData(0);
    EXPECT_EQ(row->textPiece->text, "3/5");
    EXPECT_EQ(row->textValue->text, "+20%");
    EXPECT_FALSE(row->btnUpgrade->interactable);
    EXPECT_FALSE(Shown(row->iconUp));
    EXPECT_FLOAT_EQ(Engine::UI::RectOf(row->imageProgress->Owner()).sizeOffset.x, 120.0f) << "3 of 5 is 60 %";
    EXPECT_EQ(StarsShown(row->imageStars), 4) << "one star per entry of the piece list";

    saved.pieceCount = 5;
    row->SetData(0);
    EXPECT_TRUE(row->btnUpgrade->interactable);
    EXPECT_TRUE(Shown(row->iconUp));
    row->OnUpgrade();
    EXPECT_EQ(saved.level, 2);
    // The five pieces were spent, and the text is already new without another SetData, so the
    // click refreshes the row itself.
    EXPECT_EQ(row->textPiece->text, "0/5");

    // Four piece entries make level 3 the top. The record holds no pieces at this point, so the
    // full bar comes from the level and not from a share of pieces.
    saved.level = 3;
    row->SetData(0);
    EXPECT_TRUE(Shown(row->btnMax));
    EXPECT_FALSE(Shown(row->btnUpgrade));
    EXPECT_FLOAT_EQ(Engine::UI::RectOf(row->imageProgress->Owner()).sizeOffset.x, 200.0f) << "full at the top";
}

TEST_F(CollectRowsTest, ACollectionRowUnlocksAndLevelsUpForItsPricesUpToTheTop)
{
    Engine::SceneObject* tabHolder = Box("PaneCollection", root, {600, 900});
    auto* tab = tabHolder->AddComponent<Lumora::CollectPageCollection>();
    tab->OnPageOpen();
    Engine::SceneObject* holder = Box("Row", root, {600, 170});
    holder->SetActive(false);
    auto* row = holder->AddComponent<Lumora::CollectionCellItem>();
    BindCommon(*row, holder);
    row->paneUnlock = Box("Unlock", holder, {10, 10});
    row->btnUnlock = Make<Engine::UI::Button>("BtnUnlock", holder);
    row->textUnlockDiamond = Make<Engine::UI::Text>("UnlockPrice", holder);
    row->textUpgradeDiamond = Make<Engine::UI::Text>("UpgradePrice", holder);
    row->btnSeasonPass = Make<Engine::UI::Button>("BtnSeasonPass", holder);
    row->parentPage = tab;
    holder->SetActive(true);
    // Enough for the unlock at 50 and the first upgrade at 20, which leaves 30, too little for the
    // last price of 40.
    Record().SetDiamond(100);

    row->SetData(0);
    EXPECT_TRUE(Shown(row->paneUnlock));
    EXPECT_TRUE(Shown(row->btnUnlock));
    EXPECT_FALSE(Shown(row->btnSeasonPass));
    EXPECT_EQ(row->textUnlockDiamond->text, "50");
    EXPECT_EQ(StarsShown(row->imageStars), 0);
    // A locked row already shows the value of level 0, as a preview of what the unlock brings.
    EXPECT_EQ(row->textValue->text, "+1H");

    const struct
    {
        int diamondsAfter;
        int level;
        const char* nextPrice; // none at the top
        // A negative amount marks the step that the purse cannot cover, 30 - 40 = -10.
        const char* value;
    } steps[] = {{50, 0, "20", "+1H"}, {30, 1, "40", "+2H"}, {-10, 2, nullptr, "+3H"}};
    bool first = true;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.level);
        if (first)
            row->OnUnlock();
        else
            row->OnUpgrade();
        first = false;
        // The click above was made with 30 diamonds. The purse is then set to exactly 40 and the
        // button pressed again, which brings the top level.
        if (step.diamondsAfter < 0)
            Record().SetDiamond(40), row->OnUpgrade();
        EXPECT_EQ(Record().GetCollectionRecordData(7).level, step.level);
        row->SetData(0);
        EXPECT_FALSE(Shown(row->paneUnlock));
        // Three prices give two levels above the unlock. The count depends on the table and not on
        // the level reached, so it is the same in every step.
        EXPECT_EQ(StarsShown(row->imageStars), 2) << "one star per level above the unlock";
        EXPECT_EQ(row->textValue->text, step.value);
        EXPECT_EQ(Shown(row->btnMax), step.nextPrice == nullptr);
        EXPECT_EQ(Shown(row->btnUpgrade), step.nextPrice != nullptr);
        if (step.nextPrice != nullptr)
        {
            EXPECT_EQ(row->textUpgradeDiamond->text, step.nextPrice);
        }
    }
    // The 3 is the value of the top level alone; the values of the levels before it are replaced,
    // not added.
    EXPECT_EQ(Record().maxOffLineDuration, 1 + 3) << "the offline hours follow at once";
    Record().SetDiamond(99);
    row->OnUpgrade();
    EXPECT_EQ(Record().Diamond(), 99) << "nothing to buy at the top";
}

TEST_F(CollectRowsTest, TheBoxShowRevealsTheHireAfterItsCardOnRealTimeAndBuysAgainOnlyWithTheDiamonds)
{
    Engine::SceneObject* holder = Box("Box", root, {720, 1280});
    holder->SetActive(false);
    auto* page = holder->AddComponent<Lumora::CollectOpenBoxPage>();
    page->uiPane = Box("UiPane", holder, {600, 700});
    // Both marks sit beneath the result pane, so they come into view only with it, although their
    // own flags may be set earlier.
    page->iconNew = Box("New", page->uiPane.Get(), {10, 10});
    page->textAddOne = Box("AddOne", page->uiPane.Get(), {10, 10});
    page->psCard = Box("PsCard", holder, {10, 10});
    page->textValue = Make<Engine::UI::Text>("Value", page->uiPane.Get());
    holder->SetActive(true);
    // Manager 1 is drawn each time, so the first hire is a new manager and the next one a piece
    // for it.
    CollectManager::Instance().SetRandomSource([](int, int) { return 1; });

    // With the scale at zero, scaled time stands still, so the card can only finish if the page
    // counts unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    page->OpenBox();
    EXPECT_EQ(page->stage, Lumora::CollectOpenBoxPage::CardPlaying);
    EXPECT_FALSE(page->uiPane->ActiveSelf());
    EXPECT_TRUE(page->psCard->ActiveSelf());
    for (int i = 0; i < 90; ++i)
        Frame();
    EXPECT_EQ(page->stage, Lumora::CollectOpenBoxPage::CardPlaying) << "1.5 s into the 1.6 s card";
    // Twelve more frames bring the time to 1.7 s, just past the end of the card.
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_EQ(page->stage, Lumora::CollectOpenBoxPage::ResultShown) << "shown while the game is paused";
    EXPECT_TRUE(page->uiPane->ActiveSelf());
    EXPECT_FALSE(page->psCard->ActiveSelf());
    EXPECT_TRUE(page->iconNew->ActiveSelf());
    EXPECT_FALSE(page->textAddOne->ActiveSelf());
    EXPECT_EQ(page->textValue->text, "+12%") << "12.5 rounds to the even 12";
    // The scale is global and would freeze later tests if it stayed at zero. A failed EXPECT does
    // not leave the test early, so this line is still reached.
    Engine::Time::SetTimeScale(1.0f);

    // Exactly the price of one more box, so the purse is empty afterwards and the last click has
    // nothing to pay with.
    Record().SetDiamond(80);
    page->OnDiamondClicked();
    EXPECT_EQ(Record().Diamond(), 0);
    EXPECT_EQ(page->stage, Lumora::CollectOpenBoxPage::CardPlaying) << "a new show on the same page";
    // Reads the mark's own flag: it is already set while the card plays and the pane around it is
    // hidden.
    EXPECT_TRUE(page->textAddOne->ActiveSelf());
    EXPECT_FALSE(page->iconNew->ActiveSelf());
    EXPECT_EQ(Record().GetEliteManagerRecordData(1).pieceCount, 1);

    // This click comes while the card is still playing and the purse is empty; neither the pieces
    // nor the diamonds may change.
    page->OnDiamondClicked();
    EXPECT_EQ(Record().GetEliteManagerRecordData(1).pieceCount, 1) << "short of diamonds: nothing hired";
    EXPECT_EQ(Record().Diamond(), 0);
}

} // namespace
