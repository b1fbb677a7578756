#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI
{

// A list of listeners called in the order they were added, like the events templates bind. A
// listener added while the event runs is called from the next run on.
template <typename... Args>
class UIEvent
{
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        listeners_.push_back({nextToken_, std::move(listener)});
        return nextToken_++;
    }
    void RemoveListener(int token)
    {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

    void CallLater(Args... args) const
    {
        auto snapshot = listeners_;
        for (const auto& entry : snapshot)
            if (entry.listener)
                entry.listener(args...);
    }

private:
    struct Entry
    {
        int token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextToken_ = 1;
};

} // namespace Engine::UI
