#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/FlatShadow.h"
#include "engine/render/OneSidedFaces.h"
#include "engine/sdl/GlRenderer.h"

// The world's half of the GL back end: mesh buffers, the lit draws and the shadows.
namespace Engine::Sdl
{
namespace
{
constexpr GLuint InstanceAttribute = 3; // four columns of the model matrix, then the tint (7)
constexpr GLuint InstanceAttributes = 5;
constexpr GLuint GlowAttribute = 8;
constexpr GLuint UvAttribute = 9;
// Just above the floors (0.1 high), so shadows lie on them and on the ground around them.
constexpr float ShadowGroundHeight = 0.13f;
constexpr float ShadowColor[4] = {0.05f, 0.06f, 0.12f, 0.28f};
// The ground's picture of the still shadows: texels to a unit of ground, the largest side it may
// take, and the side of the square cells it is laid over the ground in.
constexpr float ShadowTexelsPerUnit = 32.0f;
constexpr int ShadowPictureLargest = 4096;
constexpr float ShadowCell = 2.0f;
// What lies no higher than this above the lowest point of its mesh counts as floor.
constexpr float FloorHeight = WorldDrawPlan::FloorHeight;

static_assert(sizeof(PlannedInstance) == sizeof(float) * 20, "an instance is uploaded as it is kept");

glm::vec3 LightDirection()
{
    const glm::vec3 light = glm::vec3(
        ShaderGlobals::Values().GetVector("_LightDirection", glm::vec4(-0.35f, -1.0f, 0.45f, 0.0f)));
    return glm::length(light) > 1e-6f ? glm::normalize(light) : glm::vec3(0.0f, -1.0f, 0.0f);
}
} // namespace

void GlRenderer::ReleaseDestroyedMeshes()
{
    for (std::uint64_t id : Mesh::TakeReleasedIds())
    {
        const auto found = meshes_.find(id);
        if (found == meshes_.end())
            continue;
        gl_.DeleteVertexArrays(1, &found->second.vao);
        gl_.DeleteBuffers(1, &found->second.vertexBuffer);
        gl_.DeleteBuffers(1, &found->second.indexBuffer);
        meshes_.erase(found);
    }
}

const std::vector<std::uint32_t>& GlRenderer::FloorsLast(const Mesh& mesh)
{
    // The camera looks down on the world, so the floors lie under everything else: drawn last,
    // their covered pixels fail the depth test before they are shaded, which is most of a software
    // renderer's frame. Both groups keep their order, so coplanar parts (a rug on its floor, a
    // sign on its wall) still settle as they did.
    const std::vector<Vertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    const float floorTop = mesh.LocalBounds().Min().y + FloorHeight;
    sortedIndices_.clear();
    floorIndices_.clear();
    const std::size_t corners = indices.size() / 3 * 3;
    for (std::size_t t = 0; t < corners; t += 3)
    {
        bool low = true;
        for (std::size_t corner = t; corner < t + 3; ++corner)
            low = low && indices[corner] < vertices.size() && vertices[indices[corner]].position.y <= floorTop;
        std::vector<std::uint32_t>& into = low ? floorIndices_ : sortedIndices_;
        into.insert(into.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                    indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
    }
    sortedIndices_.insert(sortedIndices_.end(), floorIndices_.begin(), floorIndices_.end());
    sortedIndices_.insert(sortedIndices_.end(), indices.begin() + static_cast<std::ptrdiff_t>(corners), indices.end());
    return sortedIndices_;
}

GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh)
{
    GpuMesh& gpu = meshes_[mesh.Id()];
    if (gpu.vao != 0 && gpu.version == mesh.Version())
        return gpu;
    if (gpu.vao == 0)
    {
        gl_.GenVertexArrays(1, &gpu.vao);
        gl_.GenBuffers(1, &gpu.vertexBuffer);
        gl_.GenBuffers(1, &gpu.indexBuffer);
        gl_.BindVertexArray(gpu.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        gl_.EnableVertexAttribArray(0);
        gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
        gl_.EnableVertexAttribArray(1);
        gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
        gl_.EnableVertexAttribArray(2);
        gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
        gl_.EnableVertexAttribArray(GlowAttribute);
        gl_.VertexAttribPointer(GlowAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, glow)));
        gl_.EnableVertexAttribArray(UvAttribute);
        gl_.VertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
        // The instance attributes are pointed at each batch's copies when it is drawn.
        for (GLuint attribute = InstanceAttribute; attribute < InstanceAttribute + InstanceAttributes; ++attribute)
        {
            gl_.EnableVertexAttribArray(attribute);
            gl_.VertexAttribDivisor(attribute, 1);
        }
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    }
    else
    {
        gl_.BindVertexArray(gpu.vao);
    }
    gpu.opaque = std::all_of(mesh.Vertices().begin(), mesh.Vertices().end(),
                             [](const Vertex& vertex) { return vertex.color.a >= 1.0f; });
    gl_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
                   mesh.Vertices().data(), GL_STATIC_DRAW);
    // The faces to draw with those turned away left out come first, then every face as it is, for
    // what may be seen through.
    const std::vector<std::uint32_t>& plain = gpu.opaque ? FloorsLast(mesh) : mesh.Indices();
    std::vector<std::uint32_t> indices = OneSidedIndices(mesh.Vertices(), plain);
    gpu.oneSidedCount = static_cast<GLsizei>(indices.size());
    gpu.indexCount = static_cast<GLsizei>(plain.size());
    indices.insert(indices.end(), plain.begin(), plain.end());
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    gl_.BindVertexArray(0);
    gpu.version = mesh.Version();
    return gpu;
}

