/*
 * Draws frames through the loaded GL entry points. Shader programs are compiled once, glyph pages
 * and images are copied into GL textures when needed, and particles and UI quads are streamed
 * through reused vertex buffers. BeginFrame may redirect world drawing into a smaller offscreen
 * target; PresentWorldTarget stretches it over the window before the UI is drawn, so the UI keeps
 * full resolution, and EndFrame covers frames without UI. GL state is shared between the calls, so
 * DrawParticles and DrawUi put back the depth settings they change. The context must be current
 * throughout, destruction included.
 */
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

// The functions in gl must be loaded already, since they are called at once. A program that fails
// to build is kept as id 0 and construction carries on.
GlRenderer::GlRenderer(const GlFunctions& gl, bool es) : gl_(gl), es_(es)
{
    // The shading code travels in the defines argument, after the #define lines, so its
    // conditionals can see them. The three variants are plain, per pixel, and per pixel with a
    // texture.
    const std::string shading = Shaders::LitShading;
    litPrograms_[0].id = Compile(Shaders::LitVertex, Shaders::LitFragment, shading.c_str());
    litPrograms_[1].id =
        Compile(Shaders::LitVertex, Shaders::LitFragment, ("#define SHADE_PER_PIXEL 1\n" + shading).c_str());
    litPrograms_[2].id = Compile(Shaders::LitVertex, Shaders::LitFragment,
                                 ("#define SHADE_PER_PIXEL 1\n#define TEXTURED 1\n" + shading).c_str());
    for (LitProgram& program : litPrograms_)
        LocateLitUniforms(program);
    ui_.id = Compile(Shaders::UiVertex, Shaders::UiFragment);
    // Locations stay fixed once a program is linked, so they are looked up only here. A uniform
    // the linker dropped gives -1, which the glUniform calls silently ignore.
    ui_.screenSize = gl_.GetUniformLocation(ui_.id, "u_screenSize");
    ui_.texture = gl_.GetUniformLocation(ui_.id, "u_texture");
    ui_.mode = gl_.GetUniformLocation(ui_.id, "u_mode");
    ui_.grey = gl_.GetUniformLocation(ui_.id, "u_grey");
    ui_.cutShape = gl_.GetUniformLocation(ui_.id, "u_cutShape");
    ui_.cutCenter = gl_.GetUniformLocation(ui_.id, "u_cutCenter");
    ui_.cutHalf = gl_.GetUniformLocation(ui_.id, "u_cutHalf");
    particles_.id = Compile(Shaders::ParticleVertex, Shaders::ParticleFragment);
    particles_.viewProjection = gl_.GetUniformLocation(particles_.id, "u_viewProjection");
    shadow_.id = Compile(Shaders::ShadowVertex, Shaders::ShadowFragment);
    shadow_.viewProjection = gl_.GetUniformLocation(shadow_.id, "u_viewProjection");
    shadow_.lightDirection = gl_.GetUniformLocation(shadow_.id, "u_lightDirection");
    shadow_.groundHeight = gl_.GetUniformLocation(shadow_.id, "u_groundHeight");
    shadow_.shadowColor = gl_.GetUniformLocation(shadow_.id, "u_shadowColor");
    // Shares the fragment shader of the program above and differs in its vertex shader; no light
    // direction or ground height is looked up for it.
    stillShadowProgram_.id = Compile(Shaders::StillShadowVertex, Shaders::ShadowFragment);
    stillShadowProgram_.viewProjection = gl_.GetUniformLocation(stillShadowProgram_.id, "u_viewProjection");
    stillShadowProgram_.shadowColor = gl_.GetUniformLocation(stillShadowProgram_.id, "u_shadowColor");
    groundShadow_.id = Compile(Shaders::GroundShadowVertex, Shaders::GroundShadowFragment);
    groundShadow_.viewProjection = gl_.GetUniformLocation(groundShadow_.id, "u_viewProjection");
    groundShadow_.groundRect = gl_.GetUniformLocation(groundShadow_.id, "u_groundRect");
    groundShadow_.shadowMap = gl_.GetUniformLocation(groundShadow_.id, "u_shadowMap");
    groundShadow_.shadowColor = gl_.GetUniformLocation(groundShadow_.id, "u_shadowColor");
    gl_.GenVertexArrays(1, &stillShadows_.vao);
    gl_.GenBuffers(1, &stillShadows_.buffer);
    // The vertex array records the attribute layout and the buffer bound at each
    // VertexAttribPointer call. Later code can refill the buffer and only has to bind the array to
    // draw.
    gl_.BindVertexArray(stillShadows_.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, stillShadows_.buffer);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    gl_.BindVertexArray(0);
    gl_.GenVertexArrays(1, &particleVao_);
    gl_.GenBuffers(1, &particleBuffer_);
    gl_.BindVertexArray(particleVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    gl_.EnableVertexAttribArray(0);
    // Attribute numbers 0, 1 and 2 must agree with the vertex shader's inputs, as Compile assigns
    // none. The last pointer argument is a byte offset into the bound buffer, not an address.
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
    // The default minifying filter expects mipmaps; without this line the single-level texture
    // would be incomplete and would not sample as white.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Needs the context that created these objects. GL ignores the name 0 in delete calls, so a
// program that failed to build does no harm here.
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
    gl_.DeleteProgram(particles_.id);
    gl_.DeleteProgram(shadow_.id);
    gl_.DeleteProgram(stillShadowProgram_.id);
    gl_.DeleteProgram(groundShadow_.id);
    gl_.DeleteTextures(1, &stillShadows_.picture);
    gl_.DeleteFramebuffers(1, &stillShadows_.framebuffer);
    gl_.DeleteBuffers(1, &stillShadows_.buffer);
    gl_.DeleteVertexArrays(1, &stillShadows_.vao);
    for (const LitProgram& program : litPrograms_)
        gl_.DeleteProgram(program.id);
    gl_.DeleteProgram(ui_.id);
}

// Builds one program from two shader bodies and returns its id, or 0 after logging the compiler's
// or linker's message.
GLuint GlRenderer::Compile(const char* vertexSource, const char* fragmentSource, const char* defines)
{
    // The #version line has to come first in a shader, so the bodies must not carry their own. ES
    // fragment shaders have no default float precision, hence the precision lines in that branch
    // only.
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
            // Longer messages are cut to fit, still with a terminating zero.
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
    // An attached shader is only marked for deletion and goes away together with the program.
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

// Returns true when world drawing now goes to the offscreen target, with the viewport set to
// match. On false the viewport is left to the caller. The early return binds nothing, so it relies
// on PresentWorldTarget having gone back to framebuffer 0 in the last frame.
bool GlRenderer::BindWorldTarget()
{
    const float scale = Screen::WorldDrawingScale();
    if (scale >= 1.0f)
        return false;
    // Rounds up and keeps at least one pixel: a width of 1281 at scale 0.5 gives 640.5, so 641,
    // and a zero-sized window gives 1 instead of an unusable target.
    const int width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(Width()) * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(Height()) * scale)));
    // Storage is made again only on first use or when the size changes; the object names are kept
    // and reused.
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
        // Combined depth and stencil, because BeginFrame clears both for the world.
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
            // Asks for full scale, so later frames take the early return above instead of trying
            // again.
            Screen::SetWorldDrawingScale(1.0f);
            return false;
        }
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, worldFramebuffer_);
    gl_.Viewport(0, 0, worldWidth_, worldHeight_);
    return true;
}

