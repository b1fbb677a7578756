#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Lumora
{

// The particle system the build effect plays. The effect asks for it on its own object; until
// the game's particle emitter carries it, PlaceholderBurst stands in.
class ParticleBurst
{
public:
    virtual ~ParticleBurst() = default;
    // The emission shape's scale (x, ground depth, height) and the most live particles.
    virtual void SetShape(const glm::vec3& scale) = 0;
    virtual void SetMaxParticles(std::int32_t count) = 0;
    virtual void Play() = 0;
};

// Stands in for the particle burst: scales its object's first child to the emission shape, so
// the burst's authored parts cover the facility while the effect shows.
class PlaceholderBurst : public Engine::Component, public ParticleBurst
{
public:
    void SetShape(const glm::vec3& scale) override;
    void SetMaxParticles(std::int32_t count) override { maxParticles = count; }
    void Play() override { ++plays; }

    glm::vec3 shape{1.0f};
    std::int32_t maxParticles = 0;
    std::int32_t plays = 0;

    static void Register();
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
    void Awake() override;
    void Update() override;

private:
    ParticleBurst* particle = nullptr;
    float showTime = 0.0f;
};

} // namespace Lumora
