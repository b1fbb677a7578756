#include "engine/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureStore.h"
#include "engine/sdl/GlShaders.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine::Sdl
{
namespace
{
constexpr GLuint InstanceAttribute = 3; // four columns of the model matrix, then the tint (7)
constexpr GLuint GlowAttribute = 8;
// Just above the floors (0.1 high), so shadows lie on them and on the ground around them.
constexpr float ShadowGroundHeight = 0.13f;
constexpr float ShadowColor[4] = {0.05f, 0.06f, 0.12f, 0.28f};
constexpr GLuint UvAttribute = 9;
// What lies no higher than this above the lowest point of its mesh (or above the ground, for a
// whole draw) counts as floor: floors, rugs, road markings.
constexpr float FloorHeight = 0.25f;

void CopyMatrix(const glm::mat4& matrix, float* out)
{
    std::memcpy(out, glm::value_ptr(matrix), sizeof(float) * 16);
}
} // namespace

GlRenderer::GlRenderer(const GlFunctions& gl, bool es) : gl_(gl), es_(es)
{
    litPrograms_[0].id = Compile(Shaders::LitVertex, Shaders::LitFragment);
    litPrograms_[1].id = Compile(Shaders::LitVertex, Shaders::LitFragment, "#define TEXTURED 1\n");
    uiProgram_ = Compile(Shaders::UiVertex, Shaders::UiFragment);
    particleProgram_ = Compile(Shaders::ParticleVertex, Shaders::ParticleFragment);
    shadowProgram_ = Compile(Shaders::ShadowVertex, Shaders::ShadowFragment);
    gl_.GenVertexArrays(1, &particleVao_);
    gl_.GenBuffers(1, &particleBuffer_);
    gl_.BindVertexArray(particleVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex), reinterpret_cast<void*>(offsetof(ParticleVertex, x)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex), reinterpret_cast<void*>(offsetof(ParticleVertex, u)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex), reinterpret_cast<void*>(offsetof(ParticleVertex, r)));
    gl_.BindVertexArray(0);
    gl_.GenBuffers(1, &instanceBuffer_);
    gl_.GenVertexArrays(1, &uiVao_);
    gl_.GenBuffers(1, &uiBuffer_);
    gl_.BindVertexArray(uiVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, x)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, u)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, r)));
    gl_.BindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl_.GenTextures(1, &whiteTexture_);
    gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderer::~GlRenderer()
{
    for (auto& [id, mesh] : meshes_)
    {
        gl_.DeleteVertexArrays(1, &mesh.vao);
        gl_.DeleteBuffers(1, &mesh.vertexBuffer);
        gl_.DeleteBuffers(1, &mesh.indexBuffer);
    }
    for (auto& [page, texture] : glyphPages_)
        gl_.DeleteTextures(1, &texture.texture);
    for (auto& [id, texture] : textures_)
        gl_.DeleteTextures(1, &texture.texture);
    gl_.DeleteTextures(1, &whiteTexture_);
    gl_.DeleteBuffers(1, &instanceBuffer_);
    gl_.DeleteBuffers(1, &uiBuffer_);
    gl_.DeleteVertexArrays(1, &uiVao_);
    gl_.DeleteBuffers(1, &particleBuffer_);
    gl_.DeleteVertexArrays(1, &particleVao_);
    gl_.DeleteProgram(particleProgram_);
    gl_.DeleteProgram(shadowProgram_);
    for (const LitProgram& program : litPrograms_)
        gl_.DeleteProgram(program.id);
    gl_.DeleteProgram(uiProgram_);
}

