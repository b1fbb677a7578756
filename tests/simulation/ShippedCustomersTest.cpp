#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/StartupComponents.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/game/GameManager.h"
#include "simulation/InteractionPoint.h"
#include "simulation/game/SimulationComponents.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerRouteController.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/services/SeamRegistry.h"
#include "simulation/vehicles/EntranceController.h"
#include "simulation/vehicles/VehiclesManager.h"

using Lumora::CustomerController;
using Lumora::CustomerState;

namespace
{

constexpr double Frame = 1.0 / 60.0;
// Two game hours at the shipped half a second per game minute.
constexpr double RunSeconds = 120 * 0.5;
// A customer has been served or is on its way out this long after it arrived; the run goes on
// that long after the two hours so that the last arrivals have their time too.
constexpr double VisitBound = 60.0;
// Nobody stands this long in one state with one target: that would be a customer stuck.
constexpr double StillBound = 30.0;

// The shipped game scene started the way the game starts it, on a save in which the entrance
// square (with its bus stop, drop-off point and tunnel), the food counter, the ticket centre and
// the hall are built and the tutorial is over.
class ShippedCustomers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* resources = std::getenv("LUMORA_RESOURCES");
        ASSERT_NE(resources, nullptr);
        Engine::Resources::SetRoot(resources);
        Corvane::ResourcesManager::SetTextSource([](std::string_view path) -> std::optional<std::string> {
            const std::string* text = Engine::Resources::LoadText(path);
            return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
        });
        Lumora::GameConfig::UnloadForTests();
        Lumora::FacilityModel::ClearPools();
        Cfg::Lumora::TableManager::Init();
        folder = std::filesystem::temp_directory_path() / "lumora-shipped-customers";
        std::filesystem::remove_all(folder);
        Engine::Files::SetPersistentDataDir(folder);
        Lumora::ResetSeams();
        Engine::NavWorld::Clear();
        Engine::Random::Seed(7);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::UI::RegisterComponents();
        Corvane::RegisterStartupComponents();
        Lumora::RegisterSimulationComponents();

        Corvane::RecordManager::Instance()->Init();
        Corvane::RecordData& record = Corvane::RecordManager::Data();
        record.SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
        for (auto [district, mainBody] : {std::pair{100, 10001}, {101, 10101}, {102, 10201}, {103, 10301}})
        {
            auto& saved = record.GetDistrictRecordDataByID(district);
            saved.DistrictState = Corvane::DistrictState::Operating;
            saved.SetFacilityLevel(mainBody, 1);
        }
        for (int arrival : {10002, 10003, 10004})
            record.GetDistrictRecordDataByID(100).SetFacilityLevel(arrival, 1);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
        runtime->Loop().RunFrame(Frame);
        game = Engine::SceneManager::FindObjectOfType<Lumora::GameManager>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->Initted());
    }
    void TearDown() override
    {
        runtime.reset();
        Engine::NavWorld::Clear();
        Lumora::ResetSeams();
        Lumora::FacilityModel::ClearPools();
        Corvane::ResourcesManager::SetTextSource(nullptr);
        Lumora::GameConfig::UnloadForTests();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runtime> runtime;
    Lumora::GameManager* game = nullptr;
};

// One visit as seen from outside: when it began, and when it was first served (at a queue's head
// or by a timed interaction) or set out for home, whichever came first.
struct Visit
{
    double spawnedAt = 0.0;
    double doneAt = -1.0;
    bool served = false;
    // When it last moved, changed its state, its place or its waypoint.
    double changedAt = 0.0;
    std::tuple<CustomerState, const void*, std::int32_t> doing{CustomerState::Sleep, nullptr, 0};
    glm::vec3 position{0.0f};
    // Where it was last seen, for the report of a visit that never ends.
    std::string lastSeen;
};

