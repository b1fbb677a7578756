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

} // namespace