GLuint GlRenderer::Compile(const char* vertexSource, const char* fragmentSource, const char* defines)
{
    const std::string prefix =
        std::string(es_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n") +
        defines;
    auto compileStage = [&](GLenum stage, const char* body) -> GLuint {
        const std::string source = prefix + body;
        const char* text = source.c_str();
        const GLuint shader = gl_.CreateShader(stage);
        gl_.ShaderSource(shader, 1, &text, nullptr);
        gl_.CompileShader(shader);
        GLint ok = 0;
        gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok)
        {
            char log[1024] = {};
            gl_.GetShaderInfoLog(shader, sizeof(log), nullptr, log);
            Log::Error("Shader compile failed: {}", log);
            gl_.DeleteShader(shader);
            return 0;
        }
        return shader;
    };
    const GLuint vertex = compileStage(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compileStage(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment)
        return 0;
    const GLuint program = gl_.CreateProgram();
    gl_.AttachShader(program, vertex);
    gl_.AttachShader(program, fragment);
    gl_.LinkProgram(program);
    gl_.DeleteShader(vertex);
    gl_.DeleteShader(fragment);
    GLint ok = 0;
    gl_.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        gl_.GetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("Shader link failed: {}", log);
        gl_.DeleteProgram(program);
        return 0;
    }
    return program;
}

GLint GlRenderer::LitUniform(const char* name)
{
    const auto found = lit_->uniforms.find(name);
    if (found != lit_->uniforms.end())
        return found->second;
    const GLint location = gl_.GetUniformLocation(lit_->id, name);
    lit_->uniforms.emplace(name, location);
    return location;
}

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
        gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint column = 0; column < 4; ++column)
        {
            gl_.EnableVertexAttribArray(InstanceAttribute + column);
            gl_.VertexAttribPointer(InstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                    reinterpret_cast<void*>(offsetof(Instance, model) + sizeof(float) * 4 * column));
            gl_.VertexAttribDivisor(InstanceAttribute + column, 1);
        }
        gl_.EnableVertexAttribArray(InstanceAttribute + 4);
        gl_.VertexAttribPointer(InstanceAttribute + 4, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                reinterpret_cast<void*>(offsetof(Instance, tint)));
        gl_.VertexAttribDivisor(InstanceAttribute + 4, 1);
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
    const std::vector<std::uint32_t>& indices = gpu.opaque ? FloorsLast(mesh) : mesh.Indices();
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    gl_.BindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    gpu.version = mesh.Version();
    return gpu;
}

bool GlRenderer::BindWorldTarget()
{
    const float scale = Screen::WorldDrawingScale();
    if (scale >= 1.0f)
        return false;
    const int width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(Width()) * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(Height()) * scale)));
    if (worldFramebuffer_ == 0 || width != worldWidth_ || height != worldHeight_)
    {
        if (worldFramebuffer_ == 0)
        {
            gl_.GenFramebuffers(1, &worldFramebuffer_);
            gl_.GenRenderbuffers(1, &worldColour_);
            gl_.GenRenderbuffers(1, &worldDepth_);
        }
        gl_.BindRenderbuffer(GL_RENDERBUFFER, worldColour_);
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, worldDepth_);
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        gl_.BindFramebuffer(GL_FRAMEBUFFER, worldFramebuffer_);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, worldColour_);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, worldDepth_);
        worldWidth_ = width;
        worldHeight_ = height;
        if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        {
            Log::Warning("GL: the world's smaller drawing target is incomplete; drawing at full size");
            gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
            Screen::SetWorldDrawingScale(1.0f);
            return false;
        }
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, worldFramebuffer_);
    gl_.Viewport(0, 0, worldWidth_, worldHeight_);
    return true;
}

void GlRenderer::PresentWorldTarget()
{
    if (!worldTargetBound_)
        return;
    worldTargetBound_ = false;
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, worldFramebuffer_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BlitFramebuffer(0, 0, worldWidth_, worldHeight_, 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, Width(), Height());
}

