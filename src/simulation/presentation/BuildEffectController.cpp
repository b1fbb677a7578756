/*
 * Shows a particle burst at a given place and hides it again after a set time. Show resets the
 * timer, activates and places the object, then sizes and starts the emitter through EmitterBurst.
 * OnFrame adds up frame time and deactivates the object once ShowSeconds is exceeded, so calling
 * Show again during a burst extends it.
 */
#include "simulation/presentation/BuildEffectController.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Time.h"

namespace Lumora
{

void EmitterBurst::SetShape(const glm::vec3& scale)
{
    // Swaps y and z. ShapeOf swaps them as well, so a size sent through both reaches the emitter
    // in its original axis order.
    if (Engine::ParticleEmitter* target = emitter.Get())
        target->shapeBox = {scale.x, scale.z, scale.y};
}

void EmitterBurst::SetMaxParticles(std::int32_t count)
{
    if (Engine::ParticleEmitter* target = emitter.Get())
        target->maxParticles = count;
}

void EmitterBurst::Play()
{
    if (Engine::ParticleEmitter* target = emitter.Get())
        target->Play();
}

glm::vec3 BuildEffectController::ShapeOf(const glm::vec3& size)
{
    return {size.x, size.z, size.y};
}

std::int32_t BuildEffectController::MaxParticlesOf(const glm::vec3& size)
{
    const float sum = size.x + size.z;
    // Casting NaN to an integer is undefined and std::clamp would let it through, so it gets the
    // minimum here.
    if (!std::isfinite(sum))
        return 10;
    // Footprints of 3 by 4.5, 12 by 8.9 and 30 by 10 give 10, 20 and 25 particles.
    return static_cast<std::int32_t>(std::clamp(std::trunc(sum), 10.0f, 25.0f));
}

BuildEffectController* BuildEffectController::Find()
{
    static Engine::Handle<Engine::Component> cached;
    // A handle of an earlier run means nothing in this one.
    static std::uint64_t runOfCache = 0;
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr)
        return nullptr;
    if (runtime->Serial() != runOfCache)
    {
        cached.Reset();
        runOfCache = runtime->Serial();
    }
    if (auto* found = static_cast<BuildEffectController*>(cached.Get()))
        return found;
    auto* found = Engine::SceneManager::FindObjectOfType<BuildEffectController>(true);
    cached = found;
    return found;
}

void BuildEffectController::OnCreate()
{
    if (particle != nullptr)
        return;
    if (auto* emitter = Owner().GetComponentInChildren<Engine::ParticleEmitter>(true))
        particle = std::make_unique<EmitterBurst>(*emitter);
}

void BuildEffectController::Show(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& size)
{
    showTime = 0.0f;
    Owner().SetActive(true);
    Owner().SetPosition(position);
    Owner().SetEulerAngles(eulerDegrees);
    // Covers a Show that comes before OnCreate has found an emitter; without one the object is
    // still placed and timed, but nothing plays.
    if (particle == nullptr)
        OnCreate();
    if (particle == nullptr)
        return;
    particle->SetShape(ShapeOf(size));
    particle->SetMaxParticles(MaxParticlesOf(size));
    particle->Play();
}

void BuildEffectController::OnFrame()
{
    showTime += Engine::Time::DeltaTime();
    if (showTime > ShowSeconds)
        Owner().SetActive(false);
}

void BuildEffectController::Register()
{
    Engine::ComponentRegistry::Register<BuildEffectController>("BuildEffectController");
}

} // namespace Lumora
