#pragma once

#include <cstdint>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"

namespace Engine
{

// One copy of a mesh the way a back end uploads it: its transform, then its tint.
struct PlannedInstance
{
    glm::mat4 world{1.0f};
    Color tint = Color::White();
};

enum class DrawGroup : std::uint8_t
{
    // Nearest first, so what they hide fails the depth test before it is shaded.
    Opaque,
    // Opaque and no higher than the floors, after what stands on them, in the order given: coplanar
    // floors, rugs and markings settle as they were listed.
    Floor,
    // Blended over what lies behind, so after everything else and in the order given.
    SeeThrough,
};

// One draw call: copies [first, first + count) of the plan's instances of one mesh in one material.
struct PlannedBatch
{
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    DrawGroup group = DrawGroup::Opaque;
    bool castsShadow = true;
    // Its shadow is among the still casters', pressed onto the ground together.
    bool stillShadow = false;
    // A copy is placed mirrored, which turns the winding of its faces round.
    bool mirrored = false;
    // Clip depth of the nearest corner of the nearest copy.
    float nearest = 0.0f;
};

// A draw of the queue whose shadow has stood as it is for a while, its copies' transforms in the
// queue the plan was built from.
struct StillCaster
{
    const Mesh* mesh = nullptr;
    const glm::mat4* transforms = nullptr;
    std::size_t count = 0;
};

// The frame's world draws as a back end sends them: what neither the camera sees nor throws a
// shadow into its view is left out, the copies of one mesh in one material are drawn in one call,
// and the calls come in the order that shades the fewest pixels. Every list keeps its room from
// frame to frame. The shadows of the draws that have not changed for a while (the building, its
// facilities) are handed over apart, whether in view or not, so a back end can press them onto the
// ground once and draw them in one call until one of them changes; only what moves casts its
// shadow with its batch.
class WorldDrawPlan
{
public:
    // Whether a mesh in a material lets nothing behind it show through.
    using OpaqueTest = std::function<bool(const Mesh&, const Material&)>;
    // What lies no higher than this above the ground counts as floor: floors, rugs, road markings.
    static constexpr float FloorHeight = 0.25f;
    // A draw's shadow joins the still ones once the draw has stood as it is for more frames than
    // this, so a figure pausing for a moment does not make the still shadows be pressed again.
    static constexpr std::uint32_t StillFrames = 30;

    // Shadows fall along lightDirection onto the plane y = groundHeight.
    void Build(const RenderQueue& queue, const Camera& camera, const glm::vec3& lightDirection, float groundHeight,
               const OpaqueTest& opaque);

    const std::vector<PlannedBatch>& Batches() const { return batches_; }
    const std::vector<PlannedInstance>& Instances() const { return instances_; }
    // Copies left out because neither they nor their shadows reach the view.
    std::uint32_t Culled() const { return culled_; }
    // Valid until the queue the plan was built from changes.
    const std::vector<StillCaster>& StillCasters() const { return stillCasters_; }
    // The same for the same still casters under the same light; a change means their shadows move.
    std::uint64_t StillKey() const { return stillKey_; }

private:
    // A draw of the queue that reaches the view, its copies in gathered_[first, first + count).
    struct Candidate
    {
        PlannedBatch batch;
        std::uint32_t order = 0;
    };

    // Clip-space box of a copy, or false when neither it nor its shadow reaches the view.
    bool Reaches(const Mesh& mesh, const glm::mat4& world, float& nearest, float& top) const;
    void AddCandidate(const Mesh& mesh, const MaterialPtr& material, std::uint32_t first, float nearest, float top,
                      bool stillShadow, const OpaqueTest& opaque);
    // Whether a draw casting a shadow has stood as it is for long enough; counts its frames.
    bool StandsStill(const Mesh& mesh, const glm::mat4* transforms, std::size_t count);
    void EmitInOrder();

    glm::mat4 viewProjection_{1.0f};
    glm::vec3 shadowReach_{0.0f}; // ground offset of a point one unit above the ground
    float groundHeight_ = 0.0f;
    std::vector<PlannedInstance> gathered_;
    std::vector<Candidate> candidates_;
    std::vector<PlannedBatch> batches_;
    std::vector<PlannedInstance> instances_;
    std::uint32_t culled_ = 0;
    // Frames each draw (by the hash of its mesh and transforms) has stood as it is: last frame's,
    // sorted by hash, and this one's.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> framesUnchanged_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> framesUnchangedNext_;
    std::vector<StillCaster> stillCasters_;
    std::uint64_t stillKey_ = 0;
};

} // namespace Engine
