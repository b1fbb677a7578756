/*
 * Turns a frame's queue into ordered batches over one instance array, leaving out copies when
 * neither they nor the shadow they could cast reaches the view. Build collects the surviving
 * copies in gathered_ with one candidate per draw, and EmitInOrder sorts and merges these into
 * batches_ and instances_. Alongside, hashes of the shadow casters are compared with the previous
 * Build's to find those standing still. The plan points at the queue's meshes, materials and
 * transforms, so the queue has to stay unchanged while the plan is in use.
 */
#include "engine/render/WorldDrawPlan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace Engine
{
namespace
{
// The running hash feeds its own shifted bits back in, so the order of the values matters.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 12) + (hash >> 4);
    return hash * 0xff51afd7ed558ccdull;
}

// Packs the raw bits, a in the low half, so even the smallest change of a float shows.
std::uint64_t Bits(float a, float b)
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::memcpy(&low, &a, sizeof(low));
    std::memcpy(&high, &b, sizeof(high));
    return static_cast<std::uint64_t>(high) << 32 | low;
}

// The mesh's version goes in too, so an edited mesh counts as changed even where it has not moved.
// Each matrix is taken as 8 pairs of its 16 floats.
std::uint64_t HashOf(const Mesh& mesh, const glm::mat4* transforms, std::size_t count)
{
    std::uint64_t hash = Mixed(Mixed(0, mesh.Id()), mesh.Version());
    for (std::size_t i = 0; i < count; ++i)
    {
        const float* at = &transforms[i][0][0];
        for (int pair = 0; pair < 16; pair += 2)
            hash = Mixed(hash, Bits(at[pair], at[pair + 1]));
    }
    return Mixed(hash, count);
}
} // namespace

void WorldDrawPlan::Build(const RenderQueue& queue, const Camera& camera, const glm::vec3& lightDirection,
                          float groundHeight, const OpaqueTest& opaque)
{
    viewProjection_ = camera.ViewProjection();
    // A light of no length cannot be normalised and falls back to straight down.
    const glm::vec3 light =
        glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection) : glm::vec3(0.0f, -1.0f, 0.0f);
    // The way the shadow pass presses a point onto the ground, steep light kept from running off.
    shadowReach_ = light / -std::min(light.y, -0.1f);
    // Only the sideways shift per unit of height is kept: light (0.6, -0.8, 0) gives (0.75, 0, 0),
    // so a top 2 above the ground throws its shadow 1.5 to the side.
    shadowReach_.y = 0.0f;
    groundHeight_ = groundHeight;
    gathered_.clear();
    candidates_.clear();
    batches_.clear();
    instances_.clear();
    culled_ = 0;
    stillCasters_.clear();
    framesUnchangedNext_.clear();
    // Light and ground start the key, because a change in either moves the still shadows though no
    // caster moved.
    stillKey_ = Mixed(Mixed(0, Bits(light.x, light.y)), Bits(light.z, groundHeight));

    // The plain draws before the instanced ones, each in the order given, as the groups that keep
    // their order always drew them.
    for (const MeshDraw& draw : queue.Meshes())
    {
        if (!draw.mesh || draw.mesh->Indices().empty() || !camera.DrawsLayer(draw.layer))
            continue;
        // Asked before the view test, so a caster out of view keeps its count. Draws that cast no
        // shadow stay out of the history.
        const bool still = (!draw.material || draw.material->CastsShadow()) && StandsStill(*draw.mesh, &draw.world, 1);
        float nearest = 0.0f;
        float top = 0.0f;
        if (!Reaches(*draw.mesh, draw.world, nearest, top))
        {
            ++culled_;
            continue;
        }
        const auto first = static_cast<std::uint32_t>(gathered_.size());
        gathered_.push_back({draw.world, Color::White()});
        AddCandidate(*draw.mesh, draw.material, first, nearest, top, still, opaque);
    }
    for (const InstancedDraw& draw : queue.Instanced())
    {
        if (!draw.mesh || draw.mesh->Indices().empty() || draw.transforms.empty() || !camera.DrawsLayer(draw.layer))
            continue;
        // The draw is judged as a whole: one moved copy makes all of it count as moving.
        const bool still = (!draw.material || draw.material->CastsShadow()) &&
                           StandsStill(*draw.mesh, draw.transforms.data(), draw.transforms.size());
        const auto first = static_cast<std::uint32_t>(gathered_.size());
        const bool tinted = draw.tints.size() == draw.transforms.size();
        float nearest = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < draw.transforms.size(); ++i)
        {
            float copyNearest = 0.0f;
            float copyTop = 0.0f;
            if (!Reaches(*draw.mesh, draw.transforms[i], copyNearest, copyTop))
            {
                ++culled_;
                continue;
            }
            gathered_.push_back({draw.transforms[i], tinted ? draw.tints[i] : Color::White()});
            nearest = std::min(nearest, copyNearest);
            top = std::max(top, copyTop);
        }
        // Copies are culled one by one, so a draw may keep only some of them; with none left it
        // gets no candidate.
        if (gathered_.size() > first)
            AddCandidate(*draw.mesh, draw.material, first, nearest, top, still, opaque);
    }
    // Sorted for the binary search in the next Build. A caster absent this time is not in the new
    // list, so it starts over at 1 when it returns.
    std::sort(framesUnchangedNext_.begin(), framesUnchangedNext_.end());
    framesUnchanged_.swap(framesUnchangedNext_);
    EmitInOrder();
}

