// One frame of a grown cinema (every district open, every facility half way up its levels) with
// 300, 2,000 and 10,000 customers in it. The shipped facilities have some 360 places between
// them, so the bench cinema gets more of the same kind beside each one, enough for a little more
// than the crowd: a queue grows longer, a row of counters wider. New customers come in at the
// entrance gate and make for a facility with room for them, so they walk, queue and are served
// there; only once no facility has room are newcomers sent to the gate itself, which turns them
// away. The counters say how many were visiting (holding a place), walking, queueing, being
// served and resting (their steps skipped) while the frames were timed, and the time per customer.

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ShippedCinema.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/EntranceController.h"

namespace
{

constexpr std::int32_t GateId = 10001;

// Facilities a newcomer may head for: built, in an open district, with places, not an entrance.
std::vector<Lumora::FacilityController*> Destinations()
{
    std::vector<Lumora::FacilityController*> found;
    for (const auto& [id, facility] : Lumora::DistrictsManager::Instance()->FacilityControllers)
    {
        const Lumora::DistrictController* district = facility->DistrictController();
        if (facility->Level() < 1 || facility->Points().empty() || district == nullptr || !district->IsOperating()
            || dynamic_cast<Lumora::EntranceController*>(facility) != nullptr)
            continue;
        found.push_back(facility);
    }
    return found;
}

std::size_t PlaceCount(const std::vector<Lumora::FacilityController*>& facilities)
{
    std::size_t places = 0;
    for (const Lumora::FacilityController* facility : facilities)
        places += static_cast<std::size_t>(facility->Points().TotalLocation());
    return places;
}

// Each point of a facility gets `copies` more of its kind on rings around it, on the walkable
// surface. They are added after the facility's own points, so a queue's new places line up behind
// its tail and its head stays where it was.
void AddPlaces(Lumora::FacilityController& facility, std::size_t copies)
{
    const std::vector<Lumora::InteractionPoint*> own = facility.Points().All();
    const Engine::PathSource& surface = Engine::NavWorld::Paths();
    constexpr float Spacing = 0.7f;
    constexpr std::size_t PerRing = 8;
    for (std::size_t copy = 0; copy < copies; ++copy)
        for (std::size_t i = 0; i < own.size(); ++i)
        {
            const Lumora::InteractionPoint& original = *own[i];
            const float ring = Spacing * static_cast<float>(1 + copy / PerRing);
            const float turn = 6.2831853f * static_cast<float>(copy % PerRing) / static_cast<float>(PerRing);
            const glm::vec3 wanted
                = original.Owner().Position() + glm::vec3(std::cos(turn) * ring, 0.0f, std::sin(turn) * ring);
            auto* place = Engine::SceneObject::Create(original.Owner().Name() + "+" + std::to_string(copy + 1),
                                                      &facility.Owner());
            place->SetPosition(surface.ClampToWalkable(wanted).value_or(original.Owner().Position()));
            place->SetRotation(original.Owner().Rotation());
            place->AddComponent<Lumora::InteractionPoint>();
        }
    facility.Points().Init();
}

void GrowPlaces(const std::vector<Lumora::FacilityController*>& facilities, std::size_t wanted)
{
    const std::size_t places = PlaceCount(facilities);
    if (places == 0)
        return;
    // Half as much room again as the crowd: a customer served finds its next facility free.
    const std::size_t copies = (wanted + wanted / 2 + places - 1) / places;
    for (Lumora::FacilityController* facility : facilities)
        AddPlaces(*facility, copies - 1);
}

class Crowd
{
public:
    Crowd(Lumora::FacilityController& gate, std::vector<Lumora::FacilityController*> destinations)
        : gate(gate), destinations(std::move(destinations))
    {
    }

    // New arrivals up to the wanted crowd, each sent where there is room, round the cinema.
    void TopUp(Lumora::CustomersManager& customers, std::size_t wanted)
    {
        const auto& points = gate.Points();
        for (std::size_t i = customers.Customers().size(); i < wanted; ++i)
        {
            const Lumora::InteractionPoint& door = *points[i % points.size()];
            customers.Spawn(door.Owner().Position(), door.Forward(), NextWithRoom(), Lumora::CustomerRouteType::None,
                            false);
        }
    }

private:
    std::int32_t NextWithRoom()
    {
        for (std::size_t tried = 0; tried < destinations.size(); ++tried)
        {
            Lumora::FacilityController* facility = destinations[next];
            next = (next + 1) % destinations.size();
            if (facility->Points().TotalCustomerCount() < facility->Points().TotalLocation())
                return facility->FacilityId();
        }
        return gate.FacilityId();
    }