void GlRenderer::LocateLitUniforms(LitProgram& program)
{
    auto at = [&](const char* name) { return gl_.GetUniformLocation(program.id, name); };
    program.viewProjection = at("u_viewProjection");
    program.materialColor = at("u_materialColor");
    program.emission = at("u_emission");
    program.lightDirection = at("u_lightDirection");
    program.lightColor = at("u_lightColor");
    program.ambient = at("u_ambient");
    program.nightRatio = at("u_nightRatio");
    program.nightColor = at("u_nightColor");
    program.maskMap = at("u_maskMap");
    program.maskHalfLength = at("u_maskHalfLength");
    program.mainTex = at("u_mainTex");
}

void GlRenderer::SetBlending(bool on)
{
    if (on == blending_)
        return;
    blending_ = on;
    if (on)
        gl_.Enable(GL_BLEND);
    else
        gl_.Disable(GL_BLEND);
}

void GlRenderer::UseLitProgram(const Camera& camera, const Material& material, bool opaqueMesh)
{
    const std::optional<std::uint32_t> picture = material.Values().GetTexture("_MainTex");
    LitProgram* wanted = &litPrograms_[picture ? 2 : maskedNight_ ? 1 : 0];
    if (wanted != lit_)
    {
        lit_ = wanted;
        gl_.UseProgram(lit_->id);
    }
    if (!lit_->frameValuesSet)
    {
        lit_->frameValuesSet = true;
        const NamedValues& globals = ShaderGlobals::Values();
        gl_.UniformMatrix4fv(lit_->viewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
        const glm::vec3 light = LightDirection();
        gl_.Uniform3f(lit_->lightDirection, light.x, light.y, light.z);
        const Color lightColor = globals.GetColor("_LightColor", {0.62f, 0.6f, 0.56f, 1.0f});
        const Color ambient = globals.GetColor("_AmbientColor", {0.5f, 0.52f, 0.56f, 1.0f});
        gl_.Uniform3f(lit_->lightColor, lightColor.r, lightColor.g, lightColor.b);
        gl_.Uniform3f(lit_->ambient, ambient.r, ambient.g, ambient.b);
        gl_.Uniform1f(lit_->nightRatio, globals.GetFloat("_NightRatio", 0.0f));
        const Color night = globals.GetColor("_NightColor", Color::White());
        gl_.Uniform4f(lit_->nightColor, night.r, night.g, night.b, night.a);
        // Without a mask texture the white one leaves the night everywhere at full strength.
        const std::optional<std::uint32_t> mask = globals.GetTexture("_MaskMap");
        gl_.Uniform1i(lit_->maskMap, 1);
        gl_.Uniform1f(lit_->maskHalfLength, mask ? globals.GetFloat("_MaskHalfLength", 0.0f) : 0.0f);
        gl_.Uniform1i(lit_->mainTex, 2);
    }
    const Color tint = material.Tint();
    const Color emission = material.Emission();
    // Blending reads every covered pixel back; what cannot show through skips it.
    SetBlending(!(opaqueMesh && tint.a >= 1.0f && !picture));
    gl_.Uniform4f(lit_->materialColor, tint.r, tint.g, tint.b, tint.a);
    gl_.Uniform4f(lit_->emission, emission.r, emission.g, emission.b, emission.a);
    if (picture)
    {
        gl_.ActiveTexture(GL_TEXTURE2);
        StoreTexture(*picture);
        gl_.ActiveTexture(GL_TEXTURE0);
    }
}

bool GlRenderer::Opaque(const Mesh& mesh, const Material& material)
{
    return Upload(mesh).opaque && material.Tint().a >= 1.0f && !material.Values().GetTexture("_MainTex");
}

void GlRenderer::DrawWorld(const RenderQueue& queue, const Camera& camera)
{
    plan_.Build(queue, camera, LightDirection(), ShadowGroundHeight,
                [this](const Mesh& mesh, const Material& material) { return Opaque(mesh, material); });
    // Before the frame's draws: a new picture of the still shadows is drawn in a target of its own.
    RefreshStillShadows();
    const std::vector<PlannedBatch>& batches = plan_.Batches();
    NoteWorldBatches(static_cast<std::uint32_t>(batches.size()), plan_.Culled());
    if (batches.empty())
        return;
    const std::vector<PlannedInstance>& instances = plan_.Instances();
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(PlannedInstance)),
                   instances.data(), GL_STREAM_DRAW);
    // The frame's mask stays on its unit for every lit draw.
    const NamedValues& globals = ShaderGlobals::Values();
    const std::optional<std::uint32_t> mask = globals.GetTexture("_MaskMap");
    maskedNight_ = mask && globals.GetFloat("_MaskHalfLength", 0.0f) > 0.0f && globals.GetFloat("_NightRatio", 0.0f) > 0.0f;
    gl_.ActiveTexture(GL_TEXTURE1);
    if (mask)
        StoreTexture(*mask);
    else
        gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
    gl_.ActiveTexture(GL_TEXTURE0);
    for (LitProgram& program : litPrograms_)
        program.frameValuesSet = false;
    lit_ = nullptr;
    blending_ = true;
    gl_.Enable(GL_BLEND);
    // What is seen through shows its far faces behind its near ones; a mirrored copy turns its
    // winding round. Both draw every face.
    gl_.CullFace(GL_BACK);
    // The usual projection turns space over (its determinant is negative) and keeps the faces
    // wound counter-clockwise from outside as the front ones; one that does not turns them round.
    gl_.FrontFace(glm::determinant(glm::mat3(camera.ViewProjection())) < 0.0f ? GL_CCW : GL_CW);
    bool culling = false;
    for (const PlannedBatch& batch : batches)
    {
        UseLitProgram(camera, *batch.material, Upload(*batch.mesh).opaque);
        const bool oneSided = batch.group != DrawGroup::SeeThrough && !batch.mirrored;
        if (oneSided != culling)
        {
            culling = oneSided;
            if (culling)
                gl_.Enable(GL_CULL_FACE);
            else
                gl_.Disable(GL_CULL_FACE);
        }
        SubmitBatch(batch, oneSided);
    }
    gl_.Disable(GL_CULL_FACE);
    gl_.FrontFace(GL_CCW);
    DrawShadows(camera);
    gl_.BindVertexArray(0);
}

