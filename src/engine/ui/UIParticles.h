#pragma once

#include "engine/ui/Graphic.h"

namespace Engine::UI
{

// Draws the UI-space ParticleEmitter on its object as soft round dots in canvas order, so
// reward effects sit between the widgets drawn before and after them. Takes no pointers.
class UIParticles : public Graphic
{
public:
    UIParticles() { raycastTarget = false; }

    bool HitTest(glm::vec2) override { return false; }
    void Populate(UiDrawList& list, float alpha) override;

    // The shared soft-dot picture UI particles sample.
    static UiTextureRef DotTexture();
};

} // namespace Engine::UI
