// Path queries on the game's own walkable surface: the shipped floor with every facility of a
// fully built cinema cut out of it, between the places customers actually walk to.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "ShippedCinema.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerRouteController.h"

namespace
{

// Every interaction point of the built cinema and every route waypoint.
std::vector<const Lumora::InteractionPoint*> Places()
{
    std::vector<const Lumora::InteractionPoint*> places;
    for (const auto& [id, facility] : Lumora::DistrictsManager::Instance()->FacilityControllers)
        for (const Lumora::InteractionPoint* point : facility->Points())
            places.push_back(point);
    for (const auto& [type, routes] : Lumora::CustomerRouteManager::Instance()->PassengerRoutes)
        for (const Lumora::CustomerRouteController* route : routes)
            for (const Lumora::InteractionPoint* point : route->Points())
                places.push_back(point);
    return places;
}

const Lumora::InteractionPoint& AnyOf(const std::vector<const Lumora::InteractionPoint*>& places)
{
    return *places[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(places.size())))];
}

void BM_PathQuery(benchmark::State& state)
{
    ShippedCinema cinema;
    if (!cinema.Started())
    {
        state.SkipWithError("the game scene does not start");
        return;
    }
    const Engine::NavMesh& mesh = *Engine::NavWorld::Mesh();
    const auto places = Places();
    std::vector<glm::vec3> corners;
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh.FindPath(AnyOf(places).Position(), AnyOf(places).Position(), corners));
    state.counters["places"] = static_cast<double>(places.size());
    state.counters["obstacles"] = static_cast<double>(mesh.ObstacleCount());
    state.counters["polygons"] = static_cast<double>(mesh.PolygonCount());
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// The target is on the slow tail, which a mean hides: each iteration times a batch of queries one
// by one and reports their 50th and 99th percentiles.
void BM_PathQueryPercentiles(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    ShippedCinema cinema;
    if (!cinema.Started())
    {
        state.SkipWithError("the game scene does not start");
        return;
    }
    const Engine::NavMesh& mesh = *Engine::NavWorld::Mesh();
    const auto places = Places();
    std::vector<glm::vec3> corners;
    std::vector<double> micros(static_cast<std::size_t>(state.range(0)));
    std::vector<double> p50s;
    std::vector<double> p99s;
    for (auto _ : state)
    {
        for (double& took : micros)
        {
            const glm::vec3 from = AnyOf(places).Position();
            const glm::vec3 to = AnyOf(places).Position();
            const auto start = Clock::now();
            benchmark::DoNotOptimize(mesh.FindPath(from, to, corners));
            took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        }
        std::sort(micros.begin(), micros.end());
        p50s.push_back(micros[micros.size() / 2]);
        p99s.push_back(micros[micros.size() * 99 / 100]);
    }
    std::sort(p50s.begin(), p50s.end());
    std::sort(p99s.begin(), p99s.end());
    state.counters["p50_us"] = p50s[p50s.size() / 2];
    state.counters["p99_us"] = p99s[p99s.size() / 2];
}
BENCHMARK(BM_PathQueryPercentiles)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
