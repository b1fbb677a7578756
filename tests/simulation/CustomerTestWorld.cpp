/*
 * Prepares a cinema world for customer tests. The constructor adds passenger, bus and car rows and
 * their model files to the containers of the base world, and the setters edit the same data, so
 * both belong before StartAll, which loads the tables and creates the managers. AddRoute,
 * Customers and SpawnFor go through those managers and work only after StartAll. Process-wide
 * hooks and statics are reset at construction, and the hooks are dropped again at destruction.
 */
#include "simulation/CustomerTestWorld.h"

#include <stdexcept>

#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordHooks.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/customers/CustomerRouteController.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/EntranceController.h"
#include "simulation/vehicles/VehicleController.h"
#include "simulation/vehicles/VehiclesManager.h"

namespace CinemaTest
{

using nlohmann::json;

// Holds a reference to the flag, not a copy, so a test can flip the flag in mid-run and the next
// IsNovice call sees it. The flag must outlive this object.
class NoviceSwitch final : public Corvane::INoviceState
{
public:
    explicit NoviceSwitch(const bool& flag) : flag(flag) {}
    bool IsNovice() override { return flag; }
    const bool& flag;
};

namespace
{
// Describes a model of one box with equal edges. json::array is spelled out because nlohmann's
// json turns a brace list made only of string-led pairs into an object.
json Body(const std::string& name, float size)
{
    return {{"name", name},
            {"components", json::array({{{"type", "MeshRenderer"},
                                         {"parts", json::array({{{"shape", "box"}, {"size", {size, size, size}},
                                                                  {"color", "#4080C0"}}})}}})}};
}
} // namespace

CustomerTestWorld::CustomerTestWorld(int passengerRows)
{
    for (int i = 1; i <= passengerRows; ++i)
    {
        // The table path carries the .prefab ending but the file key below does not: row 3 names
        // Models/P_3.prefab and its file is Models/P_3. Speed and weight are the same in every
        // row, so no passenger type is favoured by its data.
        passengers.push_back({{"id", i}, {"speed", 2.0}, {"weight", 1}, {"prefab_path", "Models/P_" + std::to_string(i) + ".prefab"}});
        extraFiles.emplace_back("Models/P_" + std::to_string(i), Body("Passenger_" + std::to_string(i), 0.5f));
    }
    buses.push_back({{"id", 1}, {"speed", 5.0}, {"weight", 1}, {"passenger_count", 3}, {"prefab_path", "Models/Bus_1.prefab"}});
    cars.push_back({{"id", 1}, {"speed", 5.0}, {"weight", 1}, {"passenger_count", 2}, {"prefab_path", "Models/Car_1.prefab"}});
    extraFiles.emplace_back("Models/Bus_1", Body("Bus_1", 2.0f));
    extraFiles.emplace_back("Models/Car_1", Body("Car_1", 1.5f));
    extraFiles.emplace_back("Templates/World/Customer",
                            json{{"name", "Customer"},
                                 {"components", json::array({{{"type", "NavAgent"}}, {{"type", "CustomerController"}}})}});
    noviceSwitch = std::make_shared<NoviceSwitch>(novice);
    Corvane::RecordHooks::SetNovice(noviceSwitch);
    // These are static and outlive a world, so values left by an earlier test in the same process
    // are put back here.
    Engine::NavWorld::Clear();
    Lumora::VehicleController::spawnFirstPassenger = true;
    Lumora::VehiclesManager::FirstBus = nullptr;
}

CustomerTestWorld::~CustomerTestWorld()
{
    // The registered switch refers to this world's novice member, so it is unhooked in the
    // destructor body, before the members are destroyed. The customer hooks are cleared too,
    // although the constructor sets none, so that hooks set by a test do not reach the next one.
    Corvane::RecordHooks::SetNovice(nullptr);
    Lumora::CustomerHooks::Set(nullptr);
}

// Returns a reference into the facility rows, so writing through it changes the table data itself.
// An unknown id throws instead of adding a row.
json& CustomerTestWorld::Row(std::int32_t facilityId)
{
    for (json& row : facilities)
        if (row["id"] == facilityId)
            return row;
    throw std::out_of_range("no facility row " + std::to_string(facilityId));
}

// The level is a zero-based index into level_info, so 0 addresses the first entry. A key that is
// not there yet is added.
void CustomerTestWorld::SetLevelValue(std::int32_t facilityId, std::size_t level, const std::string& key,
                                      const json& value)
{
    Row(facilityId)["level_info"][level][key] = value;
}

void CustomerTestWorld::SetTemplate(std::int32_t facilityId, json controller, int points)
{
    // Starting from an explicit array keeps children an empty array, not null, when points is 0.
    // With 3 points they stand at x = 0, 1 and 2.
    json children = json::array();
    for (int i = 0; i < points; ++i)
        children.push_back({{"name", "Point" + std::to_string(i)},
                            {"transform", {{"position", {static_cast<float>(i), 0.0, 0.0}}}},
                            {"components", json::array({{{"type", "InteractionPoint"}}})}});
    SetTemplate(facilityId, std::move(controller), children);
}

void CustomerTestWorld::SetTemplate(std::int32_t facilityId, json controller, const json& children)
{
    // The type is filled in only when absent, so a test can name another controller type.
    if (!controller.contains("type"))
        controller["type"] = "FacilityController";
    extraFiles.emplace_back("Templates/Facilities/Facility_" + std::to_string(facilityId),
                            json{{"name", "Facility"}, {"components", json::array({controller})}, {"children", children}});
}

void CustomerTestWorld::StartAll(bool openHall)
{
    LoadTables();
    if (openHall)
        OpenHall();
    // The managers are created after the tables are loaded and are already in the scene when Start
    // runs.
    Engine::SceneObject::Create("Customers")->AddComponent<Lumora::CustomersManager>()->Init();
    Engine::SceneObject::Create("Vehicles")->AddComponent<Lumora::VehiclesManager>();
    Engine::SceneObject::Create("Routes")->AddComponent<Lumora::CustomerRouteManager>();
    Start();
}

void CustomerTestWorld::AddRoute(Lumora::CustomerRouteType type, const std::vector<glm::vec3>& waypoints)
{
    Lumora::CustomerRouteManager* routes = Lumora::CustomerRouteManager::Instance();
    Engine::SceneObject* route = Engine::SceneObject::Create("Route", &routes->Owner());
    for (const glm::vec3& at : waypoints)
    {
        Engine::SceneObject* point = Engine::SceneObject::Create("Waypoint", route);
        point->SetPosition(at);
        point->SetLocalScale({0.2f, 1.0f, 0.2f});
        point->AddComponent<Lumora::InteractionPoint>();
    }
    // The type is assigned after the component is added, so Collect must come last to find the
    // route with its type and all its waypoints in place.
    route->AddComponent<Lumora::CustomerRouteController>()->customerRouteType = type;
    routes->Collect();
}

Lumora::CustomersManager& CustomerTestWorld::Customers()
{
    return *Lumora::CustomersManager::Instance();
}

Lumora::CustomerController* CustomerTestWorld::SpawnFor(std::int32_t facilityId, Lumora::InteractionPoint* chosen,
                                                        bool startUp)
{
    // A chosen point also fixes the spawn position; without one the customer starts at z = -5.
    const glm::vec3 at = chosen != nullptr ? chosen->Owner().Position() : glm::vec3(0.0f, 0.0f, -5.0f);
    return Customers().Spawn(at, {0.0f, 0.0f, 1.0f}, facilityId, Lumora::CustomerRouteType::None, startUp, chosen);
}

} // namespace CinemaTest
