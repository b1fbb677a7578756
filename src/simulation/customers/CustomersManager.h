#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"
#include "simulation/SimulationEnums.h"
#include "simulation/customers/CustomerController.h"

namespace Cfg::Lumora
{
class PassengerData;
}
namespace Corvane
{
class Pool;
}

namespace Lumora
{

class InteractionPoint;

// Makes, keeps and steps every customer: customer objects and passenger models come from pools,
// each new customer's passenger type is drawn by weight from a set of types that grows with the
// cinema's rating while the frame rate keeps up, and every frame all live customers are stepped
// in order and their shadows drawn in one batch.
class CustomersManager final : public Corvane::Singleton<CustomersManager>
{
public:
    CustomersManager();
    ~CustomersManager() override;

    // The first customer spawned for a bus entrance. Kept after that customer goes back to its
    // pool: the tutorial looks at it later; a destroyed one reads as none.
    static Engine::Handle<CustomerController> FirstCustomer;

    std::string customerControllerPrefab = "Templates/World/Customer";
    int maxTypeInit = 7;
    int maxTypeBelowRate100 = 10;
    int maxTypeBelowRate300 = 15;
    int maxTypeBelowRate1000 = 20;

    void Init();
    CustomerController* Spawn(const glm::vec3& position, const glm::vec3& forward, std::int32_t spawnFacilityId,
                              CustomerRouteType routeType, bool isStartUpSpawned,
                              InteractionPoint* chosenPoint = nullptr);
    void Reclaim(CustomerController& customer);
    const Cfg::Lumora::PassengerData* GetWeightedRandomPassenger();

    const std::vector<CustomerController*>& Customers() const { return customerControllers; }
    int CurPassengerTypeCount() const { return curPassengerTypeCount; }
    const std::vector<const Cfg::Lumora::PassengerData*>& PassengerTypes() const { return passengerDataContainer; }
    // Customer objects made so far by the pool (busy and free).
    std::size_t PooledCustomerObjects() const;
    // Every customer ever spawned in this run.
    std::int64_t SpawnedCount() const { return spawnedCount; }

    // Steps every live customer, then draws the shadows (the frame update does this). A resting
    // customer costs its shadow and a look at what it waits for.
    void ManualUpdate();
    // Steps the resting customer again from its next turn in a frame.
    void Wake(CustomerController& customer);
    // Customers whose steps are being skipped.
    std::size_t RestingCount() const;

    static void Register();

protected:
    void OnFrame() override { ManualUpdate(); }

private:
    Corvane::Pool* ModelPool(const Cfg::Lumora::PassengerData& passenger);
    void MaybeAddPassengerType();

    std::unique_ptr<Corvane::Pool> controllerPool;
    std::map<std::int32_t, std::unique_ptr<Corvane::Pool>> modelPools;
    std::vector<CustomerController*> customerControllers;
    // The rest of each customer, in the same order: read without touching the customers.
    std::vector<CustomerController::Rest> rests;
    std::vector<CustomerController*> wakeRequests;
    std::uint64_t wakeMask = 0;
    // The walkable surface's version as the last frame began.
    std::uint64_t pathsVersion = 0;
    std::vector<int> passengerWeights;
    std::vector<const Cfg::Lumora::PassengerData*> passengerDataContainer;
    int curPassengerTypeCount = 0;
    double lastCheckTime = 0.0;
    bool typesMade = false;
    bool initted = false;
    std::int64_t spawnedCount = 0;
};

} // namespace Lumora
