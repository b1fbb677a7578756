#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Lumora
{

// The particle system the build effect plays.
class ParticleBurst
{
public:
    virtual ~ParticleBurst() = default;
    // The emission shape's scale (x, ground depth, height) and the most live particles.
    virtual void SetShape(const glm::vec3& scale) = 0;
    virtual void SetMaxParticles(std::int32_t count) = 0;
    virtual void Play() = 0;
};

// Plays the burst on the engine's pooled emitter, whose box is laid out in its own axes
// (x, height, depth).
class EmitterBurst : public ParticleBurst
{
public:
    explicit EmitterBurst(Engine::ParticleEmitter& emitter) : emitter(&emitter) {}

    void SetShape(const glm::vec3& scale) override;
    void SetMaxParticles(std::int32_t count) override;
    void Play() override;

private:
    Engine::Handle<Engine::ParticleEmitter> emitter;
};

// The one build effect of the scene: a burst over a facility that takes a new model, shown for
// two seconds of scaled time; a new Show moves and restarts it.
class BuildEffectController : public Engine::Component
{
public:
    static constexpr float ShowSeconds = 2.0f;

    // The scene's build effect; none when the scene has none.
    static BuildEffectController* Find();

    void Show(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& size);
    float ShowTime() const { return showTime; }

    // The burst's shape and particle cap for an effect size: the shape takes (x, z, y), the cap is
    // x + z truncated and kept within 10..25.
    static glm::vec3 ShapeOf(const glm::vec3& size);
    static std::int32_t MaxParticlesOf(const glm::vec3& size);

    static void Register();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::unique_ptr<ParticleBurst> particle;
    float showTime = 0.0f;
};

} // namespace Lumora
