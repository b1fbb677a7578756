/*
 * Runs the extra-customer car: it drives to a stop, waits for a tap, lets out a batch of customers
 * one by one and drives off. CallCar starts and ends a visit, OnFrame moves the car and paces the
 * customers, and a tap opens the page for the offer. carState tells where the car is, while
 * spawnState is 0 before the batch, 1 during it and 2 after it. RandomExtraCustomerCount must have
 * set the batch size before StartSpawnCustomer copies it.
 */
#include "simulation/vehicles/ExCustomerManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/nav/RoadPath.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Colliders.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/services/CameraService.h"
#include "simulation/services/PageService.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/RoadPose.h"

namespace Lumora
{

namespace
{
constexpr float FocusSize = 29.0f;
constexpr float TapRayLength = 100.0f;
} // namespace

void ExCustomerManager::Init()
{
    if (vehicle != nullptr)
        vehicle->SetActive(false);
    carState = CarState::Ready;
    spawnState = 0;
    SetEffect(psSpawn, false);
    SetEffect(psReady, false);
}

bool ExCustomerManager::CarShown() const { return vehicle != nullptr && vehicle->ActiveSelf(); }

void ExCustomerManager::SetEffect(Engine::SceneObject* effect, bool playing)
{
    if (effect != nullptr)
        effect->SetActive(playing);
}

// Draws a share of the current total traffic and stores it as the size of the next batch. At a
// share of 0.25, traffic of 100 gives 25, while traffic of 20 gives 5 and is raised to 11. Each
// call draws anew, so the number shown and the number released agree only if no further call comes
// between.
std::int32_t ExCustomerManager::RandomExtraCustomerCount()
{
    const Lumora::GameConfig* config = Lumora::GameConfig::Instance();
    const glm::vec2 range = config != nullptr ? config->ADExCustomerRange : glm::vec2(0.2f, 0.35f);
    const float traffic
        = Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Traffic);
    const float x = traffic * Engine::Random::Range(range.x, range.y);
    // The finite test and the clamp come before the cast, because converting a NaN or an
    // out-of-range float to an integer is undefined.
    const std::int32_t n = std::isfinite(x) ? static_cast<std::int32_t>(std::clamp(x, 0.0f, 1e6f)) : 0;
    customerCount = n < 12 ? 11 : n;
    return customerCount;
}

void ExCustomerManager::PlaceCar()
{
    if (vehicle == nullptr || roadPath == nullptr)
        return;
    StandOnRoad(*vehicle, roadPath->Path(), dstTravelled, roadCursor);
}

void ExCustomerManager::CallCar(bool isComing)
{
    if (isComing)
    {
        // Leaving counts as free for a new visit, since only Init sets the car back to Ready.
        if (carState != CarState::Ready && carState != CarState::Leaving)
            return;
        if (roadPath == nullptr || vehicle == nullptr || spawnPoint == nullptr)
            return;
        dstTravelled = 0.0f;
        closestPointInPath = roadPath->Path().ClosestPoint(spawnPoint->Position());
        // The stop is kept in two forms: the distance along the road limits the drive, and the
        // point in the world decides arrival.
        stationDistance = roadPath->Path().ClosestDistance(spawnPoint->Position());
        // Placed at the road's start before it is shown, so it does not appear where the last
        // visit ended.
        PlaceCar();
        vehicle->SetActive(true);
        // After a finished visit this is still 2, and the car could then neither arrive nor be
        // tapped.
        spawnState = 0;
        carState = CarState::Coming;
        return;
    }
    if (carState != CarState::Coming && carState != CarState::InStation)
        return;
    carState = CarState::Leaving;
    SetEffect(psReady, false);
}

void ExCustomerManager::StartSpawnCustomer()
{
    if (carState != CarState::InStation || spawnState != 0)
        return;
    spawnState = 1;
    // spawnPoint needs no check here: InStation follows only from Coming, which CallCar sets after
    // checking it.
    CameraService::Get().FocusOnPosition(spawnPoint->Position(), FocusSize);
    customersLeft = customerCount;
    // No wait is left, so the first customer steps out on the next OnFrame.
    waitLeft = 0.0f;
}

