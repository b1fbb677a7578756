#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine
{

// One live particle. World emitters keep world positions; UI emitters keep positions in their
// rectangle's own units around its pivot (x right, y up).
struct Particle
{
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    bool alive = false;

    float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; } // 0 at birth, 1 at death
};

// A pooled particle effect: a fixed number of particle slots made once and reused, filled by
// bursts and a continuous rate, each particle eased from its start to its end colour and size
// over its life. World effects are drawn by the renderer as camera-facing dots; UI effects by a
// UIParticles graphic on the same object, in canvas order.
class ParticleEmitter : public Component
{
public:
    enum class Space
    {
        World = 0,
        UI = 1,
    };
    struct Burst
    {
        float time = 0.0f; // seconds into each cycle
        int count = 0;
    };

    Space space = Space::World;
    int maxParticles = 50;
    float duration = 1.0f; // one cycle of emission, seconds
    bool looping = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    bool deactivateWhenDone = false; // hands a pooled effect back once its last particle has gone
    float rateOverTime = 0.0f;       // particles a second while the cycle runs
    std::vector<Burst> bursts;
    glm::vec2 lifetime{1.0f, 1.0f};   // random between the two, seconds
    glm::vec2 startSpeed{1.0f, 1.0f}; // units a second
    glm::vec2 startSize{0.2f, 0.2f};
    float endSizeFactor = 1.0f; // size at death over size at birth
    Color startColor = Color::White();
    Color endColor = Color::White();
    glm::vec3 shapeBox{0.0f};               // particles start anywhere in this box around the object
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // in the object's own axes
    float spreadAngle = 25.0f;              // degrees around the direction
    glm::vec3 gravity{0.0f};                // units a second squared, in the emitter's space
    std::uint32_t randomSeed = 0;           // 0: a seed of its own

    void Play();
    // Ends emission; the particles alive finish their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear();
    // Starts count particles at once (as many as there are free slots).
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    // Playing or with particles left.
    bool IsAlive() const { return playing_ || aliveCount_ > 0; }
    int AliveCount() const { return aliveCount_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    // The particle's colour and size at its age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    // Advances emission and particles by one frame (OnFrame passes the engine's frame time).
    void Step(float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void EnsurePool();
    void Spawn();
    float Random01();
    float Between(glm::vec2 range) { return range.x + (range.y - range.x) * Random01(); }

    std::vector<Particle> particles_;
    int aliveCount_ = 0;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::size_t nextBurst_ = 0;
    std::uint32_t random_ = 0;
};

} // namespace Engine
