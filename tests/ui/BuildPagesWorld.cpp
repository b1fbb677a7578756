/*
 * Builds the small cinema on which the build page tests run, with the game's own page templates
 * laid over it. The constructor adds table rows and shipped documents to world and clears the
 * static UI state; Start then loads the tables, sets up the canvas and page manager and starts the
 * districts. Between the two a test may still change the tables. OpenedPages stands in for the
 * page service and notes the district ids of build and refit requests, while the main page goes to
 * the page manager.
 */
#include "BuildPagesWorld.h"

#include <fstream>
#include <sstream>

#include "config/assets/UIConfig.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "simulation/DistrictController.h"
#include "ui/UiPages.h"

namespace BuildPagesTest
{

using nlohmann::json;

namespace
{
// The shipped documents the pages need, copied into the small cinema's data folder.
constexpr const char* ShippedDocuments[] = {
    "GooglePlay/UIConfig",           "Templates/UI/DistrictBuildPage", "Templates/UI/RequireConditionBar",
    "Templates/UI/MainPage",         "Templates/UI/ShopPage",          "Templates/UI/DiamondCostPage",
    "Templates/UI/CommonPop",        "UI/PopUpBg",                      "Templates/UI/DiamondBuyPop",
};

json ShippedDocument(const std::filesystem::path& shipped, const std::string& path)
{
    // With exceptions switched off in the parse, a file that is absent or malformed does not throw
    // here: the text is empty or broken and the result is a discarded JSON value, which then goes
    // into the world's files as it is.
    std::ifstream file(shipped / (path + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return json::parse(text.str(), nullptr, false);
}
} // namespace

json BuildPagesWorld::FacilityRow(std::int32_t id, std::int32_t type, json levels)
{
    // Level 0 at the start makes the facility unbuilt. The levels are moved in, since the caller
    // hands over its own copy.
    return {{"id", id},
            {"type", type},
            {"init_level", 0},
            {"IDTName", "Name"},
            {"IDTDesc", "Desc"},
            {"icon_name", "Icon"},
            {"camera_pos", {{"x", 0.0}, {"y", 20.0}, {"z", -20.0}}},
            {"camera_size", 10.0},
            {"controller_prefab", "Templates/Facilities/Facility_10001.prefab"},
            {"spawn_star_chance", 0.0},
            {"spawn_star_max_count", 3},
            {"level_info", std::move(levels)}};
}

void OpenedPages::OpenMainPage()
{
    // Without a loaded UI configuration there is no page to name, so the request is dropped.
    if (const Lumora::UIConfig* config = Lumora::UIConfig::Instance())
        Corvane::UIManager::Open(config->MainPage);
}

void OpenedPages::OpenDistrictBuildPage(Lumora::DistrictController& district)
{
    buildPages.push_back(district.DistrictId());
}

void OpenedPages::OpenFacilityRefitPage(Lumora::DistrictController& district)
{
    refitPages.push_back(district.DistrictId());
}

BuildPagesWorld::BuildPagesWorld()
{
    const std::filesystem::path shipped = Engine::Resources::ResolveRoot({});
    for (const char* path : ShippedDocuments)
        world.extraFiles.emplace_back(path, ShippedDocument(shipped, path));
    // The second level carries the figures the tests work with: 60 for time, 50 cash and 500
    // power. The id has to match the one in facility_ids of the district below.
    world.facilities.push_back(FacilityRow(
        90001, 9001, json::array({CinemaTest::Level(), CinemaTest::Level({{"up_cost_time", 60}, {"up_cost_cash", 50}, {"power", 500}})})));
    world.districts.push_back({{"id", 115},
                               {"type", 115},
                               {"IDTName", "ElectricRoomName"},
                               {"icon_name", "I"},
                               {"preview_icon", "P"},
                               {"facility_ids", {90001}}});

    // UI state is static and outlives a test, so it is cleared before anything is set. The font
    // metrics follow the reset and give every glyph a fixed advance, which keeps text widths
    // independent of a real font.
    Engine::UI::UISystem::Reset();
    Engine::UI::EventSystem::Reset();
    Engine::UI::UISystem::SetFontMetrics(std::make_shared<Engine::UI::FixedAdvanceFontMetrics>());
    Lumora::RegisterUiPages();
}

BuildPagesWorld::~BuildPagesWorld()
{
    // The installed services are static too and are put back to their defaults. This body runs
    // before the members are destroyed, so world and pages still exist while the UI state goes.
    Corvane::UIManager::Services() = Corvane::PageServices{};
    Engine::UI::EventSystem::Reset();
    Engine::UI::UISystem::Reset();
}

void BuildPagesWorld::Start(bool openHall)
{
    world.LoadTables();
    // Installed before the districts start, so that a page request made from then on reaches pages
    // and is recorded.
    Lumora::InstallPageService(pages);
    root = Engine::SceneObject::Create("Canvas");
    root->AddComponent<Engine::UI::UiRect>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasScaler>();
    // The canvas components are in place before the page manager is added and initialised on the
    // same object.
    root->AddComponent<Corvane::UIManager>()->Init();
    Corvane::InstallRecordPageServices();
    // The hall is opened before world.Start, so the districts start with it already open; tests of
    // a closed hall pass false.
    if (openHall)
        world.OpenHall();
    world.Start();
}

void BuildPagesWorld::SetPurse(std::int32_t cash, std::int32_t diamonds)
{
    // Both amounts are set, not added, and go to the shared record, which is why the method can be
    // static.
    Corvane::RecordManager::Data().SetCash(cash);
    Corvane::RecordManager::Data().SetDiamond(diamonds);
}

} // namespace BuildPagesTest
