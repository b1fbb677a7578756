#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// The 32 object layers (culling masks and ray casts select by layer). "Default" is 0 and "UI" is 5;
// the game names the others at start-up. Names are process-wide.
class Layers
{
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    // Gives a name to a layer index; false (and a log line) when the index is out of range or
    // the name is taken by another layer.
    static bool Define(int index, std::string_view name);
    static std::optional<int> NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int index);
    static std::uint32_t Mask(int index) { return index >= 0 && index < Count ? (1u << index) : 0u; }
};

} // namespace Engine
