#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/render/ParticleEmitter.h"

namespace Lumora
{

// On pooled effects and pop-ups: each showing plays the object's effect and hides the object
// after `lifeTime` seconds of scaled time, which returns it to its pool. Hidden by someone else
// first, it stays hidden and its wait ends.
class AutoRecycleToPool : public Engine::Component
{
public:
    static constexpr float DefaultLifeTime = 0.99f;
    // The share of the effect's duration a pooled effect lives when it times itself.
    static constexpr float EffectDurationShare = 0.95f;

    float lifeTime = DefaultLifeTime;
    bool isUsingManualTime = true;
    Engine::Handle<Engine::ParticleEmitter> particleSys;
    bool isReclaim = false;

    void SetLifeTime(float seconds);
    // Adds the component to a pooled object that lacks one; answers the one it has.
    static AutoRecycleToPool& EnsureOn(Engine::SceneObject& object);

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    float waited_ = 0.0f;
};

} // namespace Lumora
