/*
 * Puts a requirement bar over a small cinema whose next upgrade lacks chosen conditions, then
 * checks what the bar shows and where its jump leads. A Shortage is turned into level data and a
 * purse before the first refresh; after that the bar follows changes only when it is refreshed or
 * when a jump checks the conditions again. Jumps are observed through the lists of build and refit
 * pages opened, the shop page and the camera's static focus event. Tests that leave a subscriber
 * on that event clear it themselves.
 */
#include <string>

#include <gtest/gtest.h>

#include "BuildPagesWorld.h"
#include "config/assets/UIConfig.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/RequireConditionBar.h"
#include "world/camera/OrthoCamera.h"

namespace
{

using BuildPagesTest::BuildPagesWorld;
using CinemaTest::Level;
using Talwen::UI::RequireConditionBar;
using Type = Talwen::UI::RequireConditionType;

// The queue counter 40002 of the hall goes from level 1 to a level 2 whose conditions each case
// sets; the entrance (100) stands at level 1 and the cinema's rating and power are small.
struct Shortage
{
    // True makes the condition fall short; a default Shortage meets all five, so a case names only
    // what it lacks.
    bool rating = false;
    bool power = false;
    bool predecessor = false;
    bool cash = false;
    bool diamonds = false;
};

// A bar over the small cinema, on a page that carries it.
class BarWorld : public BuildPagesWorld
{
public:
    // The order matters: the level data is changed before the world starts, the purse is filled
    // once it runs, and the first refresh comes last so that it sees both.
    explicit BarWorld(const Shortage& shortage)
    {
        // A condition that is met asks for what is already there, such as entrance level 1 or a
        // rating of 0. One that is short asks for level 2 or for 100000, far above what the small
        // cinema has.
        world.facilities[2]["level_info"][2] = Level({{"pre_district_id", 100},
                                                      {"pre_district_level", shortage.predecessor ? 2 : 1},
                                                      {"pre_rank", shortage.rating ? 100000 : 0},
                                                      {"cost_power", shortage.power ? 100000 : 0},
                                                      {"up_cost_cash", 300},
                                                      {"up_cost_diamond", 5}});
        Start();
        // The upgrade costs 300 cash and 5 diamonds, so a short purse holds exactly one less: 299
        // or 4.
        SetPurse(shortage.cash ? 299 : 300, shortage.diamonds ? 4 : 5);
        page = Engine::SceneObject::Create("CarryingPage", root)->AddComponent<Corvane::UIBasePage>();
        bar = Engine::SceneObject::Create("Bar", root)->AddComponent<RequireConditionBar>();
        bar->Init(page);
        Refresh(40002);
    }
    // The callback keeps a pointer to this object, so it must outlive the bar's use of it.
    void Refresh(std::int32_t facilityId)
    {
        Lumora::FacilityController& facility = world.Facility(facilityId);
        bar->Refresh(facility.DistrictController(), &facility, [this] { ++taps; });
    }
    bool BarShown() const { return bar->Owner().ActiveSelf(); }
    // Unlike the bar's own flag, this also takes the ancestors into account: a button below a
    // hidden object counts as not shown.
    bool ButtonShown() const { return bar->requireConditionBtn->Owner().ActiveInHierarchy(); }
    std::string Text() const { return bar->requireConditionText->text; }
    // Builds the expected text with the same icon lookup, the icon standing in front of the
    // message.
    static std::string Warned(const std::string& text)
    {
        return Lumora::UIConfig::GetTMPIconByName(RequireConditionBar::WarningTMPIconName, false) + text;
    }
    // Gives null if the shop was never opened, which one test uses to prove that no jump took
    // place.
    Lumora::ShopPage* OpenShop() const
    {
        return dynamic_cast<Lumora::ShopPage*>(Corvane::UIManager::GetPage(Lumora::UIConfig::Instance()->ShopPage));
    }

