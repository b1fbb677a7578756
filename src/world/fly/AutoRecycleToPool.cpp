/*
 * Limits how long a pooled object stays shown. Enabling plays the effect, settles the lifetime and
 * restarts the wait; the frame step adds up time and deactivates the object once the lifetime is
 * reached. Disabling ends the wait, whoever caused it.
 */
#include "world/fly/AutoRecycleToPool.h"

#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "world/fly/FlyItemParticle.h"

namespace Lumora
{

void AutoRecycleToPool::SetLifeTime(float seconds)
{
    lifeTime = seconds;
    // Without this flag the next enabling would replace the given seconds with a share of the
    // effect's duration.
    isUsingManualTime = true;
}

AutoRecycleToPool& AutoRecycleToPool::EnsureOn(Engine::SceneObject& object)
{
    if (auto* existing = object.GetComponent<AutoRecycleToPool>())
        return *existing;
    return *object.AddComponent<AutoRecycleToPool>();
}

void AutoRecycleToPool::OnCreate()
{
    particleSys = Owner().GetComponentInChildren<Engine::ParticleEmitter>(true);
    if (Engine::ParticleEmitter* effect = particleSys.Get())
        effect->Stop(true);
}

void AutoRecycleToPool::OnEnabled()
{
    if (Engine::ParticleEmitter* effect = particleSys.Get())
    {
        PlayEffects(effect->Owner(), true);
        // An effect of 2 seconds gives 0.95 × 2 = 1.9, so the object hides shortly before the
        // effect's duration is over.
        if (!isUsingManualTime)
            lifeTime = EffectDurationShare * effect->duration;
    }
    isReclaim = false;
    waited_ = 0.0f;
}

void AutoRecycleToPool::OnDisabled()
{
    if (Engine::ParticleEmitter* effect = particleSys.Get())
        PlayEffects(effect->Owner(), false);
    isReclaim = true;
}

void AutoRecycleToPool::OnFrame()
{
    if (isReclaim)
        return;
    waited_ += Engine::Time::DeltaTime();
    if (waited_ < lifeTime)
        return;
    isReclaim = true;
    Owner().SetActive(false);
}

} // namespace Lumora
