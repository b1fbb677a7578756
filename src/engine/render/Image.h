#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{

// An RGBA8 picture in memory, row 0 at the top.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4; }
};

} // namespace Engine
