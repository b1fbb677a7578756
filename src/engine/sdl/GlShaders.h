#pragma once

namespace Engine::Sdl::Shaders
{

// Sources without their version line: the renderer prefixes "#version 300 es" (with a default
// precision) on ES contexts and "#version 330 core" on desktop ones.

// Lit, vertex-coloured, instanced: every draw passes its transforms and tints per instance. The
// models are low-poly with flat faces, so the light is worked out per corner: a face's corners
// share its normal and the picture is the same, while a software renderer shades far fewer pixels'
// worth of arithmetic. Where nothing changes across a face (by day, or by night without a mask
// that varies it by place) the corner works out the finished colour and a pixel only passes it on;
// SHADE_PER_PIXEL keeps what the picture or the night's mask needs for each pixel.

// Both stages see this: how the light, the material's emission, the night and a part's own glow
// make a colour.
inline constexpr const char* LitShading = R"(
uniform vec4 u_emission;
uniform float u_nightRatio;
uniform vec4 u_nightColor;
vec3 Shade(vec4 base, vec3 light, float glow, float mask)
{
    vec3 lit = base.rgb * light + u_emission.rgb;
    float night = clamp(u_nightRatio, 0.0, 1.0) * mask;
    lit = mix(lit, lit * u_nightColor.rgb, night);
    // Glowing parts keep their own colour by night and shine a little beyond it.
    return mix(lit, base.rgb * (1.0 + 0.35 * night), glow * max(night, 0.35));
}
)";

inline constexpr const char* LitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_tint;
layout(location = 8) in float a_glow;
layout(location = 9) in vec2 a_uv;
uniform mat4 u_viewProjection;
uniform vec4 u_materialColor;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
#ifdef SHADE_PER_PIXEL
out vec4 v_base;
out vec3 v_light;
out vec2 v_ground;
out float v_glow;
out vec2 v_uv;
#else
out vec4 v_color;
#endif
void main()
{
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec3 normal = mat3(model) * a_normal;
    float diffuse = dot(normal, normal) > 0.0 ? max(dot(normalize(normal), -u_lightDirection), 0.0) : 0.0;
    vec3 light = u_ambient + u_lightColor * diffuse;
    vec4 base = a_color * a_tint * u_materialColor;
    float glow = clamp(a_glow, 0.0, 1.0);
    vec4 world = model * vec4(a_position, 1.0);
#ifdef SHADE_PER_PIXEL
    v_base = base;
    v_light = light;
    v_glow = glow;
    v_ground = world.xz;
    v_uv = a_uv;
#else
    v_color = vec4(Shade(base, light, glow, 1.0), base.a);
#endif
    gl_Position = u_viewProjection * world;
}
)";

inline constexpr const char* LitFragment = R"(
#ifdef SHADE_PER_PIXEL
in vec4 v_base;
in vec3 v_light;
in vec2 v_ground;
in float v_glow;
in vec2 v_uv;
#ifdef TEXTURED
// The material's picture ("_MainTex"). Texture coordinates count v up from the picture's bottom
// row, while pictures are stored top row first.
uniform sampler2D u_mainTex;
#endif
// The ground mask scales the night by place (red 1: full night); it spans ±u_maskHalfLength.
uniform sampler2D u_maskMap;
uniform float u_maskHalfLength;
#else
in vec4 v_color;
#endif
out vec4 o_color;
void main()
{
#ifdef SHADE_PER_PIXEL
    vec4 base = v_base;
#ifdef TEXTURED
    base *= texture(u_mainTex, vec2(v_uv.x, 1.0 - v_uv.y));
#endif
    float mask = 1.0;
    // By day the night's mask changes nothing, so its texture is not read.
    if (u_maskHalfLength > 0.0 && u_nightRatio > 0.0)
        mask = texture(u_maskMap, v_ground / (2.0 * u_maskHalfLength) + 0.5).r;
    o_color = vec4(Shade(base, v_light, v_glow, mask), base.a);
#else
    o_color = v_color;
#endif
}
)";

