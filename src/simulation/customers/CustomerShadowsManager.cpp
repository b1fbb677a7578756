#include "simulation/customers/CustomerShadowsManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

namespace
{
const Engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.35f};
}

void CustomerShadowsManager::MakeBuffers()
{
    batch = std::make_unique<Engine::DynamicMeshBatch>("ShadowMesh");
    auto* renderer = Owner().GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr)
        renderer = Owner().AddComponent<Engine::MeshRenderer>();
    renderer->mesh = batch->GetMesh();
}

void CustomerShadowsManager::Show(const glm::vec3& position)
{
    if (!batch)
        MakeBuffers();
    if (trianglesCount > maxTrianglesCount - 50)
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

} // namespace Lumora
