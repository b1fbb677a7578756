#include <cstdlib>

#include <gtest/gtest.h>

#include "simulation/ShippedData.h"

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/StartupComponents.h"
#include "engine/ui/UiComponents.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/game/GameManager.h"
#include "simulation/game/SimulationComponents.h"

namespace
{

// The game scene as shipped with its districts brought up by hand, without the rest of the
// game's start; none when the scene or its manager is missing.
Lumora::DistrictsManager* BringUpShippedDistricts()
{
    Engine::UI::RegisterComponents();
    Corvane::RegisterStartupComponents();
    Lumora::RegisterSimulationComponents();
    Corvane::RecordManager::Data() = Corvane::RecordData();
    if (!Engine::SceneManager::LoadScene("Game"))
        return nullptr;
    if (auto* game = Engine::SceneManager::FindObjectOfType<Lumora::GameManager>())
        game->SetEnabled(false);
    auto* manager = Engine::SceneManager::FindObjectOfType<Lumora::DistrictsManager>();
    if (manager != nullptr)
        manager->Init();
    return manager;
}

// The debug console's raise builds every district of the shipped cinema and tops every facility.
TEST(ShippedCinema, TheDebugRaiseBuildsEverythingToTheTop)
{
    CinemaTest::ShippedData shipped;
    ASSERT_TRUE(shipped.Load());
    Engine::Runtime runtime;
    auto* manager = BringUpShippedDistricts();
    ASSERT_NE(manager, nullptr);
    manager->RaiseEverythingToTheTop();
    for (const auto& [id, district] : manager->DistrictControllers)
        EXPECT_TRUE(district->IsOperating()) << "district " << id;
    for (const auto& [id, facility] : manager->FacilityControllers)
        EXPECT_TRUE(facility->IsMaxLevel()) << "facility " << id;
}

// The game scene as shipped: every district and facility comes up from its template and model.
TEST(ShippedCinema, EveryDistrictAndFacilityComesUp)
{
    CinemaTest::ShippedData shipped;
    ASSERT_TRUE(shipped.Load());
    {
        Engine::Runtime runtime;
        Engine::ScopedLogCapture log;
        auto* manager = BringUpShippedDistricts();
        ASSERT_NE(manager, nullptr);
        for (const auto& line : log.Lines())
            EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
        EXPECT_EQ(manager->DistrictControllers.Count(), 18u);
        EXPECT_EQ(manager->FacilityControllers.Count(),
                  Cfg::Lumora::TableManager::TbFacilities().DataList().size());
        // The entrance stands built with its model merged into the district's mesh.
        auto* entrance = manager->GetDistrict(100);
        ASSERT_NE(entrance, nullptr);
        EXPECT_TRUE(entrance->IsOperating());
        ASSERT_NE(entrance->CombinedMeshOfGroup(0), nullptr);
        EXPECT_GT(entrance->CombinedMeshOfGroup(0)->mesh->Vertices().size(), 0u);
        EXPECT_GT(manager->GetTotalTipsPerHour(), 0.0f);
        runtime.Loop().RunFrame(1.0 / 60.0);
    }
}

} // namespace
