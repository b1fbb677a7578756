#include "engine/app/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace
{

// A behaviour with per-frame work that does next to nothing, as most of the cinema's objects do
// between their timers.
class IdleBehaviour : public Engine::Component
{
public:
    int ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

// A component without per-frame callbacks: it must cost nothing once the loop has seen it.
class PassiveComponent : public Engine::Component
{
};

void FrameWithIdleBehaviours(benchmark::State& state)
{
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i)
        Engine::SceneObject::Create("Idle")->AddComponent<IdleBehaviour>();
    runtime.Loop().RunFrame(1.0 / 60.0);
    for (auto _ : state)
        runtime.Loop().RunFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void FrameWithPassiveComponents(benchmark::State& state)
{
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i)
        Engine::SceneObject::Create("Passive")->AddComponent<PassiveComponent>();
    runtime.Loop().RunFrame(1.0 / 60.0);
    for (auto _ : state)
        runtime.Loop().RunFrame(1.0 / 60.0);
}
BENCHMARK(FrameWithPassiveComponents)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