void GlRenderer::SubmitBatch(const PlannedBatch& batch, bool oneSided)
{
    const GpuMesh& gpu = Upload(*batch.mesh);
    gl_.BindVertexArray(gpu.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // ES 3.0 draws instances from the first one only, so the batch's copies are where the pointers start.
    const std::size_t start = static_cast<std::size_t>(batch.first) * sizeof(PlannedInstance);
    for (GLuint column = 0; column < 4; ++column)
        gl_.VertexAttribPointer(InstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(PlannedInstance),
                                reinterpret_cast<void*>(start + offsetof(PlannedInstance, world) +
                                                        sizeof(float) * 4 * column));
    gl_.VertexAttribPointer(InstanceAttribute + 4, 4, GL_FLOAT, GL_FALSE, sizeof(PlannedInstance),
                            reinterpret_cast<void*>(start + offsetof(PlannedInstance, tint)));
    const GLsizei corners = oneSided ? gpu.oneSidedCount : gpu.indexCount;
    const std::size_t offset = oneSided ? 0 : static_cast<std::size_t>(gpu.oneSidedCount) * sizeof(std::uint32_t);
    gl_.DrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset),
                              static_cast<GLsizei>(batch.count));
}

void GlRenderer::BindFrameTarget()
{
    gl_.BindFramebuffer(GL_FRAMEBUFFER, worldTargetBound_ ? worldFramebuffer_ : 0);
    if (worldTargetBound_)
        gl_.Viewport(0, 0, worldWidth_, worldHeight_);
    else
        gl_.Viewport(0, 0, Width(), Height());
}

