/*
 * Takes shadow requests in two ways that share no buffers. Positions go into a batch that a
 * frame's first request begins and DrawMeshDirect ends. Matrices go into one of two lists, which
 * the render hooks draw and then swap. Each way makes its buffers at its first request, and
 * requests are dropped in a run that does not draw.
 */
#include "simulation/customers/CustomerShadowsManager.h"

#include "engine/app/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

namespace
{
const Engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.35f};
}

void CustomerShadowsManager::MakeBuffers()
{
    batch = std::make_unique<Engine::DynamicMeshBatch>("ShadowMesh", maxShadows);
    auto* renderer = Owner().GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr)
        renderer = Owner().AddComponent<Engine::MeshRenderer>();
    renderer->mesh = batch->GetMesh();
}

void CustomerShadowsManager::Show(const glm::vec3& position)
{
    // A run that never draws keeps no shadows.
    if (!Engine::Application::DrawsFrames())
        return;
    if (!batch)
        MakeBuffers();
    // Each shadow adds 6 and the limit is 4046. The 675th request finds 4044 and is taken, giving
    // 4050; the 676th is turned away. The batch's size of 675 rests on this.
    if (trianglesCount > maxAcceptedTriangles)
        return;
    if (!begun)
    {
        batch->Begin();
        begun = true;
    }
    trianglesCount += 6;
    batch->AddGroundQuad(position + glm::vec3(0.0f, 0.1f, 0.0f), width, height, ShadowColor);
}

void CustomerShadowsManager::DrawMeshDirect()
{
    if (!batch)
        return;
    // A frame without requests leaves the mesh empty.
    if (!begun)
        batch->Begin();
    batch->End();
    begun = false;
    trianglesCount = 0;
}

void CustomerShadowsManager::MakeInstancedBuffers()
{
    for (auto& list : shadowMatrices)
        list.reserve(instancedCapacity);
    Engine::DynamicMeshBatch quad("ShadowQuad", 1);
    quad.Begin();
    quad.AddGroundQuad({0.0f, 0.1f, 0.0f}, width, height, ShadowColor);
    quad.End();
    // Storing the mesh also marks the instanced mode as set up, so Show does not add the hooks
    // twice.
    shadowMesh = quad.GetMesh();

    // The current list is drawn as the frame's rendering begins; once the frame is drawn the other
    // list becomes current and starts empty.
    Engine::SceneRenderer::FrameRenderingHooks hooks;
    hooks.begin = [this](Engine::RenderQueue& queue) {
        const std::vector<glm::mat4>& current = shadowMatrices[bufferIndex];
        if (!current.empty())
            queue.Add(Engine::InstancedDraw{shadowMesh, shadowMaterial, current, {}, Owner().Layer()});
    };
    hooks.end = [this]() {
        // The index goes 0, 1, 0. Only the list becoming current is cleared, so the one just drawn
        // keeps its matrices until the next swap.
        bufferIndex = (bufferIndex + 1) % 2;
        shadowMatrices[bufferIndex].clear();
    };
    renderingHooks = Engine::SceneRenderer::AddFrameRenderingHooks(std::move(hooks));
}

void CustomerShadowsManager::Show(const glm::mat4& matrix)
{
    if (!Engine::Application::DrawsFrames())
        return;
    if (!shadowMesh)
        MakeInstancedBuffers();
    std::vector<glm::mat4>& current = shadowMatrices[bufferIndex];
    if (current.size() > maxInstanced)
        return;
    current.push_back(matrix);
}

void CustomerShadowsManager::OnDestroyed()
{
    // The hooks capture this manager, so they must go before it does; 0 means none were added.
    if (renderingHooks != 0)
        Engine::SceneRenderer::RemoveFrameRenderingHooks(renderingHooks);
    renderingHooks = 0;
    Singleton::OnDestroyed();
}

} // namespace Lumora