    Lumora::FacilityController& gate;
    std::vector<Lumora::FacilityController*> destinations;
    std::size_t next = 0;
};

struct Mix
{
    double visiting = 0.0;
    double walking = 0.0;
    double queueing = 0.0;
    double served = 0.0;
    double resting = 0.0;

    void Add(const Mix& other)
    {
        resting += other.resting;
        visiting += other.visiting;
        walking += other.walking;
        queueing += other.queueing;
        served += other.served;
    }
};

Mix Count(const Lumora::CustomersManager& customers)
{
    Mix mix;
    mix.resting = static_cast<double>(customers.RestingCount());
    for (const Lumora::CustomerController* customer : customers.Customers())
    {
        const auto state = customer->customerState;
        const Lumora::InteractionPoint* point = customer->TargetPoint();
        mix.walking += state == Lumora::CustomerState::Walk || state == Lumora::CustomerState::MoveAlongRoute ? 1 : 0;
        mix.visiting += point != nullptr ? 1 : 0;
        mix.queueing += point != nullptr && point->PointType == Lumora::InteractionPointType::Queue
                                && state == Lumora::CustomerState::Idle
                            ? 1
                            : 0;
        mix.served += state == Lumora::CustomerState::DeQueue || state == Lumora::CustomerState::Interactive ? 1 : 0;
    }
    return mix;
}

void BM_CustomersOnGrownCinema(benchmark::State& state)
{
    const auto wanted = static_cast<std::size_t>(state.range(0));
    ShippedCinema cinema(ShippedCinema::Levels::Middle);
    if (!cinema.Started())
    {
        state.SkipWithError("the game scene does not start");
        return;
    }
    Lumora::CustomersManager& customers = *Lumora::CustomersManager::Instance();
    Lumora::FacilityController* gate = Lumora::DistrictsManager::Instance()->GetFacility(GateId);
    if (gate == nullptr || gate->Points().empty())
    {
        state.SkipWithError("no entrance gate");
        return;
    }
    std::vector<Lumora::FacilityController*> destinations = Destinations();
    GrowPlaces(destinations, wanted);
    const double places = static_cast<double>(PlaceCount(destinations));
    Crowd crowd(*gate, std::move(destinations));
    // The crowd spreads out over the cinema before frames are timed: two minutes of play take the
    // newcomers to their places and through the first rounds of queues and counters, and the
    // crowd's mix of walkers, queues and counters settles.
    for (int frame = 0; frame < 1800; ++frame)
    {
        crowd.TopUp(customers, wanted);
        cinema.RunFrame();
    }
    Mix sum;
    double frames = 0.0;
    double present = 0.0;
    double frameSeconds = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        crowd.TopUp(customers, wanted);
        sum.Add(Count(customers));
        present += static_cast<double>(customers.Customers().size());
        frames += 1.0;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        cinema.RunFrame();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (frames > 0.0)
    {
        state.counters["customers"] = present / frames;
        state.counters["visiting"] = sum.visiting / frames;
        state.counters["walking"] = sum.walking / frames;
        state.counters["queueing"] = sum.queueing / frames;
        state.counters["served"] = sum.served / frames;
        state.counters["resting"] = sum.resting / frames;
    }
    state.counters["places"] = places;
    if (present > 0.0)
        state.counters["us_per_customer"] = frameSeconds * 1e6 / present;
}
// A game hour of the shipped clock is some 1,800 frames, and its frames differ: while the rooms
// line up and let in, show visits look at the customers. Four seconds of frames take in at least
// two whole hours at every size, so where the timing starts in the hour hardly moves the figure.
BENCHMARK(BM_CustomersOnGrownCinema)->Arg(300)->Arg(2000)->Arg(10000)->MinTime(4.0)->Unit(benchmark::kMicrosecond);

} // namespace