// Counts the Builds in a row that saw this exact mesh and placement, and answers true once the
// count passes StillFrames. The count stops at StillFrames + 1, so it cannot overflow however long
// a caster stands.
bool WorldDrawPlan::StandsStill(const Mesh& mesh, const glm::mat4* transforms, std::size_t count)
{
    const std::uint64_t hash = HashOf(mesh, transforms, count);
    const auto before = std::lower_bound(framesUnchanged_.begin(), framesUnchanged_.end(),
                                         std::pair<std::uint64_t, std::uint32_t>(hash, 0));
    const bool seen = before != framesUnchanged_.end() && before->first == hash;
    const std::uint32_t frames = seen ? std::min(before->second, StillFrames) + 1 : 1;
    framesUnchangedNext_.emplace_back(hash, frames);
    if (frames <= StillFrames)
        return false;
    // Whether in view or not: the still shadows then stay as they are while the camera moves.
    stillCasters_.push_back({&mesh, transforms, count});
    // Summed, so the order the draws come in does not move the key.
    stillKey_ += Mixed(hash, 1);
    return true;
}

bool WorldDrawPlan::Reaches(const Mesh& mesh, const glm::mat4& world, float& nearest, float& top) const
{
    const Bounds placed = mesh.LocalBounds().Transformed(world);
    top = placed.Max().y;
    // The shadow runs from the model along the light to where its top meets the ground.
    Bounds reach = placed;
    const float height = top - groundHeight_;
    if (height > 0.0f)
    {
        Bounds shadow = placed;
        shadow.center += shadowReach_ * height;
        reach.Encapsulate(shadow);
        // A point at ground height under the centre stretches the box down to the ground without
        // widening it.
        reach.Encapsulate(glm::vec3(reach.center.x, groundHeight_, reach.center.z));
    }
    // The camera is orthographic: clip space is the world moved and scaled, so a box stays a box.
    const Bounds clip = reach.Transformed(viewProjection_);
    // The box is out of view when its side nearest the middle lies past 1: centre 1.5 with extent
    // 0.4 gives 1.1 and is culled, with extent 0.6 it gives 0.9 and stays.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(clip.center[axis]) - clip.extents[axis] > 1.0f)
            return false;
    // Depth comes from the model alone, so a long shadow does not move it forward in the order.
    const Bounds body = placed.Transformed(viewProjection_);
    nearest = body.center.z - body.extents.z;
    return true;
}

