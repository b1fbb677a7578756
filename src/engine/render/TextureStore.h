#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Image.h"

namespace Engine
{

// Pictures that UI quads and materials refer to by id (0 is never used). Back ends upload a
// texture when its version differs from what they hold.
class TextureStore
{
public:
    static TextureStore& Shared();

    std::uint32_t Add(Image image);
    void Replace(std::uint32_t id, Image image);
    void Remove(std::uint32_t id);
    const Image* Find(std::uint32_t id) const;
    std::uint32_t VersionOf(std::uint32_t id) const;

private:
    struct Entry
    {
        Image image;
        std::uint32_t version = 1;
    };
    std::unordered_map<std::uint32_t, Entry> entries_;
    std::uint32_t nextId_ = 1;
};

} // namespace Engine
