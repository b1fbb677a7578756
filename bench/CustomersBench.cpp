// One frame of a grown cinema (every district open, every facility half way up its levels) with
// 300, 2,000 and 10,000 customers in it. New customers come in at the entrance gate and make for
// a facility with room for them, so they walk, queue and are served there; only once no facility
// has room are newcomers sent to the gate itself, which turns most of them away. The counters say
// how many were visiting (holding a place) and how many walking while the frames were timed.

#include <vector>

#include <benchmark/benchmark.h>

#include "ShippedCinema.h"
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
            if (facility->Points().TotalCustomerCount() < facility->Points().Capacity())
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
};

Mix Count(const Lumora::CustomersManager& customers)
{
    Mix mix;
    for (const Lumora::CustomerController* customer : customers.Customers())
    {
        const auto state = customer->customerState;
        mix.walking += state == Lumora::CustomerState::Walk || state == Lumora::CustomerState::MoveAlongRoute ? 1 : 0;
        mix.visiting += customer->TargetPoint() != nullptr ? 1 : 0;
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
    Crowd crowd(*gate, Destinations());
    // The crowd spreads out over the cinema before frames are timed.
    for (int frame = 0; frame < 600; ++frame)
    {
        crowd.TopUp(customers, wanted);
        cinema.RunFrame();
    }
    Mix sum;
    double frames = 0.0;
    double present = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        crowd.TopUp(customers, wanted);
        const Mix mix = Count(customers);
        sum.visiting += mix.visiting;
        sum.walking += mix.walking;
        present += static_cast<double>(customers.Customers().size());
        frames += 1.0;
        state.ResumeTiming();
        cinema.RunFrame();
    }
    if (frames > 0.0)
    {
        state.counters["customers"] = present / frames;
        state.counters["visiting"] = sum.visiting / frames;
        state.counters["walking"] = sum.walking / frames;
    }
    // Time per customer: the frame's time over the crowd, in microseconds.
    state.counters["us_per_customer"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6 *
                                                               static_cast<double>(wanted),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CustomersOnGrownCinema)->Arg(300)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