void GlRenderer::BeginFrame(const Camera* camera)
{
    ReleaseDestroyedMeshes();
    pendingMeshes_.clear();
    worldTargetBound_ = BindWorldTarget();
    if (!worldTargetBound_)
        gl_.Viewport(0, 0, Width(), Height());
    Color clear = camera ? camera->clearColor : Color::Black();
    // The background darkens with the world by night.
    const NamedValues& globals = ShaderGlobals::Values();
    const float night = std::clamp(globals.GetFloat("_NightRatio", 0.0f), 0.0f, 1.0f);
    const Color nightColor = globals.GetColor("_NightColor", Color::White());
    clear = {clear.r * (1.0f + (nightColor.r - 1.0f) * night), clear.g * (1.0f + (nightColor.g - 1.0f) * night),
             clear.b * (1.0f + (nightColor.b - 1.0f) * night), clear.a};
    gl_.ClearColor(clear.r, clear.g, clear.b, 1.0f);
    gl_.DepthMask(GL_TRUE);
    gl_.ClearStencil(0);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::UseLitProgram(const Camera& camera, const Material& material, bool opaqueMesh)
{
    const NamedValues& globals = ShaderGlobals::Values();
    const std::optional<std::uint32_t> picture = material.Values().GetTexture("_MainTex");
    lit_ = &litPrograms_[picture ? 1 : 0];
    gl_.UseProgram(lit_->id);
    gl_.UniformMatrix4fv(LitUniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    const Color tint = material.Tint();
    const Color emission = material.Emission();
    // Blending reads every covered pixel back; what cannot show through skips it.
    if (opaqueMesh && tint.a >= 1.0f && !picture)
        gl_.Disable(GL_BLEND);
    else
        gl_.Enable(GL_BLEND);
    gl_.Uniform4f(LitUniform("u_materialColor"), tint.r, tint.g, tint.b, tint.a);
    gl_.Uniform4f(LitUniform("u_emission"), emission.r, emission.g, emission.b, emission.a);
    glm::vec3 light = glm::vec3(globals.GetVector("_LightDirection", glm::vec4(-0.35f, -1.0f, 0.45f, 0.0f)));
    light = glm::length(light) > 1e-6f ? glm::normalize(light) : glm::vec3(0.0f, -1.0f, 0.0f);
    gl_.Uniform3f(LitUniform("u_lightDirection"), light.x, light.y, light.z);
    const Color lightColor = globals.GetColor("_LightColor", {0.62f, 0.6f, 0.56f, 1.0f});
    const Color ambient = globals.GetColor("_AmbientColor", {0.5f, 0.52f, 0.56f, 1.0f});
    gl_.Uniform3f(LitUniform("u_lightColor"), lightColor.r, lightColor.g, lightColor.b);
    gl_.Uniform3f(LitUniform("u_ambient"), ambient.r, ambient.g, ambient.b);
    gl_.Uniform1f(LitUniform("u_nightRatio"), globals.GetFloat("_NightRatio", 0.0f));
    const Color night = globals.GetColor("_NightColor", Color::White());
    gl_.Uniform4f(LitUniform("u_nightColor"), night.r, night.g, night.b, night.a);
    // Without a mask texture the white one leaves the night everywhere at full strength.
    gl_.ActiveTexture(GL_TEXTURE1);
    const std::optional<std::uint32_t> mask = globals.GetTexture("_MaskMap");
    if (mask)
        StoreTexture(*mask);
    else
        gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
    gl_.Uniform1i(LitUniform("u_maskMap"), 1);
    gl_.Uniform1f(LitUniform("u_maskHalfLength"), mask ? globals.GetFloat("_MaskHalfLength", 0.0f) : 0.0f);
    if (picture)
    {
        gl_.ActiveTexture(GL_TEXTURE2);
        StoreTexture(*picture);
        gl_.Uniform1i(LitUniform("u_mainTex"), 2);
    }
    gl_.ActiveTexture(GL_TEXTURE0);
}

void GlRenderer::DrawInstances(const Mesh& mesh, const Material& material, const Camera& camera)
{
    UseLitProgram(camera, material, Upload(mesh).opaque);
    SubmitInstances(mesh);
}

void GlRenderer::FillInstances(const std::vector<glm::mat4>& transforms, const std::vector<Color>& tints)
{
    instances_.resize(transforms.size());
    const bool tinted = tints.size() == transforms.size();
    for (std::size_t i = 0; i < transforms.size(); ++i)
    {
        CopyMatrix(transforms[i], instances_[i].model);
        const Color tint = tinted ? tints[i] : Color::White();
        instances_[i].tint[0] = tint.r;
        instances_[i].tint[1] = tint.g;
        instances_[i].tint[2] = tint.b;
        instances_[i].tint[3] = tint.a;
    }
}

bool GlRenderer::Opaque(const Mesh& mesh, const Material& material)
{
    return Upload(mesh).opaque && material.Tint().a >= 1.0f && !material.Values().GetTexture("_MainTex");
}

void GlRenderer::DrawMesh(const MeshDraw& draw, const Camera&)
{
    pendingMeshes_.push_back(&draw);
}

void GlRenderer::FlushPendingMeshes(const Camera& camera)
{
    if (pendingMeshes_.empty())
        return;
    // Opaque models go first and the floors and the ground after them, so the depth test skips the
    // floor pixels they cover before those are shaded. Each group keeps its order, so coplanar
    // draws settle as before; what lets the world show through comes last, in its own order, so it
    // blends over everything behind it.
    pendingOrder_.clear();
    for (const MeshDraw* draw : pendingMeshes_)
    {
        const Material& material = draw->material ? *draw->material : *Material::Shared();
        int group = 2;
        if (Opaque(*draw->mesh, material))
            group = draw->mesh->LocalBounds().Transformed(draw->world).Max().y <= FloorHeight ? 1 : 0;
        pendingOrder_.push_back({draw, group});
    }
    std::stable_sort(pendingOrder_.begin(), pendingOrder_.end(),
                     [](const PendingMesh& a, const PendingMesh& b) { return a.group < b.group; });
    for (const PendingMesh& pending : pendingOrder_)
    {
        const MeshDraw& draw = *pending.draw;
        instances_.resize(1);
        CopyMatrix(draw.world, instances_[0].model);
        std::fill(std::begin(instances_[0].tint), std::end(instances_[0].tint), 1.0f);
        DrawInstances(*draw.mesh, draw.material ? *draw.material : *Material::Shared(), camera);
    }
    pendingMeshes_.clear();
}

void GlRenderer::DrawInstanced(const InstancedDraw& draw, const Camera& camera)
{
    FlushPendingMeshes(camera);
    FillInstances(draw.transforms, draw.tints);
    DrawInstances(*draw.mesh, draw.material ? *draw.material : *Material::Shared(), camera);
}

void GlRenderer::SubmitInstances(const Mesh& mesh)
{
    GpuMesh& gpu = Upload(mesh);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                   GL_STREAM_DRAW);
    gl_.BindVertexArray(gpu.vao);
    gl_.DrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(instances_.size()));
    gl_.BindVertexArray(0);
}