void GlRenderer::RefreshStillShadows()
{
    if (stillShadows_.made && stillShadows_.key == plan_.StillKey())
        return;
    stillShadows_.made = true;
    stillShadows_.key = plan_.StillKey();
    stillCorners_.clear();
    const glm::vec3 light = LightDirection();
    for (const StillCaster& caster : plan_.StillCasters())
        for (std::size_t i = 0; i < caster.count; ++i)
            PressOntoGround(*caster.mesh, caster.transforms[i], light, ShadowGroundHeight, stillCorners_);
    stillShadows_.corners = 0;
    if (!stillCorners_.empty() && groundShadow_.id != 0)
        DrawStillShadowPicture();
}

void GlRenderer::DrawStillShadowPicture()
{
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : stillCorners_)
    {
        low = glm::min(low, glm::vec2(corner.x, corner.z));
        high = glm::max(high, glm::vec2(corner.x, corner.z));
    }
    // A cell's border round the shadows, so the picture's edge texels stay clear.
    low -= glm::vec2(ShadowCell);
    high += glm::vec2(ShadowCell);
    const glm::vec2 size = high - low;
    GLint largest = 0;
    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    largest = std::clamp(largest, 1, ShadowPictureLargest);
    const int width = std::clamp(static_cast<int>(std::ceil(size.x * ShadowTexelsPerUnit)), 1, largest);
    const int height = std::clamp(static_cast<int>(std::ceil(size.y * ShadowTexelsPerUnit)), 1, largest);
    if (stillShadows_.picture == 0)
    {
        gl_.GenTextures(1, &stillShadows_.picture);
        gl_.GenFramebuffers(1, &stillShadows_.framebuffer);
    }
    gl_.ActiveTexture(GL_TEXTURE3);
    gl_.BindTexture(GL_TEXTURE_2D, stillShadows_.picture);
    if (width != stillShadows_.width || height != stillShadows_.height)
    {
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        stillShadows_.width = width;
        stillShadows_.height = height;
        gl_.BindFramebuffer(GL_FRAMEBUFFER, stillShadows_.framebuffer);
        gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, stillShadows_.picture, 0);
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, stillShadows_.framebuffer);
    if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        Log::Warning("GL: the ground's shadow picture cannot be drawn into; the still shadows are left out");
        gl_.ActiveTexture(GL_TEXTURE0);
        BindFrameTarget();
        return;
    }
    // Seen from straight above: the ground's x and z across the picture.
    glm::mat4 above(0.0f);
    above[0][0] = 2.0f / size.x;
    above[2][1] = 2.0f / size.y;
    above[3][0] = -2.0f * low.x / size.x - 1.0f;
    above[3][1] = -2.0f * low.y / size.y - 1.0f;
    above[3][3] = 1.0f;
    gl_.Viewport(0, 0, width, height);
    gl_.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_BLEND);
    gl_.UseProgram(stillShadowProgram_.id);
    gl_.UniformMatrix4fv(stillShadowProgram_.viewProjection, 1, GL_FALSE, glm::value_ptr(above));
    gl_.Uniform4f(stillShadowProgram_.shadowColor, 1.0f, 1.0f, 1.0f, 1.0f);
    gl_.BindVertexArray(stillShadows_.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, stillShadows_.buffer);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stillCorners_.size() * sizeof(glm::vec3)),
                   stillCorners_.data(), GL_STATIC_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(stillCorners_.size()));
    gl_.GenerateMipmap(GL_TEXTURE_2D);
    gl_.ActiveTexture(GL_TEXTURE0);
    stillShadows_.groundRect = {low.x, low.y, 1.0f / size.x, 1.0f / size.y};

    // The cells the shadows reach, a row's neighbours joined into one quad.
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / ShadowCell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / ShadowCell)));
    std::vector<bool> reached(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), false);
    auto cellOf = [&](float at, float from, int count) {
        return std::clamp(static_cast<int>(std::floor((at - from) / ShadowCell)), 0, count - 1);
    };
    for (std::size_t t = 0; t + 2 < stillCorners_.size(); t += 3)
    {
        const glm::vec3& a = stillCorners_[t];
        const glm::vec3& b = stillCorners_[t + 1];
        const glm::vec3& c = stillCorners_[t + 2];
        const int x0 = cellOf(std::min({a.x, b.x, c.x}), low.x, columns);
        const int x1 = cellOf(std::max({a.x, b.x, c.x}), low.x, columns);
        const int z0 = cellOf(std::min({a.z, b.z, c.z}), low.y, rows);
        const int z1 = cellOf(std::max({a.z, b.z, c.z}), low.y, rows);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                reached[static_cast<std::size_t>(z) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)] = true;
    }
    groundQuads_.clear();
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns;)
        {
            auto at = [&](int column) {
                return reached[static_cast<std::size_t>(z) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)];
            };
            if (!at(x))
            {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns && at(end))
                ++end;
            const float left = low.x + ShadowCell * static_cast<float>(x);
            const float right = low.x + ShadowCell * static_cast<float>(end);
            const float near = low.y + ShadowCell * static_cast<float>(z);
            const float far = low.y + ShadowCell * static_cast<float>(z + 1);
            const glm::vec3 a(left, ShadowGroundHeight, near), b(right, ShadowGroundHeight, near);
            const glm::vec3 c(right, ShadowGroundHeight, far), d(left, ShadowGroundHeight, far);
            groundQuads_.insert(groundQuads_.end(), {a, c, b, a, d, c});
            x = end;
        }
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(groundQuads_.size() * sizeof(glm::vec3)),
                   groundQuads_.data(), GL_STATIC_DRAW);
    stillShadows_.corners = static_cast<GLsizei>(groundQuads_.size());
    gl_.BindVertexArray(0);
    BindFrameTarget();
    gl_.Enable(GL_DEPTH_TEST);
    gl_.Enable(GL_BLEND);
}

