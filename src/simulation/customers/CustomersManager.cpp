/*
 * Takes customers' controllers and models from pools, spawns and reclaims them, and steps them
 * once a frame. customerControllers and rests run in parallel: entry i of one belongs to entry i
 * of the other, so both must grow and shrink together. ManualUpdate lets a rest count the frame
 * where it can and runs the full step where it cannot. Wake only leaves a request, which is
 * answered at the resting customer's next turn. Spawn runs Init first if nobody has.
 */
#include "simulation/customers/CustomersManager.h"

#include <algorithm>

#include "config/lumora/PassengerData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/TimeManager.h"
#include "framework/core/pool/Pool.h"
#include "simulation/CustomerSpawnHook.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/customers/CustomerShadowsManager.h"

namespace Lumora
{

Engine::Handle<CustomerController> CustomersManager::FirstCustomer;

CustomersManager::CustomersManager() = default;
CustomersManager::~CustomersManager() = default;

using Cfg::Lumora::PassengerData;

namespace
{

std::unique_ptr<Corvane::Pool> MakePool(std::string name, const Engine::Template* prefab, int size,
                                        Engine::SceneObject& container)
{
    Corvane::PoolSettings settings;
    settings.name = std::move(name);
    settings.singlePoolPrefab = prefab;
    settings.size = size;
    settings.autoSizeIncrement = true;
    settings.objectsContainer = &container;
    return std::make_unique<Corvane::Pool>(settings);
}

// The districts' start-up customers: each stands at the point its district chose and holds it.
class StartupCustomers final : public CustomerSpawnHook
{
public:
    void SpawnStartupCustomer(FacilityController& facility, InteractionPoint& point) override
    {
        if (CustomersManager* customers = CustomersManager::Instance())
            customers->Spawn(point.Position(), point.Forward(), facility.FacilityId(), CustomerRouteType::None, true,
                             &point);
    }
};

} // namespace

void CustomersManager::Init()
{
    if (initted)
        return;
    // Set before the work, so a failed template load is not tried again at each spawn.
    // controllerPool then stays empty and Spawn returns nullptr.
    initted = true;
    // The handle is static and outlives a manager, so a new one has to clear it.
    FirstCustomer = nullptr;
    CustomerSpawnHook::Set(std::make_shared<StartupCustomers>());
    const Engine::Template* prefab = Engine::Resources::LoadTemplate(customerControllerPrefab);
    if (prefab == nullptr)
        Engine::Log::Error("CustomersManager: no customer template at {}", customerControllerPrefab);
    else
        controllerPool = MakePool("Passenger", prefab, 10, Owner());
    // Making the pools now spares the first spawn of each type the loading of its template.
    for (const PassengerData* passenger : Cfg::Lumora::TableManager::TbPassengers().DataList())
        ModelPool(*passenger);
}

Corvane::Pool* CustomersManager::ModelPool(const PassengerData& passenger)
{
    // Only pools that could be made are kept. A type without a template is tried, and logged,
    // again at each call.
    if (const auto found = modelPools.find(passenger.Id); found != modelPools.end())
        return found->second.get();
    const auto& path = passenger.PrefabNoSuffix();
    const Engine::Template* prefab = path ? Engine::Resources::LoadTemplate(*path) : nullptr;
    if (prefab == nullptr)
    {
        Engine::Log::Error("Passenger does not exist! " + passenger.PrefabPath);
        return nullptr;
    }
    auto pool = MakePool(prefab->RootName(), prefab, 2, Owner());
    Corvane::Pool* result = pool.get();
    modelPools.emplace(passenger.Id, std::move(pool));
    return result;
}

std::size_t CustomersManager::PooledCustomerObjects() const
{
    return controllerPool ? controllerPool->pooledObjects.size() : 0;
}

void CustomersManager::MaybeAddPassengerType()
{
    const auto& rows = Cfg::Lumora::TableManager::TbPassengers().DataList();
    const int rowCount = static_cast<int>(rows.size());
    const float rating
        = Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
    int cap = rowCount;
    if (rating <= 100.0f)
        cap = maxTypeBelowRate100;
    else if (rating <= 300.0f)
        cap = maxTypeBelowRate300;
    else if (rating <= 1000.0f)
        cap = maxTypeBelowRate1000;
    // The limits are settable fields and may exceed the table. With 8 rows and a limit of 12 the
    // cap becomes 8, so the last row added below is index 7.
    cap = std::clamp(cap, 0, rowCount);
    // The more types are in play, the higher the frame rate needed before another joins.
    const float threshold = curPassengerTypeCount <= maxTypeBelowRate100   ? 36.0f
                            : curPassengerTypeCount <= maxTypeBelowRate300 ? 42.0f
                                                                           : 49.0f;
    const double now = Engine::Time::RealtimeSinceStartup();
    // Adds at most one type a call. The time moves on only when a type is added, so a call refused
    // for its frame rate does not start the 20 seconds again.
    if (Corvane::TimeManager::FPS() >= threshold && now - lastCheckTime > 20.0 && curPassengerTypeCount < cap)
    {
        const PassengerData* next = rows[static_cast<std::size_t>(curPassengerTypeCount)];
        // The two lists are matched by index in the weighted draw, so a type and its weight are
        // added together.
        passengerDataContainer.push_back(next);
        passengerWeights.push_back(next->Weight);
        ++curPassengerTypeCount;
        lastCheckTime = now;
    }
}

const PassengerData* CustomersManager::GetWeightedRandomPassenger()
{
    auto& rows = Cfg::Lumora::TableManager::TbPassengers().DataList();
    if (rows.empty())
        return nullptr;
    if (!typesMade)
    {
        typesMade = true;
        // This reorders the table's own list, and the order matters afterwards: the first
        // curPassengerTypeCount rows are the types in play, and the row after them is the next to
        // join.
        Corvane::ListExtensions::Shuffle(rows);
        int first = maxTypeInit;
        if (static_cast<int>(rows.size()) < first)
        {
            Engine::Log::Warning("CustomersManager: only {} passenger types, all of them used", rows.size());
            first = static_cast<int>(rows.size());
        }
        for (int i = 0; i < first; ++i)
        {
            passengerDataContainer.push_back(rows[static_cast<std::size_t>(i)]);
            passengerWeights.push_back(rows[static_cast<std::size_t>(i)]->Weight);
        }
        curPassengerTypeCount = first;
    }
    // Until the start sequence has finished, customers come from the first types only.
    if (CustomerHooks::Get().GameInitted())
        MaybeAddPassengerType();
    const int index = Corvane::ListExtensions::WeightedRandom(passengerDataContainer, passengerWeights);
    // An index outside the list is pulled to the nearest type in play: with 5 types, -1 becomes 0
    // and 5 becomes 4.
    return passengerDataContainer[static_cast<std::size_t>(std::clamp(index, 0, curPassengerTypeCount - 1))];
}

CustomerController* CustomersManager::Spawn(const glm::vec3& position, const glm::vec3& forward,
                                            std::int32_t spawnFacilityId, CustomerRouteType routeType,
                                            bool isStartUpSpawned, InteractionPoint* chosenPoint)
{
    if (!initted)
        Init();
    const PassengerData* passenger = GetWeightedRandomPassenger();
    Corvane::Pool* models = passenger != nullptr ? ModelPool(*passenger) : nullptr;
    if (models == nullptr || !controllerPool)
        return nullptr;
    Engine::SceneObject* model = models->GetPooledObject(true);
    Engine::SceneObject* object = controllerPool->GetPooledObject(true);
    auto* customer = object != nullptr ? object->GetComponent<CustomerController>() : nullptr;
    // Either object may have been taken without the other, so each is switched off on its own, the
    // way Reclaim gives them back.
    if (model == nullptr || customer == nullptr)
    {
        if (model != nullptr)
            model->SetActive(false);
        if (object != nullptr)
            object->SetActive(false);
        Engine::Log::Error("CustomersManager: the customer template has no CustomerController");
        return nullptr;
    }
    // Customers draw and take taps on their own layer once the game has named it.
    if (const std::optional<int> layer = Engine::Layers::NameToLayer("Passengers"))
    {
        object->SetLayer(*layer);
        model->SetLayer(*layer);
    }
    model->SetParent(object, false);
    model->SetLocalPosition({0.0f, 0.2f, 0.0f});
    model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object->SetParent(&Owner(), false);
    object->SetPosition(position);
    // Only the heading counts, so customers stay upright. A forward of (1, 0, 0) gives atan2(1,
    // 0), a quarter turn about y. One pointing straight up or down has no heading and leaves the
    // rotation alone.
    const glm::vec2 flat(forward.x, forward.z);
    if (glm::dot(flat, flat) > 1e-8f)
        object->SetRotation(glm::angleAxis(std::atan2(flat.x, flat.y), glm::vec3(0.0f, 1.0f, 0.0f)));

    // A controller must be listed once only, or it would be stepped twice a frame. Its empty rest
    // is added with it to keep the lists in step.
    if (std::find(customerControllers.begin(), customerControllers.end(), customer) == customerControllers.end())
    {
        customerControllers.push_back(customer);
        rests.emplace_back();
    }
    ++spawnedCount;
    customer->Init(passenger->Speed, model, spawnFacilityId, routeType, isStartUpSpawned, chosenPoint);

    // Remembers the first customer spawned for a facility that is reached by bus. Later ones leave
    // the handle alone while it is set.
    if (spawnFacilityId != 0 && FirstCustomer == nullptr)
    {
        DistrictsManager* districts = DistrictsManager::Instance();
        const FacilityController* entrance = districts != nullptr ? districts->GetFacility(spawnFacilityId) : nullptr;
        if (entrance != nullptr && entrance->ArrivesByBus())
            FirstCustomer = customer;
    }
    return customer;
}

void CustomersManager::Reclaim(CustomerController& customer)
{
    if (const auto at = std::find(customerControllers.begin(), customerControllers.end(), &customer);
        at != customerControllers.end())
    {
        // The index is taken before erase makes the iterator invalid. Without the matching erase
        // in rests, every later customer would be paired with its neighbour's rest.
        const auto index = at - customerControllers.begin();
        customerControllers.erase(at);
        rests.erase(rests.begin() + index);
    }
    customer.EndRest({});
    // A request left behind would end a rest of whichever customer uses this pooled controller
    // next.
    std::erase(wakeRequests, &customer);
    if (Engine::SceneObject* model = customer.CustomerModel())
    {
        // The model is moved out first, so that the controller does not keep it as a child when it
        // is reused with another one.
        model->SetParent(&Owner(), false);
        model->SetActive(false);
    }
    customer.SetCustomerModel(nullptr);
    customer.Owner().SetActive(false);
}

namespace
{
// One bit of a 64-bit mask per customer: a resting customer whose bit is clear has no request.
std::uint64_t WakeBit(const CustomerController* customer)
{
    // Drops the low six address bits and takes the next six as the bit number: 0x1040 shifted is
    // 65, and masked it is bit 1. Two customers can share a bit, so a set bit still calls for a
    // search of the list.
    return std::uint64_t{1} << ((reinterpret_cast<std::uintptr_t>(customer) >> 6) & 63u);
}
} // namespace

void CustomersManager::Wake(CustomerController& customer)
{
    // One entry per customer is enough, since a single full step answers it.
    if (std::find(wakeRequests.begin(), wakeRequests.end(), &customer) == wakeRequests.end())
        wakeRequests.push_back(&customer);
    wakeMask |= WakeBit(&customer);
}

std::size_t CustomersManager::RestingCount() const
{
    return static_cast<std::size_t>(std::count_if(rests.begin(), rests.end(), [](const CustomerController::Rest& rest) {
        return rest.kind != CustomerController::Rest::Kind::None;
    }));
}

void CustomersManager::ManualUpdate()
{
    using Rest = CustomerController::Rest;
    CustomerShadowsManager* shadows = CustomerShadowsManager::Instance();
    // The show visits look at customers only while the shows or a construction give them
    // something to do: then the rests end of those the hooks say a visit may act on.
    CustomerHooks& hooks = CustomerHooks::Get();
    const std::uint64_t paths = Engine::NavWorld::Paths().Version();
    const Rest::Frame restFrame{.dt = Engine::Time::DeltaTime(),
                                .showVisits = hooks.ShowVisitsMayAct(),
                                .hooks = &hooks,
                                .quickPass = CustomerController::QuickPassRunning(),
                                .pathsChanged = paths != pathsVersion,
                                .shadows = Engine::Application::DrawsFrames() ? shadows : nullptr};
    // Stored at once, so a change of the walkable surface ends the walking rests in this frame and
    // not again in the next.
    pathsVersion = paths;
    // Answers whether the customer has a request and uses it up. The mask is cleared only when the
    // list is empty, because one bit may stand for several customers.
    const auto wakeRequested = [this](CustomerController* customer) {
        if (wakeRequests.empty())
        {
            wakeMask = 0;
            return false;
        }
        if ((wakeMask & WakeBit(customer)) == 0)
            return false;
        const auto found = std::find(wakeRequests.begin(), wakeRequests.end(), customer);
        if (found == wakeRequests.end())
            return false;
        wakeRequests.erase(found);
        return true;
    };
    // A step spends most of its time waiting for the customer's scattered objects to come in from
    // memory; asking for a few customers ahead while this one is stepped hides that wait. A rest
    // touches one thing of its customer's, asked for further ahead as rests take less time.
    constexpr std::size_t Ahead = 3;
    constexpr std::size_t RestsAhead = 8;
    using Stage = CustomerController::StepPrefetch;
    // Resting customers are passed over, as their rest will probably spare them the step. The size
    // test lets callers ask past the end of the list.
    const auto prefetch = [this](std::size_t at, Stage stage) {
        if (at < customerControllers.size() && rests[at].kind == Rest::Kind::None)
            customerControllers[at]->PrefetchForStep(stage);
    };
    // Customers may go back to the pool (leave the list) while they are stepped.
    for (std::size_t i = 0; i < customerControllers.size();)
    {
        CustomerController* customer = customerControllers[i];
        if (i + RestsAhead < rests.size())
            rests[i + RestsAhead].Prefetch(*customerControllers[i + RestsAhead]);
        if (Rest& rest = rests[i]; rest.kind != Rest::Kind::None)
        {
            // The request is tested first: Continue would already count this frame, and the full
            // step of a woken customer would then count it a second time.
            if (!wakeRequested(customer) && rest.Continue(restFrame, *customer))
            {
                ++i;
                continue;
            }
            // EndRest is given what the rest has counted, so the entry is cleared only afterwards.
            customer->EndRest(rest);
            rest = Rest{};
            // The step below serves any request still listed; kept, it would cut short the next
            // rest too.
            std::erase(wakeRequests, customer);
        }
        // The stages run 9, 6 and 3 customers ahead. As i grows, one customer passes through them
        // in this order, so its controller can arrive before the objects and the path reached
        // through it are wanted.
        prefetch(i + 3 * Ahead, Stage::Controller);
        prefetch(i + 2 * Ahead, Stage::Objects);
        prefetch(i + Ahead, Stage::Path);
        customer->ManualUpdate(restFrame.showVisits);
        // If customer B of A, B, C was reclaimed in its step, C now stands at B's index, so i
        // stays and C is next. The rest is looked up by index again because the step may have
        // changed the vector.
        if (i < customerControllers.size() && customerControllers[i] == customer)
        {
            rests[i] = customer->RestAfterStep();
            ++i;
        }
    }
    // Must follow the loop: it closes the batch that the rests add to, and a shadow asked for
    // afterwards would begin a new one.
    if (shadows != nullptr)
        shadows->DrawMeshDirect();
}

void CustomersManager::Register()
{
    Engine::ComponentRegistry::Register<CustomersManager>("CustomersManager")
        .Field("customerControllerPrefab", &CustomersManager::customerControllerPrefab)
        .Field("maxTypeInit", &CustomersManager::maxTypeInit)
        .Field("maxTypeBelowRate100", &CustomersManager::maxTypeBelowRate100)
        .Field("maxTypeBelowRate300", &CustomersManager::maxTypeBelowRate300)
        .Field("maxTypeBelowRate1000", &CustomersManager::maxTypeBelowRate1000);
}

} // namespace Lumora