TEST_F(ShippedCustomers, TwoGameHoursOfCustomersArrivingQueueingPayingAndLeaving)
{
    Lumora::CustomersManager& customers = *Lumora::CustomersManager::Instance();
    Lumora::DistrictsManager& districts = *Lumora::DistrictsManager::Instance();
    ASSERT_NE(Engine::NavWorld::Mesh(), nullptr) << "the walkable floor was built";
    EXPECT_FALSE(Engine::NavWorld::HasPendingCuts());

    std::unordered_map<const CustomerController*, Visit> live;
    std::vector<Visit> visits;
    std::int64_t serviceEnds = 0;
    std::size_t mostLive = 0;
    std::size_t vehiclesSeen = 0;
    std::int64_t salesBefore = districts.SalesCash();
    std::unordered_map<const CustomerController*, CustomerState> lastState;
    double now = 0.0;
    std::string stillFor;
    const auto observe = [&] {
        std::unordered_map<const CustomerController*, Visit> still;
        for (const CustomerController* customer : customers.Customers())
        {
            auto found = live.find(customer);
            Visit visit = found != live.end() ? found->second : Visit{now};
            const CustomerState state = customer->customerState;
            auto last = lastState.find(customer);
            if (last != lastState.end() && last->second == CustomerState::DeQueue && state != CustomerState::DeQueue)
            {
                ++serviceEnds;
                visit.served = true;
            }
            // A timed interaction that ends (a seat, a machine) is the fixed places' service.
            if (last != lastState.end() && last->second == CustomerState::Interactive && state == CustomerState::Idle)
                visit.served = true;
            if (visit.doneAt < 0.0 && (visit.served || state == CustomerState::MoveAlongRoute))
                visit.doneAt = now;
            lastState[customer] = state;
            const glm::vec3 at = customer->Owner().Position();
            const std::tuple<CustomerState, const void*, std::int32_t> doing{state, customer->TargetPoint(),
                                                                              customer->RoutePointIndex()};
            if (doing != visit.doing || glm::distance(at, visit.position) > 0.01f)
            {
                visit.doing = doing;
                visit.position = at;
                visit.changedAt = now;
            }
            else if (now - visit.changedAt > StillBound && stillFor.empty())
                stillFor = fmt::format("a customer stood still for {} s in {}", StillBound, visit.lastSeen);
            visit.lastSeen = fmt::format("state {} at facility {} ({:.1f}, {:.1f}) heading for ({:.1f}, {:.1f})",
                                         static_cast<int>(state), customer->TargetFacilityId, at.x, at.z,
                                         customer->TargetPosition().x, customer->TargetPosition().z);
            still.emplace(customer, visit);
        }
        for (auto& [customer, visit] : live)
            if (!still.contains(customer))
            {
                if (lastState[customer] == CustomerState::DeQueue)
                    ++serviceEnds;
                lastState.erase(customer);
                if (visit.doneAt < 0.0)
                    visit.doneAt = now;
                visits.push_back(visit);
            }
        live = std::move(still);
        mostLive = std::max(mostLive, live.size());
        vehiclesSeen = std::max(vehiclesSeen, Lumora::VehiclesManager::Instance()->Vehicles().size());
    };
    const auto play = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5); ++frame)
        {
            runtime->Loop().RunFrame(Frame);
            now += Frame;
            observe();
        }
    };
    observe();
    play(RunSeconds);

    EXPECT_GT(customers.SpawnedCount(), 25) << "customers keep arriving";
    EXPECT_GT(vehiclesSeen, 0u) << "buses and cars bring some of them";
    // The ledger's sales are the services these customers were given.
    EXPECT_GT(districts.ServedCount(), 10);
    EXPECT_EQ(districts.ServedCount(), serviceEnds);
    EXPECT_GT(districts.SalesCash(), salesBefore);
    // Customers and their objects come back: the pool holds no more than ever walked at once.
    EXPECT_LE(customers.PooledCustomerObjects(), std::max<std::size_t>(10, mostLive + 1));
    EXPECT_LT(mostLive, 200u);

    play(VisitBound);
    for (auto& [customer, visit] : live)
        visits.push_back(visit);
    for (const Visit& visit : visits)
        if (visit.spawnedAt <= RunSeconds && (visit.doneAt < 0.0 || visit.doneAt > visit.spawnedAt + VisitBound))
            ADD_FAILURE() << "a customer spawned at " << visit.spawnedAt << " s was neither served nor leaving within "
                          << VisitBound << " s; last seen in " << visit.lastSeen;
    EXPECT_EQ(stillFor, "");
}

// Every place a customer of the built districts is sent to, and every waypoint, can be walked to
// from the entrance gate on the game's own walkable surface with every cut in place.
TEST_F(ShippedCustomers, EveryPointOfTheBuiltDistrictsIsReachedFromTheEntrance)
{
    const Engine::PathSource& paths = Engine::NavWorld::Paths();
    Lumora::FacilityController* gate = Lumora::DistrictsManager::Instance()->GetFacility(10001);
    ASSERT_NE(gate, nullptr);
    const glm::vec3 from = gate->Points().front()->Owner().Position();
    std::vector<std::pair<std::string, glm::vec3>> places;
    for (const auto& [id, district] : Lumora::DistrictsManager::Instance()->DistrictControllers)
    {
        if (!district->IsOperating())
            continue;
        for (const auto& [facilityId, facility] : district->FacilityControllers())
            for (const Lumora::InteractionPoint* point : facility->Points())
                places.emplace_back(std::to_string(facilityId) + "/" + point->Owner().Name(), point->Owner().Position());
    }
    for (const auto& [type, routes] : Lumora::CustomerRouteManager::Instance()->PassengerRoutes)
        for (const Lumora::CustomerRouteController* route : routes)
            for (const Lumora::InteractionPoint* point : route->Points())
                places.emplace_back(route->Owner().Name() + "/" + point->Owner().Name(), point->Owner().Position());
    ASSERT_GT(places.size(), 50u);
    std::vector<glm::vec3> corners;
    for (const auto& [name, at] : places)
    {
        SCOPED_TRACE(name);
        const std::optional<glm::vec3> walkable = paths.ClampToWalkable(at);
        ASSERT_TRUE(walkable.has_value());
        EXPECT_LT(glm::distance(*walkable, at), 2.0f) << "the nearest walkable spot is close by";
        // Asked again, a goal is searched by the walking distances measured for it.
        for (int ask = 0; ask < 2; ++ask)
        {
            ASSERT_TRUE(paths.FindPath(from, at, corners));
            EXPECT_LT(glm::distance(corners.back(), *walkable), 0.3f) << "the path ends where the point is reached";
        }
    }
}

} // namespace

namespace
{

// A search of the whole scene costs as much as the cinema is large: per-frame work holds what it
// needs. Ten seconds of the running cinema, its customers arriving and walking, may search now
// and then (a newcomer's first look for a manager) but not on most frames.
TEST_F(ShippedCustomers, TheRunningCinemaDoesNotSearchTheSceneEveryFrame)
{
    constexpr int Frames = 600;
    int searchingFrames = 0;
    std::uint64_t searches = 0;
    for (int frame = 0; frame < Frames; ++frame)
    {
        const std::uint64_t before = Engine::SceneManager::SearchCount();
        runtime->Loop().RunFrame(Frame);
        const std::uint64_t made = Engine::SceneManager::SearchCount() - before;
        searches += made;
        searchingFrames += made > 0 ? 1 : 0;
    }
    EXPECT_GT(Lumora::CustomersManager::Instance()->Customers().size(), 0u);
    EXPECT_LT(searchingFrames, Frames / 10) << searches << " searches in " << Frames << " frames";
}

} // namespace
