#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/UiDrawList.h"

namespace Engine
{

// What the last frame drew, kept by every back end alike so headless tests can check it.
struct RenderStats
{
    std::uint64_t frames = 0;
    std::uint32_t drawCalls = 0;
    std::uint32_t meshesDrawn = 0;    // plain draws plus instances
    std::uint32_t instancesDrawn = 0; // copies drawn through instanced calls
    std::uint64_t trianglesDrawn = 0;
    std::uint32_t skippedByMask = 0;  // draws whose layer the camera does not show
    // Of the models drawn, the copies a back end left out because neither they nor their shadows
    // reach the view, and the calls it drew the rest in.
    std::uint32_t culledOutOfView = 0;
    std::uint32_t worldBatches = 0;
    std::uint32_t particlesDrawn = 0;
    std::uint32_t uiQuads = 0;
    std::uint32_t greyUiQuads = 0; // of uiQuads, those drawn desaturated
    bool worldDrawn = false;
    Bounds drawnBounds; // world bounds of everything drawn; meaningful while worldDrawn
};

// The frame's drawing: the world through one camera (none: UI only), then the UI on top.
// Back ends implement the protected steps; the culling-mask test and the counts live here.
class Renderer
{
public:
    virtual ~Renderer() = default;

    void RenderFrame(const Camera* camera, const RenderQueue& queue, const UiDrawList* ui);

    // The last frame's pixels; false where nothing is drawn (the null back end).
    virtual bool ReadPixels(Image& out) { return false; }
    virtual std::string Name() const = 0;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    const RenderStats& Stats() const { return stats_; }

protected:
    virtual void BeginFrame(const Camera* camera) = 0;
    // The queue's meshes, the plain and the instanced, with their shadows on the ground where the
    // back end draws them; a draw whose layer the camera does not show is left out. Before the
    // particles.
    virtual void DrawWorld(const RenderQueue& queue, const Camera& camera) = 0;
    virtual void DrawParticles(const ParticleDraw& draw, const Camera& camera) = 0;
    virtual void DrawUi(const UiDrawList& ui) = 0;
    virtual void EndFrame() = 0;

    void NoteWorldBatches(std::uint32_t batches, std::uint32_t culled)
    {
        stats_.worldBatches = batches;
        stats_.culledOutOfView = culled;
    }

private:
    void Count(const Mesh& mesh, const glm::mat4& world);

    RenderStats stats_;
    int width_ = 720;
    int height_ = 1280;
};

// Draws nothing and keeps the counts and bounds: the default for tests and headless runs.
class NullRenderer final : public Renderer
{
public:
    std::string Name() const override { return "null"; }

protected:
    void BeginFrame(const Camera*) override {}
    void DrawWorld(const RenderQueue&, const Camera&) override {}
    void DrawParticles(const ParticleDraw&, const Camera&) override {}
    void DrawUi(const UiDrawList&) override {}
    void EndFrame() override {}
};

} // namespace Engine