// Copies the offscreen world to the window, at most once per frame.
void GlRenderer::PresentWorldTarget()
{
    if (!worldTargetBound_)
        return;
    // Cleared first so that a second call, from another DrawUi or from EndFrame, returns early. A
    // repeated copy would paint the world over UI already drawn.
    worldTargetBound_ = false;
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, worldFramebuffer_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied: GL allows linear filtering for colour alone, so adding the depth or
    // stencil bit would make the call fail.
    gl_.BlitFramebuffer(0, 0, worldWidth_, worldHeight_, 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, Width(), Height());
}

// Starts a frame by choosing the target, clearing it and setting the default depth and blend
// state. The camera may be null, which clears to black before the night tint.
void GlRenderer::BeginFrame(const Camera* camera)
{
    ReleaseDestroyedMeshes();
    worldTargetBound_ = BindWorldTarget();
    if (!worldTargetBound_)
        gl_.Viewport(0, 0, Width(), Height());
    Color clear = camera ? camera->clearColor : Color::Black();
    // The background darkens with the world by night.
    const NamedValues& globals = ShaderGlobals::Values();
    // With no _NightRatio set the ratio is 0 and the tint below has no effect.
    const float night = std::clamp(globals.GetFloat("_NightRatio", 0.0f), 0.0f, 1.0f);
    const Color nightColor = globals.GetColor("_NightColor", Color::White());
    // Each channel is multiplied by a blend from 1 to the night colour. With clear.r 0.8,
    // nightColor.r 0.25 and night 0.5 the factor is 1 - 0.75 * 0.5 = 0.625, giving 0.5.
    clear = {clear.r * (1.0f + (nightColor.r - 1.0f) * night), clear.g * (1.0f + (nightColor.g - 1.0f) * night),
             clear.b * (1.0f + (nightColor.b - 1.0f) * night), clear.a};
    gl_.ClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear obeys the depth mask, so with writes off the old depth values would survive the
    // clear.
    gl_.DepthMask(GL_TRUE);
    gl_.ClearStencil(0);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl_.Enable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface drawn again at the same depth pass the test.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Expands each dot into a camera-facing square of two triangles and draws them all in one call.
// Dots are blended in list order; nothing is sorted here.
void GlRenderer::DrawParticles(const ParticleDraw& draw, const Camera& camera)
{
    const glm::vec3 right = camera.Right();
    const glm::vec3 up = camera.Up();
    particleVertices_.clear();
    particleVertices_.reserve(draw.dots.size() * 6);
    for (const Billboard& dot : draw.dots)
    {
        // Half extents, as the corners run from -1 to 1. With size 2, corner(-1, -1) lies one unit
        // left and down of the centre.
        const glm::vec3 x = right * (dot.size * 0.5f);
        const glm::vec3 y = up * (dot.size * 0.5f);
        const Color& c = dot.color;
        auto corner = [&](float sx, float sy) {
            const glm::vec3 p = dot.center + x * sx + y * sy;
            // Maps the corner signs to texture coordinates: -1 becomes 0 and 1 becomes 1.
            return ParticleVertex{p.x, p.y, p.z, (sx + 1.0f) * 0.5f, (sy + 1.0f) * 0.5f, c.r, c.g, c.b, c.a};
        };
        particleVertices_.insert(particleVertices_.end(),
                                 {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1)});
    }
    gl_.UseProgram(particles_.id);
    gl_.Enable(GL_BLEND);
    gl_.UniformMatrix4fv(particles_.viewProjection, 1, GL_FALSE,
                         glm::value_ptr(camera.ViewProjection()));
    // Particles are still tested against the world's depth but write none, so one does not cut
    // holes in another behind it.
    gl_.DepthMask(GL_FALSE);
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // BufferData gives the buffer new storage, so the driver need not wait for a draw still using
    // the old contents.
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(ParticleVertex)),
                   particleVertices_.data(), GL_STREAM_DRAW);
    gl_.BindVertexArray(particleVao_);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size()));
    gl_.BindVertexArray(0);
    gl_.DepthMask(GL_TRUE);
}

