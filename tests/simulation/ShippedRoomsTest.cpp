/*
 * Brings the simulation up from the real data folder and checks that the rooms and special
 * facilities get the controllers they need. The single test fills a fresh record, loads the scene,
 * and then calls Init on the districts, the movies and the rooms in that order, because the
 * facilities must exist before they can be looked up. Frames run only at the end, for the light.
 * When Load returns false the test fails at its first assertion and is not skipped.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "simulation/ShippedData.h"

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/app/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/game/GameManager.h"
#include "simulation/game/SimulationComponents.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ArcadeGameMachineController.h"
#include "simulation/rooms/DoorControllers.h"
#include "simulation/rooms/ScreeningRoomLightingController.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace
{

// The shipped scene and tables: eight rooms with their line-ups and seats, the special
// facilities with the parts their controllers need, and a room's light on during its show.
TEST(ShippedRooms, RoomsAndSpecialFacilitiesComeUp)
{
    // Lives outside the inner block, so the runtime is destroyed before this object's destructor
    // clears the pools and the configuration.
    CinemaTest::ShippedData shipped;
    ASSERT_TRUE(shipped.Load());
    {
        Engine::Runtime runtime;
        Lumora::RegisterSimulationComponents();
        Corvane::RecordData& record = Corvane::RecordManager::Data();
        record = Corvane::RecordData();
        record.SetComplete("StartPhase", true);
        // The facility id is built from the district: 105 gives 10501, set to level 1.
        for (std::int32_t district : {105, 113, 104, 117})
        {
            auto& built = record.GetDistrictRecordDataByID(district);
            built.DistrictState = Corvane::DistrictState::Operating;
            built.SetFacilityLevel(district * 100 + 1, 1);
        }
        record.GetDistrictRecordDataByID(105).SetFacilityLevel(10503, 1); // the projector and its light
        record.GameHour = 9;
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
        // The managers are started by hand here, on the record set up above.
        if (auto* game = Engine::SceneManager::FindObjectOfType<Lumora::GameManager>())
            game->Owner().SetActive(false);
        auto* districts = Engine::SceneManager::FindObjectOfType<Lumora::DistrictsManager>();
        ASSERT_NE(districts, nullptr);
        districts->Init();
        Lumora::MoviesManager::Instance()->Init();
        auto& rooms = *Lumora::ScreeningRoomsManager::Instance();
        ASSERT_NO_THROW(rooms.Init());

        // The room number itself is the index, so slot 0 is not read. A room's seats are the
        // facility whose id follows its ScreeningRoomId.
        for (std::int32_t room = 1; room <= 8; ++room)
        {
            const auto& info = rooms.ScreeningRoomInfos[static_cast<std::size_t>(room)];
            ASSERT_NE(info.ScreeningRoomController, nullptr) << room;
            EXPECT_EQ(info.ScreeningRoomController->Points().size(), 8u) << room;
            EXPECT_EQ(districts->GetFacility(info.ScreeningRoomId + 1)->Points().size(), 20u) << room;
        }
        // A new game's rooms take up the starting timetable's show of the hour they start at.
        EXPECT_EQ(rooms.ScreeningRoomInfos[1].LastMovieId, Lumora::MoviesManager::Instance()->GetScheduledMovie(1, 9));

        // The cast gives null both for a missing facility and for a controller of another type, so
        // one check covers the two.
        auto* toilet = dynamic_cast<Lumora::ToiletController*>(districts->GetFacility(10402));
        ASSERT_NE(toilet, nullptr);
        EXPECT_NE(dynamic_cast<Lumora::KTVCompartmentController*>(districts->GetFacility(11702)), nullptr);
        EXPECT_NE(dynamic_cast<Lumora::ArcadeGameMachineController*>(districts->GetFacility(11303)), nullptr);
        auto* light = dynamic_cast<Lumora::ScreeningRoomLightingController*>(districts->GetFacility(10503));
        ASSERT_NE(light, nullptr);
        ASSERT_NE(light->Lighting(), nullptr);
        // Forty frames are about 0.67 s. The check after them also needs the light's parents to be
        // active.
        for (int frame = 0; frame < 40; ++frame)
            runtime.Loop().RunFrame(1.0 / 60.0);
        EXPECT_TRUE(light->Lighting()->Owner().ActiveInHierarchy());
    }
}

} // namespace