void GlRenderer::DrawShadows(const RenderQueue& queue, const Camera& camera)
{
    FlushPendingMeshes(camera);
    if (shadowProgram_ == 0)
        return;
    const NamedValues& globals = ShaderGlobals::Values();
    glm::vec3 light = glm::vec3(globals.GetVector("_LightDirection", glm::vec4(-0.35f, -1.0f, 0.45f, 0.0f)));
    light = glm::length(light) > 1e-6f ? glm::normalize(light) : glm::vec3(0.0f, -1.0f, 0.0f);
    // Shadows fade with the sun; by night the lamps light the cinema from everywhere.
    const float night = std::clamp(globals.GetFloat("_NightRatio", 0.0f), 0.0f, 1.0f);
    gl_.UseProgram(shadowProgram_);
    gl_.UniformMatrix4fv(gl_.GetUniformLocation(shadowProgram_, "u_viewProjection"), 1, GL_FALSE,
                         glm::value_ptr(camera.ViewProjection()));
    gl_.Uniform3f(gl_.GetUniformLocation(shadowProgram_, "u_lightDirection"), light.x, light.y, light.z);
    gl_.Uniform1f(gl_.GetUniformLocation(shadowProgram_, "u_groundHeight"), ShadowGroundHeight);
    gl_.Uniform4f(gl_.GetUniformLocation(shadowProgram_, "u_shadowColor"), ShadowColor[0], ShadowColor[1],
                  ShadowColor[2], ShadowColor[3] * (1.0f - 0.6f * night));
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    // A closed model pressed flat covers its shadow twice over, once with the faces towards the
    // light and once with those away from it; one of the two is enough.
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    gl_.Enable(GL_STENCIL_TEST);
    gl_.StencilFunc(GL_EQUAL, 0, 0xFF);
    gl_.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    auto casts = [&](const MaterialPtr& material, int layer) {
        return camera.DrawsLayer(layer) && (material ? material->CastsShadow() : Material::Shared()->CastsShadow());
    };
    for (const MeshDraw& draw : queue.Meshes())
    {
        if (!draw.mesh || draw.mesh->Indices().empty() || !casts(draw.material, draw.layer))
            continue;
        instances_.resize(1);
        CopyMatrix(draw.world, instances_[0].model);
        SubmitInstances(*draw.mesh);
    }
    for (const InstancedDraw& draw : queue.Instanced())
    {
        if (!draw.mesh || draw.mesh->Indices().empty() || draw.transforms.empty() || !casts(draw.material, draw.layer))
            continue;
        FillInstances(draw.transforms, {});
        SubmitInstances(*draw.mesh);
    }
    gl_.Disable(GL_STENCIL_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.DepthMask(GL_TRUE);
}

void GlRenderer::DrawParticles(const ParticleDraw& draw, const Camera& camera)
{
    const glm::vec3 right = camera.Right();
    const glm::vec3 up = camera.Up();
    particleVertices_.clear();
    particleVertices_.reserve(draw.dots.size() * 6);
    for (const Billboard& dot : draw.dots)
    {
        const glm::vec3 x = right * (dot.size * 0.5f);
        const glm::vec3 y = up * (dot.size * 0.5f);
        const Color& c = dot.color;
        auto corner = [&](float sx, float sy) {
            const glm::vec3 p = dot.center + x * sx + y * sy;
            return ParticleVertex{p.x, p.y, p.z, (sx + 1.0f) * 0.5f, (sy + 1.0f) * 0.5f, c.r, c.g, c.b, c.a};
        };
        particleVertices_.insert(particleVertices_.end(),
                                 {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1)});
    }
    gl_.UseProgram(particleProgram_);
    gl_.Enable(GL_BLEND);
    gl_.UniformMatrix4fv(gl_.GetUniformLocation(particleProgram_, "u_viewProjection"), 1, GL_FALSE,
                         glm::value_ptr(camera.ViewProjection()));
    gl_.DepthMask(GL_FALSE);
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(ParticleVertex)),
                   particleVertices_.data(), GL_STREAM_DRAW);
    gl_.BindVertexArray(particleVao_);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size()));
    gl_.BindVertexArray(0);
    gl_.DepthMask(GL_TRUE);
}

