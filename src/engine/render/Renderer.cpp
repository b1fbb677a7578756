/*
 * Runs a frame in a fixed order, meshes, particles, then UI, through the steps a back end
 * implements, and keeps the counts itself, so even a back end that draws nothing reports them. The
 * two mesh loops only count; DrawWorld gets the whole queue and does the drawing. Without a camera
 * the world is skipped, but BeginFrame, the UI and EndFrame still run.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine
{

void Renderer::SetSize(int width, int height)
{
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Renderer::Count(const Mesh& mesh, const glm::mat4& world)
{
    const Bounds bounds = mesh.LocalBounds().Transformed(world);
    // The first mesh sets the bounds instead of growing them, so the default box is not mixed in.
    if (stats_.worldDrawn)
        stats_.drawnBounds.Encapsulate(bounds);
    else
        stats_.drawnBounds = bounds;
    stats_.worldDrawn = true;
    ++stats_.meshesDrawn;
    stats_.trianglesDrawn += mesh.TriangleCount();
}

void Renderer::RenderFrame(const Camera* camera, const RenderQueue& queue, const UiDrawList* ui)
{
    // Only the frame number survives the reset, which comes before BeginFrame so that what a back
    // end passes to NoteWorldBatches while drawing is kept.
    const std::uint64_t frames = stats_.frames + 1;
    stats_ = {};
    stats_.frames = frames;
    BeginFrame(camera);
    if (camera)
    {
        for (const MeshDraw& draw : queue.Meshes())
        {
            // Empty draws are passed over before the mask test, so they do not count as skipped.
            if (!draw.mesh || draw.mesh->Indices().empty())
                continue;
            if (!camera->DrawsLayer(draw.layer))
            {
                ++stats_.skippedByMask;
                continue;
            }
            ++stats_.drawCalls;
            Count(*draw.mesh, draw.world);
        }
        for (const InstancedDraw& draw : queue.Instanced())
        {
            if (!draw.mesh || draw.mesh->Indices().empty() || draw.transforms.empty())
                continue;
            if (!camera->DrawsLayer(draw.layer))
            {
                ++stats_.skippedByMask;
                continue;
            }
            // Three copies of a 12-triangle mesh add 1 draw call, 3 meshes, 3 instances and 36
            // triangles.
            ++stats_.drawCalls;
            for (const glm::mat4& world : draw.transforms)
                Count(*draw.mesh, world);
            stats_.instancesDrawn += static_cast<std::uint32_t>(draw.transforms.size());
        }
        DrawWorld(queue, *camera);
        // After every mesh: the dots blend over what they stand in front of.
        for (const ParticleDraw& draw : queue.Particles())
        {
            if (draw.dots.empty())
                continue;
            if (!camera->DrawsLayer(draw.layer))
            {
                ++stats_.skippedByMask;
                continue;
            }
            DrawParticles(draw, *camera);
            ++stats_.drawCalls;
            stats_.particlesDrawn += static_cast<std::uint32_t>(draw.dots.size());
        }
    }
    if (ui && !ui->Empty())
    {
        DrawUi(*ui);
        stats_.uiQuads = static_cast<std::uint32_t>(ui->quads.size());
        stats_.greyUiQuads = static_cast<std::uint32_t>(
            std::count_if(ui->quads.begin(), ui->quads.end(), [](const UiQuad& quad) { return quad.greyOut; }));
    }
    EndFrame();
}

} // namespace Engine
