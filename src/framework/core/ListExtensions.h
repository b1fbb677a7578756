#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Corvane
{

// Random picks from lists and arrays (std::vector, std::array, C arrays) over the engine's one
// random generator. Picks answer a pointer into the list, nullptr for "none".
class ListExtensions
{
public:
    // Uniform over the positions; none for an empty list.
    template <typename List>
    static auto GetRandomItem(List& list) -> decltype(&list[0])
    {
        std::size_t count = std::size(list);
        if (count == 0)
            return nullptr;
        int index = Engine::Random::Range(0, static_cast<int>(count));
        return &list[static_cast<std::size_t>(index)];
    }

    // One of the elements that pass the filter, each with equal chance; none when none passes.
    template <typename List, typename Predicate>
    static auto GetRandomItem(List& list, Predicate predict) -> decltype(&list[0])
    {
        decltype(&list[0]) pick = nullptr;
        int matches = 0;
        for (auto& element : list)
        {
            if (!predict(element))
                continue;
            ++matches;
            int k = Engine::Random::Range(0, matches);
            if (k == 0 || pick == nullptr)
                pick = &element;
        }
        return pick;
    }

    template <typename List>
    static bool IsNullOrEmpty(const List* list)
    {
        return list == nullptr || std::size(*list) == 0;
    }

    // Every order equally likely.
    template <typename List>
    static void Shuffle(List& list)
    {
        std::size_t n = std::size(list);
        while (n > 1)
        {
            int k = Engine::Random::Range(0, static_cast<int>(n));
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[n]);
        }
    }

    // A position of the list drawn by the weights (one per element, same order); positions of
    // weight 0 are never drawn. 0 when no weight is positive.
    template <typename List>
    static int WeightedRandom(const List& list, const std::vector<int>& weights)
    {
        std::size_t count = std::size(list);
        if (weights.size() < count)
        {
            Engine::Log::Warning("权重个数应等于列表元素个数");
            return 0;
        }
        long long sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += weights[i];
        long long r = sum > 0 ? Engine::Random::Range(0, static_cast<int>(sum)) : 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            if (weights[i] > 0 && r < weights[i])
                return static_cast<int>(i);
            r -= weights[i];
        }
        return 0;
    }
};

} // namespace Corvane
