#pragma once

#include <cstdint>

#include "engine/app/Runtime.h"

namespace Corvane
{

// Static state that belongs to one run of the engine: a new runtime finds it back at its
// defaults, as a new process would.
template <typename T>
T& PerRunState()
{
    static T state;
    static std::uint64_t serial = 0;
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    const std::uint64_t current = runtime != nullptr ? runtime->Serial() : 0;
    if (serial != current)
    {
        serial = current;
        state = T{};
    }
    return state;
}

} // namespace Corvane
