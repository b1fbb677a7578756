/*
 * Tests the facility upgrade page on the shipped templates, with a simulated cinema beneath it.
 * Both tests change the purse after the page has drawn its buttons: a press must then check the
 * purse afresh, spend nothing if it falls short and redraw. Selecting a facility again redraws the
 * page for a refilled purse, after which the same button has to work.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "BuildPagesWorld.h"
#include "config/assets/UIConfig.h"
#include "engine/resources/Resources.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "ui/upgrade/FacilityRefitPage.h"

namespace
{

using BuildPagesTest::BuildPagesWorld;
using Corvane::UIManager;
using Lumora::FacilityRefitPage;

// Parsing without exceptions turns a missing or malformed file into a discarded JSON value instead
// of a throw.
nlohmann::json Shipped(const std::string& path)
{
    std::ifstream file(Engine::Resources::ResolveRoot({}) / (path + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The small cinema's hall (103) open at main-body level 1, its queue counter 40002 (position 1)
// free to go from 1 to 2 for 300 cash and 5 diamonds; the upgrade page from the shipped
// templates over it.
class RefitPage : public ::testing::Test
{
public:
    // Templates and configuration must be changed before Start, which brings up the world from
    // them.
    RefitPage()
    {
        for (const char* path : {"Templates/UI/FacilityRefitPage", "Templates/UI/FacilityRefitCellRow"})
            cinema.world.extraFiles.emplace_back(path, Shipped(path));
        // A reference, so the edits reach the counter's level 2 row itself. With the hall at level
        // 1 and no rating needed, the purse alone decides the upgrade.
        nlohmann::json& top = cinema.world.facilities[2]["level_info"][2];
        top["pre_district_level"] = 1;
        top["pre_rank"] = 0;
        cinema.Start();
    }

    FacilityRefitPage& Open()
    {
        auto* page = UIManager::Open<FacilityRefitPage>(Lumora::UIConfig::Instance()->FacilityRefitPage);
        EXPECT_NE(page, nullptr);
        // Opening the template does not tell the page which district it is for; Init does, before
        // the first frames run.
        page->Init(&cinema.world.District(103));
        cinema.Frames(40);
        return *page;
    }
    // A button counts as usable only if it exists, is visible through its parents and accepts
    // presses.
    static bool Live(const Engine::Handle<Engine::UI::Button>& button)
    {
        return button.Get() != nullptr && button->Owner().ActiveInHierarchy() && button->IsInteractable();
    }
    static void SetPurse(std::int32_t cash, std::int32_t diamonds) { BuildPagesWorld::SetPurse(cash, diamonds); }

    BuildPagesWorld cinema;
    // Declared after cinema, since members are initialised in that order and this one refers into
    // it.
    CinemaTest::CinemaTestWorld& world = cinema.world;
};

TEST_F(RefitPage, AnUpgradeWhosePurseFellSinceTheRedrawRedrawsInsteadOfPaying)
{
    SetPurse(1000, 7);
    FacilityRefitPage& page = Open();
    page.SelectFacility(1);
    ASSERT_TRUE(Live(page.upgradeBtn));

    // 100 cash no longer cover the price of 300, though the button was drawn for 1000.
    SetPurse(100, 7);
    page.upgradeBtn->Press();
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 100);
    EXPECT_EQ(world.Facility(40002).Level(), 1);
    EXPECT_FALSE(page.upgradeBtn->IsInteractable()) << "the button shows what the purse allows now";

    SetPurse(1000, 7);
    // Selecting again redraws the button for the new purse. The press then takes both currencies:
    // 1000 - 300 = 700 cash and 7 - 5 = 2 diamonds.
    page.SelectFacility(1);
    page.upgradeBtn->Press();
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 700);
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 2);
    EXPECT_EQ(world.Facility(40002).Level(), 2);
    EXPECT_EQ(page.facilityLevelText->text, "2");
    EXPECT_TRUE(page.levelMaxImage->ActiveInHierarchy()) << "the counter is at its top level now";
    EXPECT_FALSE(page.upgradeObject->Owner().ActiveInHierarchy());
}

TEST_F(RefitPage, FinishingForDiamondsThatFellSinceTheRedrawSpendsNothing)
{
    SetPurse(0, 100);
    // The level goes into the record first, then the construction starts, as after a real
    // purchase.
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40001, 2);
    world.District(103).Building(2);
    ASSERT_TRUE(world.District(103).IsBuilding());
    FacilityRefitPage& page = Open();
    ASSERT_TRUE(Live(page.accelerateBtn));
    EXPECT_FALSE(page.upgradeObject->Owner().ActiveInHierarchy());

    SetPurse(0, 0);
    page.accelerateBtn->Press();
    EXPECT_TRUE(world.District(103).IsBuilding());
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 0);
    EXPECT_FALSE(page.accelerateBtn->IsInteractable());

    SetPurse(0, 100);
    page.SelectFacility(0);
    page.accelerateBtn->Press();
    cinema.Frames(5);
    EXPECT_FALSE(world.District(103).IsBuilding());
    // Checks that something was charged without fixing the price, which depends on the time left.
    EXPECT_LT(Corvane::RecordManager::Data().Diamond(), 100);
}

} // namespace