// Takes everything in gathered_ from first to the end as this draw's copies, so it has to be
// called before the next draw adds its own.
void WorldDrawPlan::AddCandidate(const Mesh& mesh, const MaterialPtr& material, std::uint32_t first, float nearest,
                                 float top, bool stillShadow, const OpaqueTest& opaque)
{
    const Material& used = material ? *material : *Material::Shared();
    Candidate candidate;
    candidate.batch.mesh = &mesh;
    candidate.batch.material = &used;
    candidate.batch.first = first;
    candidate.batch.count = static_cast<std::uint32_t>(gathered_.size()) - first;
    candidate.batch.castsShadow = used.CastsShadow();
    candidate.batch.stillShadow = stillShadow;
    candidate.batch.nearest = nearest;
    // A negative determinant, as from scale (-1, 1, 1), flips the triangles' winding; one such
    // copy marks the whole batch.
    candidate.batch.mirrored =
        std::any_of(gathered_.begin() + first, gathered_.end(),
                    [](const PlannedInstance& copy) { return glm::determinant(glm::mat3(copy.world)) < 0.0f; });
    // Tested before the height, so a see-through mesh lying on the floor still goes with the
    // see-through ones.
    if (!opaque(mesh, used))
        candidate.batch.group = DrawGroup::SeeThrough;
    else
        candidate.batch.group = top <= FloorHeight ? DrawGroup::Floor : DrawGroup::Opaque;
    candidate.order = static_cast<std::uint32_t>(candidates_.size());
    candidates_.push_back(candidate);
}

void WorldDrawPlan::EmitInOrder()
{
    // Floor and see-through draws do not merge, which keeps them in the order given.
    auto sameCall = [](const PlannedBatch& a, const PlannedBatch& b) {
        return a.group == DrawGroup::Opaque && b.group == DrawGroup::Opaque && a.mesh == b.mesh &&
               a.material == b.material && a.stillShadow == b.stillShadow;
    };
    // Groups in their order; within the opaque group the copies of one mesh in one material next to
    // each other. Ties fall to the order given, so the result does not depend on the sort.
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        if (a.batch.group != b.batch.group)
            return a.batch.group < b.batch.group;
        if (a.batch.group == DrawGroup::Opaque)
        {
            // std::less gives a consistent order over unrelated pointers, which a bare < does not
            // promise.
            if (a.batch.mesh != b.batch.mesh)
                return std::less<const Mesh*>{}(a.batch.mesh, b.batch.mesh);
            if (a.batch.material != b.batch.material)
                return std::less<const Material*>{}(a.batch.material, b.batch.material);
            if (a.batch.stillShadow != b.batch.stillShadow)
                return a.batch.stillShadow < b.batch.stillShadow;
        }
        return a.order < b.order;
    });
    std::size_t merged = 0;
    for (std::size_t i = 0; i < candidates_.size();)
    {
        Candidate call = candidates_[i];
        std::size_t j = i + 1;
        while (j < candidates_.size() && sameCall(call.batch, candidates_[j].batch))
        {
            call.batch.nearest = std::min(call.batch.nearest, candidates_[j].batch.nearest);
            call.batch.mirrored = call.batch.mirrored || candidates_[j].batch.mirrored;
            ++j;
        }
        // The merged calls overwrite the front of the list, which the loop has read already.
        call.batch.count = 0;
        for (std::size_t k = i; k < j; ++k)
            call.batch.count += candidates_[k].batch.count;
        // The members' copies may lie apart in gathered_; here they are laid end to end, so draws
        // of 2, 1 and 4 copies become one range of 7.
        std::size_t first = instances_.size();
        for (std::size_t k = i; k < j; ++k)
        {
            const PlannedBatch& member = candidates_[k].batch;
            instances_.insert(instances_.end(), gathered_.begin() + member.first,
                              gathered_.begin() + member.first + member.count);
        }
        call.batch.first = static_cast<std::uint32_t>(first);
        candidates_[merged++] = call;
        i = j;
    }
    candidates_.resize(merged);
    // Finds the end of the opaque calls only while Opaque is the lowest DrawGroup value, as the
    // search starts at the front of the sorted list.
    const auto opaqueEnd = std::find_if(candidates_.begin(), candidates_.end(),
                                        [](const Candidate& c) { return c.batch.group != DrawGroup::Opaque; });
    // Nearest first lets the depth test drop hidden pixels early. Only the calls move; each keeps
    // its range in instances_.
    std::sort(candidates_.begin(), opaqueEnd, [](const Candidate& a, const Candidate& b) {
        if (a.batch.nearest != b.batch.nearest)
            return a.batch.nearest < b.batch.nearest;
        return a.order < b.order;
    });
    for (const Candidate& candidate : candidates_)
        batches_.push_back(candidate.batch);
}

} // namespace Engine