// Returns the texture for an atlas page, creating or refreshing it first. For a page in range it
// also leaves that texture bound, which FlushUiBatch relies on.
GLuint GlRenderer::GlyphPageTexture(int page)
{
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    // A new generation means the cached page textures no longer match the atlas, so all are
    // dropped, not just the requested one.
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
    // Uploads the whole page, but only when its version has changed since the last upload.
    if (gpu.version != source.version)
    {
        // Rows are packed one byte per pixel. At GL's default alignment of 4, a 510-pixel row
        // would be read as 512 bytes and the picture would slant.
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

// Works like GlyphPageTexture for images in the shared store, with four bytes per pixel. For an
// image with pixels, the texture is left bound on return.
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
    // Unchanged images skip the upload; a new version may also change the size, as TexImage2D
    // replaces the storage.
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

// Draws the collected vertices with one set of texture and uniforms, then empties the list. The UI
// program must already be in use, since the uniforms go to the current program.
void GlRenderer::FlushUiBatch(const UiTextureRef& texture, bool greyOut, const UiCutout& cutout)
{
    // Normal for the first quad, whose state usually differs from the empty starting batch.
    if (uiVertices_.empty())
        return;
    // Unit 0 is the one DrawUi gives to the sampler, and the binds below act on the active unit.
    gl_.ActiveTexture(GL_TEXTURE0);
    // The value tells the shader how to read the texture: 0 for white, 1 for a glyph page, 2 for
    // an image.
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
    gl_.Uniform1i(ui_.mode, mode);
    gl_.Uniform1i(ui_.grey, greyOut ? 1 : 0);
    gl_.Uniform1i(ui_.cutShape, static_cast<int>(cutout.shape));
    gl_.Uniform2f(ui_.cutCenter, cutout.centerX, cutout.centerY);
    gl_.Uniform2f(ui_.cutHalf, cutout.halfWidth, cutout.halfHeight);
    gl_.BindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)), uiVertices_.data(),
                   GL_STREAM_DRAW);
    gl_.BindVertexArray(uiVao_);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size()));
    gl_.BindVertexArray(0);
    uiVertices_.clear();
}

