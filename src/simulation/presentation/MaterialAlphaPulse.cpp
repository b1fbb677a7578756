/*
 * Turns frame time into an alpha that runs back and forth between two values, with Start and
 * Advance both writing it through Apply.
 */
#include "simulation/presentation/MaterialAlphaPulse.h"

#include <cmath>

namespace Lumora
{

void MaterialAlphaPulse::Start(Engine::MaterialPtr material, float from, float to, float duration, bool paused)
{
    material_ = std::move(material);
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0.0f;
    forward_ = true;
    paused_ = paused;
    Apply(from_);
}

void MaterialAlphaPulse::Kill()
{
    material_.reset();
    paused_ = false;
}

void MaterialAlphaPulse::Advance(float seconds)
{
    if (!material_ || paused_ || !(seconds > 0.0f))
        return;
    // Without a positive duration the share cannot be divided out, so the end value is written
    // instead.
    if (!(duration_ > 0.0f))
    {
        Apply(to_);
        return;
    }
    elapsed_ += seconds;
    // A long frame may pass several turns; only the parity of the turns matters.
    if (elapsed_ >= duration_)
    {
        // With a duration of 2 and 5 seconds elapsed, turns is 2 and 1 second remains: the
        // direction stays and the share is 0.5.
        const float turns = std::floor(elapsed_ / duration_);
        elapsed_ -= turns * duration_;
        if (std::fmod(turns, 2.0f) != 0.0f)
            forward_ = !forward_;
    }
    const float share = elapsed_ / duration_;
    Apply(forward_ ? from_ + (to_ - from_) * share : to_ + (from_ - to_) * share);
}

void MaterialAlphaPulse::Apply(float alpha) const
{
    if (!material_)
        return;
    const Engine::Color color = material_->Tint();
    material_->Values().SetColor("_Color", color.WithAlpha(alpha));
}

} // namespace Lumora
