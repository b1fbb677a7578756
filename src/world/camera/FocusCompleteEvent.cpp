#include "world/camera/FocusCompleteEvent.h"

#include <algorithm>

namespace Lumora
{

int FocusCompleteEvent::Add(Handler handler)
{
    const int token = nextToken_++;
    handlers_.push_back({token, std::move(handler)});
    return token;
}

void FocusCompleteEvent::Remove(int token)
{
    std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
}

void FocusCompleteEvent::RaiseAndClear(Engine::SceneObject* focused)
{
    // Handlers usually remove themselves or ask for the next focus: run a detached copy.
    std::vector<Entry> running = std::move(handlers_);
    handlers_.clear();
    for (const Entry& entry : running)
    {
        if (entry.handler)
            entry.handler(focused);
    }
}

} // namespace Lumora
