#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/DynamicMeshBatch.h"
#include "engine/render/Material.h"
#include "framework/core/Singleton.h"

namespace Lumora
{

// Every customer's shadow of a frame as one mesh, rebuilt from this frame's requests. Beside it an
// instanced mode: one quad drawn once per matrix through the render pipeline's frame hooks.
class CustomerShadowsManager final : public Corvane::Singleton<CustomerShadowsManager>
{
public:
    static constexpr int maxTrianglesCount = 4096;
    // Requests past this many indices are turned away: 675 shadows a frame.
    static constexpr int maxAcceptedTriangles = maxTrianglesCount - 50;
    static constexpr std::size_t maxShadows = maxAcceptedTriangles / 6 + 1;
    static constexpr std::size_t instancedCapacity = 256;
    static constexpr std::size_t maxInstanced = 1000;

    float width = 1.0f;
    float height = 1.0f;
    // The instanced quad's material; none draws it with the shared one.
    Engine::MaterialPtr shadowMaterial;

    // One shadow this frame at the spot; ignored once the batch is full (675 shadows).
    void Show(const glm::vec3& position);
    // Hands this frame's shadows to the mesh and starts the next frame empty.
    void DrawMeshDirect();

    // Instanced mode: one shadow placed by a matrix, drawn when the next frame is rendered.
    void Show(const glm::mat4& matrix);

    // Shadows of the frame drawn last.
    std::size_t ShadowCount() const { return batch ? batch->QuadCount() : 0; }
    const Engine::DynamicMeshBatch* Batch() const { return batch.get(); }
    // Matrices waiting for the next rendered frame, and the instanced quad.
    const std::vector<glm::mat4>& PendingMatrices() const { return shadowMatrices[bufferIndex]; }
    const Engine::MeshPtr& InstancedMesh() const { return shadowMesh; }

protected:
    void OnDestroyed() override;

private:
    void MakeBuffers();
    void MakeInstancedBuffers();

    std::unique_ptr<Engine::DynamicMeshBatch> batch;
    int trianglesCount = 0;
    // This frame's first request has emptied the batch of the last frame's quads.
    bool begun = false;

    Engine::MeshPtr shadowMesh;
    std::array<std::vector<glm::mat4>, 2> shadowMatrices;
    int bufferIndex = 0;
    int renderingHooks = 0;
};

} // namespace Lumora
