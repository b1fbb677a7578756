#pragma once

namespace Lumora
{

// Whether the game scene's start sequence has finished, for the parts of the cinema that wait for
// it. The game manager reports its own start; a scene without a game manager counts as started.
class GameStartProgress
{
public:
    static bool Finished() { return owner == nullptr || finished; }

    // Called by the game manager when it is created, when its sequence has run and when it goes.
    static void Begin(const void* manager)
    {
        owner = manager;
        finished = false;
    }
    static void Finish(const void* manager)
    {
        if (owner == manager)
            finished = true;
    }
    static void End(const void* manager)
    {
        if (owner == manager)
            owner = nullptr;
    }

private:
    static inline const void* owner = nullptr;
    static inline bool finished = false;
};

} // namespace Lumora
