#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "simulation/CinemaTestWorld.h"
#include "simulation/SimulationEnums.h"

namespace Lumora
{
class CustomerController;
class CustomersManager;
class InteractionPoint;
} // namespace Lumora

namespace CinemaTest
{

// The small cinema with customers on open ground (every path a straight line): passenger types,
// the customer template and models, one bus row and one car row with their models, and the
// customer, vehicle and route managers. The tutorial is over unless `novice` is set.
class CustomerTestWorld : public CinemaTestWorld
{
public:
    explicit CustomerTestWorld(int passengerRows = 8);
    ~CustomerTestWorld();

    bool novice = false;

    // A controller template of the kind for a facility: the controller's members and points in a
    // row along x (at x = 0, 1, ...), or at the given spots.
    void SetTemplate(std::int32_t facilityId, nlohmann::json controller, int points);
    void SetTemplate(std::int32_t facilityId, nlohmann::json controller, const nlohmann::json& children);
    // A member of a facility's level entry.
    void SetLevelValue(std::int32_t facilityId, std::size_t level, const std::string& key, const nlohmann::json& value);

    // Loads the tables, opens the hall, starts the districts and the customer managers.
    void StartAll(bool openHall = true);
    // A route of the kind through the waypoints (small boxes), collected at once.
    void AddRoute(Lumora::CustomerRouteType type, const std::vector<glm::vec3>& waypoints);

    Lumora::CustomersManager& Customers();
    Lumora::CustomerController* SpawnFor(std::int32_t facilityId, Lumora::InteractionPoint* chosen = nullptr,
                                         bool startUp = false);
    // Seconds of play at 60 frames a second.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

private:
    nlohmann::json& Row(std::int32_t facilityId);
    std::shared_ptr<class NoviceSwitch> noviceSwitch;
};

} // namespace CinemaTest