GLuint GlRenderer::GlyphPageTexture(int page)
{
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (atlas.Generation() != glyphGeneration_)
    {
        for (auto& [index, texture] : glyphPages_)
            gl_.DeleteTextures(1, &texture.texture);
        glyphPages_.clear();
        glyphGeneration_ = atlas.Generation();
    }
    if (page < 0 || page >= atlas.PageCount())
        return whiteTexture_;
    const GlyphAtlas::Page& source = atlas.GetPage(page);
    GpuTexture& gpu = glyphPages_[page];
    if (gpu.texture == 0)
        gl_.GenTextures(1, &gpu.texture);
    gl_.BindTexture(GL_TEXTURE_2D, gpu.texture);
    if (gpu.version != source.version)
    {
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::PageSize, GlyphAtlas::PageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                       source.pixels.data());
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gpu.version = source.version;
    }
    return gpu.texture;
}

GLuint GlRenderer::StoreTexture(std::uint32_t id)
{
    const TextureStore& store = TextureStore::Shared();
    const Image* image = store.Find(id);
    if (!image || image->Empty())
        return whiteTexture_;
    GpuTexture& gpu = textures_[id];
    if (gpu.texture == 0)
        gl_.GenTextures(1, &gpu.texture);
    gl_.BindTexture(GL_TEXTURE_2D, gpu.texture);
    if (gpu.version != store.VersionOf(id))
    {
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       image->pixels.data());
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gpu.version = store.VersionOf(id);
    }
    return gpu.texture;
}

