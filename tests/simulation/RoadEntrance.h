#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/nav/RoadPath.h"
#include "engine/scene/SceneObject.h"
#include "simulation/CustomerTestWorld.h"
#include "simulation/vehicles/EntranceController.h"

namespace CinemaTest
{

// The facility id of the entrance below.
constexpr std::int32_t RoadEntranceId = 10001;

// An arrival facility of the kind (0 on foot, 1 bus, 2 car): three arrival spots south of it and a
// road along z = -5 from x = -10 to 50, which comes closest to the first spot at x = 0. Set up
// before the world starts.
inline void MakeRoadEntrance(CustomerTestWorld& world, int vehicleType, float traffic)
{
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 3; ++i)
        children.push_back({{"name", "Arrival" + std::to_string(i)},
                            {"transform", {{"position", {static_cast<float>(i), 0.0, -3.0}}}},
                            {"components", nlohmann::json::array({{{"type", "InteractionPoint"}}})}});
    children.push_back(
        {{"name", "Road"},
         {"components", nlohmann::json::array({{{"type", "RoadPath"},
                                                {"points", nlohmann::json::array({{-10.0, 0.0, -5.0}, {50.0, 0.0, -5.0}})}}})}});
    world.SetTemplate(RoadEntranceId,
                      {{"type", "EntranceController"}, {"PointType", 0}, {"IsTimeOutLeave", true},
                       {"VehicleType", vehicleType}, {"roadPath", {{"ref", "Road"}}}},
                      children);
    world.SetLevelValue(RoadEntranceId, 1, "traffic", traffic);
    world.SetLevelValue(RoadEntranceId, 1, "capacity", -1);
}

inline Lumora::EntranceController& TheRoadEntrance(CustomerTestWorld& world)
{
    return dynamic_cast<Lumora::EntranceController&>(world.Facility(RoadEntranceId));
}

inline Engine::RoadPath* TheRoad(CustomerTestWorld& world)
{
    return TheRoadEntrance(world).Owner().FindChild("Road")->GetComponent<Engine::RoadPath>();
}

} // namespace CinemaTest
