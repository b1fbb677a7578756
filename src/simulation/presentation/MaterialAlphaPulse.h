#pragma once

#include "engine/render/Material.h"

namespace Lumora
{

// Fades the alpha of a material's "_Color" from one value to another and back, without end (each
// repeat turns round), advanced by its owner's frame. Kill stops it where it stands.
class MaterialAlphaPulse
{
public:
    // Starts from `from` (written at once) towards `to`, each fade lasting `duration` seconds.
    // A pulse created paused waits for Play.
    void Start(Engine::MaterialPtr material, float from, float to, float duration, bool paused = false);
    void Play() { paused_ = false; }
    void Pause() { paused_ = true; }
    void Kill();
    void Advance(float seconds);

    bool Running() const { return material_ != nullptr; }
    bool Paused() const { return paused_; }
    const Engine::MaterialPtr& Target() const { return material_; }

private:
    void Apply(float alpha) const;

    Engine::MaterialPtr material_;
    float from_ = 0.0f;
    float to_ = 1.0f;
    float duration_ = 1.0f;
    float elapsed_ = 0.0f;
    bool forward_ = true;
    bool paused_ = false;
};

} // namespace Lumora
