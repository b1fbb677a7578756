/*
 * Turns the live particles of the emitter on the same object into textured quads, appended to the
 * draw list when this graphic's turn comes. The quads share one dot picture, built in code on
 * first use and handed to the texture store. Position and size go through the object's UiRect,
 * while the tint combines the particle, the graphic and the alpha passed in.
 */
#include "engine/ui/UIParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/SceneObject.h"

namespace Engine::UI
{

UiTextureRef UIParticles::DotTexture()
{
    // The static initialiser runs once, so later calls return the same id without adding the
    // picture again.
    static const std::uint32_t id = [] {
        constexpr int Size = 32;
        Image dot;
        dot.width = dot.height = Size;
        dot.pixels.resize(Size * Size * 4);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
            {
                // Sampling at texel centres keeps the dot symmetric: x = 0 maps to -0.96875 and x
                // = 31 to 0.96875.
                const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
                // Full in the inner half, fading to nothing at the rim.
                const float fade = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 2.0f, 0.0f, 1.0f);
                std::uint8_t* texel = &dot.pixels[static_cast<std::size_t>(y * Size + x) * 4];
                // White texels leave the tint to the quad's colour; the shape is in alpha alone,
                // where distance 0.75 gives fade 0.5, stored as 128.
                texel[0] = texel[1] = texel[2] = 255;
                texel[3] = static_cast<std::uint8_t>(std::lround(fade * 255.0f));
            }
        return TextureStore::Shared().Add(std::move(dot));
    }();
    return {UiTextureKind::Texture, id};
}

void UIParticles::Populate(UiDrawList& list, float alpha)
{
    const auto* emitter = Owner().GetComponent<ParticleEmitter>();
    if (emitter == nullptr || emitter->space != ParticleEmitter::Space::UI || !emitter->IsActiveAndEnabled() ||
        emitter->AliveCount() == 0)
        return;
    UiRect& rect = Rect();
    // One factor serves both sides of the quad, so dots stay square under uneven scaling.
    const float scale = rect.WorldScale().x;
    const UiTextureRef texture = DotTexture();
    for (const Particle& particle : emitter->Particles())
    {
        if (!particle.alive)
            continue;
        const float size = emitter->SizeOf(particle) * scale;
        const glm::vec2 centre = rect.LocalToScreen({particle.position.x, particle.position.y});
        UiQuad quad;
        quad.rect = ToScreenRect({centre - glm::vec2(size * 0.5f), glm::vec2(size)});
        quad.texture = texture;
        quad.color = emitter->ColorOf(particle) * color;
        quad.color.a *= alpha;
        list.Add(quad);
    }
}

} // namespace Engine::UI
