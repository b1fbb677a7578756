/*
 * Collects what the loaded scenes want drawn into a RenderQueue and hands it, with the main
 * camera's view and the UI list, to a Renderer. Render gathers, runs the begin hooks, takes the
 * view and the UI list, draws, then runs the end hooks, so a begin hook can still affect all that
 * follows it. The UI source and the hooks are shared by the whole process.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

// A static inside the function is built on first use, so registering from another file's static
// initialiser works.
SceneRenderer::UiSource& SceneRenderer::Source()
{
    static UiSource source;
    return source;
}

void SceneRenderer::SetUiSource(UiSource source)
{
    Source() = std::move(source);
}

std::vector<std::pair<int, SceneRenderer::FrameRenderingHooks>>& SceneRenderer::Hooks()
{
    static std::vector<std::pair<int, FrameRenderingHooks>> hooks;
    return hooks;
}

int SceneRenderer::AddFrameRenderingHooks(FrameRenderingHooks hooks)
{
    // Tokens count up from 1 and are not handed out again on removal, so a stale token does not
    // remove someone else's hooks.
    static int nextToken = 1;
    const int token = nextToken++;
    Hooks().emplace_back(token, std::move(hooks));
    return token;
}

void SceneRenderer::RemoveFrameRenderingHooks(int token)
{
    auto& hooks = Hooks();
    std::erase_if(hooks, [token](const auto& entry) { return entry.first == token; });
}

// Appends without clearing; Render empties the queue beforehand.
void SceneRenderer::Gather(RenderQueue& queue)
{
    for (MeshRenderer* renderer : SceneManager::FindObjectsOfType<MeshRenderer>())
    {
        if (!renderer->IsActiveAndEnabled() || !renderer->mesh)
            continue;
        queue.Add(MeshDraw{renderer->mesh, renderer->material, renderer->Owner().LocalToWorld(),
                           renderer->Owner().Layer()});
    }
    for (ParticleEmitter* emitter : SceneManager::FindObjectsOfType<ParticleEmitter>())
    {
        // UI effects are drawn by their canvas.
        if (!emitter->IsActiveAndEnabled() || emitter->space != ParticleEmitter::Space::World || emitter->AliveCount() == 0)
            continue;
        ParticleDraw draw;
        draw.layer = emitter->Owner().Layer();
        draw.dots.reserve(static_cast<std::size_t>(emitter->AliveCount()));
        // The list holds dead particles too, which must not become dots.
        for (const Particle& particle : emitter->Particles())
            if (particle.alive)
                draw.dots.push_back({particle.position, emitter->SizeOf(particle), emitter->ColorOf(particle)});
        queue.Add(std::move(draw));
    }
}

void SceneRenderer::Render(Renderer& renderer)
{
    Screen::SetSize(renderer.Width(), renderer.Height());
    // One queue for every frame keeps the room its lists grew to; it lets go of the frame's meshes
    // once they are drawn.
    static RenderQueue queue;
    queue.Clear();
    Gather(queue);
    // A copy: a hook may add or remove hooks while it runs.
    const auto hooks = Hooks();
    // Both passes use the same copy, so a hook removed during the frame still gets its end call,
    // and one added waits for the next frame.
    for (const auto& [token, hook] : hooks)
        if (hook.begin) hook.begin(queue);
    const CameraComponent* main = CameraComponent::Main();
    const Camera view = main ? main->View() : Camera{};
    // The first call fetches the stored source, the second asks it for the list, which has to stay
    // valid until RenderFrame returns.
    const UiDrawList* ui = Source() ? Source()() : nullptr;
    renderer.RenderFrame(main ? &view : nullptr, queue, ui);
    for (const auto& [token, hook] : hooks)
        if (hook.end) hook.end();
    queue.Clear();
}

} // namespace Engine