// Shadows: the same meshes pressed flat onto the ground along the light, in one dark colour. The
// ground sits just above the floors; a flat face below it (a floor's top or bottom) shrinks to a
// point and casts nothing, and an upright face below it presses into a line. No fragment is
// thrown away, so the stencil can turn covered pixels down before they are shaded.
inline constexpr const char* ShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
uniform mat4 u_viewProjection;
uniform vec3 u_lightDirection;
uniform float u_groundHeight;
void main()
{
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    float height = world.y - u_groundHeight;
    vec3 normal = mat3(model) * a_normal;
    if (height <= 0.02 && abs(normal.y) > 0.99 * length(normal))
    {
        // Outside the view: every corner of the face lands here, so the face has no area.
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
        return;
    }
    vec3 flat_ = world.xyz - u_lightDirection * (max(height, 0.0) / min(u_lightDirection.y, -0.1));
    flat_.y = u_groundHeight;
    gl_Position = u_viewProjection * vec4(flat_, 1.0);
}
)";

// The still models' shadows, pressed onto the ground once (FlatShadow) and drawn into the ground's
// shadow picture, seen from straight above.
inline constexpr const char* StillShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_viewProjection;
void main()
{
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The ground's shadow picture laid over the ground, in cells where it holds a shadow: a handful of
// quads instead of every pressed triangle each frame. u_groundRect is the picture's corner on the
// ground and one over its size.
inline constexpr const char* GroundShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_viewProjection;
uniform vec4 u_groundRect;
out vec2 v_uv;
void main()
{
    v_uv = (a_position.xz - u_groundRect.xy) * u_groundRect.zw;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

inline constexpr const char* GroundShadowFragment = R"(
in vec2 v_uv;
uniform sampler2D u_shadowMap;
uniform vec4 u_shadowColor;
out vec4 o_color;
void main()
{
    // Sharpened, so an edge is as crisp as the shape's own, whatever the picture's texels.
    float covered = smoothstep(0.3, 0.7, texture(u_shadowMap, v_uv).r);
    o_color = vec4(u_shadowColor.rgb, u_shadowColor.a * covered);
}
)";

inline constexpr const char* ShadowFragment = R"(
uniform vec4 u_shadowColor;
out vec4 o_color;
void main()
{
    o_color = u_shadowColor;
}
)";

// Particles: camera-facing quads built on the CPU, each a soft round dot of its colour.
inline constexpr const char* ParticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main()
{
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

inline constexpr const char* ParticleFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main()
{
    float fromCentre = length(v_uv * 2.0 - 1.0);
    o_color = vec4(v_color.rgb, v_color.a * (1.0 - smoothstep(0.5, 1.0, fromCentre)));
}
)";

// UI quads in screen pixels; mode 0 flat colour, 1 glyph coverage, 2 RGBA texture; u_grey 1 desaturates.
inline constexpr const char* UiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_pixel;
void main()
{
    v_uv = a_uv;
    v_color = a_color;
    v_pixel = a_position;
    vec2 ndc = vec2(a_position.x / u_screenSize.x * 2.0 - 1.0, 1.0 - a_position.y / u_screenSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

inline constexpr const char* UiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_pixel;
uniform sampler2D u_texture;
uniform int u_mode;
uniform int u_grey;
// The hole of a cut-out quad: 0 none, 1 rectangle of half sizes u_cutHalf, 2 circle of radius
// u_cutHalf.x, around u_cutCenter (pixels). One pixel of soft edge keeps the rim from stepping.
uniform int u_cutShape;
uniform vec2 u_cutCenter;
uniform vec2 u_cutHalf;
out vec4 o_color;
void main()
{
    if (u_mode == 1)
        o_color = vec4(v_color.rgb, v_color.a * texture(u_texture, v_uv).r);
    else if (u_mode == 2)
        o_color = v_color * texture(u_texture, v_uv);
    else
        o_color = v_color;
    if (u_grey == 1)
        o_color.rgb = vec3(dot(o_color.rgb, vec3(0.299, 0.587, 0.114)));
    if (u_cutShape != 0)
    {
        vec2 d = abs(v_pixel - u_cutCenter);
        float outside = u_cutShape == 1 ? max(d.x - u_cutHalf.x, d.y - u_cutHalf.y) : length(d) - u_cutHalf.x;
        o_color.a *= clamp(outside + 0.5, 0.0, 1.0);
    }
}
)";

} // namespace Engine::Sdl::Shaders
