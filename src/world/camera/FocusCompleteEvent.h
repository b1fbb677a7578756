#pragma once

#include <functional>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

// Raised once when a camera focus lands, with the focused object or none; every subscriber is
// dropped right after, so a subscription lasts for one landing.
class FocusCompleteEvent
{
public:
    using Handler = std::function<void(Engine::SceneObject*)>;

    int Add(Handler handler);
    void Remove(int token);
    bool HasSubscribers() const { return !handlers_.empty(); }
    void RaiseAndClear(Engine::SceneObject* focused);
    void Clear() { handlers_.clear(); }

private:
    struct Entry
    {
        int token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextToken_ = 1;
};

} // namespace Lumora
