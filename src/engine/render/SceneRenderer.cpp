#include "engine/render/SceneRenderer.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

SceneRenderer::UiSource& SceneRenderer::Source()
{
    static UiSource source;
    return source;
}

void SceneRenderer::SetUiSource(UiSource source)
{
    Source() = std::move(source);
}

void SceneRenderer::Gather(RenderQueue& queue)
{
    for (MeshRenderer* renderer : SceneManager::FindObjectsOfType<MeshRenderer>())
    {
        if (!renderer->IsActiveAndEnabled() || !renderer->mesh)
            continue;
        queue.Add(MeshDraw{renderer->mesh, renderer->material, renderer->Owner().LocalToWorld(),
                           renderer->Owner().Layer()});
    }
}

void SceneRenderer::Render(Renderer& renderer)
{
    Screen::SetSize(renderer.Width(), renderer.Height());
    RenderQueue queue;
    Gather(queue);
    const CameraComponent* main = CameraComponent::Main();
    const Camera view = main ? main->View() : Camera{};
    const UiDrawList* ui = Source() ? Source()() : nullptr;
    renderer.RenderFrame(main ? &view : nullptr, queue, ui);
}

} // namespace Engine
