#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/sdl/GlFunctions.h"

namespace Engine::Sdl
{

// Draws the world and the UI with the GL ES 3.0 subset (also valid on desktop GL 3.3 core).
// Every world draw is instanced, a single mesh being one instance; meshes keep their buffers
// by id until the mesh is destroyed; glyph pages and textures are uploaded when their version moves.
class GlRenderer final : public Renderer
{
public:
    GlRenderer(const GlFunctions& gl, bool es);
    ~GlRenderer() override;

    bool Ready() const
    {
        return litPrograms_[0].id != 0 && litPrograms_[1].id != 0 && uiProgram_ != 0 && particleProgram_ != 0;
    }
    std::string Name() const override { return es_ ? "gles3" : "gl33"; }
    bool ReadPixels(Image& out) override;

protected:
    void BeginFrame(const Camera* camera) override;
    void DrawMesh(const MeshDraw& draw, const Camera& camera) override;
    void DrawInstanced(const InstancedDraw& draw, const Camera& camera) override;
    void DrawShadows(const RenderQueue& queue, const Camera& camera) override;
    void DrawParticles(const ParticleDraw& draw, const Camera& camera) override;
    void DrawUi(const UiDrawList& ui) override;
    void EndFrame() override;

private:
    struct GpuMesh
    {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        // No vertex lets what lies behind show through.
        bool opaque = true;
        std::uint32_t version = 0;
    };
    struct GpuTexture
    {
        GLuint texture = 0;
        std::uint32_t version = 0;
    };
    struct Instance
    {
        float model[16];
        float tint[4];
    };
    struct UiVertex
    {
        float x, y, u, v, r, g, b, a;
    };
    struct ParticleVertex
    {
        float x, y, z, u, v, r, g, b, a;
    };

    // The lit program comes in two: without a picture the fragments skip the texture read, which a
    // software renderer pays for on every pixel.
    struct LitProgram
    {
        GLuint id = 0;
        std::unordered_map<std::string, GLint> uniforms;
    };

    // A plain draw waits for the frame's other plain draws, so they go out in the cheapest order.
    struct PendingMesh
    {
        const MeshDraw* draw = nullptr;
        int group = 0; // 0 opaque models, 1 opaque floors, 2 what can be seen through
    };

    GLuint Compile(const char* vertex, const char* fragment, const char* defines = "");
    GpuMesh& Upload(const Mesh& mesh);
    // The mesh's indices with its floor-level triangles moved to the end.
    const std::vector<std::uint32_t>& FloorsLast(const Mesh& mesh);
    void ReleaseDestroyedMeshes();
    bool Opaque(const Mesh& mesh, const Material& material);
    void FlushPendingMeshes(const Camera& camera);
    void UseLitProgram(const Camera& camera, const Material& material, bool opaqueMesh);
    void DrawInstances(const Mesh& mesh, const Material& material, const Camera& camera);
    // Draws the mesh once per entry of instances_ with the program in use.
    void SubmitInstances(const Mesh& mesh);
    void FillInstances(const std::vector<glm::mat4>& transforms, const std::vector<Color>& tints);
    GLuint GlyphPageTexture(int page);
    GLuint StoreTexture(std::uint32_t id);
    void FlushUiBatch(const UiTextureRef& texture, bool greyOut, const UiCutout& cutout);
    // The world drawn at fewer pixels: into a smaller target, stretched onto the window before the
    // UI. False (drawing to the window) when the scale is full or the target cannot be made.
    bool BindWorldTarget();
    void PresentWorldTarget();

    const GlFunctions& gl_;
    bool es_;
    LitProgram litPrograms_[2]; // plain, textured
    LitProgram* lit_ = &litPrograms_[0];
    GLuint uiProgram_ = 0;
    GLuint particleProgram_ = 0;
    GLuint shadowProgram_ = 0;
    GLuint particleVao_ = 0;
    GLuint particleBuffer_ = 0;
    std::vector<ParticleVertex> particleVertices_;
    GLuint instanceBuffer_ = 0;
    GLuint uiVao_ = 0;
    GLuint uiBuffer_ = 0;
    GLuint whiteTexture_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<int, GpuTexture> glyphPages_;
    std::uint32_t glyphGeneration_ = 0;
    std::unordered_map<std::uint32_t, GpuTexture> textures_;
    std::vector<Instance> instances_;
    std::vector<std::uint32_t> sortedIndices_;
    std::vector<std::uint32_t> floorIndices_;
    std::vector<const MeshDraw*> pendingMeshes_;
    std::vector<PendingMesh> pendingOrder_;
    std::vector<UiVertex> uiVertices_;
    GLuint worldFramebuffer_ = 0;
    GLuint worldColour_ = 0;
    GLuint worldDepth_ = 0;
    int worldWidth_ = 0;
    int worldHeight_ = 0;
    bool worldTargetBound_ = false;
    GLint LitUniform(const char* name);
};

} // namespace Engine::Sdl
