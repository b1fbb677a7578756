#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/WorldDrawPlan.h"
#include "engine/sdl/GlFunctions.h"

namespace Engine::Sdl
{

// Draws the world and the UI with the GL ES 3.0 subset (also valid on desktop GL 3.3 core).
// Every world draw is instanced, a single mesh being one instance, and the frame's instances are
// uploaded once, for the models and the shadows of what moves; the faces a closed surface turns
// away from the camera are left out; the shadows of what stands still are drawn once into a picture
// of the ground, laid over it each frame until one of them changes; meshes keep their buffers by id
// until the mesh is destroyed; glyph pages and textures are uploaded when their version moves.
class GlRenderer final : public Renderer
{
public:
    GlRenderer(const GlFunctions& gl, bool es);
    ~GlRenderer() override;

    bool Ready() const
    {
        return litPrograms_[0].id != 0 && litPrograms_[1].id != 0 && litPrograms_[2].id != 0 && ui_.id != 0 &&
               particles_.id != 0;
    }
    std::string Name() const override { return es_ ? "gles3" : "gl33"; }
    bool ReadPixels(Image& out) override;
    // Returns once the frame's drawing is done, as a swap of the window waits for it.
    void WaitForFrame() { gl_.Finish(); }

protected:
    void BeginFrame(const Camera* camera) override;
    void DrawWorld(const RenderQueue& queue, const Camera& camera) override;
    void DrawParticles(const ParticleDraw& draw, const Camera& camera) override;
    void DrawUi(const UiDrawList& ui) override;
    void EndFrame() override;

private:
    struct GpuMesh
    {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        // The index buffer holds the faces for drawing one-sided, then every face as it is.
        GLsizei oneSidedCount = 0;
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
    struct UiVertex
    {
        float x, y, u, v, r, g, b, a;
    };
    struct ParticleVertex
    {
        float x, y, z, u, v, r, g, b, a;
    };

    // The lit program comes in three: shaded per corner, for whatever neither a picture nor the
    // night's mask varies across a face; the same per pixel under the night's mask; and with a
    // picture. A software renderer pays for every pixel's arithmetic and texture read. The uniforms
    // are found once, when a program is linked; those that hold for the whole frame are set once a
    // frame.
    struct LitProgram
    {
        GLuint id = 0;
        GLint viewProjection = -1;
        GLint materialColor = -1;
        GLint emission = -1;
        GLint lightDirection = -1;
        GLint lightColor = -1;
        GLint ambient = -1;
        GLint nightRatio = -1;
        GLint nightColor = -1;
        GLint maskMap = -1;
        GLint maskHalfLength = -1;
        GLint mainTex = -1;
        bool frameValuesSet = false;
    };
    struct ShadowProgram
    {
        GLuint id = 0;
        GLint viewProjection = -1;
        GLint lightDirection = -1;
        GLint groundHeight = -1;
        GLint shadowColor = -1;
        GLint groundRect = -1; // the ground's picture of the still shadows
        GLint shadowMap = -1;
    };
    // The still casters' shadows, for the plan's still key: drawn once into a picture of the ground
    // beneath them, then laid over the ground each frame as quads over the cells they reach.
    struct StillShadows
    {
        GLuint vao = 0;
        GLuint buffer = 0;
        GLsizei corners = 0; // of the quads
        GLuint picture = 0;
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
        glm::vec4 groundRect{0.0f}; // the picture's corner on the ground, one over its size
        std::uint64_t key = 0;
        bool made = false;
    };

    struct UiProgram
    {
        GLuint id = 0;
        GLint screenSize = -1;
        GLint texture = -1;
        GLint mode = -1;
        GLint grey = -1;
        GLint cutShape = -1;
        GLint cutCenter = -1;
        GLint cutHalf = -1;
    };
    struct ParticleProgram
    {
        GLuint id = 0;
        GLint viewProjection = -1;
    };

    GLuint Compile(const char* vertex, const char* fragment, const char* defines = "");
    void LocateLitUniforms(LitProgram& program);
    GpuMesh& Upload(const Mesh& mesh);
    // The mesh's indices with its floor-level triangles moved to the end.
    const std::vector<std::uint32_t>& FloorsLast(const Mesh& mesh);
    void ReleaseDestroyedMeshes();
    bool Opaque(const Mesh& mesh, const Material& material);
    void UseLitProgram(const Camera& camera, const Material& material, bool opaqueMesh);
    void SetBlending(bool on);
    // Draws the batch's copies of its mesh with the program in use, from the frame's instances;
    // one-sided with the faces for drawing under back-face culling.
    void SubmitBatch(const PlannedBatch& batch, bool oneSided);
    void DrawShadows(const Camera& camera);
    // Presses the still casters' shadows onto the ground again when the plan's still key moved.
    void RefreshStillShadows();
    // Draws the pressed shadows into the ground's picture and finds the cells they reach.
    void DrawStillShadowPicture();
    // The frame's target: the world's smaller one or the window.
    void BindFrameTarget();
    GLuint GlyphPageTexture(int page);
    GLuint StoreTexture(std::uint32_t id);
    void FlushUiBatch(const UiTextureRef& texture, bool greyOut, const UiCutout& cutout);
    // The world drawn at fewer pixels: into a smaller target, stretched onto the window before the
    // UI. False (drawing to the window) when the scale is full or the target cannot be made.
    bool BindWorldTarget();
    void PresentWorldTarget();

    const GlFunctions& gl_;
    bool es_;
    LitProgram litPrograms_[3]; // per corner, per pixel, with a picture
    LitProgram* lit_ = nullptr; // the one in use during the world's draws
    bool maskedNight_ = false;  // this frame's night varies by place
    bool blending_ = true;
    UiProgram ui_;
    ParticleProgram particles_;
    ShadowProgram shadow_;
    ShadowProgram stillShadowProgram_;
    StillShadows stillShadows_;
    ShadowProgram groundShadow_;
    std::vector<glm::vec3> stillCorners_;
    std::vector<glm::vec3> groundQuads_;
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
    WorldDrawPlan plan_;
    std::vector<std::uint32_t> sortedIndices_;
    std::vector<std::uint32_t> floorIndices_;
    std::vector<UiVertex> uiVertices_;
    GLuint worldFramebuffer_ = 0;
    GLuint worldColour_ = 0;
    GLuint worldDepth_ = 0;
    int worldWidth_ = 0;
    int worldHeight_ = 0;
    bool worldTargetBound_ = false;
};

} // namespace Engine::Sdl
