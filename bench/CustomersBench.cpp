// One frame of a fully built cinema with 300 customers walking in it: customers arriving at the
// entrance and making for the facilities, the rest of the simulation running as in the game.

#include <benchmark/benchmark.h>

#include "ShippedCinema.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomersManager.h"

namespace
{

constexpr std::size_t LiveCustomers = 300;

// New arrivals at the entrance gate, up to the wanted crowd.
void TopUp(Lumora::CustomersManager& customers, Lumora::FacilityController& gate)
{
    const auto& points = gate.Points();
    for (std::size_t i = customers.Customers().size(); i < LiveCustomers; ++i)
    {
        const Lumora::InteractionPoint& point = *points[i % points.size()];
        customers.Spawn(point.Owner().Position(), point.Forward(), gate.FacilityId(), Lumora::CustomerRouteType::None,
                        false);
    }
}

std::size_t Walking(const Lumora::CustomersManager& customers)
{
    std::size_t walking = 0;
    for (const Lumora::CustomerController* customer : customers.Customers())
        walking += customer->customerState == Lumora::CustomerState::Walk ||
                           customer->customerState == Lumora::CustomerState::MoveAlongRoute
                       ? 1
                       : 0;
    return walking;
}

void BM_FrameWith300WalkingCustomers(benchmark::State& state)
{
    ShippedCinema cinema;
    if (!cinema.Started())
    {
        state.SkipWithError("the game scene does not start");
        return;
    }
    Lumora::CustomersManager& customers = *Lumora::CustomersManager::Instance();
    Lumora::FacilityController* gate = Lumora::DistrictsManager::Instance()->GetFacility(10001);
    if (gate == nullptr || gate->Points().empty())
    {
        state.SkipWithError("no entrance gate");
        return;
    }
    // The crowd spreads out over the cinema before frames are timed.
    for (int frame = 0; frame < 600; ++frame)
    {
        TopUp(customers, *gate);
        cinema.RunFrame();
    }
    double walking = 0.0;
    double frames = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        TopUp(customers, *gate);
        walking += static_cast<double>(Walking(customers));
        frames += 1.0;
        state.ResumeTiming();
        cinema.RunFrame();
    }
    state.counters["customers"] = static_cast<double>(customers.Customers().size());
    state.counters["walking"] = frames > 0.0 ? walking / frames : 0.0;
}
BENCHMARK(BM_FrameWith300WalkingCustomers)->Unit(benchmark::kMicrosecond);

} // namespace