    Corvane::UIBasePage* page = nullptr;
    RequireConditionBar* bar = nullptr;
    int taps = 0;
};

using RequirementBar = ::testing::Test;

// The shortage must be known before the world starts, so each case builds its own BarWorld instead
// of sharing one from a fixture.
TEST_F(RequirementBar, NamesTheFirstShortageInTheOrderRatingPowerDistrictCashDiamonds)
{
    struct Case
    {
        const char* what;
        Shortage shortage;
        Type shown;
        bool button;
    };
    // Each row adds shortages that rank below the expected one, so a wrong order shows up as a
    // wrong type. A rating shortage has no button, as there is no page to jump to for it.
    const Case cases[] = {
        {"rating and cash", {.rating = true, .cash = true}, Type::RankNotEnough, false},
        {"everything", {true, true, true, true, true}, Type::RankNotEnough, false},
        {"power, district and cash", {.power = true, .predecessor = true, .cash = true}, Type::PowerNotEnough, true},
        {"district and cash", {.predecessor = true, .cash = true}, Type::DistrictLevelNotEnough, true},
        {"cash and diamonds", {.cash = true, .diamonds = true}, Type::CashNotEnough, true},
        {"diamonds", {.diamonds = true}, Type::DiamondNotEnough, true},
        {"nothing", {}, Type::None, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BarWorld scene(c.shortage);
        EXPECT_EQ(scene.bar->CurRequireConditionType, c.shown);
        EXPECT_EQ(scene.BarShown(), c.shown != Type::None);
        EXPECT_EQ(scene.ButtonShown(), c.button);
        // With nothing short the bar is hidden, and the state of its button is not checked.
        if (c.shown != Type::None)
            EXPECT_EQ(scene.bar->requireConditionBtn->interactable, c.button);
    }
}

TEST_F(RequirementBar, TextsCarryTheWarningIconAndThePredecessorsNameAndLevel)
{
    BarWorld scene({.predecessor = true});
    EXPECT_EQ(scene.Text(), BarWorld::Warned(Corvane::Loc::GetModelText("Common_Tips_RequireDistrict", "D", 2)));

    // The level is raised both in the saved record and in the running district. That meets the
    // predecessor condition, so with no cash in the purse the next refresh must move on to the
    // money text.
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(100).SetFacilityLevel(10001, 2);
    scene.world.District(100).UpdateFacility(10001, 2);
    BarWorld::SetPurse(0, 5);
    scene.Refresh(40002);
    EXPECT_EQ(scene.Text(), BarWorld::Warned(Corvane::Loc::GetText("Common_Tips_NoMoney")));
}

TEST_F(RequirementBar, IsHiddenAtTheTopLevelAndWhileTheDistrictBuilds)
{
    BarWorld scene({.cash = true});
    ASSERT_TRUE(scene.BarShown());

    scene.Refresh(40003); // a single level, reached
    EXPECT_FALSE(scene.BarShown());
    EXPECT_EQ(scene.bar->CurRequireConditionType, Type::None);

    // The district is put into its building state through another facility, 40001, while the bar
    // is asked about 40002.
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40001, 2);
    scene.world.District(103).Building(2);
    ASSERT_TRUE(scene.world.District(103).IsBuilding());
    // An empty purse leaves cash and diamonds short, so the bar can only be hidden because of the
    // building, not because the conditions are met.
    BarWorld::SetPurse(0, 0);
    scene.Refresh(40002);
    EXPECT_FALSE(scene.BarShown());
    EXPECT_EQ(scene.bar->CurRequireConditionType, Type::None);
}

TEST_F(RequirementBar, TheButtonRunsThePagesCallback)
{
    BarWorld scene({.cash = true});
    // The click's listeners run within this call, so the tap can be counted without running a
    // frame.
    scene.bar->requireConditionBtn->onClick.CallLater();
    EXPECT_EQ(scene.taps, 1);
}

TEST_F(RequirementBar, PowerShortJumpsToTheElectricRoomsBuildPageAndBacksUpTheCameraThere)
{
    BarWorld scene({.power = true});
    // The jump is hung on the page's closing, so it runs while that event is being raised.
    scene.page->OnCloseComplete.AddListener([&scene] { scene.bar->Jump(); });
    // The event is static; emptying it first proves that a subscriber found later comes from this
    // jump.
    Lumora::OrthoCamera::OnFocusComplete.Clear();

    scene.page->OnCloseComplete.CallLater();
    EXPECT_EQ(scene.pages->buildPages, std::vector<std::int32_t>{115}) << "the electric room is not built yet";
    EXPECT_TRUE(scene.pages->refitPages.empty());
    EXPECT_TRUE(Lumora::OrthoCamera::OnFocusComplete.HasSubscribers()) << "the back-up waits for the camera to land";
    EXPECT_EQ(scene.page->OnCloseComplete.Count(), 0u) << "the jump runs once per tap";
    // Raising the event stands in for the camera's landing: the waiting step runs and its
    // subscriber is removed before the scene is destroyed.
    Lumora::OrthoCamera::OnFocusComplete.RaiseAndClear(nullptr);
}

TEST_F(RequirementBar, PowerShortJumpsToTheElectricRoomsUpgradePageOnceItStands)
{
    BarWorld scene({.power = true});
    auto& electricRoom = Corvane::RecordManager::Data().GetDistrictRecordDataByID(115);
    // The room needs an operating state and a facility at level 1, in the record and in the world,
    // before the jump picks the refit page over the build page.
    electricRoom.DistrictState = Corvane::DistrictState::Operating;
    electricRoom.SetFacilityLevel(90001, 1);
    scene.world.District(115).UpdateFacility(90001, 1);
    scene.bar->Jump();
    EXPECT_EQ(scene.pages->refitPages, std::vector<std::int32_t>{115});
    EXPECT_TRUE(scene.pages->buildPages.empty());
    // The camera never lands in this test, so the waiting subscriber is dropped here, before it
    // can outlive the scene.
    Lumora::OrthoCamera::OnFocusComplete.Clear();
}

TEST_F(RequirementBar, DistrictShortJumpsToThePredecessorsPage)
{
    // Cash is short as well, but the district ranks first. The entrance already stands, so its
    // refit page opens.
    BarWorld scene({.predecessor = true, .cash = true});
    scene.bar->Jump();
    EXPECT_EQ(scene.pages->refitPages, std::vector<std::int32_t>{100});
    EXPECT_TRUE(Lumora::OrthoCamera::OnFocusComplete.HasSubscribers());
    Lumora::OrthoCamera::OnFocusComplete.Clear();
}

TEST_F(RequirementBar, MoneyShortJumpsToTheShopsTab)
{
    struct Case
    {
        Shortage shortage;
        Lumora::ShopPageId tab;
    };
    for (const Case& c : {Case{{.cash = true, .diamonds = true}, Lumora::ShopPageId::Cash},
                          Case{{.diamonds = true}, Lumora::ShopPageId::Diamond}})
    {
        BarWorld scene(c.shortage);
        scene.bar->Jump();
        Lumora::ShopPage* shop = scene.OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(shop->IsOpened());
        // No frame runs between jump and check, so the scroll position must be set at once, not by
        // an animation.
        EXPECT_FLOAT_EQ(shop->ContentOffset(), shop->layout.JumpTarget(static_cast<int>(c.tab)));
    }
}

TEST_F(RequirementBar, TheJumpLooksAgainAfterThePageHasClosed)
{
    {
        // The inner scope destroys this world before the second one is built.
        BarWorld scene({.cash = true});
        ASSERT_EQ(scene.bar->CurRequireConditionType, Type::CashNotEnough);
        // The purse changes without a refresh, so the bar still holds CashNotEnough; only a new
        // check inside Jump can keep the shop closed.
        BarWorld::SetPurse(300, 5); // the cash arrived while the page closed
        scene.bar->Jump();
        EXPECT_EQ(scene.OpenShop(), nullptr);
    }
    // Power alone would open the electric room, but the rating ranks above it and stops the jump.
    BarWorld stillShort({.rating = true, .power = true});
    stillShort.bar->Jump();
    EXPECT_TRUE(stillShort.pages->buildPages.empty()) << "a rating still short goes nowhere";
    EXPECT_TRUE(stillShort.pages->refitPages.empty());
}

} // namespace
