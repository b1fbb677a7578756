#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"

namespace
{

// A floor of the cinema's size with a facility-sized cut every 8 units, like a built-up cinema.
Engine::NavMesh& CinemaLikeMesh()
{
    static Engine::NavMesh mesh;
    if (!mesh.IsBuilt())
    {
        Engine::NavGeometry floor;
        floor.AddQuad({-45, 0, -15}, {45, 0, -15}, {45, 0, 70}, {-45, 0, 70});
        mesh.Build(floor);
        for (float x = -40.0f; x <= 40.0f; x += 8.0f)
            for (float z = -10.0f; z <= 65.0f; z += 8.0f)
                mesh.AddBoxObstacle({x, 0.0f, z}, {1.5f, 1.0f, 1.0f});
        mesh.Apply();
    }
    return mesh;
}

void BM_PathQuery(benchmark::State& state)
{
    Engine::NavMesh& mesh = CinemaLikeMesh();
    std::vector<glm::vec3> corners;
    for (auto _ : state)
    {
        const glm::vec3 from(Engine::Random::Range(-44.0f, 44.0f), 0.0f, Engine::Random::Range(-14.0f, 69.0f));
        const glm::vec3 to(Engine::Random::Range(-44.0f, 44.0f), 0.0f, Engine::Random::Range(-14.0f, 69.0f));
        benchmark::DoNotOptimize(mesh.FindPath(from, to, corners));
    }
}
BENCHMARK(BM_PathQuery);

// The target is on the slow tail, which a mean hides: each iteration times a batch of queries one
// by one and reports their 50th and 99th percentiles.
void BM_PathQueryPercentiles(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Engine::NavMesh& mesh = CinemaLikeMesh();
    std::vector<glm::vec3> corners;
    std::vector<double> micros(static_cast<std::size_t>(state.range(0)));
    std::vector<double> p50s;
    std::vector<double> p99s;
    for (auto _ : state)
    {
        for (double& took : micros)
        {
            const glm::vec3 from(Engine::Random::Range(-44.0f, 44.0f), 0.0f, Engine::Random::Range(-14.0f, 69.0f));
            const glm::vec3 to(Engine::Random::Range(-44.0f, 44.0f), 0.0f, Engine::Random::Range(-14.0f, 69.0f));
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