void ExCustomerManager::OnCarTapped()
{
    if (carState == CarState::InStation && spawnState == 0 && CarShown())
        PageService::Get().OpenExCustomerPage();
}

void ExCustomerManager::TapTest()
{
    const Engine::Input& input = Engine::Input::Current();
    if (input.Taps().empty() || Corvane::UIManager::IsInputBlocked())
        return;
    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
    if (camera == nullptr)
        return;
    for (const Engine::Tap& tap : input.Taps())
    {
        // A tap on the interface must not also reach the car behind it.
        if (tap.overUi)
            continue;
        const auto hit = Engine::Physics::Raycast(camera->View().ScreenPointToRay(tap.position), layerMask, TapRayLength);
        // The collider has to sit on the vehicle object itself; one on a child object does not
        // count as the car.
        if (hit && hit->collider != nullptr && &hit->collider->Owner() == vehicle)
        {
            OnCarTapped();
            return;
        }
    }
}

void ExCustomerManager::OnFrame()
{
    const float dt = Engine::Time::DeltaTime();
    if (carState == CarState::InStation && spawnState == 0 && CarShown())
        TapTest();
    // While customers are stepping out the car stands still, even if CallCar(false) has already
    // set it to Leaving.
    if ((carState == CarState::Coming || carState == CarState::Leaving) && spawnState != 1 && CarShown()
        && roadPath != nullptr)
    {
        // A coming car stops at its station however long the frame: a slow frame's stride would
        // otherwise carry it past the stop, and it would drive on without ever waiting.
        const float end = carState == CarState::Coming ? stationDistance : roadPath->Path().Length();
        // At 48 with the stop at 50, a stride of 5 ends at 50, not 53. The inner max keeps a car
        // that is already past its end from being pulled back.
        dstTravelled = std::min(dstTravelled + vehicleSpeed * dt, std::max(end, dstTravelled));
        PlaceCar();
    }
    // Tested after the move, so the car counts as arrived in the same frame in which it reaches
    // the stop.
    if (carState == CarState::Coming && spawnState == 0 && vehicle != nullptr
        && glm::distance(vehicle->Position(), closestPointInPath) <= StationReach)
    {
        carState = CarState::InStation;
        SetEffect(psReady, true);
    }
    if (spawnState != 1)
        return;
    waitLeft -= dt;
    // The wait may run below zero and is topped up per customer, so a long frame releases several.
    // If CustomerWait were 0.5, a frame of 1.2 seconds from zero would release three and leave
    // 0.3. The small tolerance absorbs float rounding.
    while (spawnState == 1 && waitLeft <= 1e-5f)
    {
        if (customersLeft > 0)
        {
            // Counted down even without a CustomersManager, so the batch still ends and the car
            // leaves.
            --customersLeft;
            const std::int32_t mainBody
                = Cfg::Lumora::TableManager::TbDistricts().GetMainBodyByType(Cfg::Lumora::DistrictType::EntranceSquare);
            if (CustomersManager* customers = CustomersManager::Instance())
                customers->Spawn(spawnPoint->Position(), spawnPoint->Forward(), mainBody, CustomerRouteType::None,
                                 false);
            // Switched off and on again, so that the effect is activated anew for each customer.
            SetEffect(psSpawn, false);
            SetEffect(psSpawn, true);
            waitLeft += CustomerWait;
        }
        else
        {
            // Reached one CustomerWait after the last customer. Setting 2 ends the loop and frees
            // the car to move; CallCar does nothing more if it is already Leaving.
            spawnState = 2;
            CallCar(false);
        }
    }
}

void ExCustomerManager::Register()
{
    Engine::ComponentRegistry::Register<ExCustomerManager>("ExCustomerManager")
        .Field("roadPath", &ExCustomerManager::roadPath)
        .Field("vehicle", &ExCustomerManager::vehicle)
        .Field("spawnPoint", &ExCustomerManager::spawnPoint)
        .Field("psSpawn", &ExCustomerManager::psSpawn)
        .Field("psReady", &ExCustomerManager::psReady)
        .Field("vehicleSpeed", &ExCustomerManager::vehicleSpeed)
        .Field("layerMask", &ExCustomerManager::layerMask);
}

} // namespace Lumora