void GlRenderer::DrawShadows(const Camera& camera)
{
    if (shadow_.id == 0)
        return;
    // Shadows fade with the sun; by night the lamps light the cinema from everywhere.
    const float night = std::clamp(ShaderGlobals::Values().GetFloat("_NightRatio", 0.0f), 0.0f, 1.0f);
    const float shade = ShadowColor[3] * (1.0f - 0.6f * night);
    gl_.DepthMask(GL_FALSE);
    SetBlending(true);
    // Where one shadow is drawn the pixel takes no other, so shadows that overlap stay one shade.
    gl_.Enable(GL_STENCIL_TEST);
    gl_.StencilFunc(GL_EQUAL, 0, 0xFF);
    gl_.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    lit_ = nullptr;
    const glm::vec3 light = LightDirection();
    gl_.UseProgram(shadow_.id);
    gl_.UniformMatrix4fv(shadow_.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    gl_.Uniform3f(shadow_.lightDirection, light.x, light.y, light.z);
    gl_.Uniform1f(shadow_.groundHeight, ShadowGroundHeight);
    gl_.Uniform4f(shadow_.shadowColor, ShadowColor[0], ShadowColor[1], ShadowColor[2], shade);
    // A closed model pressed flat covers its shadow twice over, once with the faces towards the
    // light and once with those away from it; one of the two is enough.
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    for (const PlannedBatch& batch : plan_.Batches())
        if (batch.castsShadow && !batch.stillShadow)
            SubmitBatch(batch, false);
    gl_.Disable(GL_CULL_FACE);
    // The ground's picture marks no pixel: where a moving shadow lies it adds nothing, and around
    // the still ones it leaves the ground as it is.
    if (stillShadows_.corners > 0)
    {
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        gl_.UseProgram(groundShadow_.id);
        gl_.UniformMatrix4fv(groundShadow_.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
        const glm::vec4& rect = stillShadows_.groundRect;
        gl_.Uniform4f(groundShadow_.groundRect, rect.x, rect.y, rect.z, rect.w);
        gl_.Uniform1i(groundShadow_.shadowMap, 3);
        gl_.Uniform4f(groundShadow_.shadowColor, ShadowColor[0], ShadowColor[1], ShadowColor[2], shade);
        gl_.ActiveTexture(GL_TEXTURE3);
        gl_.BindTexture(GL_TEXTURE_2D, stillShadows_.picture);
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.BindVertexArray(stillShadows_.vao);
        gl_.DrawArrays(GL_TRIANGLES, 0, stillShadows_.corners);
    }
    gl_.Disable(GL_STENCIL_TEST);
    gl_.DepthMask(GL_TRUE);
}

} // namespace Engine::Sdl
