/*
 * Keeps one process-wide table of layer names, in which an empty string marks an unnamed layer,
 * and guards each lookup and change with a mutex so that threads can share it.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Log.h"

#include <array>
#include <mutex>

namespace Engine
{
namespace
{
struct LayerNames
{
    std::mutex mutex;
    std::array<std::string, Layers::Count> names;
    LayerNames()
    {
        names[Layers::Default] = "Default";
        names[Layers::UI] = "UI";
    }
};

LayerNames& Names()
{
    // Built on first use, so static initialisers elsewhere can already name layers.
    static LayerNames names;
    return names;
}
} // namespace

bool Layers::Define(int index, std::string_view name)
{
    if (index < 0 || index >= Count || name.empty())
    {
        Log::Error("Layers: cannot name layer {} '{}'", index, name);
        return false;
    }
    LayerNames& state = Names();
    std::lock_guard lock(state.mutex);
    // Skipping the index itself lets a layer be given its own name again: at first Define(5, "UI")
    // succeeds and Define(6, "UI") fails.
    for (int i = 0; i < Count; ++i)
        if (i != index && state.names[static_cast<std::size_t>(i)] == name)
        {
            Log::Error("Layers: '{}' already names layer {}", name, i);
            return false;
        }
    state.names[static_cast<std::size_t>(index)] = std::string(name);
    return true;
}

std::optional<int> Layers::NameToLayer(std::string_view name)
{
    LayerNames& state = Names();
    std::lock_guard lock(state.mutex);
    // Without the test for an empty name, "" would match the first unnamed layer.
    for (int i = 0; i < Count; ++i)
        if (!name.empty() && state.names[static_cast<std::size_t>(i)] == name) return i;
    return std::nullopt;
}

std::string Layers::LayerToName(int index)
{
    if (index < 0 || index >= Count) return {};
    LayerNames& state = Names();
    std::lock_guard lock(state.mutex);
    return state.names[static_cast<std::size_t>(index)];
}

} // namespace Engine
