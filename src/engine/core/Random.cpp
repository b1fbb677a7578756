/*
 * Draws random numbers from one shared, replaceable source and maps raw generator output onto
 * ranges. The Random functions fetch the source under a mutex but draw after releasing it, so the
 * mutex guards the pointer and not the generator's state. Overrides put back the source they found
 * at construction, so nested ones must end in reverse order.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <mutex>

namespace Engine
{
namespace
{

std::uint64_t EntropySeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

std::mutex sourceMutex;
std::shared_ptr<RandomSource>& InstalledSource()
{
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(EntropySeed());
    return source;
}

} // namespace

void SeededRandom::Seed(std::uint64_t seed)
{
    // Both halves of the seed matter; seed_seq spreads them over the whole state.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

int SeededRandom::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Widened to 64 bits because the distance can exceed int: the full int range gives 4294967295.
    // That still fits 32 bits, so the product below cannot overflow. For Range(1, 7) the span is
    // 6, and a draw of 2147483648 gives offset 3 and result 4.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Multiply-and-shift maps 32 random bits onto the span without the modulo's skew toward low
    // values (a residual bias below span / 2^32).
    const std::uint64_t offset = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float SeededRandom::Range(float min, float max)
{
    // The divisor is the engine's largest output, so unit can reach exactly 1 and max is included.
    const double unit = static_cast<double>(engine_()) / 4294967295.0;
    const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    // Rounding to float can step just past an end.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float SeededRandom::Value()
{
    return Range(0.0f, 1.0f);
}

int ScriptedRandom::Range(int min, int maxExclusive)
{
    if (ints_.empty())
        return fallback_.Range(min, maxExclusive);
    const int value = ints_.front();
    ints_.pop_front();
    // Tested after the pop, so an empty range still uses up a queued value. It also keeps clamp's
    // bounds in order; a queued 9 for Range(0, 5) gives 4.
    if (maxExclusive <= min)
        return min;
    return std::clamp(value, min, maxExclusive - 1);
}

float ScriptedRandom::Range(float min, float max)
{
    if (floats_.empty())
        return fallback_.Range(min, max);
    const float value = floats_.front();
    floats_.pop_front();
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

void Random::Seed(std::uint64_t seed)
{
    Source()->Seed(seed);
}

int Random::Range(int min, int maxExclusive)
{
    return Source()->Range(min, maxExclusive);
}

float Random::Range(float min, float max)
{
    return Source()->Range(min, max);
}

float Random::Value()
{
    return Source()->Value();
}

void Random::SetSource(std::shared_ptr<RandomSource> source)
{
    std::lock_guard lock(sourceMutex);
    InstalledSource() = source ? std::move(source) : std::make_shared<SeededRandom>(EntropySeed());
}

// Hands out a shared_ptr copy, so a source replaced during a draw lives until that draw ends.
std::shared_ptr<RandomSource> Random::Source()
{
    std::lock_guard lock(sourceMutex);
    return InstalledSource();
}

ScopedRandomOverride::ScopedRandomOverride(std::shared_ptr<RandomSource> source) : previous_(Random::Source())
{
    Random::SetSource(std::move(source));
}

ScopedRandomOverride::~ScopedRandomOverride()
{
    Random::SetSource(std::move(previous_));
}

} // namespace Engine
