#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/DynamicMeshBatch.h"
#include "framework/core/Singleton.h"

namespace Lumora
{

// Every customer's shadow of a frame as one mesh, rebuilt from this frame's requests.
class CustomerShadowsManager final : public Corvane::Singleton<CustomerShadowsManager>
{
public:
    static constexpr int maxTrianglesCount = 4096;
    float width = 1.0f;
    float height = 1.0f;

    // One shadow this frame at the spot; ignored once the batch is full (675 shadows).
    void Show(const glm::vec3& position);
    // Hands this frame's shadows to the mesh and starts the next frame empty.
    void DrawMeshDirect();

    // Shadows of the frame drawn last.
    std::size_t ShadowCount() const { return batch ? batch->QuadCount() : 0; }
    const Engine::DynamicMeshBatch* Batch() const { return batch.get(); }

private:
    void MakeBuffers();

    std::unique_ptr<Engine::DynamicMeshBatch> batch;
    int trianglesCount = 0;
    // This frame's first request has emptied the batch of the last frame's quads.
    bool begun = false;
};

} // namespace Lumora
