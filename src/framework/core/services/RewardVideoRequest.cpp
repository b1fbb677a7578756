/*
 * Holds one pending reward callback; Store overwrites placement and completion together, and
 * Complete empties both before running it.
 */
#include "framework/core/services/RewardVideoRequest.h"

#include "engine/core/Log.h"

namespace Corvane
{

void RewardVideoRequest::Store(std::string_view id, Callback callback)
{
    placement = std::string(id);
    completion = std::move(callback);
}

bool RewardVideoRequest::Complete(std::string_view owner)
{
    Callback waiting = std::move(completion);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly.
    completion = nullptr;
    placement.clear();
    if (!waiting)
    {
        Engine::Log::Info("{}: a watched video without a waiting reward", owner);
        return false;
    }
    waiting();
    return true;
}

} // namespace Corvane
