// Render time per frame of the world's models through the GL back end. The CI renderer is
// software (llvmpipe), so the numbers are reported, not asserted. Without a display the
// benchmark uses SDL's offscreen driver.
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "ShippedCinema.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshBuilder.h"
#include "engine/resources/Template.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/Window.h"
#include "world/camera/CameraComponents.h"
#include "world/camera/CameraController.h"

namespace
{

using namespace Engine;

struct Stage
{
    std::unique_ptr<Sdl::Window> window;
    std::unique_ptr<Sdl::GlRenderer> renderer;
    Camera camera;
    RenderQueue queue;

    ~Stage() { renderer.reset(); } // GL objects go before their context
};

// 1,000 models on a 40 x 25 grid, seen by the game's tilted camera.
std::unique_ptr<Stage> MakeStage(bool instanced)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto stage = std::make_unique<Stage>();
    stage->window = Sdl::Window::Open({});
    if (!stage->window)
        return nullptr;
    stage->renderer = std::make_unique<Sdl::GlRenderer>(stage->window->Gl(), stage->window->IsEs());
    stage->renderer->SetSize(stage->window->DrawableWidth(), stage->window->DrawableHeight());
    stage->camera.eulerAngles = {30, 45, 0};
    stage->camera.position = -stage->camera.Forward() * 60.0f;
    stage->camera.orthographicSize = 30.0f;
    stage->camera.pixelWidth = stage->renderer->Width();
    stage->camera.pixelHeight = stage->renderer->Height();

    const MeshPtr box = MeshBuilder::Box({0.8f, 1.2f, 0.8f}, {0.85f, 0.45f, 0.3f, 1.0f});
    InstancedDraw crowd{box, Material::Shared(), {}, {}, 0};
    for (int i = 0; i < 1000; ++i)
    {
        const glm::vec3 at(static_cast<float>(i % 40) - 20.0f, 0.6f, static_cast<float>(i / 40) - 12.0f);
        crowd.transforms.push_back(glm::translate(glm::mat4(1.0f), at));
        crowd.tints.push_back({0.6f + 0.4f * static_cast<float>(i % 7) / 6.0f, 1.0f, 1.0f, 1.0f});
    }
    if (instanced)
        stage->queue.Add(crowd);
    else
        for (const glm::mat4& world : crowd.transforms)
            stage->queue.Add(MeshDraw{box, Material::Shared(), world, 0});
    return stage;
}

void RenderModels(benchmark::State& state, bool instanced)
{
    auto stage = MakeStage(instanced);
    if (!stage)
    {
        state.SkipWithError("no GL window can be opened here");
        return;
    }
    Image pixels;
    for (auto _ : state)
    {
        stage->renderer->RenderFrame(&stage->camera, stage->queue, nullptr);
        // Reading the frame back waits for the GPU, so the time is the frame's, not its submission.
        stage->renderer->ReadPixels(pixels);
        benchmark::DoNotOptimize(pixels.pixels.data());
    }
    state.counters["draw_calls"] = stage->renderer->Stats().drawCalls;
    state.counters["models"] = stage->renderer->Stats().meshesDrawn;
}

void BM_Render1000InstancedModels(benchmark::State& state) { RenderModels(state, true); }
void BM_Render1000SeparateModels(benchmark::State& state) { RenderModels(state, false); }

BENCHMARK(BM_Render1000InstancedModels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render1000SeparateModels)->Unit(benchmark::kMillisecond);

// The shipped cinema with every district and facility at its top level, its customers and traffic,
// drawn whole (the camera drawn back over all of it) at the phone's 720 x 1280, the way the window
// draws it: models, shadows and the world's lights. The simulation's frame is not timed.
void BM_RenderGrownCinema(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Lumora::RegisterCameraComponents();
    ShippedCinema cinema;
    if (!cinema.Started())
    {
        state.SkipWithError("the shipped game scene did not start");
        return;
    }
    std::unique_ptr<Sdl::Window> window = Sdl::Window::Open({720, 1280, "Lumora"});
    if (!window)
    {
        state.SkipWithError("no GL window can be opened here");
        return;
    }
    auto renderer = std::make_unique<Sdl::GlRenderer>(window->Gl(), window->IsEs());
    renderer->SetSize(720, 1280);
    Screen::SetSize(720, 1280);
    // The game's start-up puts the shipped camera rig into a scene that has none.
    if (!CameraComponent::Main())
        if (const Template* rig = Resources::LoadTemplate("Templates/World/WorldCamera"))
            rig->CreateInstance();
    if (Lumora::CameraController* camera = Lumora::CameraController::Instance())
    {
        if (!camera->IsInitted())
            camera->Init();
        camera->DirectSet({5.0f, 0.0f, 32.0f}, 40.0f);
    }
    // Drawn as it runs, so what stands still has settled the way it does in play.
    for (int frame = 0; frame < 120; ++frame)
    {
        cinema.RunFrame();
        SceneRenderer::Render(*renderer);
    }
    // The game never reads its frames back: it hands them to the window, which waits for the
    // drawing to finish. The read-back a screenshot costs is reported beside it, untimed.
    Image pixels;
    double submitted = 0.0;
    double readBack = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        cinema.RunFrame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        SceneRenderer::Render(*renderer);
        submitted += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        renderer->WaitForFrame();
        state.PauseTiming();
        const auto reading = std::chrono::steady_clock::now();
        renderer->ReadPixels(pixels);
        benchmark::DoNotOptimize(pixels.pixels.data());
        readBack += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - reading).count();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["submit_ms"] = submitted / frames;
    state.counters["read_back_ms"] = readBack / frames;
    const RenderStats& drawn = renderer->Stats();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["gl_calls"] = drawn.worldBatches;
    state.counters["culled"] = drawn.culledOutOfView;
    state.counters["triangles"] = static_cast<double>(drawn.trianglesDrawn);
    renderer.reset(); // GL objects go before their context
}
BENCHMARK(BM_RenderGrownCinema)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
