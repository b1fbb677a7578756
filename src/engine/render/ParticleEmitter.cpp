/*
 * Runs a particle effect in a fixed pool of slots. Play rewinds the emission cycle, and Step,
 * called from OnFrame, ages and moves the living particles, then emits what the bursts and the
 * rate owe for the elapsed time. Emission goes through Emit to Spawn, which fills a dead slot
 * using the emitter's own random sequence. The alive count has to follow every change of a slot's
 * alive flag, since Emit, IsAlive and the final deactivation rely on it.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

namespace Engine
{

namespace
{

Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::uint32_t NextSeed()
{
    static std::uint32_t counter = 0;
    // The lowest bit is set so the seed is never 0, which Random01 takes as not yet seeded.
    return 0x9E3779B9u * ++counter | 1u;
}

} // namespace

// Lets maxParticles change between calls. Growing adds dead slots and keeps the living particles;
// shrinking drops the slots at the end, living ones included, hence the recount.
void ParticleEmitter::EnsurePool()
{
    const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (particles_.size() == capacity)
        return;
    particles_.resize(capacity);
    aliveCount_ = static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

float ParticleEmitter::Random01()
{
    // Seeded at the first draw only, so a later change of randomSeed has no effect and Play
    // carries the sequence on. The shifts never turn a nonzero state into 0.
    if (random_ == 0)
        random_ = randomSeed != 0 ? randomSeed : NextSeed();
    // xorshift32: effects draw their own numbers and leave the game's random sequence alone.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Play()
{
    EnsurePool();
    // Step walks the bursts with a cursor and stops at the first that is not yet due, so they must
    // be in time order.
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    playing_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleEmitter::Stop(bool clear)
{
    playing_ = false;
    if (clear)
        Clear();
}

void ParticleEmitter::Clear()
{
    for (Particle& particle : particles_)
        particle.alive = false;
    aliveCount_ = 0;
}

void ParticleEmitter::Emit(int count)
{
    EnsurePool();
    for (int i = 0; i < count && aliveCount_ < static_cast<int>(particles_.size()); ++i)
        Spawn();
}

void ParticleEmitter::Spawn()
{
    auto slot = std::find_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.alive; });
    if (slot == particles_.end())
        return;
    Particle& particle = *slot;
    const glm::vec3 local((Random01() - 0.5f) * shapeBox.x, (Random01() - 0.5f) * shapeBox.y,
                          (Random01() - 0.5f) * shapeBox.z);
    // Even in angle, so in world space the headings crowd towards the middle of the cone.
    const float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)) * Random01();
    const float around = glm::two_pi<float>() * Random01();
    const float speed = Between(startSpeed);
    // A run that draws nothing needs only when its particles die (a pooled effect goes back then):
    // the same numbers are drawn, so they die when a drawn run's would, but none is placed.
    glm::vec3 heading(0.0f);
    if (Application::DrawsFrames())
    {
        if (space == Space::UI)
        {
            // Flat: the spread turns the heading either way within the rectangle's plane.
            glm::vec2 axis(direction.x, direction.y);
            axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec2(0.0f, 1.0f);
            // Half of the draws turn one way and half the other.
            const float turn = around < glm::pi<float>() ? spread : -spread;
            heading = {axis.x * std::cos(turn) - axis.y * std::sin(turn), axis.x * std::sin(turn) + axis.y * std::cos(turn), 0.0f};
            particle.position = {local.x, local.y, 0.0f};
        }
        else
        {
            glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0.0f, 1.0f, 0.0f);
            // The helper vector must not be parallel to the axis, or the cross product vanishes.
            // The default direction is straight up, so there x stands in for y.
            const glm::vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
            const glm::vec3 other = glm::cross(axis, side);
            // Tilts the axis by spread towards a point around the circle made by side and other; a
            // spread of 0 gives the axis itself.
            heading = axis * std::cos(spread) + (side * std::cos(around) + other * std::sin(around)) * std::sin(spread);
            heading = Owner().TransformDirection(heading);
            heading = glm::length(heading) > 1e-6f ? glm::normalize(heading) : axis;
            particle.position = Owner().TransformPoint(local);
        }
    }
    particle.velocity = heading * speed;
    particle.age = 0.0f;
    // The lower limit keeps the division in Life meaningful.
    particle.lifetime = std::max(Between(lifetime), 1e-3f);
    particle.startSize = Between(startSize);
    particle.alive = true;
    ++aliveCount_;
}

void ParticleEmitter::Step(float deltaTime)
{
    EnsurePool();
    const float dt = std::max(deltaTime, 0.0f);
    const bool moves = Application::DrawsFrames();
    // Runs before emission, so slots freed in this step can be filled again at once, and new
    // particles start at age 0 without being moved.
    for (Particle& particle : particles_)
    {
        if (!particle.alive)
            continue;
        particle.age += dt;
        if (particle.age >= particle.lifetime)
        {
            particle.alive = false;
            --aliveCount_;
            continue;
        }
        if (moves)
        {
            // Velocity changes before position: from rest, a gravity of -10 and a step of 0.1 give
            // a speed of -1 and a move of -0.1.
            particle.velocity += gravity * dt;
            particle.position += particle.velocity * dt;
        }
    }

    if (playing_)
    {
        const float cycle = std::max(duration, 1e-3f);
        const float end = cycleTime_ + dt;
        // A burst timed after the end of the cycle is never due.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= std::min(end, cycle))
            Emit(bursts[nextBurst_++].count);
        // Keeps the fraction between steps. At 20 a second and steps of 0.016 each adds 0.32, so
        // the fourth reaches 1.28, emits one and keeps 0.28. Particles that find no free slot are
        // dropped, not owed.
        rateCarry_ += std::max(rateOverTime, 0.0f) * std::max(std::min(end, cycle) - cycleTime_, 0.0f);
        const int due = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(due);
        Emit(due);
        cycleTime_ = end;
        if (cycleTime_ >= cycle)
        {
            if (looping)
            {
                // The overshoot carries into the next cycle: 1.05 in a cycle of 1 goes on from
                // 0.05. With the cursor back at 0, a burst at time 0 fires in the next step.
                cycleTime_ = std::fmod(cycleTime_, cycle);
                nextBurst_ = 0;
            }
            else
            {
                playing_ = false;
            }
        }
    }

    // Checked after emission, so particles born in this step keep the object active. An emitter
    // that was never played is switched off too.
    if (deactivateWhenDone && !IsAlive())
        Owner().SetActive(false);
}

Color ParticleEmitter::ColorOf(const Particle& particle) const
{
    return Mix(startColor, endColor, std::clamp(particle.Life(), 0.0f, 1.0f));
}

float ParticleEmitter::SizeOf(const Particle& particle) const
{
    // With a factor of 0.5, a particle halfway through its life has 0.75 of its starting size.
    return particle.startSize * (1.0f + (endSizeFactor - 1.0f) * std::clamp(particle.Life(), 0.0f, 1.0f));
}

void ParticleEmitter::OnEnabled()
{
    if (playOnAwake)
        Play();
}

// Clears the pool as well, so a reused object does not come back showing old particles.
void ParticleEmitter::OnDisabled()
{
    playing_ = false;
    Clear();
}

void ParticleEmitter::OnFrame()
{
    Step(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace Engine
