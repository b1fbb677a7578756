#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/ordered_map.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Corvane
{

// Weights by key in the order the keys were added; RandomRate walks them in that order, so the
// same draw gives the same key however the keys compare.
template <typename Key>
using RateMap = nlohmann::ordered_map<Key, int>;

// Random numbers and weighted keys over the engine's one random generator (main thread).
class RandomUtil
{
public:
    // 0 to 1, both included.
    static float RandomUniform();
    // fmin to fmax, both included.
    static float RandomFloat(float fmin, float fmax);
    // imin to imax, both included.
    static int RandomInt(int imin, int imax);
    // A normal draw clamped to 0..1; never NaN.
    static float RandomBoxMuller(float mu, float sigma);

    // A key drawn with probability weight / total; the key type's empty value when no weight is
    // positive.
    template <typename Key>
    static Key RandomRate(const RateMap<Key>& dictionary)
    {
        std::int64_t total = 0;
        for (const auto& [key, weight] : dictionary)
            total += weight;
        if (total < 1)
        {
            Engine::Log::Warning(" RandomRate total = 0 !!! ");
            total = 1;
        }
        if (total > std::numeric_limits<int>::max())
            total = std::numeric_limits<int>::max();
        std::int64_t r = RandomInt(1, static_cast<int>(total));
        for (const auto& [key, weight] : dictionary)
        {
            r -= weight;
            if (r <= 0)
                return key;
        }
        return Key{};
    }
};

} // namespace Corvane