void GlRenderer::FlushUiBatch(const UiTextureRef& texture, bool greyOut, const UiCutout& cutout)
{
    if (uiVertices_.empty())
        return;
    gl_.ActiveTexture(GL_TEXTURE0);
    int mode = 0;
    switch (texture.kind)
    {
    case UiTextureKind::GlyphPage:
        GlyphPageTexture(static_cast<int>(texture.id));
        mode = 1;
        break;
    case UiTextureKind::Texture:
        StoreTexture(texture.id);
        mode = 2;
        break;
    case UiTextureKind::White:
        gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
        break;
    }
    gl_.Uniform1i(gl_.GetUniformLocation(uiProgram_, "u_mode"), mode);
    gl_.Uniform1i(gl_.GetUniformLocation(uiProgram_, "u_grey"), greyOut ? 1 : 0);
    gl_.Uniform1i(gl_.GetUniformLocation(uiProgram_, "u_cutShape"), static_cast<int>(cutout.shape));
    gl_.Uniform2f(gl_.GetUniformLocation(uiProgram_, "u_cutCenter"), cutout.centerX, cutout.centerY);
    gl_.Uniform2f(gl_.GetUniformLocation(uiProgram_, "u_cutHalf"), cutout.halfWidth, cutout.halfHeight);
    gl_.BindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)), uiVertices_.data(),
                   GL_STREAM_DRAW);
    gl_.BindVertexArray(uiVao_);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size()));
    gl_.BindVertexArray(0);
    uiVertices_.clear();
}

void GlRenderer::DrawUi(const UiDrawList& ui)
{
    PresentWorldTarget();
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    gl_.UseProgram(uiProgram_);
    gl_.Uniform2f(gl_.GetUniformLocation(uiProgram_, "u_screenSize"), static_cast<float>(Width()),
                  static_cast<float>(Height()));
    gl_.Uniform1i(gl_.GetUniformLocation(uiProgram_, "u_texture"), 0);
    UiTextureRef batchTexture;
    bool batchGrey = false;
    UiCutout batchCutout;
    for (const UiQuad& quad : ui.quads)
    {
        // Clipping trims the quad and its texture coordinates, so clipped widgets still batch.
        float x0 = quad.rect.x;
        float y0 = quad.rect.y;
        float x1 = quad.rect.Right();
        float y1 = quad.rect.Bottom();
        if (quad.clipped)
        {
            x0 = std::max(x0, quad.clip.x);
            y0 = std::max(y0, quad.clip.y);
            x1 = std::min(x1, quad.clip.Right());
            y1 = std::min(y1, quad.clip.Bottom());
        }
        if (x1 <= x0 || y1 <= y0 || quad.color.a <= 0.0f || quad.rect.width <= 0.0f || quad.rect.height <= 0.0f)
            continue;
        auto u = [&](float x) { return quad.uv.u0 + (quad.uv.u1 - quad.uv.u0) * (x - quad.rect.x) / quad.rect.width; };
        auto v = [&](float y) { return quad.uv.v0 + (quad.uv.v1 - quad.uv.v0) * (y - quad.rect.y) / quad.rect.height; };
        if (!(quad.texture == batchTexture) || quad.greyOut != batchGrey || !(quad.cutout == batchCutout))
        {
            FlushUiBatch(batchTexture, batchGrey, batchCutout);
            batchTexture = quad.texture;
            batchGrey = quad.greyOut;
            batchCutout = quad.cutout;
        }
        const Color& c = quad.color;
        const UiVertex topLeft{x0, y0, u(x0), v(y0), c.r, c.g, c.b, c.a};
        const UiVertex topRight{x1, y0, u(x1), v(y0), c.r, c.g, c.b, c.a};
        const UiVertex bottomLeft{x0, y1, u(x0), v(y1), c.r, c.g, c.b, c.a};
        const UiVertex bottomRight{x1, y1, u(x1), v(y1), c.r, c.g, c.b, c.a};
        uiVertices_.insert(uiVertices_.end(), {topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight});
    }
    FlushUiBatch(batchTexture, batchGrey, batchCutout);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_TRUE);
}

void GlRenderer::EndFrame()
{
    PresentWorldTarget();
    const GLenum error = gl_.GetError();
    if (error != GL_NO_ERROR)
        Log::Warning("GL error 0x{:X} in frame", static_cast<unsigned>(error));
}

bool GlRenderer::ReadPixels(Image& out)
{
    out.width = Width();
    out.height = Height();
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // GL rows run bottom-up; images run top-down.
    const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int y = 0; y < out.height / 2; ++y)
    {
        std::uint8_t* top = out.pixels.data() + static_cast<std::size_t>(y) * stride;
        std::uint8_t* bottom = out.pixels.data() + static_cast<std::size_t>(out.height - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    return gl_.GetError() == GL_NO_ERROR;
}

} // namespace Engine::Sdl