// Draws the quads in list order over the finished world, merging neighbours that share texture,
// grey flag and cutout. Order decides what lies on top, so quads are never regrouped: textures A,
// B, A take three draws.
void GlRenderer::DrawUi(const UiDrawList& ui)
{
    PresentWorldTarget();
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    gl_.UseProgram(ui_.id);
    gl_.Uniform2f(ui_.screenSize, static_cast<float>(Width()), static_cast<float>(Height()));
    gl_.Uniform1i(ui_.texture, 0);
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
        // Drops quads that are clipped away, fully transparent or empty. The width and height
        // tests also keep the divisions below from dividing by zero.
        if (x1 <= x0 || y1 <= y0 || quad.color.a <= 0.0f || quad.rect.width <= 0.0f || quad.rect.height <= 0.0f)
            continue;
        // Interpolates over the unclipped rectangle, so a trimmed quad shows the matching part of
        // its picture. With x 10, width 100 and u from 0 to 1, a left edge clipped to 35 gets u =
        // 0.25.
        auto u = [&](float x) { return quad.uv.u0 + (quad.uv.u1 - quad.uv.u0) * (x - quad.rect.x) / quad.rect.width; };
        auto v = [&](float y) { return quad.uv.v0 + (quad.uv.v1 - quad.uv.v0) * (y - quad.rect.y) / quad.rect.height; };
        // These three are uniforms or bindings, fixed for a whole draw call, so a change must
        // flush first. Colour is stored per vertex and can vary within a batch.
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
    // The loop flushes only on a change, so the last batch is still waiting here.
    FlushUiBatch(batchTexture, batchGrey, batchCutout);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_TRUE);
}

// Closes the frame, presenting the world if no UI did so, and logs at most one GL error.
void GlRenderer::EndFrame()
{
    PresentWorldTarget();
    // Reading the error also resets it, so it is not reported again next frame.
    const GLenum error = gl_.GetError();
    if (error != GL_NO_ERROR)
        Log::Warning("GL error 0x{:X} in frame", static_cast<unsigned>(error));
}

// Reads the bound framebuffer at window size into an RGBA image with its top row first. Call it
// after the world has been presented, or it reads from the smaller target.
bool GlRenderer::ReadPixels(Image& out)
{
    out.width = Width();
    out.height = Height();
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    // Keeps rows packed without padding, matching the size allocated above.
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // GL rows run bottom-up; images run top-down.
    const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows from the outside in. With height 5, rows 0 and 4 then 1 and 3 trade places, and
    // the middle row stays.
    for (int y = 0; y < out.height / 2; ++y)
    {
        std::uint8_t* top = out.pixels.data() + static_cast<std::size_t>(y) * stride;
        std::uint8_t* bottom = out.pixels.data() + static_cast<std::size_t>(out.height - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    // An error still pending from an earlier call also makes this false.
    return gl_.GetError() == GL_NO_ERROR;
}

} // namespace Engine::Sdl
