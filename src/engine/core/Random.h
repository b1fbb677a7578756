#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace Engine
{

// What the one random generator draws from. The seeded generator is the default; tests install
// a ScriptedRandom to decide the values.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    // min <= r < maxExclusive; when maxExclusive <= min the answer is min.
    virtual int Range(int min, int maxExclusive) = 0;
    // Between min and max, both included (either order).
    virtual float Range(float min, float max) = 0;
    // 0 to 1, both included.
    virtual float Value() = 0;
};

// Mersenne twister (whose output the C++ standard fixes) with our own mapping onto ranges, so
// a seed gives the same sequence on every machine and standard library.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) override;
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

private:
    std::mt19937 engine_;
};

// Answers queued values in order: integer draws take from the integer queue, float draws
// (Range(float, float) and Value) from the float queue. A queued value is clamped into the range
// the caller asked for; once a queue is empty its draws come from a generator seeded with 0 (or
// the last Seed).
class ScriptedRandom final : public RandomSource
{
public:
    void QueueInt(int value) { ints_.push_back(value); }
    void QueueFloat(float value) { floats_.push_back(value); }
    std::size_t PendingInts() const { return ints_.size(); }
    std::size_t PendingFloats() const { return floats_.size(); }

    void Seed(std::uint64_t seed) override { fallback_.Seed(seed); }
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override { return Range(0.0f, 1.0f); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_;
};

// The game's one random generator (main thread). Until Seed is called it starts from a seed drawn
// from the machine's entropy source, so each run differs; Seed(n) makes a run repeatable.
class Random
{
public:
    static void Seed(std::uint64_t seed);
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float Value();

    // Installs a source; nullptr restores a fresh SeededRandom with an entropy seed.
    static void SetSource(std::shared_ptr<RandomSource> source);
    static std::shared_ptr<RandomSource> Source();
};

// Installs a random source for the lifetime of the object and puts the previous one back after.
class ScopedRandomOverride
{
public:
    explicit ScopedRandomOverride(std::shared_ptr<RandomSource> source);
    ~ScopedRandomOverride();
    ScopedRandomOverride(const ScopedRandomOverride&) = delete;
    ScopedRandomOverride& operator=(const ScopedRandomOverride&) = delete;

private:
    std::shared_ptr<RandomSource> previous_;
};

} // namespace Engine
